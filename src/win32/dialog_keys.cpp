// SPDX-License-Identifier: MIT
// The main window's keyboard.
#include "win32/dialog_keys.h"

#include "win32/field_edit.h"
#include "win32/key_chord.h"

#include <algorithm>

namespace win32 {

DialogKeys::DialogKeys(HWND window, const Controls& controls, HWND closeButton)
    : window_(window), controls_(controls), closeButton_(closeButton) {}

bool DialogKeys::Handle(const MSG& message) const {
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd))
        return false;
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    // Alt shows the access key underlines, as a dialog does; the key goes on to the system.
    if (message.wParam == VK_MENU) {
        SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
        return false;
    }
    HWND focus = GetFocus();
    const std::optional<shell::Control> control = ControlOf(focus);
    const shell::KeyChord chord = ChordOf(message.wParam);
    if (shell::IsCloseKey(chord, shell::KindOf(control))) {
        PressClose();
        return true;
    }
    // Other keys with Alt are the system's: the window menu, Alt+F4.
    if (message.message != WM_KEYDOWN || chord.alt)
        return false;
    if (const std::optional<shell::Control> target = shell::FocusTarget(chord, control)) {
        FocusOn(*target);
        return true;
    }
    if (message.wParam == VK_ESCAPE)
        return true;
    if (message.wParam == VK_RETURN && shell::KindOf(control) == shell::FocusKind::Button) {
        SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

std::optional<shell::Control> DialogKeys::ControlOf(HWND control) const {
    const auto at = std::find(controls_.begin(), controls_.end(), control);
    if (control == nullptr || at == controls_.end())
        return std::nullopt;
    return static_cast<shell::Control>(at - controls_.begin());
}

void DialogKeys::FocusOn(shell::Control control) const {
    // Keyboard use shows the focus rectangles from now on.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    FocusFromKeyboard(controls_[static_cast<std::size_t>(control)]);
}

void DialogKeys::PressClose() const {
    SendMessageW(closeButton_, BM_CLICK, 0, 0);
}

} // namespace win32
