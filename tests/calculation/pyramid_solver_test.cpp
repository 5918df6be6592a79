// SPDX-License-Identifier: MIT
// The pyramid from any two quantities: every pair of a few pyramids' own values gives the
// pyramid back; the pairs with two pyramids give both; impossible and dependent pairs are
// refused. The expected values come from the forward formulas in long double, the solver
// goes the other way.
#include "calculation/cubic_roots.h"
#include "calculation/pyramid_solver.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <set>
#include <utility>

namespace calculation {
namespace {

using Q = Quantity;

struct Shape {
    double a;
    double h;
    // A needle or a flat pyramid: a given double there stands for a noticeably different
    // pyramid in some pairs (hₐ next to h, γ next to 90°), so only the pair itself must come back.
    bool extreme = false;
};

void PrintTo(const Shape& s, std::ostream* out) {
    *out << "a = " << s.a << ", h = " << s.h;
}

// All thirteen from a and h, forward, in long double.
std::array<long double, kQuantityCount> Forward(long double a, long double h) {
    const long double pi = std::numbers::pi_v<long double>;
    const long double ha = std::sqrt(h * h + a * a / 4);
    const long double s = std::sqrt(ha * ha + a * a / 4);
    std::array<long double, kQuantityCount> v{};
    v[IndexOf(Q::a)] = a;
    v[IndexOf(Q::h)] = h;
    v[IndexOf(Q::ha)] = ha;
    v[IndexOf(Q::s)] = s;
    v[IndexOf(Q::d)] = a * std::sqrt(2.0L);
    v[IndexOf(Q::G)] = a * a;
    v[IndexOf(Q::S)] = a * ha / 2;
    v[IndexOf(Q::M)] = 2 * a * ha;
    v[IndexOf(Q::O)] = a * a + 2 * a * ha;
    v[IndexOf(Q::V)] = a * a * h / 3;
    v[IndexOf(Q::alpha)] = std::atan(2 * h / a) * 180 / pi;
    v[IndexOf(Q::beta)] = std::atan(std::sqrt(2.0L) * h / a) * 180 / pi;
    v[IndexOf(Q::gamma)] = 2 * std::atan(a / (2 * ha)) * 180 / pi;
    return v;
}

bool Dependent(Q p, Q q) {
    const std::set<Q> base{Q::a, Q::d, Q::G};
    const std::set<Q> angles{Q::alpha, Q::beta, Q::gamma};
    return (base.count(p) && base.count(q)) || (angles.count(p) && angles.count(q)) ||
           (std::set<Q>{p, q} == std::set<Q>{Q::S, Q::M});
}

bool TwoPyramids(Q p, Q q) {
    if (q == Q::V)
        std::swap(p, q);
    return p == Q::V && (q == Q::ha || q == Q::s || q == Q::S || q == Q::M || q == Q::O);
}

bool Near(double value, long double expected, long double tolerance) {
    return std::fabs(static_cast<long double>(value) - expected) <= tolerance * std::fabs(expected);
}

class EveryPair : public ::testing::TestWithParam<Shape> {};

TEST_P(EveryPair, GivesThePyramidBack) {
    const Shape shape = GetParam();
    const auto expected = Forward(shape.a, shape.h);
    int solvedPairs = 0;
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
        for (std::size_t j = i + 1; j < kQuantityCount; ++j) {
            const Q p = QuantityAt(i);
            const Q q = QuantityAt(j);
            const SolveResult result = SolvePyramid({p, static_cast<double>(expected[i])},
                                                    {q, static_cast<double>(expected[j])});
            SCOPED_TRACE(::testing::Message() << "pair " << i << ", " << j);
            if (Dependent(p, q)) {
                EXPECT_EQ(result.outcome, SolveOutcome::Dependent);
                continue;
            }
            ASSERT_EQ(result.outcome, SolveOutcome::Pyramids);
            ++solvedPairs;
            ASSERT_EQ(result.pyramids.size(), TwoPyramids(p, q) ? 2u : 1u);
            if (result.pyramids.size() == 2) {
                EXPECT_LT(result.pyramids[0][IndexOf(Q::a)], result.pyramids[1][IndexOf(Q::a)]);
            }
            // Every pyramid found has the two given values; one of them is this pyramid.
            bool found = false;
            for (const PyramidValuesByQuantity& pyramid : result.pyramids) {
                const auto again = Forward(pyramid[IndexOf(Q::a)], pyramid[IndexOf(Q::h)]);
                EXPECT_TRUE(Near(pyramid[IndexOf(p)], again[i], 1e-12L));
                EXPECT_TRUE(Near(pyramid[IndexOf(q)], again[j], 1e-12L));
                bool all = true;
                for (std::size_t k = 0; k < kQuantityCount; ++k) {
                    const double value = pyramid[k];
                    EXPECT_TRUE(std::isfinite(value) && value > 0);
                    all = all && Near(value, expected[k], 1e-9L);
                }
                found = found || all;
            }
            EXPECT_TRUE(found || shape.extreme);
        }
    }
    EXPECT_EQ(solvedPairs, 71);
}

INSTANTIATE_TEST_SUITE_P(Pyramids, EveryPair,
                         ::testing::Values(Shape{6, 4}, Shape{1, 1}, Shape{2.5, 1}, Shape{230, 146},
                                           Shape{0.001, 1000, true}, Shape{1000, 0.001, true}));

// The second pyramid of each two-pyramid pair is a pyramid with the same two values.
TEST(TwoPyramids, BothHaveTheGivenValues) {
    const auto given = Forward(6, 4);
    for (Q q : {Q::ha, Q::s, Q::S, Q::M, Q::O}) {
        const SolveResult result =
            SolvePyramid({q, static_cast<double>(given[IndexOf(q)])}, {Q::V, static_cast<double>(given[IndexOf(Q::V)])});
        ASSERT_EQ(result.pyramids.size(), 2u);
        for (const PyramidValuesByQuantity& pyramid : result.pyramids) {
            const auto again = Forward(pyramid[IndexOf(Q::a)], pyramid[IndexOf(Q::h)]);
            EXPECT_TRUE(Near(pyramid[IndexOf(q)], again[IndexOf(q)], 1e-12L));
            EXPECT_TRUE(Near(pyramid[IndexOf(Q::V)], again[IndexOf(Q::V)], 1e-12L));
        }
    }
    // O = 96, V = 48: a² = 12 or 36.
    const SolveResult ov = SolvePyramid({Q::O, 96}, {Q::V, 48});
    ASSERT_EQ(ov.pyramids.size(), 2u);
    EXPECT_NEAR(ov.pyramids[0][IndexOf(Q::G)], 12, 1e-12);
    EXPECT_NEAR(ov.pyramids[1][IndexOf(Q::G)], 36, 1e-12);
}

// The legs' hypotenuse is the nearest double in every build (checked against MPFR in the task
// checks), so that the page, the Windows and the Linux programs show the same worked solution:
// here the second pyramid's a and h miss 6 and 4 in the last place, hₐ is 5 plus one unit
// there, and S = a · hₐ : 2 comes out as exactly 15.
TEST(EveryBuild, GivesTheNearestHypotenuse) {
    const SolveResult ov = SolvePyramid({Q::O, 96}, {Q::V, 48});
    ASSERT_EQ(ov.pyramids.size(), 2u);
    const PyramidValuesByQuantity& second = ov.pyramids[1];
    EXPECT_EQ(second[IndexOf(Q::a)], 0x1.7ffffffffffffp+2);
    EXPECT_EQ(second[IndexOf(Q::h)], 0x1.0000000000002p+2);
    EXPECT_EQ(second[IndexOf(Q::ha)], 0x1.4000000000001p+2);
    EXPECT_EQ(second[IndexOf(Q::S)], 15.0);
}

// s with S, M or O: the quadratic's second root would give h² < 0, and is never shown.
TEST(OnePyramid, TheSpuriousRootIsGone) {
    for (Q q : {Q::S, Q::M, Q::O}) {
        const auto given = Forward(6, 4);
        const SolveResult result =
            SolvePyramid({Q::s, static_cast<double>(given[IndexOf(Q::s)])}, {q, static_cast<double>(given[IndexOf(q)])});
        ASSERT_EQ(result.pyramids.size(), 1u);
        EXPECT_NEAR(result.pyramids[0][IndexOf(Q::a)], 6, 1e-12);
    }
}

struct RefusalCase {
    Q first;
    double firstValue;
    Q second;
    double secondValue;
    Q quantity;
    BoundRelation relation;
    double bound;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << IndexOf(c.first) << " = " << c.firstValue << ", " << IndexOf(c.second) << " = " << c.secondValue;
}

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheBound) {
    const RefusalCase c = GetParam();
    const SolveResult result = SolvePyramid({c.first, c.firstValue}, {c.second, c.secondValue});
    ASSERT_EQ(result.outcome, SolveOutcome::NoPyramid);
    EXPECT_TRUE(result.pyramids.empty());
    EXPECT_EQ(result.refusal.quantity, c.quantity);
    EXPECT_EQ(result.refusal.relation, c.relation);
    EXPECT_NEAR(result.refusal.bound, c.bound, 1e-9 * std::fabs(c.bound) + 1e-300);
}

const double kSqrt2 = std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(
    Contradictions, Refusals,
    ::testing::Values(
        // Along the bound and beyond it.
        RefusalCase{Q::a, 6, Q::s, 4.24, Q::s, BoundRelation::Above, 3 * kSqrt2},
        RefusalCase{Q::s, 4, Q::a, 6, Q::s, BoundRelation::Above, 3 * kSqrt2},
        RefusalCase{Q::a, 6, Q::ha, 3, Q::ha, BoundRelation::Above, 3},
        RefusalCase{Q::d, 6, Q::ha, 2, Q::ha, BoundRelation::Above, 3 / kSqrt2},
        RefusalCase{Q::a, 6, Q::O, 72, Q::O, BoundRelation::Above, 72},
        RefusalCase{Q::G, 36, Q::S, 9, Q::S, BoundRelation::Above, 9},
        RefusalCase{Q::G, 36, Q::M, 30, Q::M, BoundRelation::Above, 36},
        RefusalCase{Q::h, 4, Q::ha, 4, Q::ha, BoundRelation::Above, 4},
        RefusalCase{Q::h, 4, Q::s, 3, Q::s, BoundRelation::Above, 4},
        RefusalCase{Q::ha, 5, Q::s, 5, Q::s, BoundRelation::Above, 5},
        RefusalCase{Q::ha, 5, Q::s, 8, Q::s, BoundRelation::Below, 5 * kSqrt2},
        RefusalCase{Q::ha, 5, Q::S, 25, Q::S, BoundRelation::Below, 25},
        RefusalCase{Q::ha, 5, Q::O, 200, Q::O, BoundRelation::Below, 200},
        RefusalCase{Q::s, 5, Q::S, 12.5, Q::S, BoundRelation::Below, 12.5},
        RefusalCase{Q::s, 5, Q::M, 60, Q::M, BoundRelation::Below, 50},
        RefusalCase{Q::s, 5, Q::O, 100, Q::O, BoundRelation::Below, 100},
        RefusalCase{Q::S, 15, Q::O, 60, Q::O, BoundRelation::Above, 60},
        RefusalCase{Q::M, 60, Q::O, 130, Q::O, BoundRelation::Below, 120},
        // V too large for the other value: the largest V a pyramid with it can hold.
        RefusalCase{Q::O, 96, Q::V, 60, Q::V, BoundRelation::AtMost, std::sqrt(96.0 * 96 * 96 / 288)},
        RefusalCase{Q::ha, 5, Q::V, 70, Q::V, BoundRelation::AtMost, 8 * 125 / std::sqrt(243.0)},
        RefusalCase{Q::s, 5, Q::V, 40, Q::V, BoundRelation::AtMost, 4 * 125 / std::sqrt(243.0)},
        RefusalCase{Q::S, 15, Q::V, 60, Q::V, BoundRelation::AtMost, std::sqrt(32 * 15.0 * 15 * 15 / std::sqrt(2187.0))},
        // Zero, and angles out of (0°, 90°).
        RefusalCase{Q::a, 0, Q::h, 4, Q::a, BoundRelation::Positive, 0},
        RefusalCase{Q::a, 6, Q::V, -0.0, Q::V, BoundRelation::Positive, 0},
        RefusalCase{Q::alpha, 90, Q::a, 6, Q::alpha, BoundRelation::OpenAngle, 0},
        RefusalCase{Q::beta, 0, Q::h, 4, Q::beta, BoundRelation::OpenAngle, 0},
        RefusalCase{Q::gamma, -30, Q::V, 4, Q::gamma, BoundRelation::OpenAngle, 0},
        RefusalCase{Q::gamma, 120, Q::V, 4, Q::gamma, BoundRelation::OpenAngle, 0}));

TEST(Dependent, SaysWhatIsMissing) {
    const SolveResult base = SolvePyramid({Q::a, 6}, {Q::G, 36});
    EXPECT_EQ(base.outcome, SolveOutcome::Dependent);
    EXPECT_EQ(base.dependence.fixes, "nur die Grundfläche");
    EXPECT_EQ(base.dependence.missing, "eine Angabe zur Höhe");
    EXPECT_EQ(SolvePyramid({Q::beta, 40}, {Q::alpha, 50}).dependence.fixes, "nur die Form der Pyramide");
    // Even with values that contradict each other, dependence is what is said.
    EXPECT_EQ(SolvePyramid({Q::M, 60}, {Q::S, 1}).outcome, SolveOutcome::Dependent);
}

// A negative length, area or volume counts by its size, as the base-area command takes it.
TEST(NegativeValues, CountByTheirSize) {
    const SolveResult result = SolvePyramid({Q::a, -6}, {Q::V, -48});
    ASSERT_EQ(result.pyramids.size(), 1u);
    EXPECT_EQ(result.pyramids[0][IndexOf(Q::a)], 6);
    EXPECT_EQ(result.pyramids[0][IndexOf(Q::h)], 4);
}

// Values at the ends of the double range never give NaN, infinity or zero: they give a
// pyramid or say which quantity leaves the range.
TEST(Range, ExtremeValuesAreRefusedOrSolved) {
    const double extremes[] = {DBL_MAX, 1e300, FLT_MAX, 1e-300, std::numeric_limits<double>::denorm_min(), 1e-45, 1, 89.999999};
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
        for (std::size_t j = 0; j < kQuantityCount; ++j) {
            if (i == j)
                continue;
            for (double x : extremes) {
                for (double y : extremes) {
                    const SolveResult result = SolvePyramid({QuantityAt(i), x}, {QuantityAt(j), y});
                    for (const PyramidValuesByQuantity& pyramid : result.pyramids)
                        for (double value : pyramid)
                            ASSERT_TRUE(std::isfinite(value) && value > 0) << i << " " << x << " " << j << " " << y;
                    ASSERT_EQ(result.outcome == SolveOutcome::Pyramids, !result.pyramids.empty());
                }
            }
        }
    }
    const SolveResult overflow = SolvePyramid({Q::a, 1e200}, {Q::h, 1});
    EXPECT_EQ(overflow.outcome, SolveOutcome::OutOfRange);
    EXPECT_EQ(overflow.overflowing, Q::G);
    EXPECT_FALSE(overflow.tooSmall);
    const SolveResult underflow = SolvePyramid({Q::a, 1e-200}, {Q::h, 1});
    EXPECT_EQ(underflow.outcome, SolveOutcome::OutOfRange);
    EXPECT_TRUE(underflow.tooSmall);
}

// w - w³ = c: both roots, to the last bits, on either side of the maximum.
TEST(CubicRoots, BothRootsSolveTheCubic) {
    for (double c : {1e-300, 1e-12, 0.01, 0.2, 0.38, 0.3849001794597}) {
        const auto roots = RootsOfWMinusWCubed(c);
        ASSERT_TRUE(roots);
        for (const CubicRoot& r : {roots->smaller, roots->larger}) {
            // w - w³ = w (1 - w²) = w · rest²
            const long double w = r.w;
            const long double rest = r.rest;
            EXPECT_NEAR(static_cast<double>((w * rest * rest - c) / c), 0, 1e-10) << c;
            EXPECT_NEAR(static_cast<double>(rest * rest + w * w), 1, 1e-15);
        }
        EXPECT_LT(roots->smaller.w, roots->larger.w);
    }
    // Near 1 the distance to 1 keeps its digits: 1 - w ≈ c/2.
    const auto tall = RootsOfWMinusWCubed(1e-12);
    EXPECT_NEAR(tall->larger.rest * tall->larger.rest / 1e-12, 1, 1e-9);
    EXPECT_FALSE(RootsOfWMinusWCubed(0.385));
    EXPECT_FALSE(RootsOfWMinusWCubed(0));
    const auto top = RootsOfWMinusWCubed(kLargestWMinusWCubed);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->smaller.w, top->larger.w);
}

} // namespace
} // namespace calculation
