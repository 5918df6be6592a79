// SPDX-License-Identifier: MIT
// Text to number and number to text, after the regional settings.
#pragma once

#include "calculation/format_settings.h"

#include <string>
#include <string_view>

namespace calculation {

// Text to double. Accepted: optional blanks (bytes 0..32) around an optional sign, digits
// with at most one DecimalSeparator and an optional exponent ("E"/"e", optional sign,
// digits); at most 255 bytes without the blanks. Any ThousandSeparator, and any "." when
// the decimal separator is another, make the text invalid. The value is the text's exact
// decimal value rounded to nearest double.
// Throws EOverflow when that value is beyond the double range (also when only a valid
// start of the text is, as in "1e400x"), otherwise EConvertError "\"<text>\" is an invalid
// float" quoting the text exactly as given. Underflow gives zero or a denormal silently.
double StrToFloat(std::string_view text, const TFormatSettings& settings);
double StrToFloat(std::string_view text);

// The only format the program uses: grouped digits with a fixed number of decimals.
enum TFloatFormat : int { ffNumber = 3 };

// Number format: rounds half up to `digits` decimals (-1 means 2, at most 15) or to 10
// significant digits, whichever keeps fewer, showing dropped decimals as "0". Exact halves
// at two decimals, which are odd multiples of 1/8, round .125 up, .375 down, .625 down and
// .875 up. Integer digits are grouped by three with ThousandSeparator (none when it is NUL);
// from 10^36 on the text is d<sep>dddddddddE+XX. A "-" is shown only when the rounded value
// is not zero. `precision` plays no part in the number format.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings);
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

} // namespace calculation
