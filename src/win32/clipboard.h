// SPDX-License-Identifier: MIT
// Text onto the clipboard.
#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// Replaces the clipboard's content by `text` as Unicode text; `owner` becomes its owner.
// Returns false if the clipboard could not be had.
bool PutTextOnClipboard(HWND owner, std::wstring_view text);

} // namespace win32
