// SPDX-License-Identifier: MIT
// The shortest round-trip text of a single, as std::to_chars(float) writes it, for standard
// libraries without floating-point <charconv>.
#pragma once

#include <string>
#include <string_view>

namespace calculation {

// What std::to_chars(first, last, value) writes: of all texts in the fixed form ("0.001",
// "134217728") and the exponent form ("1e+10", "1.5e-07") that read back as `value`, one with
// the fewest characters, the fixed form where both are as short; among those the one nearest
// to `value`, and of two as near the one with an even last digit. `value` must be finite.
std::string ShortestFloatText(float value);

// `digits` (no leading or trailing zeros; "0" for zero) times ten to the power `exponent` of
// its first digit, in the shorter of the fixed and the exponent form, the fixed one on a tie.
std::string PlainDecimalText(std::string_view digits, int exponent);

} // namespace calculation
