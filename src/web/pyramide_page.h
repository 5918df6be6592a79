// SPDX-License-Identifier: MIT
// The calculator behind the page: the window's handlers, its table and the error report, on
// the shared rules. The page's script turns DOM events into these calls.
#pragma once

#include "calculation/base_area_command.h"
#include "calculation/format_settings.h"
#include "shell/error_report.h"
#include "shell/field_selection.h"
#include "shell/guarded.h"
#include "shell/result_grid_model.h"
#include "shell/worked_solution.h"
#include "shell/window_keys.h"
#include "web/web_result_grid.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace web {

class PyramidePage : private shell::ReportHost, private shell::ErrorBox {
public:
    // `title` is the application title, the dialog's heading.
    explicit PyramidePage(std::string title);

    // Runs the set-up of the result table; an error in it is reported.
    void FormCreate();
    // "Berechnen": the base-area command on the two fields' texts; an error is reported. The
    // solution cells' steps are left for WriteWorkedSolution, so that the answer is drawn first.
    void b_berechnenClick(std::string_view edgeText, std::string_view heightText);
    // The last command's worked solution and its tooltips, unless they are written already.
    void WriteWorkedSolution();
    // "Close": the program ends.
    void Close() { Terminate(0); }

    // The visits of the input field `control`; null for a control that is no field. The
    // dialog's value fields are numbered on after the window's controls.
    shell::FieldSelection* Field(int control);

    // The table under keys, wheel, mouse and Ctrl+C. KeyPressed answers whether the key was
    // one of the table's.
    bool KeyPressed(const shell::KeyChord& chord);
    void Wheel(int angleDelta);
    bool Press(calculation::CellAddress cell, bool extend);
    void DragTo(calculation::CellAddress cell);
    void Release() { model_.Release(); }
    void Copy() const;

    // The table's context menu: draws its items in their current state, and does what the
    // item at `index` does: copies (the page says where the browser refuses), opens the dialog
    // «Pyramide aus zwei Angaben», or sets the unit.
    void DrawTableMenu();
    void ChooseTableMenuItem(int index);

    // The unit of the worked solution, its copy and the tooltips; the cells keep their texts.
    void SetUnit(shell::LengthUnit unit);

    // The dialog «Pyramide aus zwei Angaben»: its model lives in the dialog's own module, begun
    // anew with the window's unit at each opening; the page keeps its value fields' visits.
    void OpenTaskDialog();

    bool Ended() const { return terminated_; }

    // Report entry for an error that escaped a call from the page's script. The dialog is
    // shown and the call returns; the report goes on with ErrorAnswered. Never throws.
    void Report(std::exception_ptr error) noexcept { report_.Report(error); }
    // The error dialog's answer: true for OK.
    void ErrorAnswered(bool ok) noexcept { report_.Answered(ok ? shell::Answer::Ok : shell::Answer::Cancel); }

private:
    // ReportHost
    bool Initialised() const override { return true; }
    bool Terminated() const override { return terminated_; }
    void Terminate(int exitCode) noexcept override;
    void ReleaseMouseCapture() override;
    void SaveFocus() override;
    void RestoreFocus() override;
    // ErrorBox
    shell::Answer Show(const std::string& caption, const std::string& message) override;

    template <typename Handler> void Guarded(Handler handler) noexcept {
        shell::Guarded(handler, [this](std::exception_ptr error) { report_.Report(error); });
    }
    void DrawGrid();

    WebResultGrid t_ausgabe_;
    shell::ResultGridModel model_;
    std::optional<shell::WorkedSolution> worked_; // of the last successful command
    std::optional<calculation::PyramidValues> unworked_; // its values, until worked_ is made
    std::array<shell::FieldSelection, 2> fields_; // e_hoehe, e_kante
    shell::LengthUnit unit_ = shell::LengthUnit::None;
    std::array<shell::FieldSelection, 2> taskFields_; // the dialog's value fields
    bool taskOpened_ = false;
    shell::ErrorReport report_;
    bool terminated_ = false;
    shell::CellRange drawnRange_{{1, 1}, {1, 1}}; // the range last drawn, told when it grows or moves
};

} // namespace web
