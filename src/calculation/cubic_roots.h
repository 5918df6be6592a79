// SPDX-License-Identifier: MIT
// The cubic that four of the pairs with the volume lead to, solved in double precision.
#pragma once

#include <optional>

namespace calculation {

// A root w of w - w³ = c in (0, 1), with √(1 - w²) computed without cancellation.
struct CubicRoot {
    double w;
    double rest;
};

struct CubicRoots {
    CubicRoot smaller;
    CubicRoot larger;
};

// The largest value of w - w³ on (0, 1), 2 / √27, taken at w = 1/√3.
inline constexpr double kLargestWMinusWCubed = 0.38490017945975050;

// Both roots in (0, 1) of w - w³ = c for 0 < c ≤ kLargestWMinusWCubed (one double root at
// the largest value); nothing above it. Each is the double nearest to where the function,
// evaluated in double, meets c: found by halving an interval of doubles on which it is
// monotone, so it always ends, in at most 64 steps.
std::optional<CubicRoots> RootsOfWMinusWCubed(double c);

} // namespace calculation
