// SPDX-License-Identifier: MIT
// The texts and values the benchmarks convert, the same for our code and its peers.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Numbers as a user types them under a decimal comma, and the same with a point.
struct Texts {
    std::vector<std::string> comma;
    std::vector<std::string> point;
};

Texts ShortTexts();      // "12,5", "144", "0,1": what a pupil types
Texts SeventeenDigits(); // "1,2345678901234567": every digit a double holds
Texts ExponentTexts();   // "1,5e2", "3,4e38", "1e-50"

// Base areas: squares of single-precision edges from 0.01 to 100000, spread evenly on a
// logarithmic scale, widened to double as the command formats them.
std::vector<double> BaseAreas();
// Singles over their whole range, 10^-3 to 3·10^38, including the exponent form.
std::vector<double> WideSingles();

} // namespace bench
