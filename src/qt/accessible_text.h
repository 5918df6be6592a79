// SPDX-License-Identifier: MIT
// The input fields and the error box's text as a screen reader reads them: their text with its
// language over the whole text. Qt 6.4's own line edit reports its text attributes as an empty
// range, after which Orca reads nothing of the field's value.
#pragma once

#include <QAccessibleWidget>
#include <QString>

class QLabel;
class QLineEdit;

namespace qt {

// A widget's text through the text interface; subclasses say what the text is.
class AccessibleTextWidget : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleTextWidget(QWidget* widget, QAccessible::Role role, QString language);

    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    // One run over the whole text: its language.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    using QAccessibleWidget::text;

protected:
    virtual QString Text() const = 0;

private:
    QString language_;
};

// An input field: editable single-line text with its value.
class AccessibleField : public AccessibleTextWidget, public QAccessibleEditableTextInterface {
public:
    AccessibleField(QLineEdit* field, QString language);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    QString Text() const override;

private:
    QLineEdit* Field() const;
};

// A label's text in a language of its own.
class AccessibleLabel : public AccessibleTextWidget {
public:
    AccessibleLabel(QLabel* label, QString language);

    QString text(QAccessible::Text kind) const override;

protected:
    QString Text() const override;

private:
    QLabel* Label() const;
};

} // namespace qt
