// SPDX-License-Identifier: MIT
// One pass over a plain number text, and its value where two exact doubles give it
// (internal to the core).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calculation {

// What the pass found in a text that is a number by the grammar.
struct SimpleNumber {
    bool negative = false;
    int digitCount = 0;
    std::uint64_t digits = 0;                   // the significand while digitCount <= 19
    std::int64_t exponent = 0;                  // its power of ten
    std::size_t point = std::string_view::npos; // where the decimal separator stands
};

// Reads a trimmed text: an optional sign, digits with at most one `decimal` among them (at
// least one digit), an optional exponent ("e"/"E", optional sign, digits), and nothing
// else. False for anything else.
bool ReadSimpleNumber(std::string_view text, char decimal, SimpleNumber& number);

// The correctly rounded value where exact operands make it cheap: up to 19 digits and a
// power of ten within ±27 (further up while the significand stays exact); nothing for the
// other numbers, which need the general conversion.
std::optional<double> ExactValue(const SimpleNumber& number);

} // namespace calculation
