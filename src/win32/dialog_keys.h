// SPDX-License-Identifier: MIT
// The main window's keyboard: Tab order, keys on buttons, the close button's access keys.
#pragma once

#include "shell/window_keys.h"

#include <windows.h>

#include <array>
#include <optional>

namespace win32 {

// No button is the default or cancel button. Tab, Shift+Tab and the arrow keys on a button
// move the focus and Alt+C and C press `closeButton` as shell/window_keys.h says; on a button
// Enter and Space press it; Escape does nothing.
class DialogKeys {
public:
    using Controls = std::array<HWND, shell::kControlCount>;

    // `controls` in tab order.
    DialogKeys(HWND window, const Controls& controls, HWND closeButton);

    // Handles `message` if it is one of the keys above for the window; returns whether it did,
    // in which case it must be neither translated nor dispatched.
    bool Handle(const MSG& message) const;

private:
    std::optional<shell::Control> ControlOf(HWND control) const;
    void FocusOn(shell::Control control) const;
    void PressClose() const;

    HWND window_;
    Controls controls_;
    HWND closeButton_;
};

} // namespace win32
