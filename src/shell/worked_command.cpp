// SPDX-License-Identifier: MIT
// The command with its worked solution.
#include "shell/worked_command.h"

#include "calculation/base_area_command.h"

namespace shell {

WorkedSolution RunWorkedCommand(std::string_view edgeText, std::string_view heightText,
                                calculation::CellWriter& table,
                                const calculation::TFormatSettings& settings) {
    WorkedSolution solution(calculation::RunBaseAreaCommand(edgeText, heightText, table, settings), settings);
    WriteWorkedToolTips(solution, table);
    return solution;
}

void WriteWorkedToolTips(const WorkedSolution& solution, calculation::CellWriter& table) {
    for (int row = calculation::kRowBaseArea; row <= calculation::kRowVolume; ++row)
        table.SetCellToolTip({calculation::kSolutionColumn, row}, solution.ToolTip(row));
}

void ClearWorkedToolTips(calculation::CellWriter& table) {
    for (int row = calculation::kRowBaseArea; row <= calculation::kRowVolume; ++row)
        table.SetCellToolTip({calculation::kSolutionColumn, row}, {});
}

} // namespace shell
