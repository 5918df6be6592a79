// SPDX-License-Identifier: MIT
// A task with two given quantities, as the dialog and the command line run it: the texts read
// by the number rules, the pyramids solved, every value as text, the solver's refusal as a
// German message, and the worked solution.
#pragma once

#include "calculation/format_settings.h"
#include "calculation/pyramid_quantity.h"
#include "shell/quantity_texts.h"
#include "shell/task_worked_solution.h"

#include <array>
#include <string>
#include <vector>

namespace shell {

struct TaskInput {
    calculation::Quantity quantity;
    std::string text; // as typed
};

struct Task {
    TaskInput first;
    TaskInput second;
    LengthUnit unit = LengthUnit::None;
    // What the worked solution works out; the two given ones are left out of it.
    calculation::QuantitySet sought = calculation::QuantitySet::All();
};

enum class TaskOutcome : std::uint8_t {
    Solved,        // one or two pyramids
    NoPyramid,     // the values contradict each other
    Dependent,     // the two fix the same thing
    OutOfRange,    // a result leaves the range of the numbers
    NotANumber,    // a text is no number (or overflows as it is read)
    SameQuantity,  // both rows name one quantity
};

using ValueTexts = std::array<std::string, calculation::kQuantityCount>;

struct TaskAnswer {
    TaskOutcome outcome = TaskOutcome::Solved;
    // For every outcome but Solved: one German sentence (or the number error's text).
    std::string message;
    // One or two pyramids, the one with the shorter base edge first.
    std::vector<calculation::PyramidValuesByQuantity> pyramids;
    // Each pyramid's values as the results show them without the unit ("4,00", "53,13°").
    std::vector<ValueTexts> texts;
    // The worked solution, one line each, and which of its lines works out which quantity.
    std::vector<std::string> workedLines;
    std::vector<WorkedStep> workedSteps;

    // The worked solution with every line ended by CR LF, as copies end their lines.
    std::string WorkedText() const;
};

// A value as the results show it: the number format with two decimals, "°" after an angle.
std::string ValueText(calculation::Quantity q, double value, const calculation::TFormatSettings& settings);
// The same with the task's unit (" cm²").
std::string ValueTextWithUnit(calculation::Quantity q, double value, LengthUnit unit,
                              const calculation::TFormatSettings& settings);

// Never throws a calculation error: every refusal is in the answer.
TaskAnswer SolveTask(const Task& task, const calculation::TFormatSettings& settings);

} // namespace shell
