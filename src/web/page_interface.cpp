// SPDX-License-Identifier: MIT
// The imports from the page's script. Texts cross as UTF-8 bytes with their length, so that a
// typed NUL survives.
#include "web/page_interface.h"

#include <emscripten.h>

#include <cstddef>

namespace {

// clang-format off
EM_JS(void, pyramide_draw_cell, (int column, int row, const char* text, std::size_t size), {
    PyramidePage.drawCell(column, row, PyramidePage.textAt(text, size));
});
// Drawn like a cell's text, with the same addressing, but through its own entry, so a tooltip can
// be set or emptied while the cell stays as it is.
EM_JS(void, pyramide_draw_tooltip, (int column, int row, const char* text, std::size_t size), {
    PyramidePage.drawToolTip(column, row, PyramidePage.textAt(text, size));
});
EM_JS(void, pyramide_draw_column_width, (int column, int width), {
    PyramidePage.drawColumnWidth(column, width);
});
EM_JS(void, pyramide_draw_row_height, (int row, int height), { PyramidePage.drawRowHeight(row, height); });
// Three cells flattened to six integers: the current one, then the first and last of the selected
// range, each as column before row. All parameters are int, so a swapped pair would still compile.
EM_JS(void, pyramide_draw_grid_state, (int column, int row, int firstColumn, int firstRow, int lastColumn,
                                       int lastRow), {
    PyramidePage.drawGridState(column, row, firstColumn, firstRow, lastColumn, lastRow);
});
// Each text needs its own length beside it. Both are turned into script strings before
// showErrorDialog is entered, so the dialog can outlive the buffers.
EM_JS(void, pyramide_show_error_dialog, (const char* caption, std::size_t captionSize, const char* text,
                                        std::size_t textSize), {
    PyramidePage.showErrorDialog(PyramidePage.textAt(caption, captionSize), PyramidePage.textAt(text, textSize));
});
EM_JS(void, pyramide_show_ended, (), { PyramidePage.showEnded(); });
EM_JS(void, pyramide_announce, (const char* text, std::size_t size), {
    PyramidePage.announce(PyramidePage.textAt(text, size));
});
EM_JS(void, pyramide_save_focus, (), { PyramidePage.saveFocus(); });
EM_JS(void, pyramide_restore_focus, (), { PyramidePage.restoreFocus(); });
EM_JS(void, pyramide_release_pointer_capture, (), { PyramidePage.releasePointerCapture(); });
EM_JS(void, pyramide_write_clipboard, (const char* text, std::size_t size), {
    PyramidePage.writeClipboard(PyramidePage.textAt(text, size));
});
// `enabled` becomes a real boolean through the comparison, while `checked` stays a number because
// it has three values: 1, 0 and -1 for an item that is no radio item.
EM_JS(void, pyramide_draw_table_menu_item, (int index, const char* text, std::size_t textSize,
                                           const char* shortcut, std::size_t shortcutSize, int enabled,
                                           int checked), {
    PyramideTableMenu.drawItem(index, PyramidePage.textAt(text, textSize),
                               PyramidePage.textAt(shortcut, shortcutSize), enabled !== 0, checked);
});
EM_JS(void, pyramide_draw_table_menu_group, (const char* text, std::size_t size), {
    PyramideTableMenu.drawGroup(PyramidePage.textAt(text, size));
});
// `unit` is a position in the list of units, not text; the two texts are handed over on every
// opening, since only the script finds out whether the module loads.
EM_JS(void, pyramide_show_task_dialog, (int unit, const char* unavailable, std::size_t unavailableSize,
                                       const char* close, std::size_t closeSize), {
    PyramidePage.showTaskDialog(unit, PyramidePage.textAt(unavailable, unavailableSize),
                                PyramidePage.textAt(close, closeSize));
});
// Goes to the menu's own copy function and not to writeClipboard, because the menu also tells the
// user when the browser refuses.
EM_JS(void, pyramide_copy_from_table_menu, (const char* text, std::size_t size), {
    PyramideTableMenu.copy(PyramidePage.textAt(text, size));
});
// clang-format on

} // namespace

namespace web {

// A string_view need not end in a NUL, so its size must go along with data(). The script reads the
// bytes during the call; the view has to stay valid only until it returns.
void DrawCell(calculation::CellAddress cell, std::string_view text) {
    pyramide_draw_cell(cell.column, cell.row, text.data(), text.size());
}

void DrawCellToolTip(calculation::CellAddress cell, std::string_view text) {
    pyramide_draw_tooltip(cell.column, cell.row, text.data(), text.size());
}

void DrawColumnWidth(int column, int width) { pyramide_draw_column_width(column, width); }
void DrawRowHeight(int row, int height) { pyramide_draw_row_height(row, height); }

// The order of the six arguments must match the import's parameters: for current (2,1) and a range
// from (2,1) to (2,3), as column and row, the script gets 2, 1, 2, 1, 2, 3.
void DrawGridState(calculation::CellAddress current, calculation::CellAddress first,
                   calculation::CellAddress last) {
    pyramide_draw_grid_state(current.column, current.row, first.column, first.row, last.column, last.row);
}

// Returns without an answer: the import is void, so a caller cannot wait here for the user's
// choice.
void ShowErrorDialog(std::string_view caption, std::string_view text) {
    pyramide_show_error_dialog(caption.data(), caption.size(), text.data(), text.size());
}

void ShowEnded() { pyramide_show_ended(); }
void Announce(std::string_view text) { pyramide_announce(text.data(), text.size()); }
void SaveFocus() { pyramide_save_focus(); }
void RestoreFocus() { pyramide_restore_focus(); }
void ReleasePointerCapture() { pyramide_release_pointer_capture(); }

void WriteClipboard(std::string_view text) { pyramide_write_clipboard(text.data(), text.size()); }

// The import takes integers, so the bool is widened to 1 or 0. `checked` passes unchanged;
// reducing it to a bool would turn kNoRadio (-1) into a checked item.
void DrawTableMenuItem(int index, std::string_view text, std::string_view shortcut, bool enabled, int checked) {
    pyramide_draw_table_menu_item(index, text.data(), text.size(), shortcut.data(), shortcut.size(),
                                  enabled ? 1 : 0, checked);
}

// An empty view arrives with size 0 and, if default-constructed, a null pointer; the size alone
// tells the script that there is no text.
void DrawTableMenuGroup(std::string_view text) { pyramide_draw_table_menu_group(text.data(), text.size()); }
void ShowTaskDialog(int unit, std::string_view unavailable, std::string_view close) {
    pyramide_show_task_dialog(unit, unavailable.data(), unavailable.size(), close.data(), close.size());
}

void CopyFromTableMenu(std::string_view text) { pyramide_copy_from_table_menu(text.data(), text.size()); }

} // namespace web
