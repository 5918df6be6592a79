// SPDX-License-Identifier: MIT
// Areas that the given values fix by one operation are that operation's double, not a value
// recomputed from a and h an ulp off: exact binary halves stay on their side.
#include "calculation/pyramid_solver.h"

#include <gtest/gtest.h>

namespace {

using calculation::GivenValue;
using calculation::IndexOf;
using calculation::Quantity;

struct AreaCase {
    const char* name;
    GivenValue first;
    GivenValue second;
    Quantity quantity;
    double exact; // an odd multiple of 1/8, held exactly
};

class AreasFromTheGiven : public testing::TestWithParam<AreaCase> {};

TEST_P(AreasFromTheGiven, AreExact) {
    const calculation::SolveResult result = calculation::SolvePyramid(GetParam().first, GetParam().second);
    ASSERT_EQ(result.outcome, calculation::SolveOutcome::Pyramids);
    for (const calculation::PyramidValuesByQuantity& pyramid : result.pyramids)
        EXPECT_EQ(pyramid[IndexOf(GetParam().quantity)], GetParam().exact);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreasFromTheGiven,
    testing::Values(AreaCase{"G_HalfTheSquareOfD", {Quantity::d, 629.5}, {Quantity::h, 815}, Quantity::G, 198135.125},
                    AreaCase{"S_QuarterOfOMinusG", {Quantity::d, 1339}, {Quantity::O, 2030000}, Quantity::S, 283384.875},
                    AreaCase{"O_GPlusM", {Quantity::d, 688.5}, {Quantity::S, 64000}, Quantity::O, 493016.125},
                    AreaCase{"G_OMinusM", {Quantity::O, 500000.125}, {Quantity::M, 300000}, Quantity::G, 200000.125},
                    AreaCase{"M_FourS", {Quantity::S, 1000.03125}, {Quantity::V, 5000}, Quantity::M, 4000.125}),
    [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

} // namespace
