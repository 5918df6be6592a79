// SPDX-License-Identifier: MIT
// The command behind "Berechnen": from the edge and height texts to the solutions.
#pragma once

#include "calculation/format_settings.h"
#include "calculation/measure.h"
#include "calculation/result_table.h"

#include <string_view>

namespace calculation {

// The base area of a square: one single-precision multiplication; EOverflow beyond the
// single range.
Measure AG(Measure A);

// Converts the edge text, then the height text, computes the base area and the other four
// solutions and writes all five solution cells. Any error leaves before a cell is written.
void RunBaseAreaCommand(std::string_view edgeText, std::string_view heightText, CellWriter& table,
                        const TFormatSettings& settings);
void RunBaseAreaCommand(std::string_view edgeText, std::string_view heightText, CellWriter& table);

} // namespace calculation
