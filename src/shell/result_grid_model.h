// SPDX-License-Identifier: MIT
// The result table's behaviour under keys, wheel and mouse: where the current cell may go,
// which range is selected, and what Ctrl+C copies. Drawing is the front end's.
#pragma once

#include "calculation/result_table.h"
#include "shell/key_chord.h"

#include <string>

namespace shell {

// A rectangle of cells; `first` is its top-left cell, `last` its bottom-right one.
struct CellRange {
    calculation::CellAddress first;
    calculation::CellAddress last;
};

// Whether `cell` lies in `range`, its edges included.
bool Contains(const CellRange& range, calculation::CellAddress cell);

// The key moves of the table. Ctrl+Home and Ctrl+End are FirstRow and LastRow; Home and End
// without Ctrl are RowStart and RowEnd.
enum class GridMove { Up, Down, PageUp, PageDown, FirstRow, LastRow, Left, Right, RowStart, RowEnd };

// Cells are addressed (column, row) from 0 as in calculation/result_table.h; row 0 holds the
// headings and column 0 the labels, every other cell is ordinary. The current cell is always
// an ordinary cell (with the table's two columns one of (1,1)..(1,5)) and starts at (1,1); the
// selection is the range of ordinary cells between the anchor and the current cell.
class ResultGridModel {
public:
    // Ordinary cells: neither a heading nor a label, and inside the table.
    static bool IsOrdinaryCell(calculation::CellAddress cell);

    calculation::CellAddress Current() const { return current_; }
    CellRange Selection() const;
    bool IsSelected(calculation::CellAddress cell) const;

    // Moves the current cell: Up and Down one row, PageUp and PageDown four rows, FirstRow and
    // LastRow to the first and last ordinary row, Left, Right, RowStart and RowEnd along the
    // row; always stopping at the ordinary cells. With `extend` (Shift) the range stretches
    // from its anchor to the new current cell, else it shrinks to that cell. Where there is
    // nothing to move to, nothing changes, the range included.
    void Move(GridMove move, bool extend);

    // A key pressed while the table has the focus. Up and Down, Page Up and Page Down, Left and
    // Right move; Home and End go along the row, with Ctrl to the first and last row. Shift
    // stretches the range, except with Ctrl, which moves without stretching. Ctrl+A selects
    // every ordinary cell. Alt and Meta play no part in the moves. Returns whether the key was
    // one of these; other keys change nothing.
    bool KeyPressed(const KeyChord& chord);

    // Whether the key copies the selected range (CopyText): Ctrl+C, or Ctrl+Insert as on most
    // desktops; not with Shift or Alt. Meta does not count, as a Mac's Command comes as Ctrl
    // with Meta.
    static bool IsCopyKey(const KeyChord& chord);

    // Whether the table takes the key at all (a move, Ctrl+A or a copy key), changing nothing;
    // for a front end that must decide before it acts.
    static bool IsTableKey(const KeyChord& chord);

    // Selects every ordinary cell (Ctrl+A); the current cell and the range's anchor stay, so a
    // following Shift move or Shift+press stretches from the anchor again.
    void SelectAll() { all_ = true; }

    // The mouse wheel turned by `angleDelta` (positive away from the user), in the units where
    // one notch is 120: each notch moves one row up or down (stopping at the ordinary cells)
    // and shrinks the range to the current cell; finer wheels add up to a notch. Any delta is
    // taken, however large.
    void Wheel(int angleDelta);

    // A press of the primary button on `cell` (any address; a heading, a label or a point
    // outside the table changes nothing and ignores the drag that follows). On an ordinary
    // cell: that cell becomes current, and the range either starts there anew or, with
    // `extend` (Shift), stretches from its anchor. Returns whether the press took part.
    bool Press(calculation::CellAddress cell, bool extend);

    // The pointer dragged onto `cell` during a press that took part. Beyond the ordinary cells
    // the nearest one counts: pass -1 for a column or row before the table's first and
    // kTableColumns or kTableRows for one after its last. The dragged-to cell becomes current
    // and the range runs to it.
    void DragTo(calculation::CellAddress cell);

    // The primary button released: the drag is over.
    void Release() { dragging_ = false; }

    // The selected range as text, read from `table`: the cells of a row joined by TAB, each row
    // ended by CR LF.
    std::string CopyText(const calculation::ResultTable& table) const;

private:
    void MoveTo(calculation::CellAddress cell, bool extend);

    calculation::CellAddress current_{1, 1};
    calculation::CellAddress anchor_{1, 1};
    int wheelDelta_ = 0;
    bool dragging_ = false;
    bool all_ = false;
};

} // namespace shell
