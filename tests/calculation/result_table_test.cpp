// SPDX-License-Identifier: MIT
// The table set-up: sizes, headings, labels and formula tooltips.
#include "calculation/result_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calculation {
namespace {

// Checks what SetUpResultTable writes, seen from two sides. Most tests let it fill a real
// ResultTable and read back texts, sizes and tooltips; one passes a recording CellWriter instead,
// because the finished table cannot show the order of the calls. The last test covers the table's
// own bounds checks. Cell addresses give the column first, then the row.
TEST(SetUpResultTable, WritesHeadingsAndLabelsAndLeavesSolutionsEmpty) {
    ResultTable table;
    SetUpResultTable(table);
    // Indexed by row, heading included, so a further table row needs a further label here.
    const std::vector<std::string> labels = {"Gesucht:", "Grundfläche", "Seitenfläche", "Mantelfläche", "Oberfläche",
                                             "Volumen"};
    for (int row = 0; row < kTableRows; ++row)
        EXPECT_EQ(table.Cell({0, row}), labels[static_cast<std::size_t>(row)]);
    EXPECT_EQ(table.Cell({1, 0}), "Lösung:");
    // Starts at 1 because row 0 of this column holds the heading.
    for (int row = 1; row < kTableRows; ++row)
        EXPECT_EQ(table.Cell({1, row}), "");
}

TEST(SetUpResultTable, SizesEveryColumnAndRow) {
    ResultTable table;
    SetUpResultTable(table);
    for (int column = 0; column < kTableColumns; ++column)
        EXPECT_EQ(table.ColumnWidth(column), 110);
    for (int row = 0; row < kTableRows; ++row)
        EXPECT_EQ(table.RowHeight(row), 30);
}

TEST(SetUpResultTable, LabelsCarryTheirFormulas) {
    ResultTable table;
    SetUpResultTable(table);
    EXPECT_EQ(table.CellToolTip({0, kRowVolume}), "Volumen: V = ⅓ · G · h");
    EXPECT_EQ(table.CellToolTip({0, kRowBaseArea}), "Grundfläche: G = a²");
    for (int row = kRowBaseArea; row <= kRowVolume; ++row)
        EXPECT_NE(table.CellToolTip({0, row}), "") << row;
}

// Records the order of writes, to show that the sizes come before the texts.
class RecordingWriter : public CellWriter {
public:
    std::vector<std::string> calls;
    void SetCell(CellAddress c, std::string_view t) override {
        // Column and row are joined without a gap, so "cell 01" is column 0, row 1; this is clear
        // only while both have one digit.
        calls.push_back("cell " + std::to_string(c.column) + std::to_string(c.row) + " " + std::string(t));
    }
    // Records no address or text, so tooltips show up only by their place in the sequence.
    void SetCellToolTip(CellAddress, std::string_view) override { calls.emplace_back("tip"); }
    void SetColumnWidth(int c, int w) override { calls.push_back("width " + std::to_string(c) + "=" + std::to_string(w)); }
    void SetRowHeight(int r, int h) override { calls.push_back("height " + std::to_string(r) + "=" + std::to_string(h)); }
};

TEST(SetUpResultTable, SizesFirstThenTextsInReadingOrder) {
    RecordingWriter writer;
    SetUpResultTable(writer);
    const std::vector<std::string> expectedStart = {
        "width 0=110",       "width 1=110",        "height 0=30",        "height 1=30",
        "height 2=30",       "height 3=30",        "height 4=30",        "height 5=30",
        "cell 00 Gesucht:",  "cell 10 Lösung:",    "cell 01 Grundfläche", "cell 02 Seitenfläche",
        "cell 03 Mantelfläche", "cell 04 Oberfläche", "cell 05 Volumen"};
    // Stops the test if there are too few calls, since the next line steps 15 entries ahead: 2
    // widths, 6 heights and 7 texts.
    ASSERT_GE(writer.calls.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(writer.calls.begin(), writer.calls.begin() + 15), expectedStart);
}

TEST(ResultTable, RejectsCellsOutsideTheTable) {
    ResultTable table;
    // Column 2 and row 6 are the first past the end; -1 shows that negative indexes are refused
    // too.
    EXPECT_THROW(table.SetCell({2, 0}, "x"), std::out_of_range);
    EXPECT_THROW(table.Cell({0, 6}), std::out_of_range);
    EXPECT_THROW(table.Cell({-1, 0}), std::out_of_range);
}

} // namespace
} // namespace calculation
