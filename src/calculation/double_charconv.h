// SPDX-License-Identifier: MIT
// std::from_chars and std::to_chars for doubles, or the C library's exact conversions where
// the standard library lacks them (internal to the core).
#pragma once

#include <charconv>

namespace calculation {

// As std::from_chars(first, last, value) in the general format: reads the longest decimal
// number at `first` (digits, an optional point with digits, an optional exponent; no sign,
// no "inf", "nan" or hexadecimal forms) and rounds it to nearest. result_out_of_range, with
// `value` unchanged, when it rounds to zero from a non-zero text or beyond the double range.
std::from_chars_result ReadDecimal(const char* first, const char* last, double& value);

// As std::to_chars(first, last, value, std::chars_format::fixed, decimals): the value
// rounded to nearest at `decimals` decimals, exactly.
std::to_chars_result WriteFixed(char* first, char* last, double value, int decimals);

} // namespace calculation
