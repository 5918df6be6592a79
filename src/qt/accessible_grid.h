// SPDX-License-Identifier: MIT
// A result table as a screen reader sees it: a table whose heading row holds column headers
// and whose label column holds row headers, so that a row read whole starts with its label.
// The main window's grid has them as cells of its own (Qt's item view interface would give
// its hidden header numbers instead); the task dialog's table has them as the view's header
// sections, which Qt's own interface leaves out of the rows.
#pragma once

#include "calculation/result_table.h"

#include <QAccessibleWidget>

#include <map>
#include <memory>
#include <optional>
#include <utility>

class QTableWidget;

namespace qt {

class ResultGrid;

// What the accessible table reads of its widget, in the table's own addresses: row 0 the
// column headers, column 0 the row headers.
class GridSource {
public:
    virtual ~GridSource() = default;
    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    virtual QString Text(calculation::CellAddress cell) const = 0;
    virtual QRect ScreenRect(calculation::CellAddress cell) const = 0;
    virtual std::optional<calculation::CellAddress> CellAt(QPoint onScreen) const = 0;
    virtual std::optional<calculation::CellAddress> Current() const = 0;
    virtual bool IsSelected(calculation::CellAddress cell) const = 0;
    virtual bool HasFocus() const = 0;
    // Read after the current cell.
    virtual QString CurrentDescription() const { return {}; }
};

class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The main window's grid.
    explicit AccessibleGrid(ResultGrid* grid);
    // A table with both header views shown; `corner` heads the label column.
    AccessibleGrid(QTableWidget* table, QString corner);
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

private:
    AccessibleGrid(QWidget* widget, std::unique_ptr<GridSource> source);

    std::unique_ptr<GridSource> source_;
    // The cells live in Qt's interface cache; the table keeps their ids by (row, column).
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

} // namespace qt
