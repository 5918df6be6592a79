// SPDX-License-Identifier: MIT
// Paints the cells of the result grid.
#pragma once

#include <QStyledItemDelegate>

namespace qt {

// Headings look like raised buttons; ordinary cells are framed by thin silver lines at
// their right and bottom edges. Text is one line, clipped, with 3 pixels of room at left
// and right. The current cell is never highlighted but carries a dotted red rectangle
// while the grid has the focus.
class ResultCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    static void PaintHeading(QPainter* painter, const QStyleOptionViewItem& option, const QString& text);
    static void PaintOrdinary(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                              bool highlighted);
    static void PaintText(QPainter* painter, const QRect& cell, const QString& text);
    static void PaintFocus(QPainter* painter, const QRect& cell);
};

} // namespace qt
