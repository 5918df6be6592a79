// SPDX-License-Identifier: MIT
// The task sweep's two checks must catch what they are there for: the MPFR reference's texts
// and outcomes on cases worked by hand, and the exact check of the worked solution on a
// solution with one planted fault each.
#include "properties/pyramid_reference.h"
#include "properties/reference_comparison.h"
#include "properties/task_worked_check.h"
#include "calculation/pyramid_solver.h"
#include "shell/pyramid_task.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace {

using calculation::Quantity;
using properties::ReferenceOutcome;

// The decimal separator comes first, then the thousands separator, as in 1.234.567,89.
const calculation::TFormatSettings kGerman{",", "."};

// hₐ and s are the doubles nearest to √(h² + (a/2)²) and √(h² + (a/√2)²), as MPFR rounds them,
// from near-whole edges (where a libm's hypot is most often a unit off) to 2^±300.
TEST(SolverHypotenuse, IsTheNearestDouble) {
    // The fixed seed gives the same edges on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    // Edges stay below 2^301, so even a² · h stays below 2^903, well within a double.
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::uniform_real_distribution<double> mantissa(1, 2);
    mpfr_t x, y, root;
    // 53 bits is the precision of a double. The inputs go in unchanged, and the root is rounded
    // once, straight to the nearest double. The list of variables must end with a null pointer of
    // this type.
    mpfr_inits2(53, x, y, root, static_cast<mpfr_ptr>(nullptr));
    const auto nearest = [&](double p, double q) {
        mpfr_set_d(x, p, MPFR_RNDN);
        mpfr_set_d(y, q, MPFR_RNDN);
        mpfr_hypot(root, x, y, MPFR_RNDN);
        return mpfr_get_d(root, MPFR_RNDN);
    };
    for (int i = 0; i < 20000; ++i) {
        double a = std::ldexp(mantissa(random), exponent(random));
        double h = std::ldexp(mantissa(random), exponent(random));
        // Every second round replaces the wide-ranging edges by one just below and one just above
        // a whole number between 512 and 1024.
        if (i % 2 == 0) {
            a = std::nextafter(std::round(std::ldexp(mantissa(random), 9)), 0);
            h = std::nextafter(std::round(std::ldexp(mantissa(random), 9)), 1e9);
        }
        const calculation::SolveResult result = calculation::SolvePyramid({Quantity::a, a}, {Quantity::h, h});
        // front() needs a pyramid, so the test has to stop here if there is none. The message
        // carries the edges that failed.
        ASSERT_EQ(result.pyramids.size(), 1u) << a << " " << h;
        const auto& pyramid = result.pyramids.front();
        // Compared without tolerance: a result one unit off in the last place fails. Halving a is
        // exact, so the root is the only rounding here.
        ASSERT_EQ(pyramid[calculation::IndexOf(Quantity::ha)], nearest(h, a / 2)) << a << " " << h;
        // The leg a/√2 is itself a rounded double, and the reference takes the root over that
        // double.
        ASSERT_EQ(pyramid[calculation::IndexOf(Quantity::s)], nearest(h, a / std::numbers::sqrt2)) << a << " " << h;
    }
    mpfr_clears(x, y, root, static_cast<mpfr_ptr>(nullptr));
}

struct TextCase {
    // Decimal text, because most of these values, such as 2.345, have no exact double.
    const char* value;
    const char* text;
};

class ReferenceText : public testing::TestWithParam<TextCase> {};

TEST_P(ReferenceText, FollowsTheNumberFormat) {
    EXPECT_EQ(properties::ReferenceNumberText(GetParam().value, kGerman), GetParam().text);
}

// The halves follow no simple rule and are pinned one by one: 0.125 goes up, 0.375 and 0.625 go
// down, 0.875 goes up. Ten significant digits are kept, so 12345678901.4 ends in 900,00. From
// 10^36 on the exponent form is used, judged after rounding: the 36-digit number with a 5 in
// eleventh place rounds up to that limit, the one with a 4 does not.
INSTANTIATE_TEST_SUITE_P(Rules, ReferenceText,
                         testing::Values(TextCase{"0.125", "0,13"}, TextCase{"0.375", "0,37"},
                                         TextCase{"0.625", "0,62"}, TextCase{"0.875", "0,88"},
                                         TextCase{"2.345", "2,35"}, TextCase{"0.004999", "0,00"},
                                         TextCase{"1234567.891", "1.234.567,89"},
                                         TextCase{"12345678901.4", "12.345.678.900,00"},
                                         TextCase{"99999999.995", "100.000.000,00"},
                                         TextCase{"999999999949999999999999999999999999", "999.999.999.900.000.000.000.000.000.000.000.000,00"},
                                         TextCase{"999999999950000000000000000000000000", "1,000000000E+36"},
                                         TextCase{"1.2345678915e40", "1,234567892E+40"}));

TEST(ReferencePyramids, OutcomesWorkedByHand) {
    // By hand: hₐ = √(4² + 3²) = 5, s = √(25 + 9) ≈ 5,83, O = 36 + 2 · 6 · 5 = 96, and α has the
    // tangent 4 : 3.
    const properties::Reference one = properties::ReferencePyramids(Quantity::a, 6, Quantity::h, 4, kGerman);
    ASSERT_EQ(one.outcome, ReferenceOutcome::Pyramids);
    ASSERT_EQ(one.pyramids.size(), 1u);
    const auto& texts = one.pyramids[0].texts;
    EXPECT_EQ(texts[calculation::IndexOf(Quantity::ha)].text, "5,00");
    EXPECT_EQ(texts[calculation::IndexOf(Quantity::s)].text, "5,83");
    EXPECT_EQ(texts[calculation::IndexOf(Quantity::O)].text, "96,00");
    EXPECT_EQ(texts[calculation::IndexOf(Quantity::alpha)].text, "53,13°");

    // hₐ = 5: V = ⅓ a² √(25 − a²/4) is at most 8 · 125 / √243 = 64,150…
    const auto two = properties::ReferencePyramids(Quantity::ha, 5, Quantity::V, 40, kGerman);
    // V first grows with a and then falls again, so a volume below the maximum belongs to two base
    // edges. The smaller one comes first.
    ASSERT_EQ(two.pyramids.size(), 2u);
    EXPECT_EQ(two.pyramids[0].texts[calculation::IndexOf(Quantity::a)].text, "5,32");
    EXPECT_EQ(two.pyramids[1].texts[calculation::IndexOf(Quantity::a)].text, "9,66");
    // 64.16 is just above that maximum and 64.15 just below it, by about 0.00003, so the outcome
    // must not depend on rounding. V is now given first, which must make no difference.
    EXPECT_EQ(properties::ReferencePyramids(Quantity::V, 64.16, Quantity::ha, 5, kGerman).outcome,
              ReferenceOutcome::NoPyramid);
    EXPECT_EQ(properties::ReferencePyramids(Quantity::V, 64.15, Quantity::ha, 5, kGerman).pyramids.size(), 2u);
    // hₐ is exactly a/2, which leaves a height of 0. The limit itself no longer counts as a
    // pyramid.
    EXPECT_EQ(properties::ReferencePyramids(Quantity::a, 6, Quantity::ha, 3, kGerman).outcome,
              ReferenceOutcome::NoPyramid);
    // A base edge of 6 has a diagonal of about 8,49, so these values even contradict each other.
    // The pair is still reported as dependent: the quantities decide, not their values. The same
    // holds for S and M, where M is 4 · S.
    EXPECT_EQ(properties::ReferencePyramids(Quantity::a, 6, Quantity::d, 3, kGerman).outcome,
              ReferenceOutcome::Dependent);
    EXPECT_EQ(properties::ReferencePyramids(Quantity::S, 6, Quantity::M, 3, kGerman).outcome,
              ReferenceOutcome::Dependent);
    // Two angles settle the shape but never the size.
    EXPECT_EQ(properties::ReferencePyramids(Quantity::alpha, 60, Quantity::gamma, 30, kGerman).outcome,
              ReferenceOutcome::Dependent);
    // An upright side face would never meet the others in an apex.
    EXPECT_EQ(properties::ReferencePyramids(Quantity::alpha, 90, Quantity::a, 3, kGerman).outcome,
              ReferenceOutcome::NoPyramid);

    // G = d²/2 = 198135,125 exactly, which the number format rounds up.
    const auto half = properties::ReferencePyramids(Quantity::d, 629.5, Quantity::h, 815, kGerman);
    ASSERT_EQ(half.pyramids.size(), 1u);
    EXPECT_EQ(half.pyramids[0].texts[calculation::IndexOf(Quantity::G)].text, "198.135,13");
    // The flag marks a text whose exact value lies midway between two roundings. V = G · 815 : 3 ≈
    // 53826708,958 does not, so its flag must be off.
    EXPECT_TRUE(half.pyramids[0].texts[calculation::IndexOf(Quantity::G)].exactHalf);
    EXPECT_FALSE(half.pyramids[0].texts[calculation::IndexOf(Quantity::V)].exactHalf);
}

// The values are texts, as they would be typed. Everything else in the task keeps its default.
shell::Task TaskOf(Quantity p, const char* first, Quantity q, const char* second) {
    shell::Task task;
    task.first = {p, first};
    task.second = {q, second};
    return task;
}

TEST(ReferenceComparison, CatchesAWrongTextAndAWrongCount) {
    const shell::Task task = TaskOf(Quantity::ha, "5", Quantity::V, "40");
    const auto reference = properties::ReferencePyramids(Quantity::ha, 5, Quantity::V, 40, kGerman);
    shell::TaskAnswer answer = shell::SolveTask(task, kGerman);
    // An empty string means agreement. This has to hold first, or the differences reported below
    // would prove nothing about the planted faults.
    EXPECT_EQ(properties::CompareWithReference(reference, answer), "");
    shell::TaskAnswer wrongText = answer;
    // The height of the flatter pyramid solves h³ − 25h + 30 = 0, about 1,2848, so the right text
    // is 1,28. One unit in the last digit must be enough to be noticed.
    wrongText.texts[1][calculation::IndexOf(Quantity::h)] = "1,29";
    EXPECT_NE(properties::CompareWithReference(reference, wrongText), "");
    shell::TaskAnswer oneOnly = answer;
    // Pyramids and texts are shortened together, so the two lists still match and the count is the
    // one thing wrong.
    oneOnly.pyramids.pop_back();
    oneOnly.texts.pop_back();
    EXPECT_NE(properties::CompareWithReference(reference, oneOnly), "");
    shell::TaskAnswer notANumber = answer;
    notANumber.texts[0][calculation::IndexOf(Quantity::O)] = "nan";
    EXPECT_NE(properties::CompareWithReference(reference, notANumber), "");
}

struct Plant {
    const char* name;
    // Changes an answer that has passed the check.
    std::function<void(shell::TaskAnswer&)> plant;
    const char* found; // part of the problem reported
};

// Replaces `from` by `to` in the first line that holds it.
void Replace(shell::TaskAnswer& answer, const std::string& from, const std::string& to) {
    // One occurrence in one line is replaced, so the rest of the worked solution stays right.
    for (std::string& line : answer.workedLines) {
        if (const std::size_t at = line.find(from); at != std::string::npos) {
            line.replace(at, from.size(), to);
            return;
        }
    }
    // If the wording of the worked lines changes, the plant fails here by name instead of leaving
    // the answer as it was.
    FAIL() << from;
}

class WorkedCheck : public testing::TestWithParam<Plant> {};

TEST_P(WorkedCheck, FindsThePlantedFault) {
    const shell::Task task = TaskOf(Quantity::a, "6", Quantity::h, "4");
    shell::TaskAnswer answer = shell::SolveTask(task, kGerman);
    // The untouched answer must pass, so that whatever is reported afterwards comes from the
    // plant.
    ASSERT_EQ(properties::CheckTaskWorkedSolution(task, answer, kGerman), "");
    GetParam().plant(answer);
    // The problem has to be the expected one. Any other complaint about the same answer fails the
    // test.
    EXPECT_NE(properties::CheckTaskWorkedSolution(task, answer, kGerman).find(GetParam().found), std::string::npos)
        << properties::CheckTaskWorkedSolution(task, answer, kGerman);
}

// Each plant breaks one rule of the worked lines. For the half, d is shown as 8,49, so its half is
// 4,245 and the rounded 4,25 is refused.
INSTANTIATE_TEST_SUITE_P(
    Plants, WorkedCheck,
    testing::Values(
        Plant{"ResultThatTheNumbersDoNotGive",
              [](shell::TaskAnswer& a) {
                  // The table is changed to match the line. Otherwise the difference between the
                  // two would be reported, and not the arithmetic.
                  Replace(a, "36,00 · 4 = 48,00", "36,00 · 4 = 48,01");
                  a.texts[0][calculation::IndexOf(Quantity::V)] = "48,01";
              },
              "do not round"},
        Plant{"RootThatRoundsTheOtherWay",
              [](shell::TaskAnswer& a) {
                  // √(5,00² + 3²) is √34 ≈ 5,831, so 5,84 is a hundredth too high. Line and table
                  // again agree.
                  Replace(a, "√(5,00² + 3²) = 5,83", "√(5,00² + 3²) = 5,84");
                  a.texts[0][calculation::IndexOf(Quantity::s)] = "5,84";
              },
              "do not round"},
        Plant{"ApproximateStepClaimedExact", [](shell::TaskAnswer& a) { Replace(a, "≈ 53,13°", "= 53,13°"); },
              "angle function"},
        Plant{"NumberPutInThatWasNotShown", [](shell::TaskAnswer& a) { Replace(a, "4 · 15,00", "4 · 15,01"); },
              "another number"},
        Plant{"HalfThatIsNoHalf", [](shell::TaskAnswer& a) { Replace(a, "4 : 4,245)", "4 : 4,25)"); }, "not the half"},
        Plant{"ResultOtherThanTheTable",
              [](shell::TaskAnswer& a) { a.texts[0][calculation::IndexOf(Quantity::d)] = "8,48"; }, "in the results"},
        Plant{"SoughtLineWithoutAQuantity", [](shell::TaskAnswer& a) { Replace(a, "hₐ, s, d", "hₐ, d"); },
              "sought line"},
        Plant{"GivenValueOtherThanTyped", [](shell::TaskAnswer& a) { Replace(a, "a = 6; h", "a = 6,5; h"); },
              "not the one typed"},
        Plant{"StepThatCannotBeRead", [](shell::TaskAnswer& a) { Replace(a, "= ½ · 6 · 5,00", "= ½ · 6 ·· 5,00"); },
              "no number"}),
    [](const testing::TestParamInfo<Plant>& info) { return info.param.name; });

} // namespace
