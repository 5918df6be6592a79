// SPDX-License-Identifier: MIT
// The plain number texts that need no general parser.
#include "calculation/simple_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace calculation {
namespace {

// Every significand of up to 19 digits fits 64 bits.
constexpr int kSignificandDigits = 19;
constexpr std::int64_t kExponentCap = 1'000'000; // far beyond any double

constexpr int kLargestExactPower = 22;
constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53; // every integer up to here is a double

// Double operations round once only where they are not carried out in a wider format.
constexpr bool kDoubleRoundsOnce = FLT_EVAL_METHOD == 0;
// The eight-digit reader takes the bytes of a little-endian load.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

constexpr std::array<double, kLargestExactPower + 1> kExactPowers = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// In x87 extended precision (64-bit significands) the powers up to 10^27 are exact too, and
// in WebAssembly's long double, IEEE binary128 in software (113 bits), further still.
constexpr int kLargestExtendedPower = 27;
constexpr int kExtendedDigits = std::numeric_limits<long double>::digits;
#if defined(__x86_64__) || defined(__i386__)
constexpr bool kExtendedIsExact = kExtendedDigits == 64;
#elif defined(__wasm__)
constexpr bool kExtendedIsExact = kExtendedDigits == 113;
#else
constexpr bool kExtendedIsExact = false;
#endif
// The bits a double drops from such a significand, and their pattern on a double midpoint.
constexpr int kDroppedBits = kExtendedIsExact ? kExtendedDigits - std::numeric_limits<double>::digits : 1;
constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
constexpr std::uint64_t kMidpoint = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::array<long double, kLargestExtendedPower + 1> kExtendedPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Eight ASCII digits at once, little-endian: all digits, and their value.
bool EightDigits(std::uint64_t bytes) {
    return (((bytes + 0x4646464646464646) | (bytes - 0x3030303030303030)) & 0x8080808080808080) == 0;
}

std::uint64_t EightDigitValue(std::uint64_t bytes) {
    bytes -= 0x3030303030303030;
    bytes = bytes * 10 + (bytes >> 8); // pairs of digits
    constexpr std::uint64_t kPairs = 0x000000FF000000FF;
    return ((bytes & kPairs) * 0x000F424000000064 + ((bytes >> 16) & kPairs) * 0x0000271000000001) >> 32;
}

// Locals rather than the fields: the loops then keep them in registers.
// Inlined: a call per digit run costs as much as reading a short one.
[[gnu::always_inline]] inline std::size_t ReadDigits(std::string_view text, std::size_t i,
                                                     SimpleNumber& number, bool afterPoint) {
    const std::size_t first = i;
    int count = number.digitCount;
    std::uint64_t digits = number.digits;
    for (std::uint64_t bytes = 0; kLittleEndian && count + 8 <= kSignificandDigits && i + 8 <= text.size();
         i += 8, count += 8) {
        std::memcpy(&bytes, text.data() + i, sizeof bytes);
        if (!EightDigits(bytes))
            break;
        digits = digits * 100'000'000 + EightDigitValue(bytes);
    }
    for (; i < text.size() && IsDigit(text[i]); ++i)
        if (++count <= kSignificandDigits)
            digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    number.digitCount = count;
    number.digits = digits;
    if (afterPoint)
        number.exponent -= static_cast<std::int64_t>(i - first);
    return i;
}

bool IsSign(std::string_view text, std::size_t i) {
    return i < text.size() && (text[i] == '+' || text[i] == '-');
}

// The exponent part from `i` on, which must end the text.
bool ReadExponent(std::string_view text, std::size_t i, SimpleNumber& number) {
    const bool negative = IsSign(text, i) && text[i] == '-';
    i += IsSign(text, i) ? 1 : 0;
    const std::size_t first = i;
    std::int64_t exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
    number.exponent += negative ? -exponent : exponent;
    return i != first && i == text.size();
}

// Significands up to 2^53 and powers within 10^22 are exact doubles: one operation rounds
// correctly. Beyond 10^22 the surplus powers go into the significand while it stays exact.
std::optional<double> DoubleValue(std::uint64_t significand, std::int64_t exponent) {
    if (significand == 0)
        return 0.0;  // whatever the power; the loop below would otherwise run up to its cap
    if (!kDoubleRoundsOnce || significand > kExactIntegers || exponent < -kLargestExactPower)
        return std::nullopt;
    for (; exponent > kLargestExactPower; --exponent) {
        if (significand > kExactIntegers / 10)
            return std::nullopt;
        significand *= 10;
    }
    const auto digits = static_cast<double>(significand);
    const double power = kExactPowers[static_cast<std::size_t>(std::abs(exponent))];
    return exponent < 0 ? digits / power : digits * power;
}

// One extended operation on exact operands rounds once, to 64 (113) bits; rounding that on to
// 53 bits gives the correctly rounded double unless the first rounding landed exactly on a
// midpoint between two doubles (the 11 (60) dropped bits 100...0), where it may not.
std::optional<double> ExtendedValue(std::uint64_t significand, std::int64_t exponent) {
    if (!kExtendedIsExact || exponent < -kLargestExtendedPower || exponent > kLargestExtendedPower)
        return std::nullopt;
    const auto digits = static_cast<long double>(significand);
    const long double power = kExtendedPowers[static_cast<std::size_t>(std::abs(exponent))];
    const long double value = exponent < 0 ? digits / power : digits * power;
    // Both formats keep the low end of their significand in the first 8 bytes: the x87 one
    // all 64 bits, leading bit included; binary128 the low 64 of its 112 fraction bits.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if ((bits & kDroppedMask) == kMidpoint)
        return std::nullopt;
    return static_cast<double>(value);
}

} // namespace

bool ReadSimpleNumber(std::string_view text, char decimal, SimpleNumber& number) {
    std::size_t i = 0;
    if (IsSign(text, i))
        number.negative = text[i++] == '-';
    i = ReadDigits(text, i, number, false);
    if (i < text.size() && text[i] == decimal) {
        number.point = i;
        i = ReadDigits(text, i + 1, number, true);
    }
    if (number.digitCount == 0)
        return false;
    if (i == text.size())
        return true;
    return (text[i] == 'e' || text[i] == 'E') && ReadExponent(text, i + 1, number);
}

std::optional<double> ExactValue(const SimpleNumber& number) {
    if (number.digitCount > kSignificandDigits)
        return std::nullopt;
    std::optional<double> magnitude = DoubleValue(number.digits, number.exponent);
    if (!magnitude)
        magnitude = ExtendedValue(number.digits, number.exponent);
    if (magnitude && number.negative)
        return -*magnitude;
    return magnitude;
}

} // namespace calculation
