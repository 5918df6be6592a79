// SPDX-License-Identifier: MIT
// The dialog's state from its inputs to the results, the message line and the copy.
#include "shell/task_dialog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace shell {
namespace {

using calculation::Quantity;
using Q = Quantity;

const calculation::TFormatSettings kGerman{",", "."};

// Two inputs and everything the dialog must show after computing. An empty firstRow stands for a
// refusal, which then has to come with a message.
struct DialogCase {
    const char* name;
    Q first;
    const char* firstText;
    Q second;
    const char* secondText;
    // The first header belongs to the quantities, and each further one to a solution. After a
    // refusal the two headers of a single solution remain.
    std::vector<std::string> headers;
    // The first result row: its header and cells; empty where there is no result.
    std::vector<std::string> firstRow;
    const char* message;
};

void PrintTo(const DialogCase& c, std::ostream* out) {
    *out << c.name;
}

class Dialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(Dialog, FromInputsToResults) {
    const DialogCase& c = GetParam();
    // The unit is given here so that the cells carry "cm".
    TaskDialogModel model(LengthUnit::Centimetre);
    // A result before: a refusal must clear it.
    model.SetText(0, "6");
    // The quantities are still the defaults a and h, so this computes the pyramid with edge 6 and
    // height 4.
    model.SetText(1, "4");
    model.Compute(kGerman);
    // Without a first result the check that a refusal clears it would be empty.
    ASSERT_TRUE(model.HasResult());

    model.SetGiven(0, c.first);
    model.SetText(0, c.firstText);
    model.SetGiven(1, c.second);
    model.SetText(1, c.secondText);
    model.Compute(kGerman);
    EXPECT_EQ(model.Message(), c.message);
    EXPECT_EQ(model.ColumnHeaders(), c.headers);
    // The test ends in this branch, because RowHeader and Cell need a row to read.
    if (c.firstRow.empty()) {
        EXPECT_FALSE(model.HasResult());
        EXPECT_TRUE(model.ResultRows().empty());
        EXPECT_EQ(model.CopyText(), "");
        return;
    }
    ASSERT_FALSE(model.ResultRows().empty());
    std::vector<std::string> row = {model.RowHeader(0)};
    // One header is for the quantities, so two headers mean one cell and three mean two.
    for (std::size_t column = 0; column + 1 < c.headers.size(); ++column)
        row.push_back(model.Cell(0, column));
    EXPECT_EQ(row, c.firstRow);
    EXPECT_TRUE(model.CopyText().starts_with("Gegeben: "));
    EXPECT_TRUE(model.CopyText().ends_with(".\r\n"));
}

// O = 96 and V = 48 fit two bases: a = 6 with h = 4, and a = √12 ≈ 3,46 with h = 12. With a = 6
// half the diagonal is 3 · √2 ≈ 4,24, longer than s = 4. An empty input is reported as a failed
// number conversion.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dialog,
    ::testing::Values(
        DialogCase{"OnePyramid", Q::a, "6", Q::V, "48", {"Größe", "Lösung"}, {"h – Höhe", "4,00 cm"}, ""},
        DialogCase{"TwoPyramids", Q::O, "96", Q::V, "48", {"Größe", "1. Lösung", "2. Lösung"},
                   {"a – Grundkante", "3,46 cm", "6,00 cm"}, ""},
        DialogCase{"NoPyramid", Q::a, "6", Q::s, "4", {"Größe", "Lösung"}, {},
                   "Die Seitenkante s muss länger sein als die halbe Diagonale d/2 ≈ 4,24 cm."},
        DialogCase{"Dependent", Q::d, "6", Q::G, "4", {"Größe", "Lösung"}, {},
                   "d und G legen nur die Grundfläche fest; es fehlt eine Angabe zur Höhe."},
        DialogCase{"NotANumber", Q::a, "6", Q::V, "", {"Größe", "Lösung"}, {}, "\"\" is an invalid float."}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST(Dialog, SoughtRowsAndTheirSteps) {
    TaskDialogModel model;
    EXPECT_EQ(model.Given(0), Q::a);
    EXPECT_EQ(model.Given(1), Q::h);
    // The choices follow the given quantities: once V replaces h as given, h can be sought and
    // heads the list.
    EXPECT_EQ(model.SoughtChoices().size(), 11u);
    model.SetGiven(1, Q::V);
    EXPECT_EQ(model.SoughtChoices().front(), Q::h);
    // Every choice is set one way or the other, so the defaults do not matter and exactly h and O
    // are left.
    for (Q q : model.SoughtChoices())
        model.SetSought(q, q == Q::h || q == Q::O);
    model.SetText(0, "6");
    model.SetText(1, "48");
    model.Compute(kGerman);
    EXPECT_EQ(model.ResultRows(), (std::vector<Q>{Q::h, Q::O}));
    // A typed value appears as typed, 6, while the computed hₐ in the next tip appears rounded,
    // 5,00.
    EXPECT_EQ(model.ToolTip(0), "Höhe: h = 3 · V : a² = 3 · 48 : 6² = 4,00");
    EXPECT_EQ(model.ToolTip(1), "Oberfläche: O = a² + 2 · a · hₐ = 6² + 2 · 6 · 5,00 = 96,00");
    EXPECT_EQ(model.Cell(1, 0), "96,00");
    // The unit changes only what the next "Berechnen" shows.
    model.SetUnit(LengthUnit::Metre);
    // No unit was passed to this model, so the cell is a bare number and stays so until Compute
    // runs again.
    EXPECT_EQ(model.Cell(1, 0), "96,00");
    model.Compute(kGerman);
    EXPECT_EQ(model.Cell(1, 0), "96,00 m²");
    // The bounds include both ends, and column 0 is the row header here, whereas Cell counts from
    // the first solution. Column 1 of the copy is therefore column 0 of Cell. Tabs part the
    // columns, and CR LF ends each row.
    EXPECT_EQ(model.CopyCells(0, 1, 0, 1), "h – Höhe\t4,00 m\r\nO – Oberfläche\t96,00 m²\r\n");
    EXPECT_EQ(model.CopyCells(1, 1, 1, 1), "96,00 m²\r\n");
}

TEST(Dialog, TwoPyramidsTellTheirStepsApart) {
    TaskDialogModel model;
    model.SetGiven(0, Q::O);
    model.SetGiven(1, Q::V);
    model.SetText(0, "96");
    model.SetText(1, "48");
    for (Q q : model.SoughtChoices())
        model.SetSought(q, q == Q::h);
    model.Compute(kGerman);
    // One cell row has a step for each solution, so the lines are numbered. The result comes from
    // the unrounded edge √12, 144 : 12 = 12; the shown 3,46² would give about 12,03.
    EXPECT_EQ(model.ToolTip(0), "1. Lösung: Höhe: h = 3 · V : a² = 3 · 48 : 3,46² ≈ 12,00\n"
                                "2. Lösung: Höhe: h = 3 · V : a² = 3 · 48 : 6,00² ≈ 4,00");
}

TEST(Dialog, Names) {
    // Indices start at 0, the labels at 1.
    EXPECT_EQ(GivenRowLabel(1), "2. Angabe");
    EXPECT_EQ(GivenChoiceName(0), "1. Angabe: Größe");
    EXPECT_EQ(GivenValueName(Q::ha), "Wert von hₐ");
    EXPECT_EQ(SoughtText(Q::gamma), "γ – Winkel an der Spitze einer Seitenfläche");
    // The ampersand marks the letter after it as the menu item's access key, here the second m.
    EXPECT_EQ(UnitMenuItem(LengthUnit::Millimetre), "m&m");
}

} // namespace
} // namespace shell
