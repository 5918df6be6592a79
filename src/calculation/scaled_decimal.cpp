// SPDX-License-Identifier: MIT
// Two-decimal rounding on the binary value itself: a double is m * 2^e, so the remainder
// of a division by the unit tells the rounding exactly, without decimal expansion.
#include "calculation/scaled_decimal.h"

#include "calculation/number_format_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace calculation {
namespace {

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

std::uint64_t PowerOfTen(int power) {
    std::uint64_t result = 1;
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

// Beyond 64 bits: a chunk of digits per division until the rest fits.
template <class Wide> int DigitCount(Wide value) {
    int digits = 0;
    for (; !value.FitsIn64(); digits += Wide::kChunkDigits)
        value.DivideInPlace(Wide::kChunk);
    return digits + DigitCount(value.Low64());
}

// Number of digits of the integer part.
template <class Wide> int IntegerDigits(double magnitude, const Binary& binary) {
    if (magnitude < 0x1p64)
        return DigitCount(static_cast<std::uint64_t>(magnitude));
    return DigitCount(Wide::Shifted(binary.mantissa, binary.exponent));
}

// quotient = numerator / 2^shift, rounded: the remainder against half of 2^shift.
template <class Wide> BasicScaledDecimal<Wide> RoundFraction(std::uint64_t numerator, int shift, int unit) {
    if (shift >= 64)
        return {Wide{}, unit}; // numerator < 2^60: less than a hundredth of a half
    const std::uint64_t quotient = numerator >> shift;
    const std::uint64_t remainder = numerator & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    bool up = remainder > half;
    if (remainder == half)
        up = unit != -kDecimals || TwoDecimalHalfRoundsUp(static_cast<unsigned>(quotient % 100));
    return {Wide{quotient + (up ? 1U : 0U)}, unit};
}

// value / 10^unit for a whole value (unit >= 1), rounded half up: the remainder is at least
// half of 10^unit exactly when the digit of 10^(unit-1) is 5 or more. Divided a chunk at a
// time, since floor(floor(v / a) / b) = floor(v / (a * b)).
template <class Wide> BasicScaledDecimal<Wide> RoundWhole(Wide value, int unit) {
    if (value.FitsIn64()) {
        const std::uint64_t narrow = value.Low64();
        const std::uint64_t divisor = PowerOfTen(unit);
        return {Wide{narrow / divisor + (2 * (narrow % divisor) >= divisor ? 1U : 0U)}, unit};
    }
    for (int left = unit - 1; left > 0; left -= Wide::kChunkDigits)
        value.DivideInPlace(PowerOfTen(std::min(left, Wide::kChunkDigits)));
    if (value.DivideInPlace(10) >= 5)
        value.Add(1);
    return {value, unit};
}

// Writes `value`'s digits ending at `end`; returns where they begin.
char* WriteDigits(std::uint64_t value, char* end) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

// Beyond 64 bits: the low chunk of digits with its zeros, then the rest, until it fits.
template <class Wide> char* WriteDigits(Wide value, char* end) {
    while (!value.FitsIn64()) {
        char* const chunkBegin = end - Wide::kChunkDigits;
        char* begin = WriteDigits(value.DivideInPlace(Wide::kChunk), end);
        while (begin > chunkBegin)
            *--begin = '0';
        end = chunkBegin;
    }
    return WriteDigits(value.Low64(), end);
}

} // namespace

template <class Wide> std::optional<BasicScaledDecimal<Wide>> RoundToTwoDecimals(double magnitude) {
    if (magnitude >= 0x1p128)
        return std::nullopt;
    if (magnitude == 0)
        return BasicScaledDecimal<Wide>{};
    const Binary binary = Decompose(magnitude);
    const int digits = IntegerDigits<Wide>(magnitude, binary);
    const int unit = std::max(-kDecimals, digits - kSignificantDigits);
    // A whole value (2^52 or more) has at least 16 digits, so its unit is a power of ten.
    if (binary.exponent >= 0)
        return RoundWhole(Wide::Shifted(binary.mantissa, binary.exponent), unit);
    if (unit < 0)
        return RoundFraction<Wide>(binary.mantissa * PowerOfTen(-unit), -binary.exponent, unit);
    // A fraction of 10^9 or more: shift out the fraction bits with the unit's power of ten.
    // The divisor is below 2^52 / 10^9, as 10^unit <= magnitude / 10^9 and 2^-exponent
    // <= 2^52 / magnitude.
    const std::uint64_t divisor = PowerOfTen(unit) << -binary.exponent;
    const std::uint64_t quotient = binary.mantissa / divisor;
    const std::uint64_t remainder = binary.mantissa % divisor;
    return BasicScaledDecimal<Wide>{Wide{quotient + (2 * remainder >= divisor ? 1U : 0U)}, unit};
}

template <class Wide>
std::string TwoDecimalText(const BasicScaledDecimal<Wide>& rounded, bool negative,
                           const TFormatSettings& settings) {

    // Enough for 40 digits of `scaled` and the unit's zeros after them.
    std::array<char, 80> digits{};
    char* const end = digits.data() + 48;
    char* begin = WriteDigits(rounded.scaled, end);
    auto count = static_cast<int>(end - begin);
    // Integer digits: `scaled` without its decimals, then the zeros of a coarser unit.
    std::memset(end, '0', static_cast<std::size_t>(std::max(0, rounded.unit)));
    const int integerDigits = count + rounded.unit;
    const bool minus = negative && !rounded.scaled.IsZero();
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

template std::optional<BasicScaledDecimal<PortableUnsigned128>> RoundToTwoDecimals(double);
template std::string TwoDecimalText(const BasicScaledDecimal<PortableUnsigned128>&, bool, const TFormatSettings&);
#ifdef __SIZEOF_INT128__
template std::optional<BasicScaledDecimal<NativeUnsigned128>> RoundToTwoDecimals(double);
template std::string TwoDecimalText(const BasicScaledDecimal<NativeUnsigned128>&, bool, const TFormatSettings&);
#endif

} // namespace calculation
