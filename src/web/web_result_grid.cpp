// SPDX-License-Identifier: MIT
// The page's result table.
#include "web/web_result_grid.h"

#include "web/page_interface.h"

namespace web {

// Stores first, then draws, as the other setters do: if storing throws, the page is left undrawn
// and does not show a text the table lacks.
void WebResultGrid::SetCell(calculation::CellAddress cell, std::string_view text) {
    table_.SetCell(cell, text);
    DrawCell(cell, text);
}

void WebResultGrid::SetCellToolTip(calculation::CellAddress cell, std::string_view text) {
    table_.SetCellToolTip(cell, text);
    DrawCellToolTip(cell, text);
}

// The column's width is kept in `table_` too, so `Table()` reflects what was drawn.
void WebResultGrid::SetColumnWidth(int column, int width) {
    table_.SetColumnWidth(column, width);
    DrawColumnWidth(column, width);
}

void WebResultGrid::SetRowHeight(int row, int height) {
    table_.SetRowHeight(row, height);
    DrawRowHeight(row, height);
}

} // namespace web
