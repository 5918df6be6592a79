// SPDX-License-Identifier: MIT
// The result table's context menu: its items, when they can be chosen, and what they copy.
#pragma once

#include "calculation/result_table.h"
#include "shell/key_chord.h"
#include "shell/result_grid_model.h"
#include "shell/worked_solution.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

enum class TableMenuCommand { Copy, CopyWorkedSolution };

// One item as a front end draws it. `text` marks its access key with "&"; `shortcut` is the
// key that does the same outside the menu, shown beside it ("" for none).
struct TableMenuItem {
    TableMenuCommand command;
    std::string_view text;
    std::string_view shortcut;
    bool enabled;
};

// What the menu works on: the table's content, its current cell and range, and the worked
// solution of the last successful command (none before the first).
struct TableMenuState {
    const calculation::ResultTable& table;
    const ResultGridModel& grid;
    const std::optional<WorkedSolution>& worked;
};

// "&Kopieren" (Strg+C), chosen only while the range holds some text, and "&Rechenweg kopieren",
// chosen only once a command has succeeded. Opening the menu changes nothing.
std::array<TableMenuItem, 2> TableMenuItems(const TableMenuState& state);

// The text that choosing `command` puts on the clipboard: the range as Ctrl+C copies it, or
// the whole worked solution; empty where the item cannot be chosen. The table stays as it is.
std::string TableMenuCopyText(TableMenuCommand command, const TableMenuState& state);

// Whether a key opens the menu at the current cell: the Menu key, or Shift+F10.
bool IsTableMenuKey(const KeyChord& chord);

} // namespace shell
