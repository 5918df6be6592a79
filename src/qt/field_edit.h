// SPDX-License-Identifier: MIT
// An input field that hands the user its whole text whenever they arrive in it.
#pragma once

#include "shell/field_selection.h"

#include <QLineEdit>

namespace qt {

// A single-line field without length limit or input filter. When its whole text is selected
// (focus from the keyboard, the first release in a visit begun by a click, Enter, which does
// nothing else) is shell::FieldSelection's rule.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent = nullptr);

    // Gives the field the focus at the window's start, which counts as from the keyboard.
    void TakeFocusAtStart();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    shell::FieldSelection selection_;
};

} // namespace qt
