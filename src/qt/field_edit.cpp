// SPDX-License-Identifier: MIT
// The input field.
#include "qt/field_edit.h"

#include "qt/key_chord.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

namespace qt {
namespace {

shell::FocusCause CauseOf(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return shell::FocusCause::Keyboard;
    case Qt::MouseFocusReason:
        return shell::FocusCause::Click;
    default:
        return shell::FocusCause::Other;
    }
}

} // namespace

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt would cut every text at 32767 characters without a word; the text is judged
    // only when the command converts it.
    setMaxLength(std::numeric_limits<int>::max());
}

void FieldEdit::TakeFocusAtStart() {
    // The window is not shown yet: the focus-in event comes later, as an activation.
    setFocus(Qt::OtherFocusReason);
    if (selection_.FocusGained(shell::FocusCause::Keyboard))
        selectAll();
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!selection_.FocusGained(CauseOf(event->reason())))
        return;
    // Qt tells a screen reader of the focus after this event; a selection told before it would
    // be read before the field's name. With a reader listening, the text is selected once that
    // has gone out.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, [this] { if (hasFocus()) selectAll(); }, Qt::QueuedConnection);
    else
        selectAll();
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    // The context menu takes the focus for a moment.
    selection_.FocusLost(event->reason() == Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && selection_.Released())
        selectAll();
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    // Kept here, Enter presses no button of the window.
    if (shell::FieldSelection::SelectsOnKey(ChordOf(*event).key)) {
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace qt
