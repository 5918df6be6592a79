// SPDX-License-Identifier: MIT
// A teacher's check of a worked solution, by hand but exact: GMP rationals, apart from the
// program's own arithmetic.
#pragma once

#include "calculation/format_settings.h"

#include <string>
#include <string_view>

namespace properties {

// Reads a copied worked solution (the given values, then the six steps, each line ended by
// CR LF) written with `settings`, recomputes every step from its numbers as shown, and
// rounds half up to the decimals of its result. Returns what is wrong: a step that says "="
// where the numbers shown do not give its result, a number that is not the one its earlier
// line shows, or a line that cannot be read. Empty when the solution passes.
std::string CheckWorkedSolution(std::string_view copyText, const calculation::TFormatSettings& settings);

} // namespace properties
