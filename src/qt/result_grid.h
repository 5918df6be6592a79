// SPDX-License-Identifier: MIT
// The result table on screen: a small read-only grid with one heading row and one label
// column.
#pragma once

#include "calculation/result_table.h"

#include <QTableWidget>

namespace qt {

// Cells are addressed (column, row) from 0; row 0 and column 0 are headings. The current
// cell is always one of the ordinary cells (1,1)..(1,5) and starts at (1,1); the user may
// select a range of ordinary cells and copy it with Ctrl+C, but edits nothing.
class ResultGrid : public QTableWidget, public calculation::CellWriter {
    Q_OBJECT
public:
    explicit ResultGrid(QWidget* parent = nullptr);

    void SetCell(calculation::CellAddress cell, std::string_view text) override;
    void SetCellToolTip(calculation::CellAddress cell, std::string_view text) override;
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int row, int height) override;

    QString Cell(calculation::CellAddress cell) const;
    bool IsOrdinaryCell(const QModelIndex& index) const;

    // The selected range as text: the cells of a row joined by TAB, each row ended by
    // CR LF.
    QString SelectionText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void FillCells();
    QPoint IntoOrdinaryCells(QPoint position) const;
    QTableWidgetItem* ItemAt(calculation::CellAddress cell);

    bool ignoringPress_ = false;
    int wheelDelta_ = 0;
};

} // namespace qt
