// SPDX-License-Identifier: MIT
// The command line's arguments read, and the task's answer written.
#include "shell/task_command_line.h"

#include "shell/pyramid_task.h"
#include "shell/quantity_texts.h"

#include <optional>
#include <string_view>

namespace shell {
namespace {

using calculation::Quantity;
using calculation::QuantitySet;

// Turns command line arguments into a Task, has SolveTask work it out and returns exit code and
// texts for the caller to print. RunTaskCommandLine reads the arguments once from left to right,
// with OptionValue and SoughtNamed taking the options apart. The first fault ends the run through
// Fault with code 2, before anything is solved. The two given quantities are collected in a list
// and enter the task only after the loop, when their number is known to be right. Code 0 comes
// with text in `output`, the other codes with text in `errors`.
CommandLineResult Fault(std::string message) {
    return {2, {}, std::move(message) + "\nAufruf: pyramide-aufgabe [--einheit mm|cm|dm|m] [--gesucht h,O,...] "
                                        "[--werte] GRÖSSE=WERT GRÖSSE=WERT (mehr mit --help)\n"};
}

// "--name=value" or "--name value"; nothing where the argument is not the option.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                       std::string_view name, bool& missing) {
    const std::string& argument = arguments[i];
    if (argument == name) {
        // Nothing is returned both for a different option and for this one without a value;
        // `missing` tells the caller which of the two it was.
        if (i + 1 == arguments.size()) {
            missing = true;
            return std::nullopt;
        }
        // Advancing the caller's index consumes the value, so the loop does not read it again as
        // an argument. The value is taken whatever it looks like: in "--einheit --werte" the unit
        // text is "--werte", which UnitNamed then refuses.
        return arguments[++i];
    }
    // The length test comes first so that the character after the name exists. Requiring "=" there
    // keeps "--einheiten=cm" from passing as "--einheit". "--einheit=" counts as given, with an
    // empty value.
    if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=')
        return argument.substr(name.size() + 1);
    return std::nullopt;
}

// Cuts the list at its commas: "h,O" yields "h", then the remaining "O", where no comma is found
// and the loop ends. Empty parts are looked up too, so "h," fails with an empty `unknown`. Naming
// a quantity twice does no harm, since the result is a set.
std::optional<QuantitySet> SoughtNamed(std::string_view list, std::string& unknown) {
    QuantitySet sought;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const std::optional<Quantity> q = QuantityNamed(name);
        if (!q) {
            unknown = std::string(name);
            return std::nullopt;
        }
        sought = sought.With(*q);
        if (comma == std::string_view::npos)
            return sought;
        list.remove_prefix(comma + 1);
    }
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

std::string TaskCommandLineHelp() {
    return "Aufruf: pyramide-aufgabe [--einheit mm|cm|dm|m] [--gesucht h,O,...] [--werte] GRÖSSE=WERT GRÖSSE=WERT\n"
           "\n"
           "Berechnet eine gerade quadratische Pyramide aus zwei Angaben und schreibt den\n"
           "Rechenweg.\n"
           "\n"
           "Größen: a (Grundkante), h (Höhe), ha oder hₐ (Seitenhöhe), s (Seitenkante),\n"
           "d (Diagonale der Grundfläche), G (Grundfläche), S (Seitenfläche), M (Mantelfläche),\n"
           "O (Oberfläche), V (Volumen), alpha oder α (Neigungswinkel der Seitenflächen),\n"
           "beta oder β (Neigungswinkel der Seitenkanten), gamma oder γ (Winkel an der Spitze\n"
           "einer Seitenfläche). Winkel in Grad.\n"
           "Werte im Zahlenformat der Ländereinstellungen, ohne Tausendertrennzeichen.\n"
           "\n"
           "  --einheit E   Längeneinheit der Aufgabe: mm, cm, dm oder m (sonst ohne Einheit)\n"
           "  --gesucht L   die gesuchten Größen, durch Kommas getrennt (sonst alle)\n"
           "  --werte       statt des Rechenwegs eine Zeile je Größe: NAME, Tabulator, Wert\n"
           "  --help        diese Hilfe\n"
           "\n"
           "Beispiel: pyramide-aufgabe --einheit cm a=6 V=48\n"
           "\n"
           "Rückgabewert: 0, wenn es eine Pyramide gibt; 1, wenn die Werte keine zulassen;\n"
           "2 bei einem Fehler im Aufruf.\n";
}

CommandLineResult RunTaskCommandLine(const std::vector<std::string>& arguments,
                                     const calculation::TFormatSettings& settings) {
    Task task;
    bool values = false;
    bool soughtGiven = false;
    std::vector<TaskInput> inputs;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool missing = false;
        // Help ends the reading at once, so later arguments are not checked, while a fault further
        // left has already been reported.
        if (argument == "--help" || argument == "-h")
            return {0, TaskCommandLineHelp(), {}};
        if (argument == "--werte") {
            values = true;
            continue;
        }
        if (const std::optional<std::string> unit = OptionValue(arguments, i, "--einheit", missing)) {
            const std::optional<LengthUnit> named = UnitNamed(*unit);
            if (!named)
                return Fault("Unbekannte Einheit «" + *unit + "»: erlaubt sind mm, cm, dm und m.");
            task.unit = *named;
            continue;
        }
        if (const std::optional<std::string> list = OptionValue(arguments, i, "--gesucht", missing)) {
            std::string unknown;
            const std::optional<QuantitySet> sought = SoughtNamed(*list, unknown);
            if (!sought)
                return Fault("Unbekannte Größe «" + unknown + "» bei --gesucht.");
            task.sought = *sought;
            soughtGiven = true;
            continue;
        }
        // This has to follow both OptionValue calls and precede the check below, which would
        // otherwise report a trailing "--einheit" as an unknown argument.
        if (missing)
            return Fault("Nach " + argument + " fehlt ein Wert.");
        const std::size_t equals = argument.find('=');
        // Options are refused before the split, so "--foo=3" is reported as an argument and not as
        // a quantity named "--foo".
        if (argument.starts_with("--") || equals == std::string::npos)
            return Fault("Unbekanntes Argument «" + argument + "».");
        const std::optional<Quantity> q = QuantityNamed(std::string_view(argument).substr(0, equals));
        if (!q)
            return Fault("Unbekannte Größe «" + argument.substr(0, equals) + "».");
        // Only the first "=" divides: "a=6=7" passes on the value "6=7". The text is not read as a
        // number here; that is left to SolveTask.
        inputs.push_back({*q, argument.substr(equals + 1)});
    }
    // Only the count is checked, so "a=6 a=7" gets past this point and SolveTask has to judge it.
    if (inputs.size() != 2)
        return Fault("Es müssen genau zwei Angaben GRÖSSE=WERT sein, nicht " + std::to_string(inputs.size()) + ".");
    task.first = inputs[0];
    task.second = inputs[1];

    const TaskAnswer answer = SolveTask(task, settings);
    switch (answer.outcome) {
    case TaskOutcome::Solved:
        break;
    case TaskOutcome::NoPyramid:
    case TaskOutcome::OutOfRange:
        return {1, {}, answer.message + "\n"};
    // Every outcome not named above counts as a fault of the call, so a newly added one gets code
    // 2 unless it has its own case.
    default:
        return {2, {}, answer.message + "\n"};
    }
    if (!values)
        return {0, Lines(answer.workedLines), {}};
    std::string output;
    for (std::size_t k = 0; k < answer.texts.size(); ++k) {
        if (answer.texts.size() > 1)
            output += "Lösung " + std::to_string(k + 1) + "\n";
        for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
            const Quantity q = calculation::QuantityAt(i);
            // The filter depends on `soughtGiven` and not on the set's content, so without
            // --gesucht all quantities are listed, the two given ones included.
            if (soughtGiven && !task.sought.Has(q))
                continue;
            output += std::string(AsciiNameOf(q)) + "\t" + answer.texts[k][i] + "\n";
        }
    }
    return {0, output, {}};
}

} // namespace shell
