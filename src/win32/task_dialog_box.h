// SPDX-License-Identifier: MIT
// The error box as Windows shows it: a task dialog.
#pragma once

#include "shell/error_report.h"

#include <windows.h>

#include <functional>

namespace win32 {

// A task dialog titled with the caption, no main instruction, the box text as content
// (bounded for display), the error icon, the buttons "&OK" (1, default) and "Cancel" (2), and
// cancellation allowed. Its owner is the thread's active window, else the window `fallbackOwner`
// names; every other window of the application is disabled while it is up.
class TaskDialogBox : public shell::ErrorBox {
public:
    explicit TaskDialogBox(std::function<HWND()> fallbackOwner);

    shell::Answer Show(const std::string& caption, const std::string& message) override;

    // The box on screen, or null; ending the program closes it.
    HWND Window() const { return window_; }

private:
    static HRESULT CALLBACK Callback(HWND window, UINT notification, WPARAM, LPARAM, LONG_PTR data) noexcept;

    std::function<HWND()> fallbackOwner_;
    HWND window_ = nullptr;
};

// The window a box shown now is owned by: the thread's active window, else `fallback`.
HWND BoxOwner(HWND fallback);

} // namespace win32
