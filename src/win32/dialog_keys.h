// SPDX-License-Identifier: MIT
// The main window's keyboard: Tab order, keys on buttons, the close button's access keys.
#pragma once

#include <windows.h>

#include <array>

namespace win32 {

// No button is the default or cancel button. Tab and Shift+Tab step through `tabOrder`,
// wrapping at both ends; on a button, Enter and Space press it and the arrow keys move the
// focus (Right and Down forward, Left and Up back); Escape does nothing; Alt+C presses
// `closeButton` from anywhere, plain C when a button or the table has the focus.
class DialogKeys {
public:
    static constexpr std::size_t kControls = 5;

    DialogKeys(HWND window, const std::array<HWND, kControls>& tabOrder, HWND table, HWND closeButton);

    // Handles `message` if it is one of the keys above for the window; returns whether it did,
    // in which case it must be neither translated nor dispatched.
    bool Handle(const MSG& message) const;

private:
    bool KeyDown(HWND focus, WPARAM key) const;
    bool IsButton(HWND control) const;
    void Step(HWND from, int direction) const;
    void PressClose() const;

    HWND window_;
    std::array<HWND, kControls> tabOrder_;
    HWND table_;
    HWND closeButton_;
};

} // namespace win32
