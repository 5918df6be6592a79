// SPDX-License-Identifier: MIT
// The grammar of the number format, read left to right.
#include "properties/shown_number.h"

#include <algorithm>

namespace properties {
namespace {

constexpr int kDecimals = 2;
// Ten to the power 36 is the smallest number with 37 digits, so the fixed form ends at 36 integer
// digits exactly where the exponent form starts. Change this limit and kFirstExponentForm
// together.
constexpr std::size_t kMaxIntegerDigits = 36;
constexpr int kFirstExponentForm = 36;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A cursor over the text that consumes what it expects.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}
    bool Take(std::string_view part) {
        // An empty part is refused because it would match everywhere and consume nothing. When
        // less text is left than the part needs, substr is cut at the end and simply compares
        // unequal.
        if (part.empty() || rest_.substr(0, part.size()) != part)
            return false;
        rest_.remove_prefix(part.size());
        return true;
    }
    // Appends up to `most` digits to `out`; returns how many.
    std::size_t Digits(std::string& out, std::size_t most) {
        std::size_t n = 0;
        while (n < most && n < rest_.size() && IsDigit(rest_[n]))
            ++n;
        out.append(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return n;
    }
    bool AtEnd() const { return rest_.empty(); }
    bool StartsWithDigit() const { return !rest_.empty() && IsDigit(rest_[0]); }

private:
    std::string_view rest_;
};

std::string ReadIntegerDigits(Reader& reader, const std::string& thousands, std::string& digits) {
    // A separator of one NUL character means that the integer digits are written without grouping.
    const bool grouped = !(thousands.size() == 1 && thousands[0] == '\0');
    if (!grouped) {
        // One digit more than allowed is read, so that a run of 37 reaches the length check below
        // and gets its own message.
        reader.Digits(digits, kMaxIntegerDigits + 1);
    } else if (reader.Digits(digits, 3) > 0) {
        // The first group may have one to three digits and each later one needs three: "12.34"
        // fails here because its second group yields 2.
        while (reader.Take(thousands))
            if (reader.Digits(digits, 3) != 3)
                return "a group of fewer than three digits";
    }
    if (digits.empty())
        return "no integer digit";
    if (digits.size() > 1 && digits[0] == '0')
        return "a superfluous leading zero";
    if (digits.size() > kMaxIntegerDigits)
        return "37 or more integer digits outside the exponent form";
    // With grouping on, "1234" gives up only "123" above, and the "4" still waiting is caught
    // here.
    if (reader.StartsWithDigit())
        return "ungrouped digits";
    return {};
}

std::string ReadFixed(Reader& reader, const calculation::TFormatSettings& settings, ShownNumber& number) {
    if (std::string error = ReadIntegerDigits(reader, settings.ThousandSeparator, number.digits);
        !error.empty())
        return error;
    if (!reader.Take(settings.DecimalSeparator))
        return "no decimal separator after the integer digits";
    // Asking for three digits exposes a surplus one: "1,234" yields 3 and is refused, where asking
    // for two would leave the "4" for the end check.
    if (reader.Digits(number.digits, kDecimals + 1) != kDecimals)
        return "not exactly two decimals";
    number.lastExponent = -kDecimals;
    return reader.AtEnd() ? std::string() : "characters after the decimals";
}

std::string ReadExponentForm(Reader& reader, const calculation::TFormatSettings& settings,
                             ShownNumber& number) {
    if (reader.Digits(number.digits, 1) != 1 || number.digits[0] == '0')
        return "exponent form without a leading digit 1-9";
    if (!reader.Take(settings.DecimalSeparator) || reader.Digits(number.digits, 10) != 9)
        return "exponent form without nine decimals";
    std::string power;
    // At most four power digits are read. A fifth stays in the reader and fails AtEnd, so
    // std::stoi below gets at most 9999 and cannot overflow.
    if (!reader.Take("E+") || reader.Digits(power, 4) < 2 || !reader.AtEnd())
        return "exponent form without E+ and a power of at least two digits";
    if (power.size() > 2 && power[0] == '0')
        return "power with a superfluous leading zero";
    const int exponent = std::stoi(power);
    if (exponent < kFirstExponentForm)
        return "exponent form below 10^36";
    // Nine of the ten digits stand after the separator: "3,240000136E+38" has its last digit at
    // 10^29.
    number.lastExponent = exponent - 9;
    return {};
}

} // namespace

// Also true when there are no digits, as in a default-constructed number.
bool ShownNumber::IsZero() const {
    return digits.find_first_not_of('0') == std::string::npos;
}

// For "0,05" the digits are "005" and lastExponent is -2; the first non-zero digit is at index 2,
// giving -2 + 3 - 1 - 2 = -2.
int ShownNumber::FirstExponent() const {
    const auto first = static_cast<int>(digits.find_first_not_of('0'));
    return lastExponent + static_cast<int>(digits.size()) - 1 - first;
}

ShownReading ReadShownNumber(std::string_view text, const calculation::TFormatSettings& settings) {
    ShownReading reading;
    Reader reader(text);
    reading.number.negative = reader.Take("-");
    // "E+" anywhere selects the exponent grammar, which must then fit the whole text after the
    // sign. On an error the number may hold the digits read so far, so look at the error first.
    const bool exponentForm = text.find("E+") != std::string_view::npos;
    reading.error = exponentForm ? ReadExponentForm(reader, settings, reading.number)
                                 : ReadFixed(reader, settings, reading.number);
    return reading;
}

namespace {

// The digits from the first non-zero one to the last non-zero one.
std::string_view Significant(const ShownNumber& number) {
    const std::string_view digits = number.digits;
    // The number must not be zero: without a non-zero digit, first would be npos and substr would
    // throw.
    const std::size_t first = digits.find_first_not_of('0');
    return digits.substr(first, digits.find_last_not_of('0') + 1 - first);
}

int CompareMagnitudes(const ShownNumber& left, const ShownNumber& right) {
    // Zeros are settled first because FirstExponent and Significant both need a non-zero digit.
    if (left.IsZero() || right.IsZero())
        return (left.IsZero() ? 0 : 1) - (right.IsZero() ? 0 : 1);
    if (left.FirstExponent() != right.FirstExponent())
        return left.FirstExponent() < right.FirstExponent() ? -1 : 1;
    // With equal first exponents the digits line up from the left, so text order is numeric order.
    // Trimmed zeros make "150" ending at 10^-2 equal to "15" ending at 10^-1.
    const int order = Significant(left).compare(Significant(right));
    return (order > 0) - (order < 0);
}

// A zero has sign 0 even when written with a minus, so "-0,00" and "0,00" compare equal.
int SignOf(const ShownNumber& number) {
    return number.IsZero() ? 0 : (number.negative ? -1 : 1);
}

} // namespace

int CompareShown(const ShownNumber& left, const ShownNumber& right) {
    const int leftSign = SignOf(left);
    const int rightSign = SignOf(right);
    if (leftSign != rightSign)
        return leftSign < rightSign ? -1 : 1;
    // The common sign turns the order round for negatives: for -2 and -3 the magnitudes give -1,
    // and -1 times -1 is 1, so -2 is the larger.
    return leftSign * CompareMagnitudes(left, right);
}

} // namespace properties
