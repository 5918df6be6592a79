// SPDX-License-Identifier: MIT
// What both roundings of the number format share: its limits and how its text is written
// (internal to the core).
#pragma once

#include "calculation/format_settings.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace calculation {

// At most this many significant digits are shown.
inline constexpr int kSignificantDigits = 10;
// From this many integer digits (10^36) on, the text is the exponent form.
inline constexpr int kFirstExponentFormDigits = 37;

// The exact halves at two decimals are odd multiples of 1/8: .125 and .875 round up,
// .375 and .625 down. `keptDecimals` is the two decimals before the half, 12, 37, 62 or 87.
bool TwoDecimalHalfRoundsUp(unsigned keptDecimals);

// Appends the digits grouped by three with `separator`; none when it is empty or NUL.
void AppendGrouped(std::string& out, std::string_view digits, const std::string& separator);
// The bytes AppendGrouped appends for `digitCount` digits.
std::size_t GroupedSize(std::size_t digitCount, const std::string& separator);

// Appends "1,234567890E+40": the first ten of `digits` and the power of ten, at least two
// digits of it.
void AppendExponentForm(std::string& out, std::string_view digits, std::size_t power,
                        const TFormatSettings& settings);

} // namespace calculation
