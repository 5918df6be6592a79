// SPDX-License-Identifier: MIT
// "Berechnen" as the window runs it: the command, then each solution cell's step as its tooltip.
#pragma once

#include "calculation/format_settings.h"
#include "calculation/result_table.h"
#include "shell/quantity_texts.h"
#include "shell/worked_solution.h"

#include <string_view>

namespace shell {

// Runs the command on the two texts, gives each solution cell its step of the worked solution
// (numbers with `unit`) as tooltip, and returns that solution. The cells keep their texts
// without a unit. An error leaves before anything is written, so the
// caller's last solution still describes what the table shows.
WorkedSolution RunWorkedCommand(std::string_view edgeText, std::string_view heightText,
                                calculation::CellWriter& table, const calculation::TFormatSettings& settings,
                                LengthUnit unit = LengthUnit::None);

// Gives each solution cell its step of `solution` as tooltip.
void WriteWorkedToolTips(const WorkedSolution& solution, calculation::CellWriter& table);

// `solution` rebuilt in `unit`, with each solution cell's tooltip rewritten: the table's cells
// keep their texts.
WorkedSolution RewriteInUnit(const WorkedSolution& solution, LengthUnit unit, calculation::CellWriter& table);

// Takes each solution cell's tooltip away, while the cells show values no step describes yet.
void ClearWorkedToolTips(calculation::CellWriter& table);

} // namespace shell
