// SPDX-License-Identifier: MIT
// Shortest round-trip texts of Measures.
#include "calculation/measure_text.h"

#include "calculation/shortest_float_text.h"

#ifndef __EMSCRIPTEN__
#include <array>
#include <charconv>
#endif

namespace calculation {
namespace {

std::string PlainShortest(Measure value) {
#ifndef __EMSCRIPTEN__
    std::array<char, 64> buffer{};
    // The 64 bytes exceed the longest text a float can give here, so result.ec needs no test.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminating NUL; result.ptr marks the end.
    return std::string(buffer.data(), result.ptr);
#else
    // Emscripten's libc++ has no floating-point <charconv>.
    return ShortestFloatText(value);
#endif
}

} // namespace

std::string MeasureTextFromPlain(std::string_view plain, const TFormatSettings& settings) {
    std::string text;
    for (const char c : plain) {
        // The separator is appended as a string because it may take several bytes: with ",",
        // "1.5e-07" becomes "1,5E-07".
        if (c == '.')
            text += settings.DecimalSeparator;
        else
            text += c == 'e' ? 'E' : c;
    }
    return text;
}

std::string ShortestMeasureText(Measure value, const TFormatSettings& settings) {
    // Negative zero also compares equal to 0, so the "-0" of to_chars never gets out.
    if (value == 0)
        return "0";
    return MeasureTextFromPlain(PlainShortest(value), settings);
}

} // namespace calculation
