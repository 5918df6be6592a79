// SPDX-License-Identifier: MIT
// The reference reading of a number text: a regular expression and strtod.
#include "properties/str_to_float_reference.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

namespace properties {
namespace {

using Outcome = ExpectedConversion::Outcome;

constexpr std::size_t kMaxNumberBytes = 255;

bool Contains(std::string_view text, const std::string& part) {
    // An empty separator counts as absent; find would otherwise report it at position 0 of any
    // text.
    return !part.empty() && text.find(part) != std::string_view::npos;
}

std::string FirstDecimalToPoint(std::string_view text, const std::string& decimal) {
    // Only the first separator is replaced: with a decimal comma "1,2,3" becomes "1.2,3", and the
    // second comma later ends the number early.
    const std::size_t at = decimal.empty() ? std::string_view::npos : text.find(decimal);
    if (at == std::string_view::npos)
        return std::string(text);
    return std::string(text.substr(0, at)).append(".").append(text.substr(at + decimal.size()));
}

std::string_view CutBlanks(std::string_view text) {
    // The cast matters where char is signed: bytes from 128 up, as in UTF-8 letters, would be
    // negative there and pass for blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The longest start of `text` that is a number by the grammar; empty when there is none.
std::string NumberStart(std::string_view text) {
    static const std::regex number("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(text.begin(), text.end(), match, number))
        return {};
    return match.str(0);
}

} // namespace

ExpectedConversion ReferenceStrToFloat(std::string_view text, const calculation::TFormatSettings& settings) {
    const std::string& decimal = settings.DecimalSeparator;
    // If both separators are the same, the character counts as the decimal one and is not refused
    // here. The empty braces return the default outcome, Invalid.
    if (settings.ThousandSeparator != decimal && Contains(text, settings.ThousandSeparator))
        return {};
    // This must precede the replacement below; afterwards a "." typed by the user could not be
    // told from a converted separator.
    if (decimal != "." && Contains(text, "."))
        return {};
    const std::string normalised = FirstDecimalToPoint(text, decimal);
    const std::string_view number = CutBlanks(normalised);
    if (number.size() > kMaxNumberBytes)
        return {};
    const std::string start = NumberStart(number);
    if (start.empty())
        return {};
    errno = 0;
    const double value = std::strtod(start.c_str(), nullptr);
    // The grammar admits only digits, so infinity can only come from a number too large. "1e999x"
    // is therefore an overflow, while "1x" fails the length comparison below.
    if (std::isinf(value))
        return {Outcome::Overflow, 0.0};
    if (start.size() != number.size())
        return {};
    return {Outcome::Value, value};
}

} // namespace properties
