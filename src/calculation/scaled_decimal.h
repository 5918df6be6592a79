// SPDX-License-Identifier: MIT
// The number format with two decimals in integer arithmetic (internal to the core).
#pragma once

#include "calculation/format_settings.h"
#include "calculation/wide_unsigned.h"

#include <optional>
#include <string>

namespace calculation {

// A non-negative value rounded for display: scaled * 10^unit, where the unit is the last
// digit kept: -2 (two decimals), or the 10th significant digit when that is coarser.
// `Wide` is one of the 128-bit types of wide_unsigned.h; both give the same texts.
template <class Wide> struct BasicScaledDecimal {
    Wide scaled{};
    int unit = -2;
};
using ScaledDecimal = BasicScaledDecimal<Unsigned128>;

// Rounds `magnitude` (finite, >= 0) half up to its unit; exact halves at two decimals
// follow the .125/.375/.625/.875 table. Nothing for magnitudes of 2^128 or more.
template <class Wide> std::optional<BasicScaledDecimal<Wide>> RoundToTwoDecimals(double magnitude);

// The number-format text: grouped integer digits, DecimalSeparator and two decimals, or
// from 10^36 on the exponent form; "-" in front when `negative` and not zero.
template <class Wide>
std::string TwoDecimalText(const BasicScaledDecimal<Wide>& rounded, bool negative,
                           const TFormatSettings& settings);

// Made in scaled_decimal.cpp for each 128-bit type this target has.
extern template std::optional<BasicScaledDecimal<PortableUnsigned128>> RoundToTwoDecimals(double);
extern template std::string TwoDecimalText(const BasicScaledDecimal<PortableUnsigned128>&, bool,
                                           const TFormatSettings&);
#ifdef __SIZEOF_INT128__
extern template std::optional<BasicScaledDecimal<NativeUnsigned128>> RoundToTwoDecimals(double);
extern template std::string TwoDecimalText(const BasicScaledDecimal<NativeUnsigned128>&, bool,
                                           const TFormatSettings&);
#endif

} // namespace calculation
