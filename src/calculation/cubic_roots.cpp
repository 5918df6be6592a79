// SPDX-License-Identifier: MIT
// The two roots on either side of the maximum at 1/√3, each from a function that is monotone
// on its side: w(1 - w)(1 + w) below it, and above it the same in v = √(1 - w²), v²√(1 - v²),
// so that a root close to 1 keeps its distance from 1 exactly.
#include "calculation/cubic_roots.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace calculation {
namespace {

// std::bit_cast, which the page's standard library lacks.
std::uint64_t BitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}
double DoubleOf(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The double in [lo, hi] where the increasing `g` comes nearest to c, by halving the run of
// doubles between them (positive doubles are ordered as their bit patterns).
template <typename G> double Bisect(G g, double c, double lo, double hi) {
    auto low = BitsOf(lo);
    auto high = BitsOf(hi);
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (g(DoubleOf(middle)) < c)
            low = middle;
        else
            high = middle;
    }
    const double below = DoubleOf(low);
    const double above = DoubleOf(high);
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
