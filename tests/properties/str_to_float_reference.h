// SPDX-License-Identifier: MIT
// What StrToFloat must give for a text, worked out apart from the implementation.
#pragma once

#include "calculation/format_settings.h"

#include <string_view>

namespace properties {

struct ExpectedConversion {
    enum class Outcome { Value, Invalid, Overflow };
    Outcome outcome = Outcome::Invalid;
    double value = 0.0;
};

// Applies the text rules step by step (separator checks, first decimal separator to ".",
// blank cut, 255-byte limit, the number grammar) and takes the value from the C library's
// correctly rounded strtod of the longest valid start, so that an overflowing start wins
// over a bad tail.
ExpectedConversion ReferenceStrToFloat(std::string_view text, const calculation::TFormatSettings& settings);

} // namespace properties
