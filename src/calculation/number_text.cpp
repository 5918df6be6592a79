// SPDX-License-Identifier: MIT
// StrToFloat and FloatToStrF.
#include "calculation/number_text.h"

#include "calculation/decimal_digits.h"
#include "calculation/double_charconv.h"
#include "calculation/errors.h"
#include "calculation/fp_policy.h"
#include "calculation/scaled_decimal.h"
#include "calculation/simple_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace calculation {
namespace {

constexpr std::size_t kMaxNumberBytes = 255;

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool Contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

[[noreturn]] void RaiseInvalidFloat(std::string_view text) {
    throw EConvertError("\"" + std::string(text) + "\" is an invalid float");
}

// The exponent of a number text, saturated far outside the double range.
std::int64_t SaturatedExponent(std::string_view exponent) {
    constexpr std::int64_t kLimit = 1'000'000'000'000;
    const bool negative = !exponent.empty() && exponent[0] == '-';
    std::int64_t value = 0;
    for (char c : exponent)
        if (IsDigit(c))
            value = std::min(kLimit, value * 10 + (c - '0'));
    return negative ? -value : value;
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

// Whether a well-formed unsigned number text that the reader found out of range is too large
// rather than too small.
bool Overflows(std::string_view number) {
    const std::size_t e = std::min(number.find_first_of("eE"), number.size());
    const std::string_view exponent = e < number.size() ? number.substr(e + 1) : std::string_view();
    return DecimalOrder(number.substr(0, e), SaturatedExponent(exponent)) > 0;
}

// The value of a trimmed, normalised text; `typed` is what the message quotes.
double ReadNumber(std::string_view number, std::string_view typed) {
    const bool signed_ = !number.empty() && (number[0] == '+' || number[0] == '-');
    const std::size_t start = signed_ ? 1 : 0;
    // from_chars also reads "inf" and "nan", and a second sign: none of them starts with these.
    if (start == number.size() || !(IsDigit(number[start]) || number[start] == '.'))
        RaiseInvalidFloat(typed);
    double magnitude = 0.0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = ReadDecimal(number.data() + start, end, magnitude);
    if (error == std::errc::invalid_argument)
        RaiseInvalidFloat(typed);
    if (error == std::errc::result_out_of_range) {
        // An overflow in the number's valid start is reported even when a bad tail follows.
        if (Overflows(number.substr(start, static_cast<std::size_t>(stop - number.data()) - start)))
            RaiseOverflow();
        magnitude = 0.0;
    }
    if (stop != end)
        RaiseInvalidFloat(typed);
    return number[0] == '-' ? -magnitude : magnitude;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text with its first decimal separator replaced by ".": on the stack when it is short.
class NormalisedText {
public:
    // The view may point into the object itself: no copies.
    NormalisedText(const NormalisedText&) = delete;
    NormalisedText& operator=(const NormalisedText&) = delete;
    NormalisedText(std::string_view text, const std::string& decimal) {
        const std::size_t at = decimal.empty() ? std::string_view::npos : text.find(decimal);
        if (at == std::string_view::npos) {
            view_ = text;
            return;
        }
        const std::string_view after = text.substr(at + decimal.size());
        char* out = Buffer(at + 1 + after.size());
        std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), out);
        out[at] = '.';
        std::copy(after.begin(), after.end(), out + at + 1);
    }
    std::string_view View() const { return view_; }

private:
    char* Buffer(std::size_t size) {
        char* data = size <= short_.size() ? short_.data() : (long_.resize(size), long_.data());
        view_ = std::string_view(data, size);
        return data;
    }

    std::array<char, 320> short_;
    std::string long_;
    std::string_view view_;
};

// A separator that cannot be taken for a blank or a part of a number.
bool IsPlainSeparator(const std::string& separator) {
    if (separator.size() != 1)
        return false;
    const char c = separator[0];
    return !IsBlank(c) && !IsDigit(c) && c != '+' && c != '-' && c != 'e' && c != 'E';
}

// The common texts in one pass; false when the general path must decide.
bool ReadFast(std::string_view text, const TFormatSettings& settings, double& value) {
    if (!IsPlainSeparator(settings.DecimalSeparator) || !IsPlainSeparator(settings.ThousandSeparator))
        return false;
    // Every byte of such a number is a digit, a sign, "e", "E" or the decimal separator,
    // and the cut ends are blanks: so neither the thousands separator nor a "." (unless it
    // is the decimal separator) is in the text, and the separator checks hold.
    const std::string_view number = TrimBlanks(text);
    SimpleNumber simple;
    if (number.size() > kMaxNumberBytes || !ReadSimpleNumber(number, settings.DecimalSeparator[0], simple))
        return false;
    if (const auto exact = ExactValue(simple)) {
        value = *exact;
        return true;
    }
    if (simple.point == std::string_view::npos || number[simple.point] == '.') {
        value = ReadNumber(number, text);
        return true;
    }
    // A library call: the inlined copy starts slowly for a few bytes.
    std::array<char, kMaxNumberBytes> buffer;
    std::memcpy(buffer.data(), number.data(), number.size());
    buffer[simple.point] = '.';
    value = ReadNumber(std::string_view(buffer.data(), number.size()), text);
    return true;
}

} // namespace

double StrToFloat(std::string_view text, const TFormatSettings& settings) {
    if (double value = 0; ReadFast(text, settings, value))
        return value;
    const std::string& decimal = settings.DecimalSeparator;
    if (settings.ThousandSeparator != decimal && Contains(text, settings.ThousandSeparator))
        RaiseInvalidFloat(text);
    if (decimal != "." && Contains(text, "."))
        RaiseInvalidFloat(text);
    const NormalisedText normalised(text, decimal);
    const std::string_view number = TrimBlanks(normalised.View());
    if (number.size() > kMaxNumberBytes)
        RaiseInvalidFloat(text);
    return ReadNumber(number, text);
}

double StrToFloat(std::string_view text) {
    return StrToFloat(text, DefaultFormatSettings);
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings) {
    (void)format;    // the number format is the only one
    (void)precision; // the number format has no use for it
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "+Inf";
    const int decimals = digits < 0 ? 2 : std::min(digits, 15);
    if (decimals == 2)
        if (const auto rounded = RoundToTwoDecimals<Unsigned128>(std::fabs(value)))
            return TwoDecimalText(*rounded, std::signbit(value), settings);
    const RoundedDecimal rounded = RoundForNumberFormat(std::fabs(value), decimals);
    std::string text =
        rounded.IsExponentForm() ? ExponentText(rounded, settings) : FixedText(rounded, decimals, settings);
    if (std::signbit(value) && !rounded.IsZero())
        text.insert(0, 1, '-');
    return text;
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    return FloatToStrF(value, format, precision, digits, DefaultFormatSettings);
}

} // namespace calculation
