// SPDX-License-Identifier: MIT
// Fuzzes the task from two quantities: two quantity names, two texts and a separator pair from
// the input. Nothing may crash, no value may show NaN, infinity or a minus or leave the number
// format's grammar, and every step of the worked solution that says "=" must pass the exact
// check.
#include "fuzz_input.h"
#include "properties/reference_comparison.h"
#include "properties/shown_number.h"
#include "properties/task_worked_check.h"
#include "shell/pyramid_task.h"
#include "shell/quantity_texts.h"

namespace {

const std::array<std::string, 4> kDecimalSeparators = {",", ".", "'", "\u066B"};

// Bytes 0 and 1 the quantities (mod 13); byte 2 bits 0-1 the decimal separator, bits 2-4 the
// thousands separator (NUL when both would be the same, unless bit 5 asks for them equal);
// byte 3 the first text's length; then the first text and, in the rest, the second.
calculation::TFormatSettings ReadSettings(fuzzing::FuzzInput& input) {
    const std::uint8_t pick = input.Byte();
    calculation::TFormatSettings settings{kDecimalSeparators[pick & 3], fuzzing::kSeparators[(pick >> 2) & 7]};
    if ((pick & 0x20) != 0)
        settings.ThousandSeparator = settings.DecimalSeparator;
    else if (settings.ThousandSeparator == settings.DecimalSeparator)
        settings.ThousandSeparator = std::string(1, '\0');
    return settings;
}

calculation::Quantity ReadQuantity(fuzzing::FuzzInput& input) {
    return calculation::QuantityAt(input.Byte() % calculation::kQuantityCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    shell::Task task;
    task.first.quantity = ReadQuantity(input);
    task.second.quantity = ReadQuantity(input);
    const calculation::TFormatSettings settings = ReadSettings(input);
    const std::size_t firstLength = std::min<std::size_t>(input.Byte(), input.Size());
    task.first.text = std::string(input.Rest().substr(0, firstLength));
    task.second.text = std::string(input.Rest().substr(firstLength));
    const shell::TaskAnswer answer = shell::SolveTask(task, settings);
    const std::string what = std::string(shell::AsciiNameOf(task.first.quantity)) + "=\"" +
                             fuzzing::Printable(task.first.text) + "\", " +
                             std::string(shell::AsciiNameOf(task.second.quantity)) + "=";
    for (const shell::ValueTexts& texts : answer.texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (properties::ShowsNoNumber(texts[i]))
                fuzzing::Fail(what, task.second.text, settings, "a value shows " + texts[i]);
            // The grammar of the number format, where the separators tell groups from decimals.
            std::string_view digits = texts[i];
            if (i >= static_cast<std::size_t>(calculation::IndexOf(calculation::Quantity::alpha)))
                digits.remove_suffix(std::string_view("°").size());
            if (settings.DecimalSeparator == settings.ThousandSeparator)
                continue;
            if (const std::string error = properties::ReadShownNumber(digits, settings).error; !error.empty())
                fuzzing::Fail(what, task.second.text, settings, texts[i] + ": " + error);
        }
    }
    if (const std::string problem = properties::CheckTaskWorkedSolution(task, answer, settings); !problem.empty()) {
        std::string lines;
        for (const std::string& line : answer.workedLines)
            lines += "\n" + line;
        fuzzing::Fail(what, task.second.text, settings, problem + lines);
    }
    return 0;
}
