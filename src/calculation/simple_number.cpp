// SPDX-License-Identifier: MIT
// The plain number texts that need no general parser.
#include "calculation/simple_number.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace calculation {
namespace {

constexpr int kExactDigits = 15;
constexpr std::int64_t kExponentCap = 1'000'000; // far beyond any double

constexpr int kLargestExactPower = 22;
constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53; // every integer up to here is a double

constexpr std::array<double, kLargestExactPower + 1> kExactPowers = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Locals rather than the fields: the loop then keeps them in registers.
std::size_t ReadDigits(std::string_view text, std::size_t i, SimpleNumber& number, bool afterPoint) {
    const std::size_t first = i;
    int count = number.digitCount;
    std::uint64_t digits = number.digits;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        if (++count <= kExactDigits)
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
    if (number.digitCount > kExactDigits || number.exponent < -kLargestExactPower)
        return std::nullopt;
    std::uint64_t significand = number.digits;
    std::int64_t exponent = number.exponent;
    // Beyond 10^22 the surplus powers go into the significand while it stays exact.
    for (; exponent > kLargestExactPower; --exponent) {
        if (significand > kExactIntegers / 10)
            return std::nullopt;
        significand *= 10;
    }
    const auto digits = static_cast<double>(significand);
    const double power = kExactPowers[static_cast<std::size_t>(std::abs(exponent))];
    const double magnitude = exponent < 0 ? digits / power : digits * power;
    return number.negative ? -magnitude : magnitude;
}

} // namespace calculation
