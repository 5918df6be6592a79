// SPDX-License-Identifier: MIT
// The result grid's cell painting.
#include "qt/result_cell_delegate.h"

#include "qt/result_grid.h"

#include <QPainter>
#include <qdrawutil.h>

namespace qt {

namespace {

constexpr int kTextMargin = 3;
const QColor kCellLine(192, 192, 192); // silver

} // namespace

// Paints the whole cell without calling the base class, so a cell shows only what the helpers
// below draw. The outer save and restore keep one cell's clip and pens from reaching the next.
void ResultCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const auto* grid = qobject_cast<const ResultGrid*>(option.widget);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->setClipRect(option.rect);
    // A view that is not a ResultGrid, or no view, falls to the heading look; the null test must
    // come first.
    if (grid == nullptr || !grid->IsOrdinaryCell(index)) {
        PaintHeading(painter, option, text);
    } else {
        const bool current = index == grid->currentIndex();
        PaintOrdinary(painter, option, text, !current && option.state & QStyle::State_Selected);
        // Drawn last, so the dots lie over the fill and the text.
        if (option.state & QStyle::State_HasFocus)
            PaintFocus(painter, option.rect);
    }
    painter->restore();
}

void ResultCellDelegate::PaintHeading(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QString& text) {
    // Headings look the same whether or not the window is active.
    QPalette palette = option.palette;
    palette.setCurrentColorGroup(QPalette::Active);
    const QBrush face = palette.brush(QPalette::Button);
    qDrawShadePanel(painter, option.rect, palette, false, 1, &face);
    painter->setPen(palette.color(QPalette::ButtonText));
    PaintText(painter, option.rect, text);
}

void ResultCellDelegate::PaintOrdinary(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QString& text, bool highlighted) {
    const QRect& cell = option.rect;
    const QPalette& palette = option.palette;
    // The fill covers the full cell, so the lines must follow it. In a cell 60 wide from x 0, the
    // right line runs at x 59, inside the cell.
    painter->fillRect(cell, palette.brush(highlighted ? QPalette::Highlight : QPalette::Base));
    painter->setPen(kCellLine);
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    PaintText(painter, cell, text);
}

void ResultCellDelegate::PaintText(QPainter* painter, const QRect& cell, const QString& text) {
    const QRect room = cell.adjusted(kTextMargin, 0, -kTextMargin, 0);
    painter->save();
    // Narrows the clip set in paint instead of replacing it. Restoring it afterwards matters:
    // PaintFocus draws in the margins that this clip cuts off.
    painter->setClipRect(room, Qt::IntersectClip);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

void ResultCellDelegate::PaintFocus(QPainter* painter, const QRect& cell) {
    // A 1-pixel rectangle covers one pixel more than its size; this keeps it off the
    // silver lines at the right and bottom.
    painter->setPen(QPen(Qt::red, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // A cell of 60 by 20 at 0,0 gives a rectangle of 58 by 18, whose outline ends at x 58 and y
    // 18, beside the lines at 59 and 19.
    painter->drawRect(cell.adjusted(0, 0, -2, -2));
}

} // namespace qt
