// SPDX-License-Identifier: MIT
// The calculator behind the page.
#include "web/pyramide_page.h"

#include "calculation/pyramid_quantity.h"
#include "shell/accessible_texts.h"
#include "shell/error_text.h"
#include "shell/table_menu.h"
#include "shell/task_dialog.h"
#include "shell/worked_command.h"
#include "web/page_interface.h"

#include <cstddef>
#include <iterator>
#include <tuple>
#include <utility>

namespace web {
namespace {

// The menu's items after the table's own: the dialog, then the units.
using TableItems = decltype(shell::TableMenuItems(std::declval<const shell::TableMenuState&>()));
// The count comes from the return type alone, nothing is called at run time. If the table had
// three items, they would take 0 to 2, the dialog 3 and the units 4 onwards; a new table item
// shifts the rest by itself.
constexpr int kTaskDialogItem = static_cast<int>(std::tuple_size_v<TableItems>);
constexpr int kFirstUnitItem = kTaskDialogItem + 1;
constexpr int kUnitCount = static_cast<int>(std::size(shell::kLengthUnits));

} // namespace

// The page is passed twice, once as ReportHost and once as ErrorBox. terminated_ and drawnRange_
// are initialised after report_, so the report's constructor must not call back into the page.
PyramidePage::PyramidePage(std::string title) : report_(*this, *this, std::move(title)) {}

void PyramidePage::FormCreate() {
    // Guarded hands an error to the report and returns, so the grid below is drawn even when the
    // set-up failed.
    Guarded([this] { calculation::SetUpResultTable(t_ausgabe_); });
    DrawGrid();
}

void PyramidePage::b_berechnenClick(std::string_view edgeText, std::string_view heightText) {
    Guarded([&] {
        // The assignment happens only when the command returns. If it throws, unworked_ and
        // worked_ both keep what they held before.
        unworked_ = calculation::RunBaseAreaCommand(edgeText, heightText, t_ausgabe_,
                                                    calculation::DefaultFormatSettings);
        // Reached only when the command succeeded: the old steps no longer describe the cells.
        worked_.reset();
        // Without this the cells would show the previous command's steps until WriteWorkedSolution
        // runs.
        shell::ClearWorkedToolTips(t_ausgabe_);
        Announce(shell::ComputedAnnouncement(t_ausgabe_.Table()));
    });
}

// Does nothing unless a command has left values in unworked_, so every user of worked_ can call it
// first at little cost.
void PyramidePage::WriteWorkedSolution() {
    Guarded([this] {
        if (!unworked_)
            return;
        // Taken first: a solution that cannot be made is reported once, not at each menu.
        const calculation::PyramidValues values = *unworked_;
        unworked_.reset();
        // If the constructor throws, the optional is left empty, and the menu is then built as for
        // a table without a solution.
        worked_.emplace(values, calculation::DefaultFormatSettings, unit_);
        shell::WriteWorkedToolTips(*worked_, t_ausgabe_);
    });
}

// Numbers from kControlCount on are the dialog's rows: kControlCount gives taskFields_[0], the
// next one taskFields_[1], anything higher null. Before the first opening of the dialog these are
// null as well.
shell::FieldSelection* PyramidePage::Field(int control) {
    if (control == static_cast<int>(shell::Control::e_hoehe))
        return &fields_[0];
    if (control == static_cast<int>(shell::Control::e_kante))
        return &fields_[1];
    const int row = control - shell::kControlCount;
    if (taskOpened_ && (row == 0 || row == 1))
        return &taskFields_[static_cast<std::size_t>(row)];
    return nullptr;
}

bool PyramidePage::KeyPressed(const shell::KeyChord& chord) {
    if (shell::ResultGridModel::IsCopyKey(chord)) {
        Copy();
        return true;
    }
    // A key the table does not know changes nothing and is answered with false, without a redraw.
    if (!model_.KeyPressed(chord))
        return false;
    DrawGrid();
    return true;
}

void PyramidePage::Wheel(int angleDelta) {
    model_.Wheel(angleDelta);
    DrawGrid();
}

bool PyramidePage::Press(calculation::CellAddress cell, bool extend) {
    const bool tookPart = model_.Press(cell, extend);
    DrawGrid();
    return tookPart;
}

void PyramidePage::DragTo(calculation::CellAddress cell) {
    model_.DragTo(cell);
    DrawGrid();
}

void PyramidePage::Copy() const { WriteClipboard(model_.CopyText(t_ausgabe_.Table())); }

// The solution is written first because the items' state depends on worked_. The indices drawn
// here are the ones ChooseTableMenuItem decodes, so both must change together.
void PyramidePage::DrawTableMenu() {
    WriteWorkedSolution();
    const auto items = shell::TableMenuItems({t_ausgabe_.Table(), model_, worked_});
    for (std::size_t index = 0; index < items.size(); ++index) {
        const shell::TableMenuItem& item = items[index];
        DrawTableMenuItem(static_cast<int>(index), item.text, item.shortcut, item.enabled, kNoRadio);
    }
    DrawTableMenuGroup({});
    DrawTableMenuItem(kTaskDialogItem, shell::kOpenTaskDialogItem, {}, true, kNoRadio);
    DrawTableMenuGroup(shell::kUnitMenu);
    for (int i = 0; i < kUnitCount; ++i) {
        const shell::LengthUnit unit = shell::kLengthUnits[i];
        DrawTableMenuItem(kFirstUnitItem + i, shell::UnitMenuItem(unit), {}, true, unit == unit_ ? 1 : 0);
    }
}

void PyramidePage::ChooseTableMenuItem(int index) {
    WriteWorkedSolution();
    if (index == kTaskDialogItem) {
        OpenTaskDialog();
        return;
    }
    // The offset from kFirstUnitItem is the place in kLengthUnits: kFirstUnitItem + 2 selects
    // kLengthUnits[2].
    if (index >= kFirstUnitItem && index < kFirstUnitItem + kUnitCount) {
        SetUnit(shell::kLengthUnits[index - kFirstUnitItem]);
        return;
    }
    // The items are built anew from the current state, so whether one is enabled is decided now
    // and not by what the menu showed when it was drawn.
    const shell::TableMenuState state{t_ausgabe_.Table(), model_, worked_};
    const auto items = shell::TableMenuItems(state);
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return;
    const shell::TableMenuItem& item = items[static_cast<std::size_t>(index)];
    if (item.enabled)
        CopyFromTableMenu(shell::TableMenuCopyText(item.command, state));
}

void PyramidePage::SetUnit(shell::LengthUnit unit) {
    // Written first in the old unit, so that the steps then rewritten describe the cells.
    WriteWorkedSolution();
    // Without a worked solution only the unit is remembered; the next WriteWorkedSolution passes
    // it to the solution it makes.
    unit_ = unit;
    if (worked_)
        worked_ = shell::RewriteInUnit(*worked_, unit, t_ausgabe_);
}

void PyramidePage::OpenTaskDialog() {
    taskOpened_ = true;
    taskFields_ = {};
    // The dialog is given a place in kLengthUnits; place 0 stands if unit_ is not found there.
    int unit = 0;
    for (int i = 0; i < kUnitCount; ++i)
        if (shell::kLengthUnits[i] == unit_)
            unit = i;
    ShowTaskDialog(unit, shell::kTaskDialogUnavailable, shell::kCloseButton);
}

void PyramidePage::DrawGrid() {
    const shell::CellRange range = model_.Selection();
    DrawGridState(model_.Current(), range.first, range.last);
    // A screen reader reads the current cell; a range over several cells is told beside it.
    const auto same = [](calculation::CellAddress a, calculation::CellAddress b) {
        return a.column == b.column && a.row == b.row;
    };
    // Compared before drawnRange_ is overwritten. Growing from (1,1) alone to (1,1)–(1,3) is
    // announced, redrawing the same range is silent, and shrinking to one cell is silent but
    // remembered, so growing again is announced again.
    const bool changed = !same(range.first, drawnRange_.first) || !same(range.last, drawnRange_.last);
    drawnRange_ = range;
    if (changed && !same(range.first, range.last))
        Announce(shell::RangeAnnouncement(t_ausgabe_.Table(), range));
}

void PyramidePage::Terminate(int) noexcept {
    // A page has no exit code and cannot close its tab: it shows that the program has ended.
    if (terminated_)
        return;
    // Set before the page is told, so that a further Terminate returns early and the notice is
    // shown once.
    terminated_ = true;
    ShowEnded();
}

void PyramidePage::ReleaseMouseCapture() {
    model_.Release();
    ReleasePointerCapture();
}

// The web:: prefix is needed: the bare name would find this member and call itself without end.
void PyramidePage::SaveFocus() { web::SaveFocus(); }
void PyramidePage::RestoreFocus() { web::RestoreFocus(); }

// The script call returns at once, so the answer is Later, and the report goes on when
// ErrorAnswered is called. The message is bounded before the box text is made from it.
shell::Answer PyramidePage::Show(const std::string& caption, const std::string& message) {
    const std::string text = shell::ErrorBoxText(shell::BoundedForDisplay(message));
    ShowErrorDialog(caption, text);
    return shell::Answer::Later;
}

} // namespace web
