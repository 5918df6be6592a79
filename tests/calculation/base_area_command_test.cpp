// SPDX-License-Identifier: MIT
// The "Berechnen" command end to end, without a window.
#include "calculation/base_area_command.h"
#include "calculation/errors.h"
#include "settings_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <ostream>
#include <string>

namespace calculation {
namespace {

using testing::kEnglish;
using testing::kGerman;
using testing::kGermanNoGrouping;

// Collects the solution column from top to bottom. The base area is in row 1, so row - 1 gives the
// indexes 0 to 4.
std::array<std::string, 5> Solutions(const ResultTable& table) {
    std::array<std::string, 5> texts;
    for (int row = kRowBaseArea; row <= kRowVolume; ++row)
        texts[static_cast<std::size_t>(row - 1)] = table.Cell({kSolutionColumn, row});
    return texts;
}

struct SolutionCase {
    const char* name;
    const char* edge;
    const char* height;
    std::array<std::string, 5> expected;  // base, face, lateral, surface, volume
};

// GoogleTest finds this by argument-dependent lookup and prints the inputs of a failing case
// instead of the struct's raw bytes.
void PrintTo(const SolutionCase& c, std::ostream* out) { *out << "edge \"" << c.edge << "\", height \"" << c.height << '"'; }

class CommandSolutions : public ::testing::TestWithParam<SolutionCase> {};

// The last check looks at column 0: the label written by the set-up must survive the command.
TEST_P(CommandSolutions, FillsAllFiveCells) {
    ResultTable table;
    SetUpResultTable(table);
    RunBaseAreaCommand(GetParam().edge, GetParam().height, table, kGerman);
    EXPECT_EQ(Solutions(table), GetParam().expected);
    EXPECT_EQ(table.Cell({0, kRowBaseArea}), "Grundfläche");
}

// SixByFour by hand: base 6 * 6 = 36, slant height sqrt(4² + 3²) = 5, face 6 * 5 / 2 = 15, lateral
// 4 * 15 = 60, surface 36 + 60 = 96, volume 36 * 4 / 3 = 48. Negative lengths give the results of
// their magnitudes. In Huge, base and lateral area are mathematically equal but differ in the last
// digits, since the base area is rounded to single precision and the later steps are not.
INSTANTIATE_TEST_SUITE_P(
    Pyramids, CommandSolutions,
    ::testing::Values(
        SolutionCase{"Zero", "0", "0", {"0,00", "0,00", "0,00", "0,00", "0,00"}},
        SolutionCase{"SixByFour", "6", "4", {"36,00", "15,00", "60,00", "96,00", "48,00"}},
        SolutionCase{"Flat", "2,5", "0", {"6,25", "1,56", "6,25", "12,50", "0,00"}},
        SolutionCase{"NegativeLengths", "-3", "-4", {"9,00", "6,41", "25,63", "34,63", "12,00"}},
        SolutionCase{"TwelveByFive", "12", "5", {"144,00", "46,86", "187,45", "331,45", "240,00"}},
        SolutionCase{"Huge", "1,8e19", "0",
                     {"3,240000136E+38", "8,100000364E+37", "3,240000146E+38", "6,480000281E+38", "0,00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The base areas for edges as typed: text, double, Measure, square, text.
TEST(RunBaseAreaCommand, BaseAreaOfTypedEdges) {
    // The odd-looking digits come from single precision. 4097² is 16785409, but floats of that
    // size are 2 apart, so 16785408 is shown; 12345² is 152399025, where the spacing is 16, giving
    // 152399024. An edge of 0,05 gives 0.0025, which two decimals show as 0,00.
    const std::pair<const char*, const char*> rows[] = {
        {"0", "0,00"}, {"2,5", "6,25"}, {"0,1", "0,01"}, {"0,05", "0,00"}, {"3,3", "10,89"},
        {"12", "144,00"}, {"100", "10.000,00"}, {"316,22775", "99.999,99"}, {"1000", "1.000.000,00"},
        {"1010,0002", "1.020.100,37"}, {"1010,004", "1.020.108,13"}, {"4097", "16.785.408,00"},
        {"12345", "152.399.024,00"}, {"123456,7", "15.241.558.020,00"}, {"100000", "10.000.000.000,00"},
        {"1e10", "100.000.002.000.000.000.000,00"},
        {"1e18", "999.999.961.700.000.000.000.000.000.000.000.000,00"}, {"1,8e19", "3,240000136E+38"},
        {"-3", "9,00"}};
    for (const auto& [edge, expected] : rows) {
        // A new table for each edge, so text left by an earlier row cannot satisfy the check. It
        // is not set up first: the command does not depend on the headings.
        ResultTable table;
        RunBaseAreaCommand(edge, "1", table, kGerman);
        EXPECT_EQ(table.Cell({1, kRowBaseArea}), expected) << "edge \"" << edge << '"';
    }
}

TEST(RunBaseAreaCommand, ReturnsTheValuesItComputedWith) {
    ResultTable table;
    const PyramidValues values = RunBaseAreaCommand("-6", "4", table, kGerman);
    // The edge keeps its sign in the returned values, although the area and volume come out
    // positive.
    EXPECT_EQ(values.KANTE, -6.0f);
    EXPECT_EQ(values.HOEHE, 4.0f);
    EXPECT_EQ(values.GRUNDFLAECHE, 36.0f);
    EXPECT_EQ(values.slantHeight, 5.0);
    EXPECT_EQ(values.volume, 48.0);
    // Ties the returned number to the table: formatting it again must give exactly the text in the
    // cell.
    EXPECT_EQ(SolutionText(values.faceArea, kGerman), table.Cell({kSolutionColumn, kRowFaceArea}));
}

TEST(RunBaseAreaCommand, BaseAreaFollowsTheSettings) {
    ResultTable table;
    RunBaseAreaCommand("100", "1", table, kEnglish);
    EXPECT_EQ(table.Cell({1, 1}), "10,000.00");
    // Runs on the same table, so the second result must replace the first, now without the
    // thousands separator.
    RunBaseAreaCommand("100", "1", table, kGermanNoGrouping);
    EXPECT_EQ(table.Cell({1, 1}), "10000,00");
}

// Which error a pair of texts raises, and its message.
struct FailureCase {
    const char* name;
    const char* edge;
    const char* height;
    const char* message;
    // Chooses the expected exception: true for EOverflow, false for EConvertError.
    bool overflow;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << "edge \"" << c.edge << "\", height \"" << c.height << '"'; }

class CommandFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CommandFailures, RaiseTheFirstErrorAndWriteNothing) {
    const FailureCase& c = GetParam();
    ResultTable table;
    SetUpResultTable(table);
    // Fills the table with valid solutions first, so that a partial write by the failing run would
    // show up as a difference.
    RunBaseAreaCommand("2", "3", table, kGerman);
    const auto before = Solutions(table);
    const auto beforeTip = table.CellToolTip({1, kRowFaceArea});
    try {
        RunBaseAreaCommand(c.edge, c.height, table, kGerman);
        // FAIL returns from the test, so the comparisons below run only after one of the two
        // expected exceptions was caught.
        FAIL() << "accepted";
    } catch (const EOverflow& e) {
        EXPECT_TRUE(c.overflow);
        EXPECT_EQ(e.Message(), c.message);
    } catch (const EConvertError& e) {
        EXPECT_FALSE(c.overflow);
        EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(Solutions(table), before);
    EXPECT_EQ(table.CellToolTip({1, kRowFaceArea}), beforeTip);
}

// The cases pin down the order of the steps: edge to single precision, height to single precision,
// then the square. 1e39 is above the largest float, about 3.4e38, so it fails before "abc" is
// looked at. 1e20 fits, but its square 1e40 does not; with "abc" as height the conversion error
// therefore comes first.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CommandFailures,
    ::testing::Values(
        FailureCase{"HeightNoNumber", "12", "abc", "\"abc\" is an invalid float", false},
        FailureCase{"EdgeFirst", "abc", "xyz", "\"abc\" is an invalid float", false},
        FailureCase{"EmptyEdge", "", "1", "\"\" is an invalid float", false},
        FailureCase{"BothConvertedBeforeTheSquare", "1e20", "abc", "\"abc\" is an invalid float", false},
        FailureCase{"EdgeNarrowingBeforeHeight", "1e39", "abc", "Floating point overflow", true},
        FailureCase{"SquareOverflows", "1e20", "1", "Floating point overflow", true},
        FailureCase{"HeightNarrowing", "1", "1e39", "Floating point overflow", true},
        FailureCase{"EdgeBeyondDouble", "1e400", "1", "Floating point overflow", true},
        FailureCase{"PointUnderDecimalComma", "2.5", "1", "\"2.5\" is an invalid float", false}),
    [](const auto& info) { return std::string(info.param.name); });

// At the extremes the later steps need double precision: in single precision the face area of
// the largest lengths would already be infinite.
INSTANTIATE_TEST_SUITE_P(
    Extremes, CommandSolutions,
    ::testing::Values(
        SolutionCase{
            "LargestEdgeAndHeight",
            "18446742974197923840",
            "3,4028234e38",
            {"3,402823264E+38", "3,138550494E+57", "1,255420197E+58", "1,255420197E+58", "3,859735618E+76"}},
        SolutionCase{"LargestNegativeEdgeSmallestHeight",
                     "-18446742974197923840",
                     "1e-45",
                     {"3,402823264E+38", "8,507058159E+37", "3,402823264E+38", "6,805646527E+38", "0,00"}},
        SolutionCase{"SmallestEdgeLargestNegativeHeight",
                     "1e-45",
                     "-3,4028234e38",
                     {"0,00", "0,00", "0,00", "0,00", "0,00"}},
        SolutionCase{"NoEdgeLargestHeight", "0", "3,4028234e38", {"0,00", "0,00", "0,00", "0,00", "0,00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 18446742974197923840 is 2^64 - 2^40, the largest float below 2^64. Its square, about
// 3.402823264E+38, still fits a float, while 2^64 squared is 2^128 and overflows. 1e-45 becomes
// the smallest positive float, whose square underflows to zero without an error.
TEST(RunBaseAreaCommand, EveryAcceptedBaseAreaGivesAllSolutions) {
    // The largest lengths that pass: no later step may fail where the base area did not.
    for (const char* edge : {"18446742974197923840", "-18446742974197923840", "1e-45", "0"}) {
        // Pairs each edge with each height, 16 runs in all, so the extremes also meet each other.
        for (const char* height : {"3,4028234e38", "-3,4028234e38", "1e-45", "0"}) {
            ResultTable table;
            SCOPED_TRACE(std::string(edge) + " / " + height);
            EXPECT_NO_THROW(RunBaseAreaCommand(edge, height, table, kGerman));
            for (const std::string& text : Solutions(table))
                EXPECT_NE(text, "");
        }
    }
}

TEST(RunBaseAreaCommand, SameFieldsSameText) {
    ResultTable table;
    RunBaseAreaCommand("3,3", "1", table, kGerman);
    const auto first = Solutions(table);
    RunBaseAreaCommand("3,3", "1", table, kGerman);
    EXPECT_EQ(Solutions(table), first);
    // Anchors the comparison to a known value, 3,3² = 10,89, since two equally wrong runs would
    // also match each other.
    EXPECT_EQ(first[0], "10,89");
}

} // namespace
} // namespace calculation
