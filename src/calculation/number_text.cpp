// SPDX-License-Identifier: MIT
// StrToFloat and FloatToStrF.
#include "calculation/number_text.h"

#include "calculation/decimal_digits.h"
#include "calculation/errors.h"
#include "calculation/fp_policy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace calculation {
namespace {

constexpr std::size_t kMaxNumberBytes = 255;

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool Contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

[[noreturn]] void RaiseInvalidFloat(std::string_view text) {
    throw EConvertError("\"" + std::string(text) + "\" is an invalid float");
}

// The longest start of a text that reads as a number, and what the overflow check needs.
struct NumberScan {
    std::size_t length = 0;         // 0: no number at all
    std::size_t mantissaStart = 0;  // after the sign
    std::int64_t exponent = 0;      // saturated far outside the double range
};

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - from;
}

std::int64_t SaturatedExponent(std::string_view digits, bool negative) {
    constexpr std::int64_t kLimit = 1'000'000'000'000;
    std::int64_t value = 0;
    for (char c : digits)
        value = std::min(kLimit, value * 10 + (c - '0'));
    return negative ? -value : value;
}

NumberScan ScanNumber(std::string_view text) {
    NumberScan scan;
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    scan.mantissaStart = i;
    std::size_t digits = CountDigits(text, i);
    i += digits;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = CountDigits(text, i + 1);
        digits += fraction;
        i += 1 + fraction;
    }
    if (digits == 0)
        return scan;
    scan.length = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negative = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t exponentDigits = CountDigits(text, j);
        if (exponentDigits > 0) {
            scan.exponent = SaturatedExponent(text.substr(j, exponentDigits), negative);
            scan.length = j + exponentDigits;
        }
    }
    return scan;
}

// Power of ten of the first significant digit, to tell an overflow from an underflow.
std::int64_t DecimalOrder(std::string_view mantissa, std::int64_t exponent) {
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return 0;
    const auto offset = static_cast<std::int64_t>(point) - static_cast<std::int64_t>(first);
    return exponent + (first < point ? offset : offset + 1);
}

// The value of a scanned number; EOverflow beyond the double range, signed zero below it.
double ScannedValue(std::string_view number, const NumberScan& scan) {
    const std::string_view unsigned_part = number.substr(scan.mantissaStart);
    const bool negative = number[0] == '-';
    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(unsigned_part.data(), unsigned_part.data() + unsigned_part.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        const std::string_view mantissa = unsigned_part.substr(0, unsigned_part.find_first_of("eE"));
        if (DecimalOrder(mantissa, scan.exponent) > 0)
            RaiseOverflow();
        magnitude = 0.0;
    }
    return negative ? -magnitude : magnitude;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

double StrToFloat(std::string_view text, const TFormatSettings& settings) {
    const std::string& decimal = settings.DecimalSeparator;
    if (settings.ThousandSeparator != decimal && Contains(text, settings.ThousandSeparator))
        RaiseInvalidFloat(text);
    if (decimal != "." && Contains(text, "."))
        RaiseInvalidFloat(text);
    std::string normalised(text);
    if (const auto at = decimal.empty() ? std::string::npos : normalised.find(decimal); at != std::string::npos)
        normalised.replace(at, decimal.size(), ".");
    const std::string_view number = TrimBlanks(normalised);
    if (number.size() > kMaxNumberBytes)
        RaiseInvalidFloat(text);
    const NumberScan scan = ScanNumber(number);
    if (scan.length == 0)
        RaiseInvalidFloat(text);
    // An overflow in the number's valid start is reported even when a bad tail follows.
    const double value = ScannedValue(number.substr(0, scan.length), scan);
    if (scan.length != number.size())
        RaiseInvalidFloat(text);
    return value;
}

double StrToFloat(std::string_view text) { return StrToFloat(text, DefaultFormatSettings); }

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings) {
    (void)format;     // the number format is the only one
    (void)precision;  // the number format has no use for it
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "+Inf";
    const int decimals = digits < 0 ? 2 : std::min(digits, 15);
    const RoundedDecimal rounded = RoundForNumberFormat(std::fabs(value), decimals);
    std::string text = rounded.IsExponentForm() ? ExponentText(rounded, settings)
                                                : FixedText(rounded, decimals, settings);
    if (std::signbit(value) && !rounded.IsZero())
        text.insert(0, 1, '-');
    return text;
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    return FloatToStrF(value, format, precision, digits, DefaultFormatSettings);
}

} // namespace calculation
