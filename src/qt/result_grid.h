// SPDX-License-Identifier: MIT
// The result table on screen: a small read-only grid with one heading row and one label
// column.
#pragma once

#include "calculation/result_table.h"
#include "shell/result_grid_model.h"
#include "shell/worked_solution.h"

#include <QTableWidget>

class QMenu;

#include <functional>
#include <optional>
#include <utility>

namespace qt {

// Shows the table's content and turns keys, wheel and mouse into calls of
// shell::ResultGridModel, which decides the current cell and the selected range; the grid then
// shows what the model holds. Nothing is edited.
class ResultGrid : public QTableWidget, public calculation::CellWriter {
    Q_OBJECT
public:
    explicit ResultGrid(QWidget* parent = nullptr);

    void SetCell(calculation::CellAddress cell, std::string_view text) override;
    void SetCellToolTip(calculation::CellAddress cell, std::string_view text) override;
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int row, int height) override;

    // The worked solution of the last successful command, which the context menu copies.
    void SetWorkedSolution(shell::WorkedSolution solution) { worked_ = std::move(solution); }
    const std::optional<shell::WorkedSolution>& Worked() const { return worked_; }
    // Adds the window's own items to the context menu, after the table's.
    void SetMenuExtras(std::function<void(QMenu&)> extras) { menuExtras_ = std::move(extras); }

    QString Cell(calculation::CellAddress cell) const;
    bool IsOrdinaryCell(const QModelIndex& index) const;
    const calculation::ResultTable& Content() const { return content_; }
    calculation::CellAddress CurrentCell() const { return model_.Current(); }
    shell::CellRange Selection() const { return model_.Selection(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FillCells();
    void ShowModel();
    calculation::CellAddress CellUnder(QPoint position) const;
    QTableWidgetItem* ItemAt(calculation::CellAddress cell);
    void OpenMenuAtCurrentCell();
    void AnnounceCurrentCell();
    int AccessibleIndex(const QModelIndex& index) const;

    calculation::ResultTable content_;
    shell::ResultGridModel model_;
    std::optional<shell::WorkedSolution> worked_;
    std::function<void(QMenu&)> menuExtras_;
};

} // namespace qt
