// SPDX-License-Identifier: MIT
// The number format's text: grouping, the exponent form and the halves table.
#include "calculation/number_format_text.h"

namespace calculation {

bool TwoDecimalHalfRoundsUp(unsigned keptDecimals) {
    return keptDecimals % 100 != 37 && keptDecimals % 100 != 62;
}

void AppendGrouped(std::string& out, std::string_view digits, const std::string& separator) {
    const bool grouped = !separator.empty() && separator[0] != '\0';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
}

void AppendExponentForm(std::string& out, std::string_view digits, std::size_t power,
                        const TFormatSettings& settings) {
    out += digits[0];
    out += settings.DecimalSeparator;
    out += digits.substr(1, kSignificantDigits - 1);
    out += "E+";
    if (power < 10)
        out += '0';
    out += std::to_string(power);
}

} // namespace calculation
