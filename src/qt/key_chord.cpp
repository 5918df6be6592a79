// SPDX-License-Identifier: MIT
// Qt's keys.
#include "qt/key_chord.h"

#include <QKeyEvent>

namespace qt {
namespace {

shell::Key KeyOf(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return shell::Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return shell::Key::Enter;
    case Qt::Key_Up:
        return shell::Key::Up;
    case Qt::Key_Down:
        return shell::Key::Down;
    case Qt::Key_Left:
        return shell::Key::Left;
    case Qt::Key_Right:
        return shell::Key::Right;
    case Qt::Key_PageUp:
        return shell::Key::PageUp;
    case Qt::Key_PageDown:
        return shell::Key::PageDown;
    case Qt::Key_Home:
        return shell::Key::Home;
    case Qt::Key_End:
        return shell::Key::End;
    case Qt::Key_A:
        return shell::Key::A;
    case Qt::Key_C:
        return shell::Key::C;
    default:
        return shell::Key::Other;
    }
}

} // namespace

shell::KeyChord ChordOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {KeyOf(event.key()), modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
            modifiers.testFlag(Qt::MetaModifier)};
}

} // namespace qt
