// SPDX-License-Identifier: MIT
// The result table's context menu: which items can be chosen, and what they copy.
#include "shell/table_menu.h"

#include "shell/worked_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace shell {
namespace {

// Checks when the table menu's two items are enabled, what text each one copies and which key
// chords open the menu. The fixture keeps a table, a grid model and an optional solution;
// Calculate runs a command on the table and stores its solution, and State passes all three to the
// menu functions. Until a command has succeeded, both items are disabled and copy nothing. Results
// here use a decimal comma and a thousands point, as in 36,00.
const calculation::TFormatSettings kGerman{",", "."};

class TableMenu : public ::testing::Test {
protected:
    TableMenu() { calculation::SetUpResultTable(table); }

    void Calculate(const char* edge, const char* height) {
        // If the command throws, the assignment is not reached, so worked still holds the solution
        // of the last successful call.
        worked = RunWorkedCommand(edge, height, table, kGerman);
    }

    TableMenuState State() const { return {table, grid, worked}; }

    calculation::ResultTable table;
    ResultGridModel grid;
    std::optional<WorkedSolution> worked;
};

TEST_F(TableMenu, GreyedOutBeforeTheFirstCommand) {
    const auto items = TableMenuItems(State());
    EXPECT_EQ(items[0].text, "&Kopieren");
    EXPECT_EQ(items[0].shortcut, "Strg+C");
    EXPECT_EQ(items[1].text, "&Rechenweg kopieren");
    EXPECT_FALSE(items[0].enabled);
    EXPECT_FALSE(items[1].enabled);
    EXPECT_EQ(TableMenuCopyText(TableMenuCommand::Copy, State()), "");
    EXPECT_EQ(TableMenuCopyText(TableMenuCommand::CopyWorkedSolution, State()), "");
}

TEST_F(TableMenu, AfterACommandBothCopy) {
    Calculate("6", "4");
    // Passing true extends the selection: its first row stays 1 while the current cell goes to row
    // 2, so Copy yields two lines.
    grid.Move(GridMove::Down, true);
    const auto items = TableMenuItems(State());
    EXPECT_TRUE(items[0].enabled);
    EXPECT_TRUE(items[1].enabled);
    EXPECT_EQ(TableMenuCopyText(TableMenuCommand::Copy, State()), grid.CopyText(table));
    EXPECT_EQ(TableMenuCopyText(TableMenuCommand::Copy, State()), "36,00\r\n15,00\r\n");
    EXPECT_EQ(TableMenuCopyText(TableMenuCommand::CopyWorkedSolution, State()), worked->CopyText());
    // Neither the range nor the table moved.
    EXPECT_EQ(grid.Current().row, 2);
    EXPECT_EQ(grid.Selection().first.row, 1);
    EXPECT_EQ(table.Cell({1, 1}), "36,00");
}

TEST_F(TableMenu, FailedCommandKeepsTheLastSolution) {
    Calculate("6", "4");
    EXPECT_ANY_THROW(Calculate("abc", "4"));
    ASSERT_TRUE(TableMenuItems(State())[1].enabled);
    // The first 23 characters are the complete first line, with its carriage return and line feed.
    EXPECT_EQ(TableMenuCopyText(TableMenuCommand::CopyWorkedSolution, State()).substr(0, 23),
              "Gegeben: a = 6; h = 4\r\n");
}

TEST(TableMenuKey, MenuKeyOrShiftF10) {
    struct KeyCase {
        KeyChord chord;
        bool opens;
    };
    // The flags after the key are shift, control and alt. The menu key works with or without
    // Shift, while F10 needs Shift and no Control.
    const KeyCase cases[] = {
        {{Key::Menu}, true},
        {{Key::F10, true}, true},
        {{Key::Menu, true}, true},
        {{Key::F10}, false},
        {{Key::F10, true, true}, false},
        {{Key::Menu, false, false, true}, false},
        {{Key::C, false, true}, false},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(IsTableMenuKey(c.chord), c.opens)
            << static_cast<int>(c.chord.key) << c.chord.shift << c.chord.control << c.chord.alt;
}

} // namespace
} // namespace shell
