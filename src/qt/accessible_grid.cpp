// SPDX-License-Identifier: MIT
// The result table's accessible interface and its cells.
#include "qt/accessible_grid.h"

#include "qt/result_grid.h"
#include "shell/accessible_texts.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableWidget>

namespace qt {
namespace {

// Presents a result table to assistive technology as a grid of cells in which headings count as
// cells too. AccessibleGrid answers Qt's table queries and creates an AccessibleCell the first
// time a position is asked for. Grid and cells read text, geometry, focus and selection through a
// GridSource, which hides whether headings are real cells or header sections. The grid owns the
// source and the cells borrow it, so the cells must go first. Addresses name the column first,
// while Qt's table calls take the row first.
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// `rect` in the viewport of `view`, on the screen.
QRect OnScreen(const QAbstractItemView* view, QRect rect) {
    // Only the corner is mapped; the size carries over unchanged.
    return QRect(view->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

// The main window's grid: its heading row and label column are its own cells.
class ResultGridSource : public GridSource {
public:
    explicit ResultGridSource(ResultGrid* grid) : grid_(grid) {}

    int RowCount() const override { return grid_->rowCount(); }
    int ColumnCount() const override { return grid_->columnCount(); }
    QString Text(calculation::CellAddress cell) const override { return grid_->Cell(cell); }
    QRect ScreenRect(calculation::CellAddress cell) const override {
        // visualRect answers in viewport coordinates, hence the mapping to the screen.
        return OnScreen(grid_, grid_->visualRect(grid_->model()->index(cell.row, cell.column)));
    }
    std::optional<calculation::CellAddress> CellAt(QPoint onScreen) const override {
        // No offset is needed here, since the headings are ordinary model cells and the model's
        // indexes match the addresses.
        const QModelIndex index = grid_->indexAt(grid_->viewport()->mapFromGlobal(onScreen));
        if (!index.isValid())
            return std::nullopt;
        return calculation::CellAddress{index.column(), index.row()};
    }
    std::optional<calculation::CellAddress> Current() const override { return grid_->CurrentCell(); }
    bool IsSelected(calculation::CellAddress cell) const override {
        return shell::Contains(grid_->Selection(), cell);
    }
    bool HasFocus() const override { return grid_->hasFocus(); }
    // The range selected, when it spans more than one cell.
    QString CurrentDescription() const override {
        const shell::CellRange range = grid_->Selection();
        // A single cell gets no description.
        if (range.first.row == range.last.row && range.first.column == range.last.column)
            return {};
        return FromUtf8(shell::RangeAnnouncement(grid_->Content(), range));
    }

private:
    ResultGrid* grid_;
};

// A table whose headers are the view's header sections: the corner, the column headers and
// the row headers become the table's row 0 and column 0, as in the main window's grid.
class HeaderedTableSource : public GridSource {
public:
    HeaderedTableSource(QTableWidget* table, QString corner) : table_(table), corner_(std::move(corner)) {}

    // One more than the view has, for the header row; a table of 3 rows and 2 columns is reported
    // as 4 by 3. All model access below has to take that 1 off again, and all indexes coming back
    // have to add it.
    int RowCount() const override { return table_->rowCount() + 1; }
    int ColumnCount() const override { return table_->columnCount() + 1; }
    QString Text(calculation::CellAddress cell) const override {
        // The corner has to be tested first, because it also matches both header cases below,
        // where its section would be -1.
        if (cell.row == 0 && cell.column == 0)
            return corner_;
        const QAbstractItemModel* model = table_->model();
        if (cell.row == 0)
            return model->headerData(cell.column - 1, Qt::Horizontal).toString();
        if (cell.column == 0)
            return model->headerData(cell.row - 1, Qt::Vertical).toString();
        return model->index(cell.row - 1, cell.column - 1).data().toString();
    }
    QRect ScreenRect(calculation::CellAddress cell) const override {
        const QHeaderView* columns = table_->horizontalHeader();
        const QHeaderView* rows = table_->verticalHeader();
        // No section stands for the corner, so its rectangle is put together: left edge and width
        // from the row headers, top edge and height from the column headers.
        if (cell.row == 0 && cell.column == 0)
            return QRect(QPoint(rows->mapToGlobal(QPoint()).x(), columns->mapToGlobal(QPoint()).y()),
                         QSize(rows->width(), columns->height()));
        if (cell.row == 0)
            return OnScreen(columns, QRect(columns->sectionViewportPosition(cell.column - 1), 0,
                                           columns->sectionSize(cell.column - 1), columns->height()));
        if (cell.column == 0)
            return OnScreen(rows, QRect(0, rows->sectionViewportPosition(cell.row - 1), rows->width(),
                                        rows->sectionSize(cell.row - 1)));
        return OnScreen(table_, table_->visualRect(table_->model()->index(cell.row - 1, cell.column - 1)));
    }
    std::optional<calculation::CellAddress> CellAt(QPoint onScreen) const override {
        // The data cells are tried first, then the column headers, then the row headers. Each has
        // its own viewport, so the point is mapped anew each time. A point on the corner belongs
        // to none of them and finds no cell.
        const QModelIndex index = table_->indexAt(table_->viewport()->mapFromGlobal(onScreen));
        if (index.isValid())
            return calculation::CellAddress{index.column() + 1, index.row() + 1};
        const QHeaderView* columns = table_->horizontalHeader();
        const QPoint onColumns = columns->viewport()->mapFromGlobal(onScreen);
        // The rectangle test is needed because a header looks only at the coordinate along its own
        // direction: a point far below the column headers would still yield a section.
        if (columns->viewport()->rect().contains(onColumns) && columns->logicalIndexAt(onColumns) >= 0)
            return calculation::CellAddress{columns->logicalIndexAt(onColumns) + 1, 0};
        const QHeaderView* rows = table_->verticalHeader();
        const QPoint onRows = rows->viewport()->mapFromGlobal(onScreen);
        if (rows->viewport()->rect().contains(onRows) && rows->logicalIndexAt(onRows) >= 0)
            return calculation::CellAddress{0, rows->logicalIndexAt(onRows) + 1};
        return std::nullopt;
    }
    std::optional<calculation::CellAddress> Current() const override {
        const QModelIndex index = table_->currentIndex();
        if (!index.isValid())
            return std::nullopt;
        // The view's current index is always a data cell, so neither coordinate is 0 here: the
        // index at row 0, column 0 becomes cell 1, 1.
        return calculation::CellAddress{index.column() + 1, index.row() + 1};
    }
    bool IsSelected(calculation::CellAddress cell) const override {
        // Meant for data cells only; a header would give index -1. AccessibleCell::isSelected
        // checks the role before it asks.
        return table_->selectionModel()->isSelected(table_->model()->index(cell.row - 1, cell.column - 1));
    }
    bool HasFocus() const override { return table_->hasFocus(); }

private:
    QTableWidget* table_;
    QString corner_;
};

// One cell of the grid, heading or data. It stores nothing but its address and asks the source
// anew for each answer, so changed contents need no update here. The address stays fixed, and a
// cell whose row or column has since disappeared reports itself invalid.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(QWidget* widget, const GridSource* source, calculation::CellAddress cell)
        : widget_(widget), source_(source), cell_(cell) {}

    bool isValid() const override {
        // The widget is tested first, so that the source is not touched once the widget is gone.
        return widget_ && cell_.row < source_->RowCount() && cell_.column < source_->ColumnCount();
    }
    // A cell has no QObject of its own, which is why the grid keeps it by its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return source_->Text(cell_);
        // Only the current cell carries the description, so a selected range is described once
        // rather than on each of its cells.
        if (kind == QAccessible::Description && IsCurrent())
            return source_->CurrentDescription();
        return {};
    }

    QAccessible::Role role() const override {
        switch (shell::RoleOfCell(cell_)) {
        case shell::CellRole::ColumnHeader:
            return QAccessible::ColumnHeader;
        case shell::CellRole::RowHeader:
            return QAccessible::RowHeader;
        case shell::CellRole::Data:
            break;
        }
        // Data cells leave the switch and arrive here.
        return QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        // Headers stay merely read-only: they can be neither focused nor selected.
        if (shell::RoleOfCell(cell_) == shell::CellRole::Data) {
            state.focusable = true;
            state.selectable = true;
            state.multiSelectable = true;
            state.extSelectable = true;
            // The view holds the keyboard focus for all cells, so a cell is focused only when the
            // view is and the cell is the current one.
            state.focused = source_->HasFocus() && IsCurrent();
            state.selected = isSelected();
        }
        return state;
    }

    QRect rect() const override { return isValid() ? source_->ScreenRect(cell_) : QRect(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the second base lies at another address within the object, and a void
        // pointer could not be adjusted later.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && shell::RoleOfCell(cell_) == shell::CellRole::Data && source_->IsSelected(cell_);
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
        const std::optional<calculation::CellAddress> current = source_->Current();
        return current && current->column == cell_.column && current->row == cell_.row;
    }
    QList<QAccessibleInterface*> Header(std::optional<calculation::CellAddress> header) const {
        QAccessibleInterface* table = parent();
        if (!header || !table || !table->tableInterface())
            return {};
        // The order changes here: cellAt takes the row first. Going through the table yields the
        // same interface object that Qt gets when it walks the children.
        return {table->tableInterface()->cellAt(header->row, header->column)};
    }

    // The cells die with the table, and the table's source with it.
    QPointer<QWidget> widget_;
    const GridSource* source_;
    calculation::CellAddress cell_;
};

} // namespace

AccessibleGrid::AccessibleGrid(QWidget* widget, std::unique_ptr<GridSource> source)
    : QAccessibleWidget(widget, QAccessible::Table), source_(std::move(source)) {}

AccessibleGrid::AccessibleGrid(ResultGrid* grid)
    : AccessibleGrid(grid, std::make_unique<ResultGridSource>(grid)) {}

AccessibleGrid::AccessibleGrid(QTableWidget* table, QString corner)
    : AccessibleGrid(table, std::make_unique<HeaderedTableSource>(table, std::move(corner))) {}

AccessibleGrid::~AccessibleGrid() {
    // Deletes the cells through Qt's registry, which owns them. This body runs before the members
    // are destroyed, so the source is still alive while the cells go.
    for (const auto& [key, id] : cells_)
        QAccessible::deleteAccessibleInterface(id);
}

int AccessibleGrid::rowCount() const {
    return source_->RowCount();
}

int AccessibleGrid::columnCount() const {
    return source_->ColumnCount();
}

int AccessibleGrid::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* AccessibleGrid::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Children are numbered row by row: with 4 columns, index 9 is row 2, column 1. A table
    // without columns has no children, so the check above also rules out a division by zero.
    return cellAt(index / columnCount(), index % columnCount());
}

QAccessibleInterface* AccessibleGrid::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    const std::pair key{row, column};
    // Each position keeps one interface, so repeated queries return the same object and id.
    if (auto found = cells_.find(key); found != cells_.end())
        return QAccessible::accessibleInterface(found->second);
    auto* cell = new AccessibleCell(widget(), source_.get(), {column, row});
    // Registration hands the cell to Qt; the id kept here is what finds it again and what the
    // destructor deletes.
    cells_[key] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

int AccessibleGrid::indexOfChild(const QAccessibleInterface* child) const {
    // Qt asks through a const interface for a const-less cast.
    QAccessibleTableCellInterface* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // Cells of another table are turned away, since their row and column would give a plausible
    // but wrong index.
    if (cell == nullptr || cell->table() != this)
        return -1;
    // The inverse of child(): row 2, column 1 of 4 columns gives 2 * 4 + 1 = 9.
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* AccessibleGrid::childAt(int x, int y) const {
    const std::optional<calculation::CellAddress> cell = source_->CellAt(QPoint(x, y));
    return cell ? cellAt(cell->row, cell->column) : nullptr;
}

void* AccessibleGrid::interface_cast(QAccessible::InterfaceType type) {
    // Only the table interface is added; other requests go to the base class.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleGrid::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> AccessibleGrid::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    // Visits every position, and so creates the interface of each cell not asked for before. The
    // index stays within childCount(), so child() finds a cell each time.
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* cell = child(index);
        if (cell->tableCellInterface()->isSelected())
            cells.append(cell);
    }
    return cells;
}

QString AccessibleGrid::columnDescription(int column) const {
    // Row 0 holds the column headings; column 0 yields the corner's text.
    return column >= 0 && column < columnCount() ? source_->Text({column, 0}) : QString();
}

QString AccessibleGrid::rowDescription(int row) const {
    // Row 0 is left out, as its first cell is the corner and not a row's label.
    return row > 0 && row < rowCount() ? source_->Text({0, row}) : QString();
}

} // namespace qt
