// SPDX-License-Identifier: MIT
// The result table's accessible interface and its cells.
#include "qt/accessible_grid.h"

#include "qt/result_grid.h"
#include "shell/accessible_texts.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace qt {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// One cell, addressed by column and row. It holds no text of its own but asks the grid on each
// call, so edits and selection changes show without any update here.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(ResultGrid* grid, calculation::CellAddress cell) : grid_(grid), cell_(cell) {}

    bool isValid() const override {
        // Only the upper bounds are tested, since cellAt turns negative positions away before it
        // creates a cell.
        return grid_ && cell_.row < grid_->rowCount() && cell_.column < grid_->columnCount();
    }
    // A cell is no QObject, so Qt can find it only by the id under which cellAt registers it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        // Qt caches one interface per object, so this yields the same AccessibleGrid each time;
        // indexOfChild compares pointers and depends on that.
        return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return grid_->Cell(cell_);
        // The range selected, read after the current cell when it spans more than one.
        if (kind == QAccessible::Description && IsCurrent() && RangeIsWide())
            return FromUtf8(shell::RangeAnnouncement(grid_->Content(), grid_->Selection()));
        return {};
    }

    QAccessible::Role role() const override {
        // Data leaves the switch and shares the final return.
        switch (shell::RoleOfCell(cell_)) {
        case shell::CellRole::ColumnHeader:
            return QAccessible::ColumnHeader;
        case shell::CellRole::RowHeader:
            return QAccessible::RowHeader;
        case shell::CellRole::Data:
            break;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        // Header cells stay read-only with no focus or selection flags, in step with isSelected,
        // which refuses them too.
        if (shell::RoleOfCell(cell_) == shell::CellRole::Data) {
            state.focusable = true;
            state.selectable = true;
            state.multiSelectable = true;
            state.extSelectable = true;
            // The current cell counts as focused only while the grid itself has the keyboard
            // focus.
            state.focused = grid_->hasFocus() && IsCurrent();
            state.selected = isSelected();
        }
        return state;
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        // visualRect answers in viewport coordinates, so the mapping to the screen goes through
        // the viewport, not the grid.
        const QRect cell = grid_->visualRect(grid_->model()->index(cell_.row, cell_.column));
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // With two base classes, the cast must pick the table cell part before the pointer becomes
        // void*; a bare this would point at the wrong subobject.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && shell::RoleOfCell(cell_) == shell::CellRole::Data &&
               shell::Contains(grid_->Selection(), cell_);
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return cell_.column; }
    int rowIndex() const override { return cell_.row; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return Header(shell::ColumnHeaderOf(cell_));
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return Header(shell::RowHeaderOf(cell_));
    }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool IsCurrent() const {
        const calculation::CellAddress current = grid_->CurrentCell();
        return current.column == cell_.column && current.row == cell_.row;
    }
    bool RangeIsWide() const {
        // A range of one cell has equal first and last corners; a difference in either row or
        // column makes it wide.
        const shell::CellRange range = grid_->Selection();
        return range.first.row != range.last.row || range.first.column != range.last.column;
    }
    // Fetches the header through the table's cellAt, so callers get the registered interface, not
    // a second copy. A cell without such a header, or one whose grid is gone, gives an empty list.
    QList<QAccessibleInterface*> Header(std::optional<calculation::CellAddress> header) const {
        QAccessibleInterface* table = parent();
        if (!header || !table || !table->tableInterface())
            return {};
        return {table->tableInterface()->cellAt(header->row, header->column)};
    }

    // Turns null when the grid is destroyed, which makes isValid false for a cell interface that
    // is still held somewhere.
    QPointer<ResultGrid> grid_;
    calculation::CellAddress cell_;
};

} // namespace

AccessibleGrid::AccessibleGrid(ResultGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

// Qt's cache owns the cells and would keep them after the table is gone, so each one is deleted by
// its id.
AccessibleGrid::~AccessibleGrid() {
    for (const auto& [key, id] : cells_)
        QAccessible::deleteAccessibleInterface(id);
}

ResultGrid* AccessibleGrid::Grid() const {
    return static_cast<ResultGrid*>(widget());
}

int AccessibleGrid::rowCount() const {
    return Grid()->rowCount();
}

int AccessibleGrid::columnCount() const {
    return Grid()->columnCount();
}

int AccessibleGrid::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* AccessibleGrid::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Row by row: with 2 columns, index 7 is row 3, column 1. With no columns childCount is 0, so
    // the check above returns before the division.
    return cellAt(index / columnCount(), index % columnCount());
}

QAccessibleInterface* AccessibleGrid::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    // The map key multiplies by the fixed column constant, not the current count, so a stored key
    // keeps its meaning.
    const int key = row * calculation::kTableColumns + column;
    // Asking again for a cell returns the interface made the first time, so its id stays stable
    // for the screen reader.
    if (auto found = cells_.find(key); found != cells_.end())
        return QAccessible::accessibleInterface(found->second);
    // CellAddress takes the column first, the reverse of this method's parameters.
    auto* cell = new AccessibleCell(Grid(), {column, row});
    // Registration hands the cell to Qt's cache, which then owns it; the id is kept for later
    // lookups and for the destructor.
    cells_[key] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

int AccessibleGrid::indexOfChild(const QAccessibleInterface* child) const {
    // Qt asks through a const interface for a const-less cast.
    QAccessibleTableCellInterface* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // Turns away null, interfaces that are not table cells, and cells of another table.
    if (cell == nullptr || cell->table() != this)
        return -1;
    // The inverse of child: row 3, column 1 gives 3 * 2 + 1 = 7 with 2 columns.
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* AccessibleGrid::childAt(int x, int y) const {
    // The point comes in screen coordinates, while indexAt expects viewport ones.
    const QPoint point = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = Grid()->indexAt(point);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

void* AccessibleGrid::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleGrid::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

// Asks every cell in child order, creating those not yet made. Headers answer false to isSelected,
// so they are left out even when the grid's range touches them.
QList<QAccessibleInterface*> AccessibleGrid::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* cell = child(index);
        if (cell->tableCellInterface()->isSelected())
            cells.append(cell);
    }
    return cells;
}

QString AccessibleGrid::columnDescription(int column) const {
    return column >= 0 && column < columnCount() ? Grid()->Cell({column, 0}) : QString();
}

QString AccessibleGrid::rowDescription(int row) const {
    // Row 0 is the heading row and gets no description; columnDescription does accept column 0,
    // since the label column has a heading too.
    return row > 0 && row < rowCount() ? Grid()->Cell({0, row}) : QString();
}

} // namespace qt
