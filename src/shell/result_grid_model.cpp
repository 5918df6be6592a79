// SPDX-License-Identifier: MIT
// The result table's current cell, selection and copy text.
#include "shell/result_grid_model.h"

#include <algorithm>
#include <optional>

namespace shell {
namespace {

using calculation::CellAddress;
using calculation::kTableColumns;
using calculation::kTableRows;

// Turns keys, wheel turns and mouse presses into a current cell and an anchor, from which the
// selection is worked out on demand instead of being stored. Key and wheel moves take a raw target
// from Moved, pull it back with Nearest and store it through MoveTo, which is where the current
// cell and the anchor are written. Select-all is a separate flag that overrides both until the
// next MoveTo. A drag counts only between a Press on an ordinary cell and the Release.
constexpr int kFirst = 1; // first ordinary column and row
constexpr int kPageRows = 4;
constexpr int kWheelStep = 120; // one notch of a common mouse wheel

// Clamps column and row separately: in a table of two columns and six rows, (0, 9) becomes (1, 5).
CellAddress Nearest(CellAddress cell) {
    return {std::clamp(cell.column, kFirst, kTableColumns - 1), std::clamp(cell.row, kFirst, kTableRows - 1)};
}

// The result may lie outside the ordinary cells, so callers pass it through Nearest: PageUp from
// row 3 gives row -1, which ends as row 1.
CellAddress Moved(CellAddress from, GridMove move) {
    switch (move) {
    case GridMove::Up:
        return {from.column, from.row - 1};
    case GridMove::Down:
        return {from.column, from.row + 1};
    case GridMove::PageUp:
        return {from.column, from.row - kPageRows};
    case GridMove::PageDown:
        return {from.column, from.row + kPageRows};
    case GridMove::FirstRow:
        return {from.column, kFirst};
    case GridMove::LastRow:
        return {from.column, kTableRows - 1};
    case GridMove::Left:
        return {from.column - 1, from.row};
    case GridMove::Right:
        return {from.column + 1, from.row};
    case GridMove::RowStart:
        return {kFirst, from.row};
    case GridMove::RowEnd:
        return {kTableColumns - 1, from.row};
    }
    return from;
}

std::optional<GridMove> MoveOf(const KeyChord& chord) {
    switch (chord.key) {
    case Key::Up:
        return GridMove::Up;
    case Key::Down:
        return GridMove::Down;
    case Key::PageUp:
        return GridMove::PageUp;
    case Key::PageDown:
        return GridMove::PageDown;
    case Key::Home:
        return chord.control ? GridMove::FirstRow : GridMove::RowStart;
    case Key::End:
        return chord.control ? GridMove::LastRow : GridMove::RowEnd;
    case Key::Left:
        return GridMove::Left;
    case Key::Right:
        return GridMove::Right;
    default:
        return std::nullopt;
    }
}

// Meta does not count, as a Mac's Command comes as Ctrl with Meta.
bool IsSelectAll(const KeyChord& chord) {
    return chord.key == Key::A && chord.control && !chord.shift && !chord.alt;
}

} // namespace

bool Contains(const CellRange& range, CellAddress cell) {
    return cell.column >= range.first.column && cell.column <= range.last.column && cell.row >= range.first.row &&
           cell.row <= range.last.row;
}

bool ResultGridModel::IsOrdinaryCell(CellAddress cell) {
    return cell.column >= kFirst && cell.column < kTableColumns && cell.row >= kFirst &&
           cell.row < kTableRows;
}

CellRange ResultGridModel::Selection() const {
    if (all_)
        return {{kFirst, kFirst}, {kTableColumns - 1, kTableRows - 1}};
    // The anchor may lie after the current cell, so the corners are sorted by coordinate: anchor
    // row 4 and current row 2 give rows 2 to 4.
    return {{std::min(anchor_.column, current_.column), std::min(anchor_.row, current_.row)},
            {std::max(anchor_.column, current_.column), std::max(anchor_.row, current_.row)}};
}

bool ResultGridModel::IsSelected(CellAddress cell) const {
    return Contains(Selection(), cell);
}

void ResultGridModel::MoveTo(CellAddress cell, bool extend) {
    current_ = cell;
    if (!extend)
        anchor_ = cell;
    // Extending also ends select-all; the range then runs from the old anchor, which SelectAll
    // left alone.
    all_ = false;
}

void ResultGridModel::Move(GridMove move, bool extend) {
    const CellAddress target = Nearest(Moved(current_, move));
    // A move stopped at the edge skips MoveTo, which would shrink the range: Down on the last row
    // after Ctrl+A keeps everything selected.
    if (target.column != current_.column || target.row != current_.row)
        MoveTo(target, extend);
}

bool ResultGridModel::KeyPressed(const KeyChord& chord) {
    if (IsSelectAll(chord)) {
        SelectAll();
        return true;
    }
    const std::optional<GridMove> move = MoveOf(chord);
    if (move)
        Move(*move, chord.shift && !chord.control);
    // True even if the move was stopped at the edge, so the key still counts as taken.
    return move.has_value();
}

bool ResultGridModel::IsTableKey(const KeyChord& chord) {
    return IsCopyKey(chord) || IsSelectAll(chord) || MoveOf(chord).has_value();
}

bool ResultGridModel::IsCopyKey(const KeyChord& chord) {
    return chord.control && !chord.shift && !chord.alt && (chord.key == Key::C || chord.key == Key::Insert);
}

void ResultGridModel::Wheel(int angleDelta) {
    // Added up wider than an int, so that no delta overflows; the notches beyond the ordinary
    // rows move nothing more and are dropped, the part of a notch is kept.
    const long long total = static_cast<long long>(wheelDelta_) + angleDelta;
    // The remainder keeps the sign of the total: -150 moves one row down and leaves -30, which a
    // later -90 completes to a notch.
    wheelDelta_ = static_cast<int>(total % kWheelStep);
    const long long notches = std::clamp<long long>(total / kWheelStep, -kTableRows, kTableRows);
    // Unlike Move, this calls MoveTo at the edge too, so a whole notch shrinks the range even
    // where the current cell cannot go further.
    for (long long notch = 0; notch != notches; notch += notches > 0 ? 1 : -1)
        MoveTo(Nearest(Moved(current_, notches > 0 ? GridMove::Up : GridMove::Down)), false);
}

bool ResultGridModel::Press(CellAddress cell, bool extend) {
    // Set anew by every press, so one on a heading also ends a drag that was never released.
    dragging_ = IsOrdinaryCell(cell);
    if (dragging_)
        MoveTo(cell, extend);
    return dragging_;
}

void ResultGridModel::DragTo(CellAddress cell) {
    if (dragging_)
        MoveTo(Nearest(cell), true);
}

std::string ResultGridModel::CopyText(const calculation::ResultTable& table) const {
    const CellRange range = Selection();
    std::string text;
    for (int row = range.first.row; row <= range.last.row; ++row) {
        for (int column = range.first.column; column <= range.last.column; ++column) {
            // The TAB goes before every cell but the row's first, so a range one column wide holds
            // none.
            if (column > range.first.column)
                text += '\t';
            text += table.Cell({column, row});
        }
        text += "\r\n";
    }
    return text;
}

} // namespace shell
