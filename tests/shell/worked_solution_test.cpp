// SPDX-License-Identifier: MIT
// The worked solution's text under each separator setting, its tooltips, and its bounds.
#include "shell/worked_command.h"

#include "calculation/errors.h"
#include "calculation/result_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

using calculation::kRowBaseArea;
using calculation::kRowFaceArea;
using calculation::kRowVolume;
using calculation::kSolutionColumn;
using calculation::ResultTable;
using calculation::TFormatSettings;

// The cases are written for a decimal comma with a thousands point; `Localised` rewrites a
// text of theirs for the setting under test.
struct Setting {
    // Becomes the second half of a test name, so it may hold only letters, digits and underscores.
    const char* name;
    // Braced values fill the decimal separator first, then the thousands separator.
    TFormatSettings settings;
};

// The second setting swaps the two signs of the first, which shows up any separator that is
// written as a fixed character. In the third, the thousands separator is one zero character,
// meaning no grouping; it is built with a count because the literal "\0" would convert to an empty
// string.
const Setting kSettings[] = {
    {"CommaPoint", {",", "."}},
    {"PointComma", {".", ","}},
    {"CommaNoGrouping", {",", std::string(1, '\0')}},
};

// Rewrites in a single pass, so a swapped sign is not swapped back: under PointComma
// "16.785.408,00" becomes "16,785,408.00", and under CommaNoGrouping it becomes "16785408,00".
// Every comma and point counts as a separator, so case texts must not use them as punctuation; the
// given values are parted by a semicolon.
std::string Localised(const std::string& german, const TFormatSettings& settings) {
    std::string text;
    // Going byte by byte does not harm signs such as √ or ₐ, because no byte of a multi-byte UTF-8
    // character equals an ASCII comma or point.
    for (const char c : german) {
        // The order of the branches matters: a point without grouping fails the second condition
        // and is then dropped by the last one.
        if (c == ',')
            text += settings.DecimalSeparator;
        else if (c == '.' && settings.ThousandSeparator != std::string(1, '\0'))
            text += settings.ThousandSeparator;
        else if (c != '.')
            text += c;
    }
    return text;
}

struct WorkedCase {
    const char* name;
    // Typed text rather than a number, so the parsing and its rounding to a single are tested as
    // well: "16777217" comes back as 16777216.
    const char* edge;
    const char* height;
    // Seven lines in a fixed order, without line ends: the given values, base area, slant height,
    // face area, lateral area, surface and volume.
    std::vector<std::string> lines;
};

// A step has "=" when its operands are exact as shown and their result rounds to the number shown,
// otherwise "≈". For edge 2,5 and height 1 the slant height is 1,6008 and shown as 1,60, so ½ ·
// 2,5 · 1,60 ≈ 2,00 although that product is exactly 2. A negative value is named with its length,
// and the steps use the length. Exponent forms get brackets before being squared, and half of
// 1E-45 stays written as 1E-45/2.
const WorkedCase kCases[] = {
    {"SixByFour",
     "6",
     "4",
     {"Gegeben: a = 6; h = 4", "Grundfläche: G = a² = 6² = 36,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 6 · 5,00 = 15,00", "Mantelfläche: M = 4 · S = 4 · 15,00 = 60,00",
      "Oberfläche: O = G + M = 36,00 + 60,00 = 96,00", "Volumen: V = ⅓ · G · h = ⅓ · 36,00 · 4 = 48,00"}},
    {"TwoAndAHalfByOne",
     "2,5",
     "1",
     {"Gegeben: a = 2,5; h = 1", "Grundfläche: G = a² = 2,5² = 6,25",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + 1,25²) = 1,60",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 2,5 · 1,60 ≈ 2,00", "Mantelfläche: M = 4 · S = 4 · 2,00 ≈ 8,00",
      "Oberfläche: O = G + M = 6,25 + 8,00 ≈ 14,25", "Volumen: V = ⅓ · G · h = ⅓ · 6,25 · 1 = 2,08"}},
    {"RoundedSlantHeight",
     "1",
     "1",
     {"Gegeben: a = 1; h = 1", "Grundfläche: G = a² = 1² = 1,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + 0,5²) = 1,12",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 1 · 1,12 ≈ 0,56", "Mantelfläche: M = 4 · S = 4 · 0,56 ≈ 2,24",
      "Oberfläche: O = G + M = 1,00 + 2,24 ≈ 3,24", "Volumen: V = ⅓ · G · h = ⅓ · 1,00 · 1 = 0,33"}},
    {"NegativeEdge",
     "-3",
     "4",
     {"Gegeben: a = −3 (Länge 3); h = 4", "Grundfläche: G = a² = 3² = 9,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 1,5²) = 4,27",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 3 · 4,27 ≈ 6,41", "Mantelfläche: M = 4 · S = 4 · 6,41 ≈ 25,63",
      "Oberfläche: O = G + M = 9,00 + 25,63 ≈ 34,63", "Volumen: V = ⅓ · G · h = ⅓ · 9,00 · 4 = 12,00"}},
    {"ZeroEdge",
     "0",
     "5",
     {"Gegeben: a = 0; h = 5", "Grundfläche: G = a² = 0² = 0,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(5² + 0²) = 5,00",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 0 · 5,00 = 0,00", "Mantelfläche: M = 4 · S = 4 · 0,00 = 0,00",
      "Oberfläche: O = G + M = 0,00 + 0,00 = 0,00", "Volumen: V = ⅓ · G · h = ⅓ · 0,00 · 5 = 0,00"}},
    // 4097² = 16.785.409 needs 25 bits; the base area is the single next to it.
    {"SquareRoundedToASingle",
     "4097",
     "1",
     {"Gegeben: a = 4097; h = 1", "Grundfläche: G = a² = 4097² ≈ 16.785.408,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + 2048,5²) = 2.048,50",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 4097 · 2.048,50 ≈ 4.196.352,75",
      "Mantelfläche: M = 4 · S = 4 · 4.196.352,75 ≈ 16.785.411,00",
      "Oberfläche: O = G + M = 16.785.408,00 + 16.785.411,00 ≈ 33.570.819,00",
      "Volumen: V = ⅓ · G · h = ⅓ · 16.785.408,00 · 1 = 5.595.136,00"}},
    {"TenDigitsShown",
     "1e10",
     "1",
     {"Gegeben: a = 1E+10; h = 1", "Grundfläche: G = a² = (1E+10)² ≈ 100.000.002.000.000.000.000,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + (5E+09)²) = 5.000.000.000,00",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 1E+10 · 5.000.000.000,00 = 25.000.000.000.000.000.000,00",
      "Mantelfläche: M = 4 · S = 4 · 25.000.000.000.000.000.000,00 = 100.000.000.000.000.000.000,00",
      "Oberfläche: O = G + M = 100.000.002.000.000.000.000,00 + 100.000.000.000.000.000.000,00 ≈ "
      "200.000.002.000.000.000.000,00",
      "Volumen: V = ⅓ · G · h = ⅓ · 100.000.002.000.000.000.000,00 · 1 ≈ 33.333.334.000.000.000.000,00"}},
    {"ExponentForm",
     "1,8e19",
     "1",
     {"Gegeben: a = 1,8E+19; h = 1", "Grundfläche: G = a² = (1,8E+19)² ≈ 3,240000136E+38",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + (9E+18)²) ≈ 9.000.000.202.000.000.000,00",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 1,8E+19 · 9.000.000.202.000.000.000,00 ≈ 8,100000364E+37",
      "Mantelfläche: M = 4 · S = 4 · 8,100000364E+37 ≈ 3,240000146E+38",
      "Oberfläche: O = G + M = 3,240000136E+38 + 3,240000146E+38 ≈ 6,480000281E+38",
      "Volumen: V = ⅓ · G · h = ⅓ · 3,240000136E+38 · 1 ≈ 1,080000045E+38"}},
    {"BeyondTheSingleRange",
     "1e19",
     "3e38",
     {"Gegeben: a = 1E+19; h = 3E+38", "Grundfläche: G = a² = (1E+19)² ≈ 9,999999680E+37",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √((3E+38)² + (5E+18)²) ≈ 3,000000005E+38",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 1E+19 · 3,000000005E+38 ≈ 1,500000000E+57",
      "Mantelfläche: M = 4 · S = 4 · 1,500000000E+57 ≈ 5,999999999E+57",
      "Oberfläche: O = G + M = 9,999999680E+37 + 5,999999999E+57 ≈ 5,999999999E+57",
      "Volumen: V = ⅓ · G · h = ⅓ · 9,999999680E+37 · 3E+38 ≈ 9,999999699E+75"}},
    // The numbers shown give a result exactly at a half of its last place, which a reader
    // rounds up; the table's value, computed in binary, lies just below it.
    {"VolumeOnAnExactHalf",
     "1,5",
     "1,9",
     {"Gegeben: a = 1,5; h = 1,9",
      "Grundfläche: G = a² = 1,5² = 2,25",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1,9² + 0,75²) = 2,04",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 1,5 · 2,04 ≈ 1,53",
      "Mantelfläche: M = 4 · S = 4 · 1,53 ≈ 6,13",
      "Oberfläche: O = G + M = 2,25 + 6,13 ≈ 8,38",
      "Volumen: V = ⅓ · G · h = ⅓ · 2,25 · 1,9 ≈ 1,42"}},
    {"SlantHeightOnAnExactHalf",
     "2",
     "0,225",
     {"Gegeben: a = 2; h = 0,225",
      "Grundfläche: G = a² = 2² = 4,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(0,225² + 1²) ≈ 1,02",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 2 · 1,02 ≈ 1,02",
      "Mantelfläche: M = 4 · S = 4 · 1,02 ≈ 4,10",
      "Oberfläche: O = G + M = 4,00 + 4,10 ≈ 8,10",
      "Volumen: V = ⅓ · G · h = ⅓ · 4,00 · 0,225 = 0,30"}},
    {"HalfEdgeEndingInFive",
     "1992,35",
     "0",
     {"Gegeben: a = 1992,35; h = 0",
      "Grundfläche: G = a² = 1992,35² ≈ 3.969.458,50",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(0² + 996,175²) ≈ 996,17",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 1992,35 · 996,17 ≈ 992.364,61",
      "Mantelfläche: M = 4 · S = 4 · 992.364,61 ≈ 3.969.458,43",
      "Oberfläche: O = G + M = 3.969.458,50 + 3.969.458,43 ≈ 7.938.916,93",
      "Volumen: V = ⅓ · G · h = ⅓ · 3.969.458,50 · 0 = 0,00"}},
    {"GroupedVolumeOnAnExactHalf",
     "13,5",
     "44,5",
     {"Gegeben: a = 13,5; h = 44,5",
      "Grundfläche: G = a² = 13,5² = 182,25",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(44,5² + 6,75²) = 45,01",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 13,5 · 45,01 ≈ 303,81",
      "Mantelfläche: M = 4 · S = 4 · 303,81 ≈ 1.215,24",
      "Oberfläche: O = G + M = 182,25 + 1.215,24 ≈ 1.397,49",
      "Volumen: V = ⅓ · G · h = ⅓ · 182,25 · 44,5 ≈ 2.703,37"}},
    {"ExactHalvesBelowTheTable",
     "6",
     "5,625",
     {"Gegeben: a = 6; h = 5,625",
      "Grundfläche: G = a² = 6² = 36,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(5,625² + 3²) ≈ 6,37",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 6 · 6,37 ≈ 19,13",
      "Mantelfläche: M = 4 · S = 4 · 19,13 ≈ 76,50",
      "Oberfläche: O = G + M = 36,00 + 76,50 = 112,50",
      "Volumen: V = ⅓ · G · h = ⅓ · 36,00 · 5,625 = 67,50"}},
    // Given values in their shortest texts, which the page writes with its own code.
    {"NineDigitEdge",
     "134217728",
     "1",
     {"Gegeben: a = 134217728; h = 1",
      "Grundfläche: G = a² = 134217728² ≈ 18.014.398.510.000.000,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + 67108864²) = 67.108.864,00",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 134217728 · 67.108.864,00 ≈ 4.503.599.627.000.000,00",
      "Mantelfläche: M = 4 · S = 4 · 4.503.599.627.000.000,00 ≈ 18.014.398.510.000.000,00",
      "Oberfläche: O = G + M = 18.014.398.510.000.000,00 + 18.014.398.510.000.000,00 ≈ 36.028.797.020.000.000,00",
      "Volumen: V = ⅓ · G · h = ⅓ · 18.014.398.510.000.000,00 · 1 ≈ 6.004.799.503.000.000,00"}},
    {"EdgeBetweenSingles",
     "67108872",
     "1",
     {"Gegeben: a = 67108872; h = 1",
      "Grundfläche: G = a² = 67108872² ≈ 4.503.600.701.000.000,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + 33554436²) = 33.554.436,00",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 67108872 · 33.554.436,00 ≈ 1.125.900.175.000.000,00",
      "Mantelfläche: M = 4 · S = 4 · 1.125.900.175.000.000,00 ≈ 4.503.600.701.000.000,00",
      "Oberfläche: O = G + M = 4.503.600.701.000.000,00 + 4.503.600.701.000.000,00 ≈ 9.007.201.402.000.000,00",
      "Volumen: V = ⅓ · G · h = ⅓ · 4.503.600.701.000.000,00 · 1 ≈ 1.501.200.234.000.000,00"}},
    {"PowerOfTwoEdge",
     "1,2621775e-29",
     "1",
     {"Gegeben: a = 1,2621775E-29; h = 1",
      "Grundfläche: G = a² = (1,2621775E-29)² = 0,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + (6,3108875E-30)²) = 1,00",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 1,2621775E-29 · 1,00 = 0,00",
      "Mantelfläche: M = 4 · S = 4 · 0,00 ≈ 0,00",
      "Oberfläche: O = G + M = 0,00 + 0,00 ≈ 0,00",
      "Volumen: V = ⅓ · G · h = ⅓ · 0,00 · 1 = 0,00"}},
    {"EdgeRoundedToASingle",
     "16777217",
     "1",
     {"Gegeben: a = 16777216; h = 1",
      "Grundfläche: G = a² = 16777216² ≈ 281.474.976.700.000,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + 8388608²) = 8.388.608,00",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 16777216 · 8.388.608,00 ≈ 70.368.744.180.000,00",
      "Mantelfläche: M = 4 · S = 4 · 70.368.744.180.000,00 ≈ 281.474.976.700.000,00",
      "Oberfläche: O = G + M = 281.474.976.700.000,00 + 281.474.976.700.000,00 ≈ 562.949.953.400.000,00",
      "Volumen: V = ⅓ · G · h = ⅓ · 281.474.976.700.000,00 · 1 ≈ 93.824.992.240.000,00"}},
    {"DenormalEdge",
     "1e-45",
     "1",
     {"Gegeben: a = 1E-45; h = 1",
      "Grundfläche: G = a² = (1E-45)² = 0,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1² + (1E-45/2)²) = 1,00",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 1E-45 · 1,00 = 0,00",
      "Mantelfläche: M = 4 · S = 4 · 0,00 ≈ 0,00",
      "Oberfläche: O = G + M = 0,00 + 0,00 ≈ 0,00",
      "Volumen: V = ⅓ · G · h = ⅓ · 0,00 · 1 = 0,00"}},
    {"HalfOfTheEdgeAsShown",
     "1,0000001",
     "2",
     {"Gegeben: a = 1,0000001; h = 2",
      "Grundfläche: G = a² = 1,0000001² = 1,00",
      "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(2² + 0,50000005²) = 2,06",
      "Seitenfläche: S = ½ · a · hₐ = ½ · 1,0000001 · 2,06 ≈ 1,03",
      "Mantelfläche: M = 4 · S = 4 · 1,03 ≈ 4,12",
      "Oberfläche: O = G + M = 1,00 + 4,12 ≈ 5,12",
      "Volumen: V = ⅓ · G · h = ⅓ · 1,00 · 2 ≈ 0,67"}},
};

// Pairs one case with one setting. The pointers refer to the constant arrays above, which outlive
// all the tests, so the long expected texts are not copied for each pair.
struct WorkedRow {
    const WorkedCase* worked;
    const Setting* setting;
};

class WorkedSolutionText : public ::testing::TestWithParam<WorkedRow> {};

// Runs the whole path from typed text to copied text on a fresh table, then compares the steps
// with the table that the same command filled.
TEST_P(WorkedSolutionText, EveryStepWithItsNumbers) {
    const TFormatSettings& settings = GetParam().setting->settings;
    const WorkedCase& c = *GetParam().worked;
    ResultTable table;
    calculation::SetUpResultTable(table);
    // Both inputs are localised too, since the command parses them with the same settings: "2,5"
    // has to be typed as "2.5" under PointComma.
    const WorkedSolution solution =
        RunWorkedCommand(Localised(c.edge, settings), Localised(c.height, settings), table, settings);
    // Each line, the last one included, ends in a carriage return and line feed.
    std::string expected;
    for (const std::string& line : c.lines)
        expected += Localised(line, settings) + "\r\n";
    // Comparing the text as a whole also catches a missing, extra or misplaced line.
    EXPECT_EQ(solution.CopyText(), expected);
    // Every result is the table's own text.
    for (int row = kRowBaseArea; row <= kRowVolume; ++row) {
        // The face area's tooltip holds two steps, the slant height first, so its end is still the
        // face area's result.
        const std::string& step = solution.ToolTip(row);
        const std::string& cell = table.Cell({kSolutionColumn, row});
        // Only the end of the step is compared, such as the last five characters of "… = 36,00".
        // If a cell were longer than its step, the unsigned difference would wrap and substr would
        // throw, which also fails the test.
        EXPECT_EQ(step.substr(step.size() - cell.size()), cell) << row;
    }
}

// Builds every pair of case and setting, 20 × 3 = 60 rows. The loops must bind by reference,
// because the address of a loop copy would dangle once its turn ends.
std::vector<WorkedRow> AllRows() {
    std::vector<WorkedRow> rows;
    for (const WorkedCase& c : kCases)
        for (const Setting& s : kSettings)
            rows.push_back({&c, &s});
    return rows;
}

// The names join to forms such as SixByFour_CommaPoint. They must be unique, so no two cases and
// no two settings may share a name.
INSTANTIATE_TEST_SUITE_P(Pyramids, WorkedSolutionText, ::testing::ValuesIn(AllRows()), [](const auto& info) {
    return std::string(info.param.worked->name) + "_" + info.param.setting->name;
});

// Separators for the single tests below, whose expected texts are written out and do not pass
// through Localised.
const TFormatSettings kGerman{",", "."};

// Ties the tooltips in the table's solution column to the solution's lines, and checks that a
// command does not write into the label column.
TEST(WorkedSolution, SolutionCellsTooltipsAreTheirSteps) {
    ResultTable table;
    calculation::SetUpResultTable(table);
    const WorkedSolution solution = RunWorkedCommand("6", "4", table, kGerman);
    // Index 0 holds the given values, which belong to no result row, so the steps start at index
    // 1.
    const std::vector<std::string>& lines = solution.Lines();
    EXPECT_EQ(table.CellToolTip({kSolutionColumn, kRowBaseArea}), lines[1]);
    // The slant height has no row in the table, so its step shares the tooltip of the face area,
    // which is the first result to use it. The two are joined by a bare line feed, unlike the line
    // ends of the copied text.
    EXPECT_EQ(table.CellToolTip({kSolutionColumn, kRowFaceArea}), lines[2] + "\n" + lines[3]);
    // With two lines spent on the face area, the line index runs one ahead of the row from here
    // on: row 3 shows lines[4], the lateral area, and row 5 shows lines[6], the volume.
    for (int row = calculation::kRowLateralArea; row <= kRowVolume; ++row)
        EXPECT_EQ(table.CellToolTip({kSolutionColumn, row}), lines[static_cast<std::size_t>(row + 1)]);
    // The labels keep their bare formulas.
    EXPECT_EQ(table.CellToolTip({0, kRowBaseArea}), "Grundfläche: G = a²");
    // Row 0 has no result, and asking for its step gives an empty text rather than an error.
    EXPECT_EQ(solution.ToolTip(0), "");
}

// A command must succeed completely or leave the tooltips alone. The two failures come from
// different stages, reading the input and calculating with it.
TEST(WorkedSolution, FailedCommandLeavesTheStepsOfTheLastOne) {
    ResultTable table;
    calculation::SetUpResultTable(table);
    // The returned solution is dropped, as this test looks only at what the command left in the
    // table.
    RunWorkedCommand("6", "4", table, kGerman);
    // Kept as a string of its own, so that later commands cannot change the text it is compared
    // with.
    const std::string before = table.CellToolTip({kSolutionColumn, kRowVolume});
    // The edge is valid and only the height fails, so a command that stored the edge's results
    // before reading the height would be caught.
    EXPECT_THROW(RunWorkedCommand("2", "abc", table, kGerman), calculation::EConvertError);
    // 1e20 itself fits a single, but its square, 1e40, is above the largest single of about
    // 3,4e38.
    EXPECT_THROW(RunWorkedCommand("1e20", "1", table, kGerman), calculation::EOverflow);
    // Checked once after both failures; either of them overwriting the tooltip would show here.
    EXPECT_EQ(table.CellToolTip({kSolutionColumn, kRowVolume}), before);
}

// The largest edge whose square is a single, and the largest height: every number is shown
// by the number text rules, and the copy stays small whatever was typed.
TEST(WorkedSolution, LargestInputsStayWithinTheRules) {
    ResultTable table;
    // Leading zeros leave the value unchanged but make the typed text 220 characters long, which
    // would show in the copy if the input were echoed.
    const std::string longZeros(200, '0');
    const WorkedSolution solution =
        RunWorkedCommand(longZeros + "18446742974197923840", "3,4028234e38", table, kGerman);
    const std::string text = solution.CopyText();
    // The values are shown in their shortest form, not as typed: the edge loses its zeros and
    // digits, and the height typed as 3,4028234e38 reads 3,4028235E+38.
    EXPECT_EQ(solution.Lines()[0], "Gegeben: a = 1,8446743E+19; h = 3,4028235E+38");
    // A result that left its number range would appear as one of these two words in the text.
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    // The volume, about 3,86E+76, is far above the largest single, so this fails if the product is
    // narrowed to that type on the way.
    EXPECT_EQ(solution.Lines()[6],
              "Volumen: V = ⅓ · G · h = ⅓ · 3,402823264E+38 · 3,4028235E+38 ≈ 3,859735618E+76");
    // The size counts bytes, so signs such as ≈ and ₐ take three each.
    EXPECT_LT(text.size(), 1000u);
}

// Complements the NegativeEdge case, where the edge has the sign. Here the edge is a negative
// zero, which must be shown as plain 0 without a length.
TEST(WorkedSolution, NegativeHeightIsNamedWithItsLength) {
    ResultTable table;
    const WorkedSolution solution = RunWorkedCommand("-0", "-2,5", table, kGerman);
    // The sign shown is the typographic minus, not the hyphen that was typed; the two differ in
    // bytes, so a hyphen here would fail.
    EXPECT_EQ(solution.Lines()[0], "Gegeben: a = 0; h = −2,5 (Länge 2,5)");
    // The step calculates with the length 2,5, so no sign reaches the formula or the result.
    EXPECT_EQ(solution.Lines()[6], "Volumen: V = ⅓ · G · h = ⅓ · 0,00 · 2,5 = 0,00");
}

} // namespace
} // namespace shell
