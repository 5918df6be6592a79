// SPDX-License-Identifier: MIT
// The command with its worked solution.
#include "shell/worked_command.h"

#include "calculation/base_area_command.h"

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
                                calculation::CellWriter& table,
                                const calculation::TFormatSettings& settings) {
    // Must come before the tooltips: if the command throws, the old ones stay in place. The same
    // settings serve the command and the solution's text.
    WorkedSolution solution(calculation::RunBaseAreaCommand(edgeText, heightText, table, settings), settings);
    WriteWorkedToolTips(solution, table);
    return solution;
}

void WriteWorkedToolTips(const WorkedSolution& solution, calculation::CellWriter& table) {
    ForEachSolutionCell(
        [&](calculation::CellAddress cell) { table.SetCellToolTip(cell, solution.ToolTip(cell.row)); });
}

void ClearWorkedToolTips(calculation::CellWriter& table) {
    ForEachSolutionCell([&](calculation::CellAddress cell) { table.SetCellToolTip(cell, {}); });
}

} // namespace shell
