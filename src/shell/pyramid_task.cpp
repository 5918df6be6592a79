// SPDX-License-Identifier: MIT
// The task from its texts to its answer.
#include "shell/pyramid_task.h"

#include "calculation/base_area_command.h"
#include "calculation/errors.h"
#include "calculation/number_text.h"
#include "calculation/pyramid_solver.h"
#include "shell/error_text.h"
#include "shell/exact_decimal.h"
#include "shell/task_worked_solution.h"

#include <optional>

namespace shell {
namespace {

using calculation::Quantity;
using calculation::QuantityKind;
using calculation::TFormatSettings;

std::string Symbol(Quantity q) {
    return std::string(SymbolOf(q));
}

// "≈ 4,24 cm", or "= 3,00 cm" where the text is the bound exactly.
std::string BoundText(const calculation::Refusal& refusal, LengthUnit unit, const TFormatSettings& settings) {
    // The text is read back and compared with the double itself, so "=" appears only if formatting
    // lost nothing: 3.0 gives "= 3,00 cm", 4.2426 gives "≈ 4,24 cm". A text that cannot be read
    // back counts as rounded.
    const std::string text = calculation::SolutionText(refusal.bound, settings);
    const std::optional<ExactDecimal> shown = ReadShownDecimal(text, settings);
    const bool exact = shown && IsExactly(*shown, refusal.bound);
    return (exact ? "= " : "≈ ") + text + UnitSuffix(unit, refusal.boundKind);
}

std::string RefusalMessage(const calculation::Refusal& refusal, LengthUnit unit, const TFormatSettings& settings) {
    const std::string subject = std::string(NameWithArticle(refusal.quantity)) + " " + Symbol(refusal.quantity);
    // Lengths are worded "länger" and "kürzer", other quantities "größer" and "kleiner".
    const bool length = calculation::KindOf(refusal.quantity) == QuantityKind::Length;
    const std::string bound = refusal.boundName + " " + BoundText(refusal, unit, settings);
    switch (refusal.relation) {
    case calculation::BoundRelation::Positive:
        return subject + " muss größer als 0 sein.";
    case calculation::BoundRelation::OpenAngle:
        return subject + " muss größer als 0° und kleiner als 90° sein.";
    case calculation::BoundRelation::Above:
        return subject + (length ? " muss länger sein als " : " muss größer sein als ") + bound + ".";
    case calculation::BoundRelation::Below:
        return subject + (length ? " muss kürzer sein als " : " muss kleiner sein als ") + bound + ".";
    // Every relation not named above is worded as an upper bound that may itself be reached,
    // unlike Below, which excludes its bound.
    default:
        return subject + " darf höchstens " + bound + " betragen.";
    }
}

// `tooSmall` tells a result that vanishes towards zero from one that overflows; both are reported
// under the same outcome.
std::string OutOfRangeMessage(Quantity q, bool tooSmall) {
    const std::string subject = std::string(NameWithArticle(q)) + " " + Symbol(q);
    if (tooSmall)
        return subject + " wird so klein, dass die Rechnung sie nicht mehr darstellen kann.";
    return subject + " wird zu groß für die Rechnung (Floating point overflow).";
}

// Pyramids, texts and worked lines stay empty, so a refused answer carries only its outcome and
// message.
TaskAnswer Refused(TaskOutcome outcome, std::string message) {
    TaskAnswer answer;
    answer.outcome = outcome;
    answer.message = std::move(message);
    return answer;
}

} // namespace

// The last line gets its CR LF too; without worked lines the text is empty.
std::string TaskAnswer::WorkedText() const {
    std::string text;
    for (const std::string& line : workedLines)
        text += line + "\r\n";
    return text;
}

std::string ValueText(Quantity q, double value, const TFormatSettings& settings) {
    std::string text = calculation::SolutionText(value, settings);
    if (calculation::KindOf(q) == QuantityKind::Angle)
        text += "°";
    return text;
}

std::string ValueTextWithUnit(Quantity q, double value, LengthUnit unit, const TFormatSettings& settings) {
    return WithUnit(q, ValueText(q, value, settings), unit);
}

TaskAnswer SolveTask(const Task& task, const TFormatSettings& settings) {
    // This comes before the texts are read, so naming one quantity twice is reported even if a
    // text is no number.
    if (task.first.quantity == task.second.quantity)
        return Refused(TaskOutcome::SameQuantity,
                       "Beide Angaben nennen " + Symbol(task.first.quantity) + "; es fehlt eine zweite Größe.");
    // Left uninitialized because a failed reading returns at once; the solver is reached only with
    // both values set.
    double values[2];
    const TaskInput* inputs[2] = {&task.first, &task.second};
    for (int i = 0; i < 2; ++i) {
        try {
            // The first text is read before the second, so if both are unreadable the message
            // concerns the first.
            values[i] = calculation::StrToFloat(inputs[i]->text, settings);
        } catch (const calculation::Exception& error) {
            // The message is bounded first and the full stop added last; the other way round,
            // shortening a long message without a quote would cut the stop off again.
            return Refused(TaskOutcome::NotANumber, WithFullStop(BoundedForDisplay(error.Message())));
        }
    }
    const calculation::SolveResult result =
        calculation::SolvePyramid({task.first.quantity, values[0]}, {task.second.quantity, values[1]});
    // Each refusal returns from the switch, so the code after it runs for solved tasks only.
    switch (result.outcome) {
    case calculation::SolveOutcome::NoPyramid:
        return Refused(TaskOutcome::NoPyramid, RefusalMessage(result.refusal, task.unit, settings));
    case calculation::SolveOutcome::Dependent: {
        // In the order the user gave them.
        return Refused(TaskOutcome::Dependent, Symbol(task.first.quantity) + " und " + Symbol(task.second.quantity) +
                                                   " legen " + result.dependence.fixes + " fest; es fehlt " +
                                                   result.dependence.missing + ".");
    }
    case calculation::SolveOutcome::OutOfRange:
        return Refused(TaskOutcome::OutOfRange, OutOfRangeMessage(result.overflowing, result.tooSmall));
    default:
        break;
    }
    TaskAnswer answer;
    // The solver's order is kept, and texts[n] belongs to pyramids[n].
    answer.pyramids = result.pyramids;
    for (const calculation::PyramidValuesByQuantity& pyramid : answer.pyramids) {
        ValueTexts texts;
        // The index from QuantityAt addresses both the value and its text, so the two arrays share
        // one order of quantities.
        for (std::size_t i = 0; i < calculation::kQuantityCount; ++i)
            texts[i] =
                ValueText(calculation::QuantityAt(i), pyramid[i], settings);
        answer.texts.push_back(std::move(texts));
    }
    // Has to follow the loop, because the worked lines are built from the finished texts as well
    // as the values. The same call is handed workedSteps to fill, which refers to these lines.
    answer.workedLines = TaskWorkedLines(task, answer.pyramids, answer.texts, settings, &answer.workedSteps);
    return answer;
}

} // namespace shell
