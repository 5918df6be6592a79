// SPDX-License-Identifier: MIT
// The worked solution: what was given, and each solution's formula with the numbers put in.
#pragma once

#include "calculation/base_area_command.h"
#include "calculation/format_settings.h"
#include "shell/quantity_texts.h"

#include <string>
#include <vector>

namespace shell {

// In German, one line per step: the given values, then for the base area, the slant height,
// the face area, the lateral area, the surface area and the volume the name, the formula,
// the formula with its numbers, and the result. Given values are the Measures the command
// computed with, in their shortest form; a negative one is named with its length, which the
// formulas use. Every other number is the table's text for it, so the steps and the table
// agree; every number carries the unit of its kind where `unit` names one. A step says "=" before its result only where no rounded number went in and its
// numbers as shown, computed exactly and rounded half up to the result's last digit, give the
// result as shown; otherwise "≈". Half the edge is the exact half of the edge as shown where
// that reads back as the half computed with.
class WorkedSolution {
public:
    WorkedSolution(const calculation::PyramidValues& values, const calculation::TFormatSettings& settings,
                   LengthUnit unit = LengthUnit::None);

    const std::vector<std::string>& Lines() const { return lines_; }

    // The same solution with its numbers in another unit.
    WorkedSolution InUnit(LengthUnit unit) const { return WorkedSolution(values_, settings_, unit); }

    // Every line ended by CR LF, as the table's own copy ends its rows.
    std::string CopyText() const;

    // The steps behind a solution cell's row, one per line (the face area's with the slant
    // height it needs); empty for any other row.
    std::string ToolTip(int row) const;

private:
    calculation::PyramidValues values_;
    calculation::TFormatSettings settings_;
    std::vector<std::string> lines_;
};

} // namespace shell
