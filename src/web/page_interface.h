// SPDX-License-Identifier: MIT
// What the page's script does for the C++ side: drawing, the dialog, focus and clipboard.
#pragma once

#include "calculation/result_table.h"

#include <string_view>

namespace web {

void DrawCell(calculation::CellAddress cell, std::string_view text);
void DrawCellToolTip(calculation::CellAddress cell, std::string_view text);
void DrawColumnWidth(int column, int width);
void DrawRowHeight(int row, int height);
// The current cell and the selected range of the result table.
void DrawGridState(calculation::CellAddress current, calculation::CellAddress first,
                   calculation::CellAddress last);

// Shows the modal error dialog. Its answer comes back through the page's script
// (pyramide_error_answered) once it is answered or closed.
void ShowErrorDialog(std::string_view caption, std::string_view text);

// Replaces the calculator by the notice that it has ended, closing a dialog that is up.
void ShowEnded();

// Tells a screen reader `text` politely (a status region), the focus staying where it is.
void Announce(std::string_view text);

void SaveFocus();
void RestoreFocus();
void ReleasePointerCapture();
void WriteClipboard(std::string_view text);

// The table menu's item at `index`: its text with "&" before the access key, the shortcut
// shown beside it, whether it can be chosen, and for a radio item whether it is checked (1, 0;
// kNoRadio for a plain item).
inline constexpr int kNoRadio = -1;
void DrawTableMenuItem(int index, std::string_view text, std::string_view shortcut, bool enabled, int checked);
// A separator; with a text, the items after it are a group named by it ("&" as in an item).
void DrawTableMenuGroup(std::string_view text);
// Copies a chosen item's text, and tells the user where the browser refuses.
void CopyFromTableMenu(std::string_view text);

// Shows the dialog «Pyramide aus zwei Angaben» begun with the unit at `unit` in
// shell::kLengthUnits. Its module is loaded on the first opening; where it cannot be, the
// page shows `unavailable` instead, with a button `close`.
void ShowTaskDialog(int unit, std::string_view unavailable, std::string_view close);

} // namespace web
