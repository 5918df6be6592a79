// SPDX-License-Identifier: MIT
// An input field that hands the user its whole text whenever they arrive in it.
#pragma once

#include <QLineEdit>

namespace qt {

// A single-line field without length limit or input filter. Its whole text is selected
// when it gets the focus from the keyboard, when a visit begun by a mouse click ends its
// first click, and on Enter, which does nothing else.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool selectOnRelease_ = false;
};

} // namespace qt
