// SPDX-License-Identifier: MIT
// The number format with two decimals in integer arithmetic (internal to the core).
#pragma once

#include "calculation/format_settings.h"

#include <optional>
#include <string>

namespace calculation {

// A non-negative value rounded for display: scaled * 10^unit, where the unit is the last
// digit kept: -2 (two decimals), or the 10th significant digit when that is coarser.
struct ScaledDecimal {
    unsigned __int128 scaled = 0;
    int unit = -2;
};

// Rounds `magnitude` (finite, >= 0) half up to its unit; exact halves at two decimals
// follow the .125/.375/.625/.875 table. Nothing for magnitudes of 2^128 or more.
std::optional<ScaledDecimal> RoundToTwoDecimals(double magnitude);

// The number-format text: grouped integer digits, DecimalSeparator and two decimals, or
// from 10^36 on the exponent form; "-" in front when `negative` and not zero.
std::string TwoDecimalText(const ScaledDecimal& rounded, bool negative, const TFormatSettings& settings);

} // namespace calculation
