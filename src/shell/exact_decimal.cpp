// SPDX-License-Identifier: MIT
// Exact decimals: every question becomes a comparison of integers at one power of ten.
#include "shell/exact_decimal.h"

#include "calculation/shortest_float_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace shell {
namespace {

using calculation::BigNatural;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of `number` at the power of ten `exponent`, which must not exceed its own.
BigNatural DigitsAt(const ExactDecimal& number, int exponent) {
    // The caller's number stays unscaled, since the multiplication changes its object in place.
    // The scale number.exponent - exponent must not be negative, so the comparing and adding
    // operators pass the smaller of two exponents.
    BigNatural digits = number.digits;
    return digits.MultiplyByPowerOfTen(number.exponent - exponent);
}

// `number` / 10^exponent as numerator / denominator, both integers.
struct Ratio {
    BigNatural numerator;
    BigNatural denominator;
};

// The power of ten goes to whichever side keeps both integers: 7.5 (75 at exponent -1) over 2 in
// units of 10^-2 is 750 / 2, in whole units it is 75 / 20. The fraction is not reduced.
Ratio Over(const ExactDecimal& number, int exponent, std::uint32_t divisor) {
    Ratio ratio{number.digits, BigNatural(divisor)};
    const int scale = number.exponent - exponent;
    if (scale >= 0)
        ratio.numerator.MultiplyByPowerOfTen(scale);
    else
        ratio.denominator.MultiplyByPowerOfTen(-scale);
    return ratio;
}

BigNatural Squared(BigNatural n) {
    return n * n;
}

// The digits of a number text from its start, with at most one decimal separator and, where
// `grouping` is given, group separators between integer digits; `i` ends after them.
struct Mantissa {
    std::string digits;
    // Minus the count of digits read after the decimal separator, so "1.234,56" gives digits
    // "123456" and exponent -2.
    int exponent = 0;
};
// With `decimalFirst` a text may begin with the separator, as in ",5"; otherwise a digit has to
// come first. The decimal separator is tested before the grouping one, so where both are the same
// character its first occurrence starts the decimals.
Mantissa ReadMantissa(std::string_view text, std::size_t& i, std::string_view decimal, bool decimalFirst,
                      std::string_view grouping) {
    Mantissa m;
    bool fraction = false;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            m.digits += text[i++];
            m.exponent -= fraction ? 1 : 0;
        } else if (!fraction && (decimalFirst || !m.digits.empty()) && text.substr(i).starts_with(decimal)) {
            fraction = true;
            i += decimal.size();
        } else if (!grouping.empty() && !fraction && !m.digits.empty() && text.substr(i).starts_with(grouping)) {
            i += grouping.size();
        } else {
            break;
        }
    }
    return m;
}

} // namespace

std::optional<ExactDecimal> ReadExactDecimal(std::string_view text, const calculation::TFormatSettings& settings) {
    // Either an empty ThousandSeparator or a single NUL switches grouping off.
    const bool grouped = !(settings.ThousandSeparator.size() == 1 && settings.ThousandSeparator[0] == '\0') &&
                         !settings.ThousandSeparator.empty();
    std::size_t i = 0;
    const Mantissa m =
        ReadMantissa(text, i, settings.DecimalSeparator, false, grouped ? settings.ThousandSeparator : std::string_view());
    const std::string& digits = m.digits;
    int exponent = m.exponent;
    if (digits.empty())
        return std::nullopt;
    if (i < text.size()) {
        // An exponent needs a capital E, a sign and at least one digit; "1E5" and "1E+" are
        // refused.
        if (text[i] != 'E' || i + 2 >= text.size() || (text[i + 1] != '+' && text[i + 1] != '-'))
            return std::nullopt;
        int power = 0;
        for (std::size_t j = i + 2; j < text.size(); ++j) {
            // Testing the power before the next digit is added keeps it far below the limit of
            // int, however many digits follow.
            if (!IsDigit(text[j]) || power > 1000)
                return std::nullopt;
            power = power * 10 + (text[j] - '0');
        }
        // The written exponent adds to the one from the decimals: "1,5E+03" is 15 at -1 + 3 = 2,
        // hence 1500.
        exponent += text[i + 1] == '-' ? -power : power;
    }
    return ExactDecimal{BigNatural::FromDigits(digits), exponent};
}

std::optional<ExactDecimal> ReadShownDecimal(std::string_view text, const calculation::TFormatSettings& settings) {
    const std::string& separator = settings.DecimalSeparator;
    // Only a plain text with equal separators is ambiguous. One with an exponent is read directly,
    // its first separator starting the decimals.
    if (separator != settings.ThousandSeparator || text.find('E') != std::string_view::npos)
        return ReadExactDecimal(text, settings);
    // Separators before the last one are dropped as grouping: "1,522,756,00" becomes "1522756,00".
    // Without a separator the position is npos and the text passes through unchanged.
    const std::size_t decimal = text.rfind(separator);
    std::string ungrouped;
    for (std::size_t i = 0; i < text.size();) {
        if (i != decimal && i < decimal && text.substr(i).starts_with(separator)) {
            i += separator.size();
            continue;
        }
        ungrouped += text[i++];
    }
    // The NUL as ThousandSeparator turns grouping off, so the one separator left can only be the
    // decimal one.
    return ReadExactDecimal(ungrouped, {separator, std::string(1, '\0')});
}

std::optional<ExactDecimal> ReadTypedDecimal(std::string_view text, const calculation::TFormatSettings& settings) {
    // The cast keeps bytes above 127, such as those of UTF-8 sequences, from turning negative
    // where char is signed and counting as blanks.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    std::size_t i = 0;
    // No grouping is passed, so a group separator that differs from the decimal one ends the
    // mantissa and the text is refused below.
    const Mantissa m = ReadMantissa(text, i, settings.DecimalSeparator, true, {});
    const std::string& digits = m.digits;
    int exponent = m.exponent;
    if (digits.empty())
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        if (i == text.size())
            return std::nullopt;
        int power = 0;
        for (; i < text.size(); ++i) {
            if (!IsDigit(text[i]) || power > 1000)
                return std::nullopt;
            power = power * 10 + (text[i] - '0');
        }
        // The test in the loop sees the power only before a further digit, so "1e1001" gets
        // through it with 1001 and is caught here.
        if (power > 1000)
            return std::nullopt;
        exponent += negative ? -power : power;
    }
    return ExactDecimal{BigNatural::FromDigits(digits), exponent};
}

std::string PlainTextOf(const ExactDecimal& number) {
    if (number.digits.IsZero())
        return "0";
    std::string digits = number.digits.ToDigits();
    // The power of ten of the leading digit, taken before trailing zeros go, because dropping them
    // shortens the digits without changing that place. For 2.9150 (29150 at -4) it is -4 + 5 - 1 =
    // 0.
    const int first = number.exponent + static_cast<int>(digits.size()) - 1;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return calculation::PlainDecimalText(digits, first);
}

// Compares values, not spellings: 1.5 (15 at -1) and 1.50 (150 at -2) both become 150 at -2 and
// are equal.
std::strong_ordering operator<=>(const ExactDecimal& left, const ExactDecimal& right) {
    const int exponent = std::min(left.exponent, right.exponent);
    return DigitsAt(left, exponent) <=> DigitsAt(right, exponent);
}

bool operator==(const ExactDecimal& left, const ExactDecimal& right) {
    return (left <=> right) == std::strong_ordering::equal;
}

std::optional<ExactDecimal> Difference(const ExactDecimal& left, const ExactDecimal& right) {
    const int exponent = std::min(left.exponent, right.exponent);
    BigNatural difference = DigitsAt(left, exponent);
    const BigNatural subtrahend = DigitsAt(right, exponent);
    // The difference is kept in a natural number, which has no negative values, so the order is
    // settled before subtracting.
    if (difference < subtrahend)
        return std::nullopt;
    difference.Subtract(subtrahend);
    return ExactDecimal{difference, exponent};
}

RoundingInterval RoundingIntervalOf(const ExactDecimal& shown) {
    // shown ± half a unit of its last digit, one digit further down: (10k ± 5) · 10^(e - 1).
    BigNatural tenfold = shown.digits;
    // For a shown 4.24 (424 at -2) this is 4240, and the bounds become 4235 and 4245 at -3.
    tenfold.MultiplyBy(10);
    BigNatural upper = tenfold;
    upper.Add(BigNatural(5));
    RoundingInterval interval{std::nullopt, {upper, shown.exponent - 1}};
    // A shown zero has no lower bound, since 0 - 5 is no natural number.
    if (!shown.digits.IsZero()) {
        tenfold.Subtract(BigNatural(5));
        interval.lower = ExactDecimal{tenfold, shown.exponent - 1};
    }
    return interval;
}

ExactDecimal operator*(const ExactDecimal& left, const ExactDecimal& right) {
    return {left.digits * right.digits, left.exponent + right.exponent};
}

ExactDecimal operator+(const ExactDecimal& left, const ExactDecimal& right) {
    const int exponent = std::min(left.exponent, right.exponent);
    BigNatural sum = DigitsAt(left, exponent);
    sum.Add(DigitsAt(right, exponent));
    return {sum, exponent};
}

ExactDecimal Times(ExactDecimal number, std::uint32_t factor) {
    number.digits.MultiplyBy(factor);
    return number;
}

// n / 2 = 5n / 10, so 3 becomes 15 at -1, which is 1.5.
ExactDecimal Half(const ExactDecimal& number) {
    return {Times(number, 5).digits, number.exponent - 1};
}

// The sign of `value` is ignored, as an ExactDecimal has none. The double is taken apart into its
// exact binary value, so no rounding enters the comparison: 0.75 is 3 * 2^-2, which becomes 75 at
// -2.
bool IsExactly(const ExactDecimal& shown, double value) {
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    // value = m * 2^e with m odd (or zero).
    auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int e = binaryExponent - 53;
    // Zero has to leave here, because the loop below would never meet a set bit.
    if (m == 0)
        return shown.digits.IsZero();
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    ExactDecimal exact{BigNatural(m), 0};
    if (e >= 0) {
        exact.digits.ShiftLeft(e);
    } else {
        // m * 2^e has exactly -e decimals; a text with fewer cannot be it.
        if (-e > std::max(-shown.exponent, 0))
            return false;
        // 2^-n = 5^n * 10^-n, so multiplying by the power of five leaves a pure power of ten as
        // exponent. The test above has already turned away values such as 0.1, whose double needs
        // 55 decimals, before this large product is built.
        exact.digits.MultiplyByPowerOfFive(-e);
        exact.exponent = e;
    }
    const int common = std::min(exact.exponent, shown.exponent);
    return DigitsAt(exact, common) == DigitsAt(shown, common);
}

// The fraction is never divided out; both sides are multiplied up instead. For 1 / 8 shown as
// 0.13, n / d is 100 / 8, 2n + d is 208 and 2d is 16: 16 * 13 = 208 <= 208 < 224 holds. Shown as
// 0.12 it fails, as 208 < 208 is false.
bool RoundsHalfUpTo(const ExactDecimal& number, std::uint32_t divisor, const ExactDecimal& shown) {
    // In units of the last digit shown, number / divisor = n / d; rounded half up it is
    // floor((2n + d) / 2d), which is shown.digits when 2d * k <= 2n + d < 2d * (k + 1).
    const Ratio ratio = Over(number, shown.exponent, divisor);
    BigNatural twiceN = ratio.numerator;
    // From here on twiceN holds 2n + d, the numerator with the half already added.
    twiceN.MultiplyBy(2).Add(ratio.denominator);
    BigNatural twiceD = ratio.denominator;
    twiceD.MultiplyBy(2);
    BigNatural next = shown.digits;
    next.Add(BigNatural(1));
    return twiceD * shown.digits <= twiceN && twiceN < twiceD * next;
}

// The square is scaled by twice the exponent of `shown`, since squaring doubles it. For 2 shown as
// 1.41, n is 20000 and k is 141: 281^2 = 78961 <= 80000 < 283^2 = 80089.
bool RootRoundsHalfUpTo(const ExactDecimal& square, const ExactDecimal& shown) {
    // sqrt(n / d) rounds half up to k when k - 1/2 <= sqrt(n / d) < k + 1/2, that is
    // (2k - 1)^2 d <= 4n < (2k + 1)^2 d, in units of the last digit shown.
    const Ratio ratio = Over(square, 2 * shown.exponent, 1);
    BigNatural fourN = ratio.numerator;
    fourN.MultiplyBy(4);
    BigNatural twiceK = shown.digits;
    twiceK.MultiplyBy(2);
    BigNatural above = twiceK;
    above.Add(BigNatural(1));
    if (!(fourN < Squared(above) * ratio.denominator))
        return false;
    // For a shown zero, 2k - 1 would be negative, which BigNatural cannot hold; no root lies below
    // zero, so the upper bound alone decides.
    if (twiceK.IsZero())
        return true;
    BigNatural below = twiceK;
    below.Subtract(BigNatural(1));
    return Squared(below) * ratio.denominator <= fourN;
}

} // namespace shell
