// SPDX-License-Identifier: MIT
// The result table as a screen reader sees it: a table of 6 rows and 2 columns whose heading
// row holds column headers and whose label column holds row headers (Qt's own item view
// interface would give its hidden header numbers instead).
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace qt {

class ResultGrid;

class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(ResultGrid* grid);
    ~AccessibleGrid() override;

    // Children are the cells row by row, as Qt's item view numbers them in its events.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    // No row or column is ever selected whole: the headers cannot be.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    ResultGrid* Grid() const;

private:
    // The cells live in Qt's interface cache; the table keeps their ids.
    mutable std::map<int, QAccessible::Id> cells_;
};

} // namespace qt
