// SPDX-License-Identifier: MIT
// The text interfaces of the fields and the error box's text.
#include "qt/accessible_text.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace qt {

AccessibleTextWidget::AccessibleTextWidget(QWidget* widget, QAccessible::Role role, QString language)
    : QAccessibleWidget(widget, role), language_(std::move(language)) {}

// Offers the text part of the object under its own type, as the caller casts the void* back to
// exactly that; other requests go to the widget's interface.
void* AccessibleTextWidget::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// These defaults describe text without caret or selection, which AccessibleLabel keeps and
// AccessibleField overrides.
void AccessibleTextWidget::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

int AccessibleTextWidget::selectionCount() const {
    return 0;
}

void AccessibleTextWidget::addSelection(int, int) {}
void AccessibleTextWidget::removeSelection(int) {}
void AccessibleTextWidget::setSelection(int, int, int) {}

int AccessibleTextWidget::cursorPosition() const {
    return 0;
}

void AccessibleTextWidget::setCursorPosition(int) {}

// A negative end means the end of the text: for "12.5", (1, -1) gives "2.5". The start is clamped
// first because it is the lower bound for the end, so a reversed range such as (3, 1) gives an
// empty string.
QString AccessibleTextWidget::text(int startOffset, int endOffset) const {
    const QString whole = Text();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(whole.size()));
    endOffset = endOffset < 0 ? static_cast<int>(whole.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(whole.size()));
    return whole.mid(startOffset, endOffset - startOffset);
}

int AccessibleTextWidget::characterCount() const {
    return static_cast<int>(Text().size());
}

QRect AccessibleTextWidget::characterRect(int) const {
    return {};
}

int AccessibleTextWidget::offsetAtPoint(const QPoint&) const {
    return -1;
}

QString AccessibleTextWidget::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // The attribute format is name:value; and the range set above covers the whole text, whatever
    // offset was asked for.
    return QStringLiteral("language:%1;").arg(language_);
}

AccessibleField::AccessibleField(QLineEdit* field, QString language)
    : AccessibleTextWidget(field, QAccessible::EditableText, std::move(language)) {}

QLineEdit* AccessibleField::Field() const {
    return static_cast<QLineEdit*>(widget());
}

// Feeds the base class's text range, character count and attribute range.
QString AccessibleField::Text() const {
    return Field()->text();
}

QString AccessibleField::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return Field()->text();
    return AccessibleTextWidget::text(kind);
}

// Starts from the widget's own state and sets editable and readOnly as opposites, so both follow
// the field's current mode.
QAccessible::State AccessibleField::state() const {
    QAccessible::State state = AccessibleTextWidget::state();
    state.editable = !Field()->isReadOnly();
    state.readOnly = Field()->isReadOnly();
    state.selectableText = true;
    return state;
}

void* AccessibleField::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return AccessibleTextWidget::interface_cast(type);
}

// A field has at most one selection, with index 0. Any other index, or no selection, reports the
// empty range 0, 0.
void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Field()->hasSelectedText()) {
        *startOffset = Field()->selectionStart();
        *endOffset = Field()->selectionEnd();
    }
}

int AccessibleField::selectionCount() const {
    return Field()->hasSelectedText() ? 1 : 0;
}

// A line edit holds a single selection, so adding one replaces the one before.
void AccessibleField::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleField::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Field()->deselect();
}

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit takes a start and a length, so offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        Field()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleField::cursorPosition() const {
    return Field()->cursorPosition();
}

void AccessibleField::setCursorPosition(int position) {
    Field()->setCursorPosition(position);
}

QRect AccessibleField::characterRect(int offset) const {
    // The caret's place before the character, one character wide.
    QLineEdit* field = Field();
    const QString whole = field->text();
    // An offset equal to the length is a valid caret position but has no character, so it gets an
    // empty rectangle.
    if (offset < 0 || offset >= whole.size())
        return {};
    const int caretNow = field->cursorPosition();
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = field->fontMetrics();
    // Subtracting the width of the text before the caret finds where the text starts, even when
    // the field has scrolled; adding the width before the offset leads to the character. With the
    // caret at 50, 30 before it and 10 before the character, x is 30.
    const int x = caret.center().x() - metrics.horizontalAdvance(whole.left(caretNow)) +
                  metrics.horizontalAdvance(whole.left(offset));
    const QRect local(x, caret.top(), metrics.horizontalAdvance(whole.at(offset)), caret.height());
    return QRect(field->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleField::offsetAtPoint(const QPoint& point) const {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
}

// Deleting and inserting both go through replaceText: one with empty new text, the other with an
// empty range.
void AccessibleField::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void AccessibleField::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void AccessibleField::replaceText(int startOffset, int endOffset, const QString& text) {
    QString whole = Field()->text();
    // Offsets outside the text are pulled in and a reversed range becomes an insertion at its
    // start. In "12.50", replacing 2 to 5 with ",5" gives "12,5".
    startOffset = std::clamp(startOffset, 0, static_cast<int>(whole.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(whole.size()));
    // setText emits textChanged but not textEdited, and leaves the caret at the end.
    Field()->setText(whole.replace(startOffset, endOffset - startOffset, text));
}

AccessibleLabel::AccessibleLabel(QLabel* label, QString language)
    : AccessibleTextWidget(label, QAccessible::StaticText, std::move(language)) {}

QLabel* AccessibleLabel::Label() const {
    return static_cast<QLabel*>(widget());
}

QString AccessibleLabel::Text() const {
    return Label()->text();
}

QString AccessibleLabel::text(QAccessible::Text kind) const {
    // An accessible name set on the label wins; without one, the text itself serves as the name.
    if (kind == QAccessible::Name && Label()->accessibleName().isEmpty())
        return Label()->text();
    return AccessibleTextWidget::text(kind);
}

} // namespace qt
