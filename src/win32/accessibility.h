// SPDX-License-Identifier: MIT
// What screen readers are told about our controls (Microsoft Active Accessibility).
#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// Names and describes `control` for MSAA and UI Automation clients. Without COM (OLE not
// initialised) or the annotation service this does nothing.
void SetAccessibleText(HWND control, std::wstring_view name, std::wstring_view description);

// Gives the annotations back before `control` goes.
void ClearAccessibleTexts(HWND control);

} // namespace win32
