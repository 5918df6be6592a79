// SPDX-License-Identifier: MIT
// A Measure as the fewest digits that give it back.
#pragma once

#include "calculation/format_settings.h"
#include "calculation/measure.h"

#include <string>
#include <string_view>

namespace calculation {

// The shortest decimal text that reads back as exactly `value` in single precision, in the
// form std::to_chars(float) chooses (plain digits, or an exponent where that is shorter),
// written with DecimalSeparator and an exponent as "E+20" or "E-05". No grouping; "-" for a
// negative value, and zero of either sign is "0". `value` must be finite.
std::string ShortestMeasureText(Measure value, const TFormatSettings& settings);

// A text in std::to_chars' plain form ("1.5", "2e-07") written as the Measure texts are:
// DecimalSeparator for ".", "E" for "e".
std::string MeasureTextFromPlain(std::string_view plain, const TFormatSettings& settings);

} // namespace calculation
