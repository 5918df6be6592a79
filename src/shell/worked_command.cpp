// SPDX-License-Identifier: MIT
// The command with its worked solution.
#include "shell/worked_command.h"

#include "calculation/base_area_command.h"

#include <array>
#include <string>

namespace shell {
namespace {

// Runs the calculation and keeps the tooltips of the solution cells in step with it. Writing and
// clearing share this one walk over the rows from kRowBaseArea to kRowVolume, so clearing reaches
// exactly the cells that writing filled.
template <typename Visit> void ForEachSolutionCell(Visit visit) {
    for (int row = calculation::kRowBaseArea; row <= calculation::kRowVolume; ++row)
        visit(calculation::CellAddress{calculation::kSolutionColumn, row});
}

} // namespace

WorkedSolution RunWorkedCommand(std::string_view edgeText, std::string_view heightText,
                                calculation::CellWriter& table, const calculation::TFormatSettings& settings,
                                LengthUnit unit) {
    // Everything is built before the first cell is written: an error on the way (memory, the
    // exact numbers' bound) must leave the table and its tooltips as they were.
    calculation::ResultTable computed;
    WorkedSolution solution(calculation::RunBaseAreaCommand(edgeText, heightText, computed, settings), settings,
                            unit);
    std::array<std::string, calculation::kTableRows> texts;
    ForEachSolutionCell([&](calculation::CellAddress cell) {
        texts[static_cast<std::size_t>(cell.row)] = computed.Cell(cell);
    });
    ForEachSolutionCell([&](calculation::CellAddress cell) {
        table.SetCell(cell, texts[static_cast<std::size_t>(cell.row)]);
    });
    WriteWorkedToolTips(solution, table);
    return solution;
}

void WriteWorkedToolTips(const WorkedSolution& solution, calculation::CellWriter& table) {
    ForEachSolutionCell(
        [&](calculation::CellAddress cell) { table.SetCellToolTip(cell, solution.ToolTip(cell.row)); });
}

WorkedSolution RewriteInUnit(const WorkedSolution& solution, LengthUnit unit, calculation::CellWriter& table) {
    WorkedSolution again = solution.InUnit(unit);
    WriteWorkedToolTips(again, table);
    return again;
}

void ClearWorkedToolTips(calculation::CellWriter& table) {
    ForEachSolutionCell([&](calculation::CellAddress cell) { table.SetCellToolTip(cell, {}); });
}

} // namespace shell
