// SPDX-License-Identifier: MIT
// What a screen reader is told about the table: its header cells and the announcements.
#include "shell/accessible_texts.h"

#include <gtest/gtest.h>

namespace {

using calculation::CellAddress;

// Checks the texts and header relations that the table offers to a screen reader, without a
// window. The helper sets up the table and then fills just the first two solutions; the captions
// the tests expect, such as "Volumen", come from the set-up. One test asks for role and headers by
// cell address alone, the other turns cells, ranges and a finished calculation into spoken
// sentences.
calculation::ResultTable ComputedTable() {
    calculation::ResultTable table;
    calculation::SetUpResultTable(table);
    table.SetCell({1, 1}, "36,00");
    table.SetCell({1, 2}, "15,00");
    return table;
}

TEST(AccessibleTexts, HeadersOfTheCells) {
    struct Case {
        CellAddress cell;
        shell::CellRole role;
        CellAddress columnHeader;
        std::optional<CellAddress> rowHeader;
    };
    // Addresses are column first. A cell of the heading row is its own column header and has no
    // row header, while a label in column 0 is its own row header.
    const Case cases[] = {
        {{1, 3}, shell::CellRole::Data, {1, 0}, CellAddress{0, 3}},
        {{0, 5}, shell::CellRole::RowHeader, {0, 0}, CellAddress{0, 5}},
        {{1, 0}, shell::CellRole::ColumnHeader, {1, 0}, std::nullopt},
        {{0, 0}, shell::CellRole::ColumnHeader, {0, 0}, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.cell.column << "," << each.cell.row);
        EXPECT_EQ(shell::RoleOfCell(each.cell), each.role);
        const CellAddress column = shell::ColumnHeaderOf(each.cell);
        EXPECT_EQ(std::pair(column.column, column.row),
                  std::pair(each.columnHeader.column, each.columnHeader.row));
        const std::optional<CellAddress> row = shell::RowHeaderOf(each.cell);
        // This has to be an ASSERT: it leaves the test when only one side has a value, so the
        // dereferences below are not reached with an empty optional.
        ASSERT_EQ(row.has_value(), each.rowHeader.has_value());
        if (row) {
            EXPECT_EQ(std::pair(row->column, row->row), std::pair(each.rowHeader->column, each.rowHeader->row));
        }
    }
}

TEST(AccessibleTexts, CellsAndRangesAsSpoken) {
    const calculation::ResultTable table = ComputedTable();
    EXPECT_EQ(shell::CellWithHeader(table, {1, 1}), "Grundfläche, 36,00");
    EXPECT_EQ(shell::CellWithHeader(table, {0, 2}), "Seitenfläche");
    EXPECT_EQ(shell::CellWithHeader(table, {1, 0}), "Lösung:");
    // A range names its first and last row, here 2 and 4; a range of one cell names its row once.
    EXPECT_EQ(shell::RangeAnnouncement(table, {{1, 2}, {1, 4}}), "Seitenfläche bis Oberfläche ausgewählt");
    EXPECT_EQ(shell::RangeAnnouncement(table, {{1, 5}, {1, 5}}), "Volumen ausgewählt");
    // The announcement after a calculation reads out the first solution only, although the second
    // is filled too.
    EXPECT_EQ(shell::ComputedAnnouncement(table), "Lösungen berechnet. Grundfläche, 36,00");
}

} // namespace
