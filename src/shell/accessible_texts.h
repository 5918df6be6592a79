// SPDX-License-Identifier: MIT
// What a screen reader is told about the window, the same in every front end: the controls'
// names and descriptions, the table's header cells, the language of the error text, and
// what is announced when the table changes.
#pragma once

#include "calculation/result_table.h"
#include "shell/result_grid_model.h"

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// A control's accessible name (what is read first) and description (read after it).
struct AccessibleText {
    std::string_view name;
    std::string_view description;
};

inline constexpr AccessibleText kHeightFieldText{
    "Höhe h", "Höhe der Pyramide, von der Spitze bis zur Mitte der Grundfläche"};
inline constexpr AccessibleText kEdgeFieldText{"Grundkante a",
                                               "Länge einer Kante der quadratischen Grundfläche"};
inline constexpr AccessibleText kComputeButtonText{
    "Berechnen", "Berechnet aus Grundkante und Höhe die Lösungen in der Tabelle"};
// The name holds the caption the screen shows, so that a user who hears or says "Close" finds
// the button; the German word is in the description.
inline constexpr AccessibleText kCloseButtonText{"Close", "Schließen: beendet das Programm"};
inline constexpr AccessibleText kResultTableText{"Ergebnistabelle",
                                                 "Gesuchte Größen der Pyramide und ihre Lösungen"};
inline constexpr AccessibleText kDrawingText{
    "Zeichnung der Pyramide",
    "Gerade quadratische Pyramide mit der Höhe h, der Seitenhöhe ha und der Grundkante a"};

// The window's language and that of the error box's text, which stays English (BCP 47 tags).
inline constexpr std::string_view kWindowLanguage = "de";
inline constexpr std::string_view kErrorTextLanguage = "en";

// How a cell of the result table is presented: the heading row's cells head the columns, the
// label column's cells head the rows; the table keeps its 6 rows and 2 columns.
enum class CellRole { ColumnHeader, RowHeader, Data };
CellRole RoleOfCell(calculation::CellAddress cell);

// The header cells of `cell`: the heading at the top of its column, the label at the start of
// its row (the heading row has none). A header cell is its own header: a screen reader asks
// a table for a column's header through the column's first cell, and for a row's through the
// row's first cell.
calculation::CellAddress ColumnHeaderOf(calculation::CellAddress cell);
std::optional<calculation::CellAddress> RowHeaderOf(calculation::CellAddress cell);

// A data cell read with its row header, "Grundfläche, 36,00"; a cell without a row header is
// read alone.
std::string CellWithHeader(const calculation::ResultTable& table, calculation::CellAddress cell);

// Said after a selected range changed: "Grundfläche bis Seitenfläche ausgewählt" for a range
// over several rows, "Grundfläche ausgewählt" for one cell.
std::string RangeAnnouncement(const calculation::ResultTable& table, const CellRange& range);

// Said, without moving the focus, after a successful computation: that the solutions are in,
// with the first of them, "Lösungen berechnet. Grundfläche, 36,00".
std::string ComputedAnnouncement(const calculation::ResultTable& table);

} // namespace shell
