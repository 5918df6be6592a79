// SPDX-License-Identifier: MIT
// Numbers as a reader takes them from the page: exact decimals, and whether one rounds to another.
#pragma once

#include "calculation/big_natural.h"
#include "calculation/format_settings.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace shell {

// A non-negative number held exactly: digits * 10^exponent.
struct ExactDecimal {
    calculation::BigNatural digits;
    int exponent = 0;
};

// The number a shown text stands for, read exactly as written: digits grouped by
// ThousandSeparator (none when it is NUL), DecimalSeparator and decimals, and an exponent
// such as "E+38" or "E-05". A leading sign is not read. Nothing for any other text.
std::optional<ExactDecimal> ReadExactDecimal(std::string_view text, const calculation::TFormatSettings& settings);

ExactDecimal operator*(const ExactDecimal& left, const ExactDecimal& right);
ExactDecimal operator+(const ExactDecimal& left, const ExactDecimal& right);
ExactDecimal Times(ExactDecimal number, std::uint32_t factor);
// number / 2, which a decimal always holds exactly.
ExactDecimal Half(const ExactDecimal& number);

// Whether `shown` is exactly the size of `value`.
bool IsExactly(const ExactDecimal& shown, double value);

// Whether number / divisor, rounded half up at the last digit of `shown` (as written, zeros
// included), is `shown`.
bool RoundsHalfUpTo(const ExactDecimal& number, std::uint32_t divisor, const ExactDecimal& shown);

// Whether the square root of `square`, rounded half up at the last digit of `shown`, is `shown`.
bool RootRoundsHalfUpTo(const ExactDecimal& square, const ExactDecimal& shown);

} // namespace shell
