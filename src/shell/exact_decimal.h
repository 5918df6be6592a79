// SPDX-License-Identifier: MIT
// Numbers as a reader takes them from the page: exact decimals, and whether one rounds to another.
#pragma once

#include "calculation/big_natural.h"
#include "calculation/format_settings.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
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

// A number text as the results write it, with two decimals or as "d,dddddddddE+XX". Where
// the two separators are the same character, the last one before the decimals is the decimal
// separator ("1,522,756,00" is 1522756): the texts are written with that many decimals.
std::optional<ExactDecimal> ReadShownDecimal(std::string_view text, const calculation::TFormatSettings& settings);

// A text as typed into a field and accepted by StrToFloat, read exactly: blanks around it, an
// optional sign (not read), digits with at most one DecimalSeparator, an optional exponent
// ("e" or "E", optional sign, digits). Nothing for another text, or an exponent beyond ±1000.
std::optional<ExactDecimal> ReadTypedDecimal(std::string_view text, const calculation::TFormatSettings& settings);

std::strong_ordering operator<=>(const ExactDecimal& left, const ExactDecimal& right);
bool operator==(const ExactDecimal& left, const ExactDecimal& right);

// left - right where right does not exceed left; nothing otherwise.
std::optional<ExactDecimal> Difference(const ExactDecimal& left, const ExactDecimal& right);

// The numbers that round half up to `shown` at its last digit as written: [lower, upper).
// `lower` is nothing where it lies below zero (for a shown zero).
struct RoundingInterval {
    std::optional<ExactDecimal> lower;
    ExactDecimal upper;
};
RoundingInterval RoundingIntervalOf(const ExactDecimal& shown);

// The number in the form a shortest text of its digits takes, with "." and "e" ("2.915",
// "1e+20"): the fewest characters, trailing zeros dropped.
std::string PlainTextOf(const ExactDecimal& number);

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
