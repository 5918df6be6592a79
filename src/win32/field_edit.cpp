// SPDX-License-Identifier: MIT
// The input field.
#include "win32/field_edit.h"

#include "shell/field_selection.h"
#include "win32/error_report.h"
#include "win32/key_chord.h"

#include <commctrl.h>

#include <memory>

namespace win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK FieldSubclassProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR data);

// The field's visits, handed to the subclass as its reference data and kept as a property of
// the window for FocusFromKeyboard; no other control has it.
constexpr wchar_t kSelectionProperty[] = L"PyramideFieldSelection";

shell::FieldSelection* SelectionOf(HWND control) {
    return static_cast<shell::FieldSelection*>(GetPropW(control, kSelectionProperty));
}

void SelectAll(HWND edit) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

LRESULT HandleFieldMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                           shell::FieldSelection& selection) {
    switch (message) {
    case WM_LBUTTONDOWN:
        // The click places the caret; the selection waits for the button's release.
        selection.Pressed(GetFocus() == edit);
        break;
    case WM_LBUTTONUP: {
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        if (selection.Released())
            SelectAll(edit);
        return result;
    }
    case WM_KILLFOCUS:
        selection.FocusLost();
        break;
    case WM_KEYDOWN:
        // Kept here, Enter presses no button of the window.
        if (shell::FieldSelection::SelectsOnKey(KeyOf(wParam))) {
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
        RemovePropW(edit, kSelectionProperty);
        delete &selection;
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

LRESULT CALLBACK FieldSubclassProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR data) {
    auto& selection = *reinterpret_cast<shell::FieldSelection*>(data);
    return GuardedResult<LRESULT>(
        0, [&] { return HandleFieldMessage(edit, message, wParam, lParam, selection); });
}

} // namespace

void MakeFieldEdit(HWND edit) {
    // No limit: the text is judged only when the command converts it.
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    auto selection = std::make_unique<shell::FieldSelection>();
    if (!SetPropW(edit, kSelectionProperty, selection.get()))
        return;
    if (!SetWindowSubclass(edit, FieldSubclassProcedure, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(selection.get()))) {
        RemovePropW(edit, kSelectionProperty);
        return;
    }
    selection.release(); // freed with the window, on WM_NCDESTROY
}

void FocusFromKeyboard(HWND control) {
    SetFocus(control);
    shell::FieldSelection* selection = SelectionOf(control);
    if (selection != nullptr && selection->FocusGained(shell::FocusCause::Keyboard))
        SelectAll(control);
}

} // namespace win32
