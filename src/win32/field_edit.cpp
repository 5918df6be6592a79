// SPDX-License-Identifier: MIT
// The input field.
#include "win32/field_edit.h"

#include "win32/error_report.h"

#include <commctrl.h>

#include <iterator>

namespace win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// Reference data of the subclass: set while a visit begun by a click waits for its release.
constexpr DWORD_PTR kSelectOnRelease = 1;

LRESULT CALLBACK FieldSubclassProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR data);

// The window's only edit controls are its fields.
bool IsFieldEdit(HWND control) {
    wchar_t name[8] = {};
    GetClassNameW(control, name, static_cast<int>(std::size(name)));
    return lstrcmpiW(name, L"Edit") == 0;
}

void SelectAll(HWND edit) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void SetSelectOnRelease(HWND edit, bool on) {
    SetWindowSubclass(edit, FieldSubclassProcedure, kSubclassId, on ? kSelectOnRelease : 0);
}

LRESULT HandleFieldMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR data) {
    switch (message) {
    case WM_LBUTTONDOWN:
        // The click places the caret; the selection waits for the button's release.
        if (GetFocus() != edit)
            SetSelectOnRelease(edit, true);
        break;
    case WM_LBUTTONUP: {
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        if (data == kSelectOnRelease) {
            SetSelectOnRelease(edit, false);
            SelectAll(edit);
        }
        return result;
    }
    case WM_KILLFOCUS:
        SetSelectOnRelease(edit, false);
        break;
    case WM_KEYDOWN:
        // Enter is kept here: it presses no button of the window.
        if (wParam == VK_RETURN) {
            SelectAll(edit);
            return 0;
        }
        break;
    case WM_CHAR:
        // A single-line edit answers these with a beep.
        if (wParam == L'\r' || wParam == L'\n' || wParam == 0x1B)
            return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, FieldSubclassProcedure, kSubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

LRESULT CALLBACK FieldSubclassProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR data) {
    return GuardedResult<LRESULT>(0, [&] { return HandleFieldMessage(edit, message, wParam, lParam, data); });
}

} // namespace

void MakeFieldEdit(HWND edit) {
    // No limit: the text is judged only when the command converts it.
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(edit, FieldSubclassProcedure, kSubclassId, 0);
}

void FocusFromKeyboard(HWND control) {
    SetFocus(control);
    if (IsFieldEdit(control))
        SelectAll(control);
}

} // namespace win32
