// SPDX-License-Identifier: MIT
// The input field.
#include "qt/field_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

namespace qt {

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt would cut every text at 32767 characters without a word; the text is judged
    // only when the command converts it.
    setMaxLength(std::numeric_limits<int>::max());
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
    // Qt itself selects all on Tab and Shift+Tab; a click places the caret, so the
    // selection waits for the button's release.
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        selectOnRelease_ = true;
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    // The context menu takes the focus for a moment; that does not end the visit.
    if (event->reason() != Qt::PopupFocusReason)
        selectOnRelease_ = false;
    QLineEdit::focusOutEvent(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_ && event->button() == Qt::LeftButton) {
        selectOnRelease_ = false;
        selectAll();
    }
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    // Enter is kept here: it must press no button of the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace qt
