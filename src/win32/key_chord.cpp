// SPDX-License-Identifier: MIT
// Windows' keys.
#include "win32/key_chord.h"

namespace win32 {
namespace {

bool Held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

shell::Key KeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_TAB:
        return shell::Key::Tab;
    case VK_RETURN:
        return shell::Key::Enter;
    case VK_UP:
        return shell::Key::Up;
    case VK_DOWN:
        return shell::Key::Down;
    case VK_LEFT:
        return shell::Key::Left;
    case VK_RIGHT:
        return shell::Key::Right;
    case VK_PRIOR:
        return shell::Key::PageUp;
    case VK_NEXT:
        return shell::Key::PageDown;
    case VK_HOME:
        return shell::Key::Home;
    case VK_END:
        return shell::Key::End;
    case 'A':
        return shell::Key::A;
    case 'C':
        return shell::Key::C;
    default:
        return shell::Key::Other;
    }
}

shell::KeyChord ChordOf(WPARAM virtualKey) {
    // GetKeyState tells the state as of the message being read, not as of now.
    return {KeyOf(virtualKey), Held(VK_SHIFT), Held(VK_CONTROL), Held(VK_MENU),
            Held(VK_LWIN) || Held(VK_RWIN)};
}

} // namespace win32
