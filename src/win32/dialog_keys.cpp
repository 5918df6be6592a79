// SPDX-License-Identifier: MIT
// The main window's keyboard.
#include "win32/dialog_keys.h"

#include "win32/field_edit.h"

#include <algorithm>

namespace win32 {
namespace {

bool Held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

bool IsButtonClass(HWND control) {
    wchar_t name[16] = {};
    GetClassNameW(control, name, static_cast<int>(std::size(name)));
    return lstrcmpiW(name, L"Button") == 0;
}

} // namespace

DialogKeys::DialogKeys(HWND window, const std::array<HWND, kControls>& tabOrder, HWND table, HWND closeButton)
    : window_(window), tabOrder_(tabOrder), table_(table), closeButton_(closeButton) {}

bool DialogKeys::Handle(const MSG& message) const {
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd))
        return false;
    const bool alt = Held(VK_MENU);
    const bool control = Held(VK_CONTROL);
    if (message.message == WM_SYSKEYDOWN && message.wParam == 'C' && alt && !control) {
        PressClose();
        return true;
    }
    if (message.message != WM_KEYDOWN || alt)
        return false;
    return KeyDown(GetFocus(), message.wParam);
}

bool DialogKeys::KeyDown(HWND focus, WPARAM key) const {
    const bool control = Held(VK_CONTROL);
    if (key == VK_TAB && !control) {
        Step(focus, Held(VK_SHIFT) ? -1 : 1);
        return true;
    }
    if (key == VK_ESCAPE)
        return true;
    const bool onButton = IsButton(focus);
    if ((onButton || focus == table_) && key == 'C' && !control) {
        PressClose();
        return true;
    }
    if (!onButton)
        return false;
    switch (key) {
    case VK_RETURN:
        SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        Step(focus, 1);
        return true;
    case VK_LEFT:
    case VK_UP:
        Step(focus, -1);
        return true;
    default:
        return false;
    }
}

bool DialogKeys::IsButton(HWND control) const {
    return control != nullptr && IsChild(window_, control) && IsButtonClass(control);
}

void DialogKeys::Step(HWND from, int direction) const {
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    const int count = static_cast<int>(kControls);
    // From outside the order (the window itself) Tab starts at the first control.
    int index = at == tabOrder_.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(at - tabOrder_.begin());
    index = ((index + direction) % count + count) % count;
    // Keyboard use shows the focus rectangles from now on.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    FocusFromKeyboard(tabOrder_[static_cast<std::size_t>(index)]);
}

void DialogKeys::PressClose() const {
    SendMessageW(closeButton_, BM_CLICK, 0, 0);
}

} // namespace win32
