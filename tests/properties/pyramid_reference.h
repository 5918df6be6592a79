// SPDX-License-Identifier: MIT
// The pyramids of two given quantities worked out in 256-bit MPFR by a method of its own:
// every quantity of the pyramid with base edge 1 is a function of one shape parameter, so
// the two given values fix it as a root of one function, found by a scan over
// ln(2h/a) in [-40, 40] and a bracketed search; the scale follows from one given value. Nothing of the program's solver, its
// number texts or its rounding is used.
#pragma once

#include "calculation/format_settings.h"
#include "calculation/pyramid_quantity.h"

#include <array>
#include <string>
#include <vector>

namespace properties {

enum class ReferenceOutcome { Pyramids, NoPyramid, Dependent, OutOfRange };

// The texts a value may show: the one of the exact value, and where the program's double
// precision cannot decide a rounding (the value lies within `tolerance` of a rounding
// boundary), the neighbour too.
struct ReferenceText {
    std::string text;
    std::string neighbour; // empty when only `text` is right
    // The exact value is a half at the last shown digit that a double holds exactly (G = d²/2 =
    // 198135,125). A double an ulp off it shows the neighbour: a fault where the value follows
    // from the given ones by a short rational formula, a limit of double precision where the
    // way goes through an irrational number (a = 2 · hₐ · cos 60°).
    bool exactHalf = false;
};

struct ReferencePyramid {
    std::array<ReferenceText, calculation::kQuantityCount> texts;
    double a = 0;          // for the order, shorter base edge first
    double tolerance = 0;  // relative, from the conditioning of the root: the largest of its values
};

struct Reference {
    ReferenceOutcome outcome = ReferenceOutcome::NoPyramid;
    std::vector<ReferencePyramid> pyramids;
    // The values lie so close to the double root of a two-pyramid pair that double precision
    // cannot tell how many pyramids there are.
    bool countUndecided = false;
};

// The two given values as the program read them (lengths, areas and the volume by their size,
// angles in degrees).
Reference ReferencePyramids(calculation::Quantity first, double firstValue, calculation::Quantity second,
                            double secondValue, const calculation::TFormatSettings& settings);

// Every quantity of the pyramid with base edge a and height h, in double, from the right
// triangles: what a sweep derives its given values from.
std::array<double, calculation::kQuantityCount> PyramidValuesOf(double a, double h);

// Frees the calling thread's MPFR caches (π, the arctangent's tables): for a thread that ends.
void ReleaseReferenceCaches();

// What the reference's rules show for a text: round half up to two decimals or ten
// significant digits, whichever keeps fewer; thousands grouping; the exponent form from
// 10^36 on. `value` is a decimal text of a non-negative number ("0.125", "1e40").
std::string ReferenceNumberText(const std::string& value, const calculation::TFormatSettings& settings);

} // namespace properties
