// SPDX-License-Identifier: MIT
// The command behind "Berechnen": from the edge and height texts to the solutions.
#pragma once

#include "calculation/format_settings.h"
#include "calculation/measure.h"
#include "calculation/result_table.h"

#include <string>
#include <string_view>

namespace calculation {

// The base area of a square: one single-precision multiplication; EOverflow beyond the
// single range.
Measure AG(Measure A);

// What one run computed with and found. The other four solutions are in double precision,
// from the sizes of the edge and height, so a negative length counts by its size.
struct PyramidValues {
    Measure KANTE;
    Measure HOEHE;
    Measure GRUNDFLAECHE;
    double slantHeight;
    double faceArea;
    double lateralArea;
    double surfaceArea;
    double volume;
};

// The number text of a solution as the table shows it: number format, two decimals.
std::string SolutionText(double value, const TFormatSettings& settings);

// Converts the edge text, then the height text, computes the base area and the other four
// solutions and writes all five solution cells. Any error leaves before a cell is written.
// Returns the values the cells were written from.
PyramidValues RunBaseAreaCommand(std::string_view edgeText, std::string_view heightText, CellWriter& table,
                                 const TFormatSettings& settings);
PyramidValues RunBaseAreaCommand(std::string_view edgeText, std::string_view heightText, CellWriter& table);

} // namespace calculation
