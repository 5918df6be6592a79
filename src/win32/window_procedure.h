// SPDX-License-Identifier: MIT
// Binds a window to the C++ object that handles its messages.
#pragma once

#include "win32/error_report.h"

#include <windows.h>

namespace win32 {

// The window procedure for a class whose objects handle their window's messages in
// `LRESULT T::HandleMessage(UINT, WPARAM, LPARAM)`. The object is passed as the creation
// parameter and kept in the window's user data; messages before WM_NCCREATE and after
// WM_NCDESTROY go to DefWindowProc. An error escaping a handler is reported and the
// message answered with 0.
template <class T>
LRESULT CALLBACK WindowProcedureOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* object = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        object->AttachWindow(window);
    }
    auto* object = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (object == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        object->AttachWindow(nullptr);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return GuardedResult<LRESULT>(0, [&] { return object->HandleMessage(message, wParam, lParam); });
}

} // namespace win32
