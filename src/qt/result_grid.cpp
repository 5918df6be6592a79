// SPDX-License-Identifier: MIT
// The result grid.
#include "qt/result_grid.h"

#include "qt/key_chord.h"
#include "qt/result_cell_delegate.h"
#include "qt/table_menu.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace qt {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A row or column index from Qt's hit test, where -1 means beyond the cells: before the first
// when the position lies before them, else after the last.
int Beyond(int index, int position, int count) {
    if (index >= 0)
        return index;
    return position < 0 ? -1 : count;
}

} // namespace

ResultGrid::ResultGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid instead of walking its cells.
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setShowGrid(false);
    setWordWrap(false);
    setItemDelegate(new ResultCellDelegate(this));
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ResultGrid::FillCells);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &ResultGrid::FillCells);
}

void ResultGrid::SetCell(calculation::CellAddress cell, std::string_view text) {
    if (QTableWidgetItem* item = ItemAt(cell)) {
        content_.SetCell(cell, text);
        item->setText(FromUtf8(text));
    }
}

void ResultGrid::SetCellToolTip(calculation::CellAddress cell, std::string_view text) {
    if (QTableWidgetItem* item = ItemAt(cell)) {
        content_.SetCellToolTip(cell, text);
        item->setToolTip(FromUtf8(text));
    }
}

void ResultGrid::SetColumnWidth(int column, int width) {
    setColumnWidth(column, width);
}

void ResultGrid::SetRowHeight(int row, int height) {
    setRowHeight(row, height);
}

QString ResultGrid::Cell(calculation::CellAddress cell) const {
    return item(cell.row, cell.column) != nullptr ? FromUtf8(content_.Cell(cell)) : QString();
}

bool ResultGrid::IsOrdinaryCell(const QModelIndex& index) const {
    return index.isValid() && shell::ResultGridModel::IsOrdinaryCell({index.column(), index.row()});
}

void ResultGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // Qt tells a screen reader only that the table took the focus; the current cell is told
    // once that has gone out.
    QMetaObject::invokeMethod(this, &ResultGrid::AnnounceCurrentCell, Qt::QueuedConnection);
}

void ResultGrid::AnnounceCurrentCell() {
    if (!hasFocus() || !QAccessible::isActive())
        return;
    const calculation::CellAddress current = model_.Current();
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(AccessibleIndex(model()->index(current.row, current.column)));
    QAccessible::updateAccessibility(&focus);
}

int ResultGrid::AccessibleIndex(const QModelIndex& index) const {
    return index.row() * columnCount() + index.column();
}

// QTableView's own events number the cells as if its hidden headers were there; these number
// them as the table's accessible interface does (AccessibleGrid).
void ResultGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (current.isValid() && hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(AccessibleIndex(current));
        QAccessible::updateAccessibility(&focus);
    }
}

void ResultGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive())
        return;
    for (const auto& [indexes, change] :
         {std::pair{deselected.indexes(), QAccessible::SelectionRemove},
          std::pair{selected.indexes(), QAccessible::SelectionAdd}}) {
        for (const QModelIndex& index : indexes) {
            QAccessibleEvent event(this, change);
            event.setChild(AccessibleIndex(index));
            QAccessible::updateAccessibility(&event);
        }
    }
}

void ResultGrid::keyPressEvent(QKeyEvent* event) {
    // Qt's own copy would take only the current cell.
    const shell::KeyChord chord = ChordOf(*event);
    if (shell::ResultGridModel::IsCopyKey(chord)) {
        QGuiApplication::clipboard()->setText(FromUtf8(model_.CopyText(content_)));
    } else if (shell::IsTableMenuKey(chord)) {
        OpenMenuAtCurrentCell();
    } else if (model_.KeyPressed(chord)) {
        ShowModel();
    } else {
        // Typed characters and Space change nothing here; other keys go to the window.
        const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (commandKey || event->text().isEmpty() || !event->text().at(0).isPrint()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void ResultGrid::mousePressEvent(QMouseEvent* event) {
    // Only the left button takes part; any other press ends a drag. Ctrl+click is a plain click:
    // there is only one range.
    if (event->button() == Qt::LeftButton)
        model_.Press(CellUnder(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    else
        model_.Release();
    ShowModel();
    event->accept();
}

void ResultGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    model_.DragTo(CellUnder(event->position().toPoint()));
    ShowModel();
    event->accept();
}

void ResultGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        model_.Release();
    event->accept();
}

void ResultGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click counts as a press of its own.
    mousePressEvent(event);
}

void ResultGrid::wheelEvent(QWheelEvent* event) {
    model_.Wheel(event->angleDelta().y());
    ShowModel();
    event->accept();
}

void ResultGrid::contextMenuEvent(QContextMenuEvent* event) {
    // A right click leaves the current cell and the range where they are.
    if (event->reason() == QContextMenuEvent::Mouse)
        OpenTableMenu(this, event->globalPos(), {content_, model_, worked_}, menuExtras_);
    else
        OpenMenuAtCurrentCell();
    event->accept();
}

void ResultGrid::OpenMenuAtCurrentCell() {
    const calculation::CellAddress current = model_.Current();
    const QRect cell = visualRect(model()->index(current.row, current.column));
    OpenTableMenu(this, viewport()->mapToGlobal(cell.center()), {content_, model_, worked_}, menuExtras_);
}

calculation::CellAddress ResultGrid::CellUnder(QPoint position) const {
    return {Beyond(columnAt(position.x()), position.x(), columnCount()),
            Beyond(rowAt(position.y()), position.y(), rowCount())};
}

void ResultGrid::ShowModel() {
    const calculation::CellAddress current = model_.Current();
    const shell::CellRange range = model_.Selection();
    const QItemSelection selection(model()->index(range.first.row, range.first.column),
                                   model()->index(range.last.row, range.last.column));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(model()->index(current.row, current.column),
                                      QItemSelectionModel::NoUpdate);
}

void ResultGrid::FillCells() {
    // Every cell has an item: headings can be read but not selected; ordinary cells can
    // be selected but not edited.
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (item(row, column) != nullptr)
                continue;
            auto* cell = new QTableWidgetItem;
            cell->setFlags(IsOrdinaryCell(model()->index(row, column))
                               ? Qt::ItemIsSelectable | Qt::ItemIsEnabled
                               : Qt::ItemIsEnabled);
            setItem(row, column, cell);
        }
    }
    if (rowCount() == calculation::kTableRows && columnCount() == calculation::kTableColumns)
        ShowModel();
}

QTableWidgetItem* ResultGrid::ItemAt(calculation::CellAddress cell) {
    return item(cell.row, cell.column);
}

} // namespace qt
