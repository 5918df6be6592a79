// SPDX-License-Identifier: MIT
// The two roots on either side of the maximum at 1/√3, each from a function that is monotone
// on its side: w(1 - w)(1 + w) below it, and above it the same in v = √(1 - w²), v²√(1 - v²),
// so that a root close to 1 keeps its distance from 1 exactly.
#include "calculation/cubic_roots.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace calculation {
namespace {

// The double in [lo, hi] where the increasing `g` comes nearest to c, by halving the run of
// doubles between them (positive doubles are ordered as their bit patterns).
template <typename G> double Bisect(G g, double c, double lo, double hi) {
    auto low = std::bit_cast<std::uint64_t>(lo);
    auto high = std::bit_cast<std::uint64_t>(hi);
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (g(std::bit_cast<double>(middle)) < c)
            low = middle;
        else
            high = middle;
    }
    const double below = std::bit_cast<double>(low);
    const double above = std::bit_cast<double>(high);
    return std::fabs(g(below) - c) <= std::fabs(g(above) - c) ? below : above;
}

double OneMinusSquare(double x) {
    return (1 - x) * (1 + x);
}

} // namespace

std::optional<CubicRoots> RootsOfWMinusWCubed(double c) {
    if (!(c > 0 && c <= kLargestWMinusWCubed))
        return std::nullopt;
    const double third = std::sqrt(1.0 / 3);
    if (c == kLargestWMinusWCubed) {
        const CubicRoot top{third, std::sqrt(2.0 / 3)};
        return CubicRoots{top, top};
    }
    const double w = Bisect([](double x) { return x * OneMinusSquare(x); }, c, 0.0, third);
    const double v = Bisect([](double x) { return x * x * std::sqrt(OneMinusSquare(x)); }, c, 0.0, std::sqrt(2.0 / 3));
    return CubicRoots{{w, std::sqrt(OneMinusSquare(w))}, {std::sqrt(OneMinusSquare(v)), v}};
}

} // namespace calculation
