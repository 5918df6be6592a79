// SPDX-License-Identifier: MIT
// Rounding a double's exact decimal digits for the number format (internal to the core).
#pragma once

#include "calculation/format_settings.h"
#include "calculation/number_format_text.h"

#include <string>

namespace calculation {

// A non-negative value rounded for display: the integer digits without leading zeros
// (empty for zero) and exactly as many decimals as are to be shown.
struct RoundedDecimal {
    std::string integer;
    std::string fraction;

    bool IsZero() const;
    // From 10^36 on the number format switches to the exponent form.
    bool IsExponentForm() const { return integer.size() >= kFirstExponentFormDigits; }
};

// Rounds `magnitude` (finite, >= 0) half up to `decimals` decimals or 10 significant digits,
// whichever keeps fewer; exact halves at two decimals follow the .125/.375/.625/.875 table.
RoundedDecimal RoundForNumberFormat(double magnitude, int decimals);

// "1,234567890E+40": the first ten digits and the power of ten.
std::string ExponentText(const RoundedDecimal& rounded, const TFormatSettings& settings);

// "1.234,50": grouped integer digits, then the decimals.
std::string FixedText(const RoundedDecimal& rounded, int decimals, const TFormatSettings& settings);

} // namespace calculation
