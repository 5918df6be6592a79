// SPDX-License-Identifier: MIT
// Two-decimal rounding on the binary value itself: a double is m * 2^e, so the remainder
// of a division by the unit tells the rounding exactly, without decimal expansion.
#include "calculation/scaled_decimal.h"

#include "calculation/number_format_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace calculation {
namespace {

using u128 = unsigned __int128;

constexpr int kDecimals = 2;

struct Binary {
    std::uint64_t mantissa;
    int exponent;
};

Binary Decompose(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

u128 PowerOfTen(int power) {
    u128 result = 1;
    for (int i = 0; i < power; ++i)
        result *= 10;
    return result;
}

int DigitCount(std::uint64_t value) {
    int digits = 0;
    for (; value != 0; value /= 10)
        ++digits;
    return digits;
}

constexpr std::uint64_t kTenToNineteen = 10'000'000'000'000'000'000ULL;

int DigitCount(u128 value) {
    if (value >> 64 == 0)
        return DigitCount(static_cast<std::uint64_t>(value));
    return 19 + DigitCount(value / kTenToNineteen);
}

// Number of digits of the integer part.
int IntegerDigits(double magnitude, const Binary& binary) {
    if (magnitude < 0x1p64)
        return DigitCount(static_cast<std::uint64_t>(magnitude));
    return DigitCount(static_cast<u128>(binary.mantissa) << binary.exponent);
}

// quotient = numerator / 2^shift, rounded: the remainder against half of 2^shift.
ScaledDecimal RoundFraction(std::uint64_t numerator, int shift, int unit) {
    if (shift >= 64)
        return {0, unit}; // numerator < 2^60: less than a hundredth of a half
    const std::uint64_t quotient = numerator >> shift;
    const std::uint64_t remainder = numerator & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    bool up = remainder > half;
    if (remainder == half)
        up = unit != -kDecimals || TwoDecimalHalfRoundsUp(static_cast<unsigned>(quotient % 100));
    return {quotient + (up ? 1U : 0U), unit};
}

// value / 10^unit for a whole value, rounded half up.
ScaledDecimal RoundWhole(u128 value, int unit) {
    if (value >> 64 == 0) {
        const auto narrow = static_cast<std::uint64_t>(value);
        const auto divisor = static_cast<std::uint64_t>(PowerOfTen(unit));
        return {narrow / divisor + (2 * (narrow % divisor) >= divisor ? 1U : 0U), unit};
    }
    const u128 divisor = PowerOfTen(unit);
    const u128 quotient = value / divisor;
    const u128 remainder = value % divisor;
    return {quotient + (2 * remainder >= divisor ? 1U : 0U), unit};
}

// Writes `value`'s digits ending at `end`; returns where they begin.
char* WriteDigits(std::uint64_t value, char* end) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

// Beyond 64 bits: the low 19 digits with their zeros, then the rest, in 64-bit steps.
char* WriteDigits(u128 value, char* end) {
    if (value >> 64 == 0)
        return WriteDigits(static_cast<std::uint64_t>(value), end);
    char* const low = end - 19;
    char* begin = WriteDigits(static_cast<std::uint64_t>(value % kTenToNineteen), end);
    while (begin > low)
        *--begin = '0';
    return WriteDigits(static_cast<std::uint64_t>(value / kTenToNineteen), low);
}

} // namespace

std::optional<ScaledDecimal> RoundToTwoDecimals(double magnitude) {
    if (magnitude >= 0x1p128)
        return std::nullopt;
    if (magnitude == 0)
        return ScaledDecimal{};
    const Binary binary = Decompose(magnitude);
    const int digits = IntegerDigits(magnitude, binary);
    const int unit = std::max(-kDecimals, digits - kSignificantDigits);
    // A whole value (2^52 or more) has at least 16 digits, so its unit is a power of ten.
    if (binary.exponent >= 0)
        return RoundWhole(static_cast<u128>(binary.mantissa) << binary.exponent, unit);
    if (unit < 0)
        return RoundFraction(binary.mantissa * static_cast<std::uint64_t>(PowerOfTen(-unit)),
                             -binary.exponent, unit);
    // A fraction of 10^9 or more: shift out the fraction bits with the unit's power of ten.
    const u128 divisor = PowerOfTen(unit) << -binary.exponent;
    const u128 quotient = binary.mantissa / divisor;
    const u128 remainder = binary.mantissa % divisor;
    return ScaledDecimal{quotient + (2 * remainder >= divisor ? 1U : 0U), unit};
}

std::string TwoDecimalText(const ScaledDecimal& rounded, bool negative, const TFormatSettings& settings) {
    // Enough for 40 digits of `scaled` and the unit's zeros after them.
    std::array<char, 80> digits{};
    char* const end = digits.data() + 48;
    char* begin = WriteDigits(rounded.scaled, end);
    auto count = static_cast<int>(end - begin);
    // Integer digits: `scaled` without its decimals, then the zeros of a coarser unit.
    std::memset(end, '0', static_cast<std::size_t>(std::max(0, rounded.unit)));
    const int integerDigits = count + rounded.unit;
    const bool minus = negative && rounded.scaled != 0;
    std::string out;
    if (integerDigits >= kFirstExponentFormDigits) {
        if (minus)
            out += '-';
        AppendExponentForm(out, std::string_view(begin, kSignificantDigits),
                           static_cast<std::size_t>(integerDigits - 1), settings);
        return out;
    }
    const int decimalsKept = std::max(0, -rounded.unit);
    // Leading zeros so that "0" stands before the separator and every kept decimal exists.
    while (count < decimalsKept + 1) {
        *--begin = '0';
        ++count;
    }
    const auto shownInteger = static_cast<std::size_t>(count - decimalsKept + std::max(0, rounded.unit));
    // One allocation at most: a short text stays in the string itself, a long one is made
    // at its full size (allocation is dear on some systems' heaps).
    out.reserve((minus ? 1 : 0) + GroupedSize(shownInteger, settings.ThousandSeparator) +
                settings.DecimalSeparator.size() + kDecimals);
    if (minus)
        out += '-';
    AppendGrouped(out, std::string_view(begin, shownInteger), settings.ThousandSeparator);
    out += settings.DecimalSeparator;
    out.append(begin + (count - decimalsKept), static_cast<std::size_t>(decimalsKept));
    out.append(static_cast<std::size_t>(kDecimals - decimalsKept), '0');
    return out;
}

} // namespace calculation
