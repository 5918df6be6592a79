// SPDX-License-Identifier: MIT
// Doubles to and from decimal text: <charconv>, or musl's strtod and snprintf where the
// standard library has no floating-point <charconv> (emscripten's libc++).
#include "calculation/double_charconv.h"

#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#endif

namespace calculation {

#ifndef __EMSCRIPTEN__

std::from_chars_result ReadDecimal(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

std::to_chars_result WriteFixed(char* first, char* last, double value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}

#else

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* p, const char* last) {
    while (p != last && IsDigit(*p))
        ++p;
    return p;
}

// End of the decimal number at `first`, or `first` when there is none. strtod itself would
// also take hexadecimal forms, "inf" and "nan": it only ever sees this part.
const char* DecimalNumberEnd(const char* first, const char* last) {
    const char* p = SkipDigits(first, last);
    bool digits = p != first;
    if (p != last && *p == '.') {
        const char* fraction = p + 1;
        p = SkipDigits(fraction, last);
        digits = digits || p != fraction;
    }
    if (!digits)
        return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-'))
            ++exponent;
        const char* end = SkipDigits(exponent, last);
        if (end != exponent)
            p = end;
    }
    return p;
}

} // namespace

// Emscripten's C library is musl: its strtod and printf convert exactly, and its only
// locale writes and reads ".".
std::from_chars_result ReadDecimal(const char* first, const char* last, double& value) {
    const char* const end = DecimalNumberEnd(first, last);
    if (end == first)
        return {first, std::errc::invalid_argument};
    const std::string number(first, end);
    errno = 0;
    const double read = std::strtod(number.c_str(), nullptr);
    if (std::isinf(read) || (read == 0.0 && errno == ERANGE))
        return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

std::to_chars_result WriteFixed(char* first, char* last, double value, int decimals) {
    const auto size = static_cast<std::size_t>(last - first);
    const int length = std::snprintf(first, size, "%.*f", decimals, value);
    if (length < 0 || static_cast<std::size_t>(length) >= size)
        return {last, std::errc::value_too_large};
    return {first + length, std::errc()};
}

#endif

} // namespace calculation
