// SPDX-License-Identifier: MIT
// The result table's behaviour: where the current cell may go under keys, wheel and mouse, the
// selected range, and the copy text.
#include "shell/result_grid_model.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace shell {
namespace {

using calculation::CellAddress;

// The rows of column 1 that are selected, checking that nothing else is.
std::vector<int> SelectedRows(const ResultGridModel& grid) {
    // The scan runs over the headings and labels too, in ascending row order. A list with one
    // entry per selected row therefore proves both that the range has no gaps and that nothing
    // outside column 1 is in it.
    std::vector<int> rows;
    for (int row = 0; row < calculation::kTableRows; ++row) {
        for (int column = 0; column < calculation::kTableColumns; ++column) {
            if (!grid.IsSelected({column, row}))
                continue;
            // No test expects row -1, so this result fails whichever comparison the caller makes.
            // Without it a selected label would pass for its row, since the list holds row numbers
            // alone.
            if (!ResultGridModel::IsOrdinaryCell({column, row}))
                return {-1}; // a heading must never be selected
            rows.push_back(row);
        }
    }
    return rows;
}

// The column is checked on each call, so a test that compares rows also notices a current cell
// that has slipped into the labels. EXPECT is needed here because GoogleTest's ASSERT macros work
// only in functions that return void.
int CurrentRow(const ResultGridModel& grid) {
    EXPECT_EQ(grid.Current().column, 1);
    return grid.Current().row;
}

// Press does the moving and selecting and takes the Shift state. Release must follow, because a
// DragTo after a press without it would go on stretching the range.
void Click(ResultGridModel& grid, CellAddress cell, bool shift = false) {
    grid.Press(cell, shift);
    grid.Release();
}

// The current cell and the range exist before any input, so a Shift move or a copy works on a
// fresh grid. The range anchor is row 1 as well, which the Shift tests below build on.
TEST(ResultGridModel, StartsAtTheFirstSolution) {
    const ResultGridModel grid;
    EXPECT_EQ(CurrentRow(grid), 1);
    EXPECT_EQ(SelectedRows(grid), std::vector<int>{1});
}

// One unshifted move from a clicked row, with the row it must end in. That row is also the whole
// expected selection.
struct MoveCase {
    const char* name;
    int startRow;
    GridMove move;
    int row;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case's name
// in place of the object's raw bytes.
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(KeyMove, StaysWithinTheSolutions) {
    ResultGridModel grid;
    // The click puts both the current cell and the anchor on the start row, so the range is one
    // row before the move.
    Click(grid, {1, GetParam().startRow});
    grid.Move(GetParam().move, false);
    EXPECT_EQ(CurrentRow(grid), GetParam().row);
    EXPECT_EQ(SelectedRows(grid), std::vector<int>{GetParam().row});
}

// Rows 1 to 5 hold the cells that can be current. A page is longer than the way from row 1 to row
// 5, so PageDown ends in 5 from row 1 as from row 3. Column 1 is the one column with ordinary
// cells, so Left, Right, Home and End leave row 3 as it is. The lambda makes the name part of the
// test's name, which must be unique and may not contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMove,
    ::testing::Values(
        MoveCase{"UpStopsAtRow1", 1, GridMove::Up, 1}, MoveCase{"Up", 3, GridMove::Up, 2},
        MoveCase{"Down", 1, GridMove::Down, 2}, MoveCase{"DownStopsAtRow5", 5, GridMove::Down, 5},
        MoveCase{"PageDownFrom1", 1, GridMove::PageDown, 5},
        MoveCase{"PageDownFrom3", 3, GridMove::PageDown, 5}, MoveCase{"PageUpFrom5", 5, GridMove::PageUp, 1},
        MoveCase{"PageUpFrom2", 2, GridMove::PageUp, 1}, MoveCase{"CtrlHome", 4, GridMove::FirstRow, 1},
        MoveCase{"CtrlEnd", 2, GridMove::LastRow, 5}, MoveCase{"Left", 3, GridMove::Left, 3},
        MoveCase{"Right", 3, GridMove::Right, 3}, MoveCase{"Home", 3, GridMove::RowStart, 3},
        MoveCase{"End", 3, GridMove::RowEnd, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultGridModel, ShiftMovesStretchTheRangeFromItsAnchor) {
    ResultGridModel grid;
    // The anchor stays at row 1 from the start while the current row goes to 2 and then 3, which
    // gives the range 1 to 3.
    grid.Move(GridMove::Down, true);
    grid.Move(GridMove::Down, true);
    EXPECT_EQ(CurrentRow(grid), 3);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{1, 2, 3}));
    // Back on the anchor the range shrinks to one row, but the anchor itself stays: the next Shift
    // move to row 5 selects 1 to 5 again.
    grid.Move(GridMove::FirstRow, true);
    EXPECT_EQ(SelectedRows(grid), std::vector<int>{1});
    grid.Move(GridMove::LastRow, true);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{1, 2, 3, 4, 5}));
    // A plain move drops the range.
    grid.Move(GridMove::Up, false);
    EXPECT_EQ(CurrentRow(grid), 4);
    EXPECT_EQ(SelectedRows(grid), std::vector<int>{4});
}

TEST(ResultGridModel, NothingToMoveToKeepsTheRange) {
    ResultGridModel grid;
    // The anchor is row 2 and the Shift move takes the current row to 3, so there is a range of
    // two rows to lose.
    Click(grid, {1, 2});
    grid.Move(GridMove::Down, true);
    // These moves come without Shift and would drop the range if they led anywhere. With a single
    // column to stand in they change no cell, and then the range must stay too.
    for (const GridMove move : {GridMove::Left, GridMove::Right, GridMove::RowStart, GridMove::RowEnd})
        grid.Move(move, false);
    EXPECT_EQ(CurrentRow(grid), 3);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{2, 3}));
    Click(grid, {1, 5});
    // The range is now 4 to 5 with the current row at 4. The plain move to the last row does
    // change the current cell, so the range goes, although row 5 was already part of it.
    grid.Move(GridMove::Up, true);
    grid.Move(GridMove::LastRow, false); // back to the row it stands in: a move
    EXPECT_EQ(SelectedRows(grid), std::vector<int>{5});
    // From the anchor at row 5 two Shift moves reach row 3, and the Shift click takes the range on
    // to row 1. Up has no row left to go to, so all five rows stay selected.
    grid.Move(GridMove::Up, true);
    grid.Move(GridMove::Up, true);
    Click(grid, {1, 1}, true);
    grid.Move(GridMove::Up, false); // already at the first row
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{1, 2, 3, 4, 5}));
}

// One key chord pressed with row 2 current and selected, and what must come of it. Row 2 leaves
// room on both sides, so moves up and down both show.
struct ChordCase {
    const char* name;
    // The cases lean on flags left out being false. Control takes away Shift's stretching:
    // Ctrl+Shift+End gives row 5 alone, while Shift+PageDown gives 2 to 5. Alt and Meta do not
    // hinder a move, but Alt or Shift stops Ctrl+A from being taken.
    KeyChord chord;
    bool tableKey; // what IsTableKey answers: a move, Ctrl+A or a copy key
    // KeyPressed answers true even if the move leads nowhere, as Home does here. For the copy keys
    // it answers false although they are table keys: the model has no clipboard, so the caller
    // must do the copying.
    bool taken;
    int row;
    std::vector<int> selected;
};

void PrintTo(const ChordCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyChords : public ::testing::TestWithParam<ChordCase> {};

TEST_P(KeyChords, MoveStretchOrSelectAll) {
    const ChordCase& c = GetParam();
    ResultGridModel grid;
    Click(grid, {1, 2});
    // Asked first, the question changes nothing.
    EXPECT_EQ(ResultGridModel::IsTableKey(c.chord), c.tableKey);
    EXPECT_EQ(CurrentRow(grid), 2);
    EXPECT_EQ(grid.KeyPressed(c.chord), c.taken);
    EXPECT_EQ(CurrentRow(grid), c.row);
    // Ctrl+A selects 1 to 5 while the current row stays 2, so the row and the range have to be
    // checked separately.
    EXPECT_EQ(SelectedRows(grid), c.selected);
}

// Name; chord: key, Shift, Ctrl, Alt, Meta; a table key; taken by KeyPressed; the current row
// and the selected rows after it.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyChords,
    ::testing::Values(ChordCase{"Down", {Key::Down}, true, true, 3, {3}}, ChordCase{"Up", {Key::Up}, true, true, 1, {1}},
                      ChordCase{"PageDown", {Key::PageDown}, true, true, 5, {5}},
                      ChordCase{"CtrlHome", {Key::Home, false, true}, true, true, 1, {1}},
                      ChordCase{"CtrlEnd", {Key::End, false, true}, true, true, 5, {5}},
                      ChordCase{"HomeAlongTheRow", {Key::Home}, true, true, 2, {2}},
                      ChordCase{"RightAlongTheRow", {Key::Right, true}, true, true, 2, {2}},
                      ChordCase{"ShiftDown", {Key::Down, true}, true, true, 3, {2, 3}},
                      ChordCase{"ShiftPageDown", {Key::PageDown, true}, true, true, 5, {2, 3, 4, 5}},
                      ChordCase{"ShiftUp", {Key::Up, true}, true, true, 1, {1, 2}},
                      ChordCase{"CtrlShiftEndMovesWithoutStretching", {Key::End, true, true}, true, true, 5, {5}},
                      ChordCase{"CtrlShiftHomeMovesWithoutStretching", {Key::Home, true, true}, true, true, 1, {1}},
                      ChordCase{"CtrlShiftDownMovesWithoutStretching", {Key::Down, true, true}, true, true, 3, {3}},
                      ChordCase{"AltDownMoves", {Key::Down, false, false, true}, true, true, 3, {3}},
                      ChordCase{
                          "MetaShiftDownStretches", {Key::Down, true, false, false, true}, true, true, 3, {2, 3}},
                      ChordCase{"CtrlASelectsAll", {Key::A, false, true}, true, true, 2, {1, 2, 3, 4, 5}},
                      ChordCase{"CommandASelectsAll", {Key::A, false, true, false, true}, true, true, 2, {1, 2, 3, 4, 5}},
                      ChordCase{"CtrlShiftA", {Key::A, true, true}, false, false, 2, {2}},
                      ChordCase{"CtrlAltA", {Key::A, false, true, true}, false, false, 2, {2}},
                      ChordCase{"PlainA", {Key::A}, false, false, 2, {2}},
                      ChordCase{"CtrlCIsTheFrontEndsCopy", {Key::C, false, true}, true, false, 2, {2}},
                      ChordCase{"CtrlInsertIsTheFrontEndsCopy", {Key::Insert, false, true}, true, false, 2, {2}},
                      ChordCase{"CtrlShiftC", {Key::C, true, true}, false, false, 2, {2}},
                      ChordCase{"ShiftInsert", {Key::Insert, true}, false, false, 2, {2}},
                      ChordCase{"Tab", {Key::Tab}, false, false, 2, {2}},
                      ChordCase{"Enter", {Key::Enter}, false, false, 2, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy needs Control together with C or Insert, and neither Shift nor Alt. Meta makes no
// difference, so the Mac chord, which arrives with both Control and Meta set, copies as well.
TEST(ResultGridModel, CopyKeys) {
    // Chords: key, Shift, Ctrl, Alt, Meta.
    const struct {
        KeyChord chord;
        bool copies;
    } cases[] = {
        {{Key::C, false, true}, true},         {{Key::Insert, false, true}, true},
        {{Key::C, false, true, false, true}, true}, // Command+C on a Mac
        {{Key::C}, false},                     {{Key::Insert}, false},
        {{Key::C, true, true}, false},         {{Key::C, false, true, true}, false},
        {{Key::Insert, true}, false},          {{Key::A, false, true}, false},
    };
    // The cases have no names, so the message spells out the chord: the key's number followed by
    // the four flags as 0 or 1. Control alone reads 0100.
    for (const auto& c : cases)
        EXPECT_EQ(ResultGridModel::IsCopyKey(c.chord), c.copies)
            << static_cast<int>(c.chord.key) << c.chord.shift << c.chord.control << c.chord.alt << c.chord.meta;
}

TEST(ResultGridModel, SelectAllKeepsCurrentCellAndAnchor) {
    ResultGridModel grid;
    // Row 3 becomes the anchor. The steps below can tell whether it survives, because a range from
    // any other row would look different.
    Click(grid, {1, 3});
    grid.SelectAll();
    EXPECT_EQ(CurrentRow(grid), 3);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{1, 2, 3, 4, 5}));
    // A move that leads nowhere keeps the full selection, just as it keeps a stretched range.
    grid.Move(GridMove::Left, false);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{1, 2, 3, 4, 5}));
    // The range is measured from the old anchor again: 3 to the new current row 4. Had SelectAll
    // moved the anchor to row 1, this would give 1 to 4.
    grid.Move(GridMove::Down, true);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{3, 4}));
    grid.SelectAll();
    Click(grid, {0, 5}); // a label: nothing changes
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{1, 2, 3, 4, 5}));
    // The ignored click on the label left the anchor at row 3, so the range runs from 3 to 5.
    Click(grid, {1, 5}, true);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{3, 4, 5}));
}

enum class Gesture { Click, ShiftClick, DoubleClick, Drag };

// One gesture made after a click on row 2. A gesture that is refused must leave row 2 current and
// alone in the range.
struct MouseCase {
    const char* name;
    Gesture gesture;
    CellAddress from;
    // Read for Drag alone; the other gestures leave it empty.
    CellAddress to; // end of a drag
    int row;
    std::vector<int> selected;
};

void PrintTo(const MouseCase& c, std::ostream* out) {
    *out << c.name;
}

class Mouse : public ::testing::TestWithParam<MouseCase> {};

TEST_P(Mouse, MovesAndSelectsOrdinaryCellsOnly) {
    const MouseCase& c = GetParam();
    ResultGridModel grid;
    Click(grid, {1, 2});
    switch (c.gesture) {
    case Gesture::Click:
        Click(grid, c.from);
        break;
    case Gesture::ShiftClick:
        Click(grid, c.from, true);
        break;
    // The model has no call for a double click. It arrives as two full clicks, and the second must
    // change nothing that the first has set.
    case Gesture::DoubleClick:
        Click(grid, c.from);
        Click(grid, c.from);
        break;
    case Gesture::Drag:
        grid.Press(c.from, false);
        // A stop halfway, in the start column, so that the range is stretched twice and has to
        // follow the last position. From row 4 to row 1 integer division makes it row 2.
        grid.DragTo({c.from.column, (c.from.row + c.to.row) / 2});
        // The end may lie outside the cells. It then counts as the nearest cell of column 1: {2,
        // 6} becomes row 5, {-1, -1} becomes row 1 and the label {0, 3} becomes row 3.
        grid.DragTo(c.to);
        grid.Release();
        break;
    }
    EXPECT_EQ(CurrentRow(grid), c.row);
    EXPECT_EQ(SelectedRows(grid), c.selected);
}

// A press and the end of a drag follow different rules. A press on a label, a heading or outside
// the table is ignored, and no drag starts from it. Once a drag has begun in a cell, every later
// position counts, brought back to the nearest cell.
INSTANTIATE_TEST_SUITE_P(
    Gestures, Mouse,
    ::testing::Values(MouseCase{"ClickOnACell", Gesture::Click, {1, 4}, {}, 4, {4}},
                      MouseCase{"ClickOnALabel", Gesture::Click, {0, 4}, {}, 2, {2}},
                      MouseCase{"ClickOnAHeading", Gesture::Click, {1, 0}, {}, 2, {2}},
                      MouseCase{"ClickOnTheCorner", Gesture::Click, {0, 0}, {}, 2, {2}},
                      MouseCase{"ClickBesideTheCells", Gesture::Click, {2, 3}, {}, 2, {2}},
                      MouseCase{"ClickBelowTheCells", Gesture::Click, {1, 6}, {}, 2, {2}},
                      MouseCase{"ClickBeforeTheCells", Gesture::Click, {-1, -1}, {}, 2, {2}},
                      MouseCase{"DoubleClickOnALabel", Gesture::DoubleClick, {0, 5}, {}, 2, {2}},
                      MouseCase{"DoubleClickOnACell", Gesture::DoubleClick, {1, 5}, {}, 5, {5}},
                      MouseCase{"ShiftClick", Gesture::ShiftClick, {1, 4}, {}, 4, {2, 3, 4}},
                      MouseCase{"ShiftClickUpwards", Gesture::ShiftClick, {1, 1}, {}, 1, {1, 2}},
                      MouseCase{"ShiftClickOnALabel", Gesture::ShiftClick, {0, 4}, {}, 2, {2}},
                      MouseCase{"DragDown", Gesture::Drag, {1, 2}, {1, 5}, 5, {2, 3, 4, 5}},
                      MouseCase{"DragUp", Gesture::Drag, {1, 4}, {1, 1}, 1, {1, 2, 3, 4}},
                      MouseCase{"DragOntoTheLabels", Gesture::Drag, {1, 4}, {0, 3}, 3, {3, 4}},
                      MouseCase{"DragOntoTheHeadings", Gesture::Drag, {1, 4}, {1, 0}, 1, {1, 2, 3, 4}},
                      MouseCase{"DragBeyondTheCells", Gesture::Drag, {1, 3}, {2, 6}, 5, {3, 4, 5}},
                      MouseCase{"DragAboveTheTable", Gesture::Drag, {1, 3}, {-1, -1}, 1, {1, 2, 3}},
                      MouseCase{"DragFromALabel", Gesture::Drag, {0, 3}, {1, 5}, 2, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultGridModel, HeadingPressKeepsTheRangeAnchor) {
    ResultGridModel grid;
    // The ignored press must not store row 5 as the anchor. If it did, the Shift click on row 3
    // would select 3 to 5 instead of 1 to 3.
    Click(grid, {0, 5});
    Click(grid, {1, 3}, true);
    EXPECT_EQ(CurrentRow(grid), 3);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{1, 2, 3}));
}

TEST(ResultGridModel, KeyboardMovesCarryTheAnchorForAShiftClick) {
    ResultGridModel grid;
    Click(grid, {1, 2});
    // Each plain move takes the anchor along, from 2 to 3 to 4. An anchor left at the clicked row
    // would make the range 2 to 5.
    grid.Move(GridMove::Down, false);
    grid.Move(GridMove::Down, false);
    Click(grid, {1, 5}, true);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{4, 5}));
}

TEST(ResultGridModel, DragEndsWithTheRelease) {
    ResultGridModel grid;
    grid.Press({1, 2}, false);
    grid.DragTo({1, 3});
    grid.Release();
    // Without the release's effect this call would stretch the range to row 5.
    grid.DragTo({1, 5}); // a move without the button
    EXPECT_EQ(CurrentRow(grid), 3);
    EXPECT_EQ(SelectedRows(grid), (std::vector<int>{2, 3}));
}

// A start row and the wheel deltas sent one after the other. The start row can be 4 at most,
// because the test clicks the row below it first.
struct WheelCase {
    const char* name;
    int startRow;
    // A notch is 120, positive upwards. Parts of a notch are kept for the next delta.
    std::vector<int> deltas;
    int row;
    std::vector<int> selected;
};

void PrintTo(const WheelCase& c, std::ostream* out) {
    *out << c.name;
}

class Wheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(Wheel, MovesOneRowPerNotch) {
    ResultGridModel grid;
    // A range of two rows that ends at the start row; a notch drops it.
    Click(grid, {1, GetParam().startRow + 1});
    // Anchor one row below, current cell on the start row. This tells a wheel that did nothing,
    // which keeps both rows, from one that moved.
    Click(grid, {1, GetParam().startRow}, true);
    for (const int delta : GetParam().deltas)
        grid.Wheel(delta);
    EXPECT_EQ(CurrentRow(grid), GetParam().row);
    EXPECT_EQ(SelectedRows(grid), GetParam().selected);
}

// Two deltas of -60 make one notch, while -60, 60, -60 never reaches one and keeps the range. At
// row 1 a notch up drops the range without moving, unlike the Up key. INT_MAX leaves 7 after whole
// notches, so adding it a second time needs more than an int. In the last case -60 is left over;
// with 120 it makes 60, less than a notch, so row 5 stays. Were the rest lost, the row would be 4.
INSTANTIATE_TEST_SUITE_P(
    Notches, Wheel,
    ::testing::Values(WheelCase{"OneNotchDown", 2, {-120}, 3, {3}}, WheelCase{"OneNotchUp", 2, {120}, 1, {1}},
                      WheelCase{"TwoNotchesAtOnce", 2, {-240}, 4, {4}},
                      WheelCase{"HalfNotchesAddUp", 2, {-60, -60}, 3, {3}},
                      WheelCase{"HalfANotchDoesNothing", 2, {-60}, 2, {2, 3}},
                      WheelCase{"BackAndForthCancel", 2, {-60, 60, -60}, 2, {2, 3}},
                      WheelCase{"StopsAtRow5", 3, {-120, -120, -120}, 5, {5}},
                      WheelCase{"StopsAtRow1", 2, {120, 120}, 1, {1}},
                      WheelCase{"AtTheEdgeStillDropsTheRange", 1, {120}, 1, {1}},
                      WheelCase{"HugeDeltaUp", 2, {INT_MAX}, 1, {1}},
                      WheelCase{"HugeDeltaDown", 2, {INT_MIN}, 5, {5}},
                      // Each leaves part of a notch: their sum is past an int.
                      WheelCase{"HugeDeltasAddUpWithoutOverflow", 2, {INT_MAX, INT_MAX}, 1, {1}},
                      WheelCase{"HugeDeltasDownAddUpWithoutOverflow", 2, {INT_MIN, INT_MIN}, 5, {5}},
                      WheelCase{"HugeDeltasBothWays", 2, {INT_MIN, INT_MAX}, 1, {1}},
                      // 17895696 notches and a half down, then one up: the half stays.
                      WheelCase{"HugeDeltaKeepsItsPartOfANotch", 3, {-2147483580, 120}, 5, {5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test gets its own table and a grid in its starting state.
class CopyText : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows 1 and 4 get no text of their own below, and the expected copies show them as empty
        // lines.
        calculation::SetUpResultTable(table);
        table.SetCell({1, 2}, "zwei");
        table.SetCell({1, 3}, "drei");
        table.SetCell({1, 5}, "fünf");
    }
    calculation::ResultTable table;
    ResultGridModel grid;
};

struct CopyCase {
    const char* name;
    // The anchor's row. It may be below the other end.
    int from;
    int to;
    std::string text;
};

void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

// CopyText already derives from Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class CopyRange : public CopyText, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyRange, EndsEveryRowWithCrLf) {
    Click(grid, {1, GetParam().from});
    // If both rows are the same, the Shift click lands on the anchor and one cell stays selected.
    Click(grid, {1, GetParam().to}, true);
    EXPECT_EQ(grid.CopyText(table), GetParam().text);
}

// The lines run from top to bottom whichever end was clicked first: 5 to 3 still begins with
// "drei". An empty cell gives a bare CR LF, so the number of lines equals the number of selected
// rows, and the last line is ended as well.
INSTANTIATE_TEST_SUITE_P(Ranges, CopyRange,
                         ::testing::Values(CopyCase{"OneCell", 3, 3, "drei\r\n"},
                                           CopyCase{"ThreeCells", 2, 4, "zwei\r\ndrei\r\n\r\n"},
                                           CopyCase{"Upwards", 5, 3, "drei\r\n\r\nfünf\r\n"},
                                           CopyCase{"AllFive", 1, 5, "\r\nzwei\r\ndrei\r\n\r\nfünf\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is clicked here: the starting selection is already enough for a copy. The text is set
// after the grid was made, so it has to come from the table passed in.
TEST_F(CopyText, OfTheStartIsTheBaseAreaCell) {
    table.SetCell({1, 1}, "144,00");
    EXPECT_EQ(grid.CopyText(table), "144,00\r\n");
}

} // namespace
} // namespace shell
