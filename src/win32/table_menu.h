// SPDX-License-Identifier: MIT
// The result table's context menu as a Win32 popup menu.
#pragma once

#include "shell/quantity_texts.h"
#include "shell/table_menu.h"

#include <windows.h>

#include <optional>

namespace win32 {

// What the items after the separator ask of the window: the task dialog, or another unit.
struct TaskMenuChoice {
    bool openTaskDialog = false;
    std::optional<shell::LengthUnit> unit;
};

// Shows the table's menu at `screenPoint` for `owner` with the items and states the window
// rules give, then the task dialog's item and the «Einheit» submenu with `unit` checked;
// waits for the choice, and puts a copy item's text on the clipboard.
TaskMenuChoice ShowTableMenu(HWND owner, POINT screenPoint, const shell::TableMenuState& state,
                             shell::LengthUnit unit);

} // namespace win32
