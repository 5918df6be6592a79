// SPDX-License-Identifier: MIT
// The result table's headings, labels, sizes and in-memory form.
#include "calculation/result_table.h"

#include <cstdint>
#include <stdexcept>

namespace calculation {
namespace {

// Fills the result table's fixed parts through any CellWriter and implements the writer that keeps
// everything in memory. The set-up walks one constant list of address, label and tooltip, and
// leaves the solution cells below the heading untouched. The in-memory table sends cell texts and
// tooltips through one shared bounds-checked index, so both arrays use the same layout.
struct FixedText {
    CellAddress cell;
    const char* text;
    const char* toolTip;
};

// An empty tooltip means none is set; it must not be null, since its first character is read.
constexpr FixedText kFixedTexts[] = {
    {{0, 0}, "Gesucht:", ""},
    {{1, 0}, "Lösung:", ""},
    {{0, kRowBaseArea}, "Grundfläche", "Grundfläche: G = a²"},
    {{0, kRowFaceArea}, "Seitenfläche", "Seitenfläche: S = ½ · a · hₐ mit hₐ = √(h² + (a/2)²)"},
    {{0, kRowLateralArea}, "Mantelfläche", "Mantelfläche: M = 4 · S"},
    {{0, kRowSurfaceArea}, "Oberfläche", "Oberfläche: O = G + M"},
    {{0, kRowVolume}, "Volumen", "Volumen: V = ⅓ · G · h"},
};

} // namespace

void SetUpResultTable(CellWriter& table) {
    // The 8-bit counter needs a column count of at most 255: at 256 it would wrap to 0 and never
    // end.
    for (std::uint8_t SPALTE = 0; SPALTE < kTableColumns; ++SPALTE)
        table.SetColumnWidth(SPALTE, kColumnWidth);
    for (std::uint8_t ZEILE = 0; ZEILE < kTableRows; ++ZEILE)
        table.SetRowHeight(ZEILE, kRowHeight);
    for (const FixedText& fixed : kFixedTexts)
        table.SetCell(fixed.cell, fixed.text);
    for (const FixedText& fixed : kFixedTexts)
        if (*fixed.toolTip != '\0')
            table.SetCellToolTip(fixed.cell, fixed.toolTip);
}

std::size_t ResultTable::Index(CellAddress cell) {
    // Both coordinates are checked before flattening, as {2, 0} would otherwise land on the slot
    // of {0, 1}.
    if (cell.column < 0 || cell.column >= kTableColumns || cell.row < 0 || cell.row >= kTableRows)
        throw std::out_of_range("cell outside the result table");
    // Row by row: {1, 3} gives 3 * 2 + 1 = 7.
    return static_cast<std::size_t>(cell.row * kTableColumns + cell.column);
}

void ResultTable::SetCell(CellAddress cell, std::string_view text) { cells_[Index(cell)] = text; }
void ResultTable::SetCellToolTip(CellAddress cell, std::string_view text) { toolTips_[Index(cell)] = text; }
// A negative column becomes a huge index in the cast, so at() throws std::out_of_range for it too.
void ResultTable::SetColumnWidth(int column, int width) { widths_.at(static_cast<std::size_t>(column)) = width; }
void ResultTable::SetRowHeight(int row, int height) { heights_.at(static_cast<std::size_t>(row)) = height; }

// The reference points into the table, so a later SetCell on this cell changes what it shows.
const std::string& ResultTable::Cell(CellAddress cell) const { return cells_[Index(cell)]; }
const std::string& ResultTable::CellToolTip(CellAddress cell) const { return toolTips_[Index(cell)]; }
int ResultTable::ColumnWidth(int column) const { return widths_.at(static_cast<std::size_t>(column)); }
int ResultTable::RowHeight(int row) const { return heights_.at(static_cast<std::size_t>(row)); }

} // namespace calculation
