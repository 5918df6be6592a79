// SPDX-License-Identifier: MIT
// Reading back a text of the number format, with its grammar checked on the way.
#pragma once

#include "calculation/format_settings.h"

#include <string>
#include <string_view>

namespace properties {

// The number a text shows: sign, the digits as written (grouping removed) and the power of
// ten of the last of them. "-1.234,50" is {true, "123450", -2}.
struct ShownNumber {
    bool negative = false;
    std::string digits;
    int lastExponent = 0;

    bool IsZero() const;
    // Power of ten of the first non-zero digit; only for a non-zero number.
    int FirstExponent() const;
};

struct ShownReading {
    ShownNumber number;
    std::string error; // empty when the text follows the grammar
};

// Reads a text of the number format with two decimals: an optional "-", then either the
// integer digits (no superfluous leading "0", at most 36 of them) grouped by three with
// ThousandSeparator (ungrouped when it is NUL), DecimalSeparator and two decimals; or the
// exponent form: one digit 1-9, DecimalSeparator, nine digits, "E+", the power (36 or more).
ShownReading ReadShownNumber(std::string_view text, const calculation::TFormatSettings& settings);

// Orders two shown numbers by value: negative, zero or positive like a three-way compare.
int CompareShown(const ShownNumber& left, const ShownNumber& right);

} // namespace properties
