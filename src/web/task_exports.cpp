// SPDX-License-Identifier: MIT
// The dialog «Pyramide aus zwei Angaben» in a module of its own: the task solver and its worked
// solution travel only to a visitor who opens the dialog. Its script (task_dialog.js) calls
// these; texts arrive as UTF-8 bytes with their length. The page's module keeps the window and
// the report: an error escaping a call here is reported there, by its message.
#include "calculation/pyramid_quantity.h"
#include "shell/error_message.h"
#include "shell/guarded.h"
#include "shell/quantity_texts.h"
#include "shell/task_dialog.h"
#include "web/browser_settings.h"

#include <emscripten.h>

#include <cstddef>
#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// clang-format off
EM_JS(void, pyramide_draw_task_text, (const char* key, int a, int b, const char* text, std::size_t size), {
    PyramideTaskDialog.put(UTF8ToString(key), a, b, PyramideTaskDialog.textAt(text, size));
});
EM_JS(void, pyramide_report_task_error, (const char* text, std::size_t size), {
    PyramideTaskDialog.report(PyramideTaskDialog.textAt(text, size));
});
// clang-format on

// One part of the dialog's state, by name: `a` and `b` a row, a column or a value.
void DrawTaskText(const char* key, int a, int b, std::string_view text) {
    pyramide_draw_task_text(key, a, b, text.data(), text.size());
}

std::optional<shell::TaskDialogModel> task; // begun at each opening

std::string_view Text(const char* data, std::size_t size) { return {data, size}; }

// A row of the dialog's givens, a quantity, a unit by its place in their lists.
bool IsRow(int row) { return row == 0 || row == 1; }
bool IsQuantity(int index) { return index >= 0 && static_cast<std::size_t>(index) < calculation::kQuantityCount; }
bool IsUnit(int index) { return index >= 0 && static_cast<std::size_t>(index) < std::size(shell::kLengthUnits); }

// Runs what the script asked for; no exception may unwind into JavaScript. The page's report
// leaves the silent kind unreported, and so does this.
template <typename Call> void Exported(Call call) noexcept {
    shell::Guarded(call, [](std::exception_ptr error) {
        if (shell::IsSilentError(error))
            return;
        std::string message;
        try {
            message = shell::ErrorMessage(error);
        } catch (...) {
            message = "Unknown error";
        }
        pyramide_report_task_error(message.data(), message.size());
    });
}

// Calls on the dialog's model, once it has been begun.
template <typename Call> void OnTask(Call call) noexcept {
    Exported([&] {
        if (task)
            call(*task);
    });
}

} // namespace

extern "C" {

// The number settings the page's module read from the browser at its start, handed over so
// that the dialog reads and writes numbers as the window does.
EMSCRIPTEN_KEEPALIVE void pyramide_task_start(const char* decimal, std::size_t decimalSize, const char* thousands,
                                             std::size_t thousandsSize) {
    Exported([&] { web::StartNumbers(Text(decimal, decimalSize), Text(thousands, thousandsSize)); });
}

// The dialog begun anew with the window's unit, at each opening.
EMSCRIPTEN_KEEPALIVE void pyramide_task_begin(int unit) {
    Exported([&] { task.emplace(shell::kLengthUnits[IsUnit(unit) ? unit : 0]); });
}

// The dialog's fixed texts and names.
EMSCRIPTEN_KEEPALIVE void pyramide_task_texts() {
    Exported([] {
        using calculation::QuantityAt;
        DrawTaskText("title", 0, 0, shell::kTaskDialogTitle);
        for (int row = 0; row < 2; ++row) {
            DrawTaskText("rowLabel", row, 0, shell::GivenRowLabel(static_cast<std::size_t>(row)));
            DrawTaskText("choiceName", row, 0, shell::GivenChoiceName(static_cast<std::size_t>(row)));
        }
        for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
            DrawTaskText("choice", static_cast<int>(i), 0, shell::ChoiceText(QuantityAt(i)));
            DrawTaskText("soughtText", static_cast<int>(i), 0, shell::SoughtText(QuantityAt(i)));
        }
        for (std::size_t i = 0; i < std::size(shell::kLengthUnits); ++i)
            DrawTaskText("unitItem", static_cast<int>(i), 0, shell::UnitChoiceText(shell::kLengthUnits[i]));
        DrawTaskText("unitLabel", 0, 0, shell::kUnitLabel);
        DrawTaskText("unitName", 0, 0, shell::kUnitName);
        DrawTaskText("soughtLabel", 0, 0, shell::kSoughtLabel);
        DrawTaskText("compute", 0, 0, shell::kComputeButton);
        DrawTaskText("copy", 0, 0, shell::kCopyButton);
        DrawTaskText("close", 0, 0, shell::kCloseButton);
        DrawTaskText("resultsName", 0, 0, shell::kResultsName);
        DrawTaskText("messageName", 0, 0, shell::kMessageName);
    });
}

// The dialog's state: its givens, the check boxes offered, the message line and the results.
EMSCRIPTEN_KEEPALIVE void pyramide_task_draw() {
    OnTask([](const shell::TaskDialogModel& model) {
        for (std::size_t row = 0; row < 2; ++row) {
            DrawTaskText("given", static_cast<int>(row), static_cast<int>(calculation::IndexOf(model.Given(row))), {});
            DrawTaskText("valueName", static_cast<int>(row), 0, shell::GivenValueName(model.Given(row)));
        }
        for (std::size_t i = 0; i < std::size(shell::kLengthUnits); ++i)
            if (shell::kLengthUnits[i] == model.Unit())
                DrawTaskText("unit", static_cast<int>(i), 0, {});
        for (calculation::Quantity q : model.SoughtChoices())
            DrawTaskText("offer", static_cast<int>(calculation::IndexOf(q)), model.IsSought(q) ? 1 : 0, {});
        DrawTaskText("message", 0, 0, model.Message());
        DrawTaskText("result", model.HasResult() ? 1 : 0, 0, {});
        const std::vector<std::string> headers = model.ColumnHeaders();
        for (std::size_t i = 0; i < headers.size(); ++i)
            DrawTaskText("header", static_cast<int>(i), 0, headers[i]);
        const std::size_t rows = model.ResultRows().size();
        for (std::size_t row = 0; row < rows; ++row) {
            const int r = static_cast<int>(row);
            DrawTaskText("rowHeader", r, 0, model.RowHeader(row));
            for (std::size_t column = 0; column + 1 < headers.size(); ++column)
                DrawTaskText("cell", r, static_cast<int>(column), model.Cell(row, column));
            DrawTaskText("tip", r, 0, model.ToolTip(row));
        }
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_task_set_given(int row, int quantity) {
    OnTask([&](shell::TaskDialogModel& model) {
        if (IsRow(row) && IsQuantity(quantity))
            model.SetGiven(static_cast<std::size_t>(row), calculation::QuantityAt(static_cast<std::size_t>(quantity)));
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_task_set_text(const char* text, std::size_t size, int row) {
    OnTask([&](shell::TaskDialogModel& model) {
        if (IsRow(row))
            model.SetText(static_cast<std::size_t>(row), std::string(Text(text, size)));
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_task_set_unit(int unit) {
    OnTask([&](shell::TaskDialogModel& model) {
        if (IsUnit(unit))
            model.SetUnit(shell::kLengthUnits[unit]);
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_task_set_sought(int quantity, int sought) {
    OnTask([&](shell::TaskDialogModel& model) {
        if (IsQuantity(quantity))
            model.SetSought(calculation::QuantityAt(static_cast<std::size_t>(quantity)), sought != 0);
    });
}

EMSCRIPTEN_KEEPALIVE void pyramide_task_compute() {
    OnTask([](shell::TaskDialogModel& model) { model.Compute(calculation::DefaultFormatSettings); });
}

// "Rechenweg kopieren" (row -1), or Ctrl+C on the results from row `firstRow` to `lastRow`
// and column `firstColumn` to `lastColumn`, column 0 the row headers: drawn as "clipboard".
EMSCRIPTEN_KEEPALIVE void pyramide_task_copy(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    OnTask([&](const shell::TaskDialogModel& model) {
        if (firstRow < 0) {
            DrawTaskText("clipboard", 0, 0, model.CopyText());
        } else if (lastRow >= firstRow && firstColumn >= 0 && lastColumn >= firstColumn) {
            DrawTaskText("clipboard", 0, 0,
                         model.CopyCells(static_cast<std::size_t>(firstRow), static_cast<std::size_t>(lastRow),
                                         static_cast<std::size_t>(firstColumn),
                                         static_cast<std::size_t>(lastColumn)));
        }
    });
}

} // extern "C"
