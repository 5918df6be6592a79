// SPDX-License-Identifier: MIT
// The number format's text: grouping, the exponent form and the halves table.
#include "calculation/number_format_text.h"

namespace calculation {

bool TwoDecimalHalfRoundsUp(unsigned keptDecimals) {
    // Only the last two digits count: 1037, kept from 10.375, gives false just as 37 does.
    return keptDecimals % 100 != 37 && keptDecimals % 100 != 62;
}

namespace {

bool Groups(const std::string& separator) {
    return !separator.empty() && separator[0] != '\0';
}

} // namespace

void AppendGrouped(std::string& out, std::string_view digits, const std::string& separator) {
    const bool grouped = Groups(separator);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counting the digits still to come puts the short group first: "1234567" is split before
        // indexes 1 and 4. Without i > 0, "123456" would start with a separator.
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
}

std::size_t GroupedSize(std::size_t digitCount, const std::string& separator) {
    // Must match AppendGrouped: 7 digits give (7 - 1) / 3 = 2 separators. The zero test keeps the
    // unsigned subtraction from wrapping.
    const std::size_t separators = Groups(separator) && digitCount > 0 ? (digitCount - 1) / 3 : 0;
    return digitCount + separators * separator.size();
}

void AppendExponentForm(std::string& out, std::string_view digits, std::size_t power,
                        const TFormatSettings& settings) {
    // `digits` must not be empty.
    out += digits[0];
    out += settings.DecimalSeparator;
    // Further digits are cut, not rounded, and fewer than ten are not padded.
    out += digits.substr(1, kSignificantDigits - 1);
    out += "E+";
    if (power < 10)
        out += '0';
    out += std::to_string(power);
}

} // namespace calculation
