// SPDX-License-Identifier: MIT
// The worked solution of a task with two given quantities, in a schoolbook's layout.
#pragma once

#include "calculation/format_settings.h"
#include "calculation/pyramid_quantity.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace shell {

struct Task;

// Which line of the worked solution works out which quantity, for which pyramid (0 or 1).
struct WorkedStep {
    std::size_t pyramid;
    calculation::Quantity quantity;
    std::size_t line;
};

// "Gegeben:" and "Gesucht:", then for each pyramid (headed "1. Lösung", "2. Lösung" where
// there are two) the steps the sought quantities need, each quantity once and after what it
// needs, and an answer sentence. A step names its triangle where it uses one, gives the
// formula, the formula with the numbers as shown and their units, and the result. It says "="
// only where none of its numbers is rounded and they, computed exactly and rounded half up to
// the result's last digit, give the result as shown; "≈" otherwise, and always after a
// trigonometric function, a cube root or a numerical solution. An empty `sought` asks for all.
// `texts` are the pyramids' values as the results show them.
std::vector<std::string> TaskWorkedLines(const Task& task,
                                         const std::vector<calculation::PyramidValuesByQuantity>& pyramids,
                                         const std::vector<std::array<std::string, calculation::kQuantityCount>>& texts,
                                         const calculation::TFormatSettings& settings,
                                         std::vector<WorkedStep>* steps = nullptr);

} // namespace shell
