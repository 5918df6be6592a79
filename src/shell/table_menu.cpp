// SPDX-License-Identifier: MIT
// The result table's context menu.
#include "shell/table_menu.h"

namespace shell {
namespace {

// Works out from the grid's range, the table and the worked solution which items can be chosen and
// what they copy. Items and copied text rest on the same conditions, so a disabled item yields an
// empty string.
bool RangeHoldsText(const TableMenuState& state) {
    const CellRange range = state.grid.Selection();
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int column = range.first.column; column <= range.last.column; ++column)
            if (!state.table.Cell({column, row}).empty())
                return true;
    return false;
}

} // namespace

std::array<TableMenuItem, 2> TableMenuItems(const TableMenuState& state) {
    return {{
        {TableMenuCommand::Copy, "&Kopieren", "Strg+C", RangeHoldsText(state)},
        {TableMenuCommand::CopyWorkedSolution, "&Rechenweg kopieren", "", state.worked.has_value()},
    }};
}

std::string TableMenuCopyText(TableMenuCommand command, const TableMenuState& state) {
    // CopyText on blank cells would still return their line ends, so the range is tested for text
    // first.
    if (command == TableMenuCommand::Copy)
        return RangeHoldsText(state) ? state.grid.CopyText(state.table) : std::string();
    return state.worked ? state.worked->CopyText() : std::string();
}

bool IsTableMenuKey(const KeyChord& chord) {
    if (chord.control || chord.alt || chord.meta)
        return false;
    // Shift is needed with F10 but makes no difference to the Menu key.
    return chord.key == Key::Menu || (chord.key == Key::F10 && chord.shift);
}

} // namespace shell
