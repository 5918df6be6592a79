// SPDX-License-Identifier: MIT
// An input field that hands the user its whole text whenever they arrive in it.
#pragma once

#include <windows.h>

namespace win32 {

// Makes the edit control `edit` a field without length limit whose whole text is selected as
// shell::FieldSelection says: on the first release in a visit begun by a click, and on Enter,
// which does nothing else. Focus by keyboard selects all through FocusFromKeyboard.
void MakeFieldEdit(HWND edit);

// Gives `control` the focus as Tab does: a field's whole text is selected.
void FocusFromKeyboard(HWND control);

} // namespace win32
