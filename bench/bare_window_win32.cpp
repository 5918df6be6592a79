// SPDX-License-Identifier: MIT
// The Windows start-up yardstick: a bare window of the main window's size and caption, no controls.
#include <windows.h>

namespace {

// Opens an empty native window and keeps it alive until it is destroyed. wWinMain registers the
// class, creates and shows the window, then pumps messages, which Windows hands to BareWindowProc.
// Destroying the window makes that procedure post the quit message, and this ends the loop;
// everything else gets the default handling.
LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    // The client area is to be 595 x 402 at (383, 168). AdjustWindowRectEx moves the edges
    // outwards by border and caption, so the size passed on is taken from the adjusted rectangle.
    RECT frame{383, 168, 383 + 595, 168 + 402};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Pyramidenberechnung", WS_OVERLAPPEDWINDOW, frame.left,
                                  frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    ShowWindow(window, show);
    MSG message;
    // GetMessageW returns 0 for the quit message, whose wParam carries the exit code given to
    // PostQuitMessage.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
