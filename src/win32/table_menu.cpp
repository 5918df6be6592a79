// SPDX-License-Identifier: MIT
// The result table's context menu.
#include "win32/table_menu.h"

#include "shell/task_dialog.h"
#include "win32/clipboard.h"
#include "win32/wide_text.h"

#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

namespace win32 {
namespace {

// Builds the context menu from the shared item list, an entry for the task dialog and a submenu of
// units, shows it and waits for the choice. Copy commands are carried out here, straight to the
// clipboard; a unit or the dialog is only reported in TaskMenuChoice, for the caller to act on.
// One number comes back for all entries, so their id ranges must not overlap.
struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using MenuHandle = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

// Command identifiers start at 1: TrackPopupMenuEx answers 0 when nothing was chosen.
UINT CommandId(shell::TableMenuCommand command) {
    return static_cast<UINT>(command) + 1;
}

// The copy commands count up from 1 and have to stay below this id; the units count up from the
// next one.
constexpr UINT kOpenTaskDialogId = 100;
constexpr UINT kFirstUnitId = 200;

} // namespace

TaskMenuChoice ShowTableMenu(HWND owner, POINT screenPoint, const shell::TableMenuState& state,
                             shell::LengthUnit unit) {
    const MenuHandle menu(CreatePopupMenu());
    // Without a menu the caller gets the same empty choice as when nothing was picked.
    if (!menu)
        return {};
    const auto items = shell::TableMenuItems(state);
    for (const shell::TableMenuItem& item : items) {
        // After a tab the menu shows the key in its shortcut column.
        std::string text(item.text);
        if (!item.shortcut.empty())
            text += "\t" + std::string(item.shortcut);
        const UINT flags = MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED);
        AppendMenuW(menu.get(), flags, CommandId(item.command), Widen(text).c_str());
    }
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu.get(), MF_STRING, kOpenTaskDialogId, Widen(shell::kOpenTaskDialogItem).c_str());
    // If the submenu cannot be created, the rest of the menu is still shown.
    if (HMENU units = CreatePopupMenu()) {
        constexpr auto kUnitCount = static_cast<UINT>(std::size(shell::kLengthUnits));
        for (UINT i = 0; i < kUnitCount; ++i) {
            AppendMenuW(units, MF_STRING, kFirstUnitId + i, Widen(shell::UnitMenuItem(shell::kLengthUnits[i])).c_str());
            // Marks the entry just appended: the unit at index 2 has id 202.
            if (shell::kLengthUnits[i] == unit)
                CheckMenuRadioItem(units, kFirstUnitId, kFirstUnitId + kUnitCount - 1, kFirstUnitId + i, MF_BYCOMMAND);
        }
        // The submenu goes with its menu.
        if (!AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(units), Widen(shell::kUnitMenu).c_str()))
            DestroyMenu(units);
    }
    // TPM_RETURNCMD makes the call return the chosen id instead of sending the owner a WM_COMMAND.
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenuEx(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                         screenPoint.x, screenPoint.y, owner, nullptr));
    for (const shell::TableMenuItem& item : items)
        if (chosen == CommandId(item.command) && item.enabled)
            PutTextOnClipboard(owner, Widen(shell::TableMenuCopyText(item.command, state)));
    TaskMenuChoice choice;
    choice.openTaskDialog = chosen == kOpenTaskDialogId;
    // The id leads back to the index, 202 to 2. A dismissed menu gives 0, which matches no range
    // and leaves the choice empty.
    if (chosen >= kFirstUnitId && chosen < kFirstUnitId + std::size(shell::kLengthUnits))
        choice.unit = shell::kLengthUnits[chosen - kFirstUnitId];
    return choice;
}

} // namespace win32
