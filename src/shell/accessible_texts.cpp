// SPDX-License-Identifier: MIT
// What a screen reader is told.
#include "shell/accessible_texts.h"

namespace shell {

// Row 0 and column 0 of the table act as headers, and the announcements build their wording from
// the cells' current text.
CellRole RoleOfCell(calculation::CellAddress cell) {
    // The row is tested first, so the corner {0, 0} counts as a column header.
    if (cell.row == 0)
        return CellRole::ColumnHeader;
    if (cell.column == 0)
        return CellRole::RowHeader;
    return CellRole::Data;
}

calculation::CellAddress ColumnHeaderOf(calculation::CellAddress cell) {
    return {cell.column, 0};
}

std::optional<calculation::CellAddress> RowHeaderOf(calculation::CellAddress cell) {
    if (cell.row == 0)
        return std::nullopt;
    return calculation::CellAddress{0, cell.row};
}

std::string CellWithHeader(const calculation::ResultTable& table, calculation::CellAddress cell) {
    const std::string& text = table.Cell(cell);
    // An empty label is skipped too, or the text would begin with a bare comma.
    if (RoleOfCell(cell) != CellRole::Data || table.Cell({0, cell.row}).empty())
        return text;
    return table.Cell({0, cell.row}) + ", " + text;
}

std::string RangeAnnouncement(const calculation::ResultTable& table, const CellRange& range) {
    std::string text = table.Cell({0, range.first.row});
    // Only rows are compared: a range from {0, 2} to {1, 2} names its label once.
    if (range.last.row != range.first.row)
        text += " bis " + table.Cell({0, range.last.row});
    return text + " ausgewählt";
}

std::string ComputedAnnouncement(const calculation::ResultTable& table) {
    // Column 1, row 1 is the first cell past both headers.
    return "Lösungen berechnet. " + CellWithHeader(table, {1, 1});
}

} // namespace shell
