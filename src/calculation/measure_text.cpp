// SPDX-License-Identifier: MIT
// Shortest round-trip texts of Measures.
#include "calculation/measure_text.h"

#include <array>
#include <charconv>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <cstdlib>
#endif

namespace calculation {
namespace {

#ifndef __EMSCRIPTEN__

std::string PlainShortest(Measure value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

#else

// Emscripten's libc++ has no floating-point <charconv>: the fewest significant digits that
// read back, then the shorter of the fixed and the exponent form, the fixed one on a tie.
std::string Fixed(std::string_view digits, int exponent) {
    const int length = static_cast<int>(digits.size());
    if (exponent >= length - 1)
        return std::string(digits) + std::string(static_cast<std::size_t>(exponent - length + 1), '0');
    if (exponent >= 0)
        return std::string(digits.substr(0, static_cast<std::size_t>(exponent + 1))) + "." +
               std::string(digits.substr(static_cast<std::size_t>(exponent + 1)));
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + std::string(digits);
}

std::string Scientific(std::string_view digits, int exponent) {
    std::string text(1, digits.front());
    if (digits.size() > 1)
        text += "." + std::string(digits.substr(1));
    const int size = exponent < 0 ? -exponent : exponent;
    text += exponent < 0 ? "e-" : "e+";
    if (size < 10)
        text += '0';
    return text + std::to_string(size);
}

std::string PlainShortest(Measure value) {
    std::array<char, 64> buffer{};
    const double wide = value < 0 ? -static_cast<double>(value) : static_cast<double>(value);
    for (int precision = 0; precision < 9; ++precision) {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, wide);
        if (std::strtof(buffer.data(), nullptr) != (value < 0 ? -value : value))
            continue;
        const std::string_view text(buffer.data());
        const std::size_t e = text.find('e');
        std::string digits(1, text.front());
        if (precision > 0)
            digits += text.substr(2, e - 2);
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        const int exponent = std::atoi(buffer.data() + e + 1);
        std::string fixed = Fixed(digits, exponent);
        std::string scientific = Scientific(digits, exponent);
        const std::string sign = value < 0 ? "-" : "";
        return sign + (scientific.size() < fixed.size() ? scientific : fixed);
    }
    return {};
}

#endif

} // namespace

std::string ShortestMeasureText(Measure value, const TFormatSettings& settings) {
    if (value == 0)
        return "0";
    std::string text;
    for (const char c : PlainShortest(value)) {
        if (c == '.')
            text += settings.DecimalSeparator;
        else
            text += c == 'e' ? 'E' : c;
    }
    return text;
}

} // namespace calculation
