// SPDX-License-Identifier: MIT
// The result table's context menu as a Win32 popup menu.
#pragma once

#include "shell/table_menu.h"

#include <windows.h>

namespace win32 {

// Shows the table's menu at `screenPoint` for `owner` with the items and states the window
// rules give, waits for the choice, and puts the chosen item's text on the clipboard.
void ShowTableMenu(HWND owner, POINT screenPoint, const shell::TableMenuState& state);

} // namespace win32
