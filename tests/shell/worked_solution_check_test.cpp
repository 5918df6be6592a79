// SPDX-License-Identifier: MIT
// The worked solution against a teacher's exact check, under each separator setting.
#include "properties/worked_solution_check.h"
#include "shell/worked_command.h"

#include "calculation/result_table.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

using calculation::TFormatSettings;

struct Setting {
    const char* name;
    TFormatSettings settings;
};

const Setting kSettings[] = {
    {"CommaPoint", {",", "."}},
    {"PointComma", {".", ","}},
    {"CommaNarrowNoBreakSpace", {",", "\u202F"}},
};

// Written with a decimal comma; `ForSetting` swaps it for the setting's separator.
struct Pyramid {
    const char* edge;
    const char* height;
};

const Pyramid kPyramids[] = {
    // Everyday ones.
    {"6", "4"}, {"2,5", "1"}, {"1", "1"}, {"-3", "4"}, {"0", "5"},
    // Steps whose numbers shown give an exact half of the last place.
    {"1,5", "1,9"}, {"2", "0,225"}, {"1992,35", "0"}, {"13,5", "44,5"}, {"6", "5,625"}, {"0,75", "0,5"},
    // Large, tiny and nine-digit given values, results in the exponent form.
    {"134217728", "1"}, {"67108872", "1"}, {"16777217", "1"}, {"1,2621775e-29", "1"}, {"4097", "1"},
    {"1e10", "1"}, {"1,8e19", "1"}, {"1e19", "3e38"}, {"18446742974197923840", "3,4028234e38"},
    {"1e-45", "1e-45"}, {"1,0000001", "2"}, {"-0", "-2,5"}, {"123456,7", "0,001"},
};

std::string ForSetting(const char* text, const TFormatSettings& settings) {
    std::string result;
    for (const char* p = text; *p != '\0'; ++p)
        result += *p == ',' ? settings.DecimalSeparator : std::string(1, *p);
    return result;
}

TEST(WorkedSolutionCheck, EveryEqualsSignSurvivesTheExactCheck) {
    for (const Setting& setting : kSettings) {
        for (const Pyramid& pyramid : kPyramids) {
            calculation::ResultTable table;
            calculation::SetUpResultTable(table);
            const WorkedSolution solution =
                RunWorkedCommand(ForSetting(pyramid.edge, setting.settings),
                                 ForSetting(pyramid.height, setting.settings), table, setting.settings);
            EXPECT_EQ(properties::CheckWorkedSolution(solution.CopyText(), setting.settings), "")
                << setting.name << ": a = " << pyramid.edge << ", h = " << pyramid.height << "\n"
                << solution.CopyText();
        }
    }
}

// The check must catch the fault it is there for: "=" where the exact half rounds up.
TEST(WorkedSolutionCheck, CatchesAnEqualsSignTheNumbersDoNotGive) {
    const TFormatSettings german{",", "."};
    const std::string text = "Gegeben: a = 1,5; h = 1,9\r\n"
                             "Grundfläche: G = a² = 1,5² = 2,25\r\n"
                             "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(1,9² + 0,75²) = 2,04\r\n"
                             "Seitenfläche: S = ½ · a · hₐ = ½ · 1,5 · 2,04 ≈ 1,53\r\n"
                             "Mantelfläche: M = 4 · S = 4 · 1,53 ≈ 6,13\r\n"
                             "Oberfläche: O = G + M = 2,25 + 6,13 ≈ 8,38\r\n"
                             "Volumen: V = ⅓ · G · h = ⅓ · 2,25 · 1,9 = 1,42\r\n";
    EXPECT_NE(properties::CheckWorkedSolution(text, german).find("Volumen"), std::string::npos);
    std::string root = text;
    root.replace(root.find("= 2,04"), 6, "= 2,05");
    root.replace(root.find("= 1,42"), 6, "≈ 1,42");
    EXPECT_NE(properties::CheckWorkedSolution(root, german).find("Seitenhöhe"), std::string::npos);
    std::string fixed = text;
    fixed.replace(fixed.find("= 1,42"), 6, "≈ 1,42");
    EXPECT_EQ(properties::CheckWorkedSolution(fixed, german), "");
}

} // namespace
} // namespace shell
