// SPDX-License-Identifier: MIT
// The result grid.
#include "qt/result_grid.h"

#include "qt/result_cell_delegate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace qt {

namespace {

constexpr int kWheelStep = 120; // one notch of a common mouse wheel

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
    if (QTableWidgetItem* item = ItemAt(cell))
        item->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ResultGrid::SetCellToolTip(calculation::CellAddress cell, std::string_view text) {
    if (QTableWidgetItem* item = ItemAt(cell))
        item->setToolTip(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ResultGrid::SetColumnWidth(int column, int width) {
    setColumnWidth(column, width);
}

void ResultGrid::SetRowHeight(int row, int height) {
    setRowHeight(row, height);
}

QString ResultGrid::Cell(calculation::CellAddress cell) const {
    const QTableWidgetItem* item = this->item(cell.row, cell.column);
    return item != nullptr ? item->text() : QString();
}

bool ResultGrid::IsOrdinaryCell(const QModelIndex& index) const {
    return index.isValid() && index.row() > 0 && index.column() > 0;
}

QString ResultGrid::SelectionText() const {
    QModelIndexList cells = selectedIndexes();
    if (cells.isEmpty() && currentIndex().isValid())
        cells.append(currentIndex());
    std::sort(cells.begin(), cells.end()); // row by row, left to right
    QString text;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        text += cells[i].data(Qt::DisplayRole).toString();
        const bool rowEnds = i + 1 == cells.size() || cells[i + 1].row() != cells[i].row();
        text += rowEnds ? QStringLiteral("\r\n") : QStringLiteral("\t");
    }
    return text;
}

void ResultGrid::keyPressEvent(QKeyEvent* event) {
    // Qt's own copy takes only the current cell.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(SelectionText());
        event->accept();
        return;
    }
    // Typed characters and Space change nothing here.
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!commandKey && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void ResultGrid::keyboardSearch(const QString&) {
    // No jump to the cell that starts with a typed letter.
}

QModelIndex ResultGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Keys move within the solution column; where Qt would step onto a heading, the
    // nearest ordinary cell is taken.
    const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
    if (rowCount() < 2 || columnCount() < 2)
        return target;
    const int row = std::clamp(target.isValid() ? target.row() : currentIndex().row(), 1, rowCount() - 1);
    return model()->index(row, std::clamp(target.column(), 1, columnCount() - 1));
}

void ResultGrid::mousePressEvent(QMouseEvent* event) {
    // Only a left click on an ordinary cell moves the current cell or the selection;
    // headings and the free strip beside the cells take no part, nor what follows the press.
    ignoringPress_ =
        event->button() != Qt::LeftButton || !IsOrdinaryCell(indexAt(event->position().toPoint()));
    if (ignoringPress_) {
        event->accept();
        return;
    }
    // There is only one range: Ctrl+click is a plain click, not a toggle or an extension.
    QMouseEvent press(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers() & ~Qt::ControlModifier,
                      event->pointingDevice());
    QTableWidget::mousePressEvent(&press);
}

void ResultGrid::mouseMoveEvent(QMouseEvent* event) {
    if (ignoringPress_) {
        event->accept();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // Qt ignores a drag over the headings or beyond the cells; the range ends at the
    // nearest ordinary cell instead.
    const QPointF position = IntoOrdinaryCells(event->position().toPoint());
    QMouseEvent drag(event->type(), position, event->scenePosition(), event->globalPosition(),
                     event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QTableWidget::mouseMoveEvent(&drag);
}

void ResultGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (ignoringPress_) {
        ignoringPress_ = false;
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

void ResultGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click counts as a press of its own.
    mousePressEvent(event);
}

void ResultGrid::wheelEvent(QWheelEvent* event) {
    // Each notch moves the current cell one row; finer wheels add up to a notch.
    wheelDelta_ += event->angleDelta().y();
    while (std::abs(wheelDelta_) >= kWheelStep) {
        const bool up = wheelDelta_ > 0;
        wheelDelta_ += up ? -kWheelStep : kWheelStep;
        setCurrentIndex(moveCursor(up ? MoveUp : MoveDown, Qt::NoModifier));
    }
    event->accept();
}

QPoint ResultGrid::IntoOrdinaryCells(QPoint position) const {
    const QRect first = visualRect(model()->index(1, 1));
    const QRect last = visualRect(model()->index(rowCount() - 1, columnCount() - 1));
    const QRect cells = first.united(last);
    if (cells.isEmpty())
        return position;
    return {std::clamp(position.x(), cells.left(), cells.right()),
            std::clamp(position.y(), cells.top(), cells.bottom())};
}

void ResultGrid::FillCells() {
    // Every cell has an item: headings can be read but not selected; ordinary cells can
    // be selected but not edited.
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (item(row, column) != nullptr)
                continue;
            auto* cell = new QTableWidgetItem;
            cell->setFlags(row > 0 && column > 0 ? Qt::ItemIsSelectable | Qt::ItemIsEnabled
                                                 : Qt::ItemIsEnabled);
            setItem(row, column, cell);
        }
    }
    if (!currentIndex().isValid() && rowCount() > 1 && columnCount() > 1)
        setCurrentCell(1, 1);
}

QTableWidgetItem* ResultGrid::ItemAt(calculation::CellAddress cell) {
    return item(cell.row, cell.column);
}

} // namespace qt
