// SPDX-License-Identifier: MIT
// The result table's context menu.
#include "win32/table_menu.h"

#include "win32/clipboard.h"
#include "win32/wide_text.h"

#include <memory>
#include <string>
#include <type_traits>

namespace win32 {
namespace {

struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using MenuHandle = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

// Command identifiers start at 1: TrackPopupMenuEx answers 0 when nothing was chosen.
UINT CommandId(shell::TableMenuCommand command) {
    return static_cast<UINT>(command) + 1;
}

} // namespace

void ShowTableMenu(HWND owner, POINT screenPoint, const shell::TableMenuState& state) {
    const MenuHandle menu(CreatePopupMenu());
    if (!menu)
        return;
    const auto items = shell::TableMenuItems(state);
    for (const shell::TableMenuItem& item : items) {
        // After a tab the menu shows the key in its shortcut column.
        std::string text(item.text);
        if (!item.shortcut.empty())
            text += "\t" + std::string(item.shortcut);
        const UINT flags = MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED);
        AppendMenuW(menu.get(), flags, CommandId(item.command), Widen(text).c_str());
    }
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenuEx(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                         screenPoint.x, screenPoint.y, owner, nullptr));
    for (const shell::TableMenuItem& item : items)
        if (chosen == CommandId(item.command) && item.enabled)
            PutTextOnClipboard(owner, Widen(shell::TableMenuCopyText(item.command, state)));
}

} // namespace win32
