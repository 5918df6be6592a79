// SPDX-License-Identifier: MIT
// Fuzzes the worked solution: two field texts under a separator pair from the input; every
// solution the command gives must pass the exact check of its steps.
#include "calculation/errors.h"
#include "calculation/result_table.h"
#include "fuzz_input.h"
#include "properties/worked_solution_check.h"
#include "shell/worked_command.h"

namespace {

const std::array<std::string, 4> kDecimalSeparators = {",", ".", "'", "\u066B"};

// One header byte: bits 0-1 the decimal separator, bits 2-4 the thousands separator (NUL
// when both would be the same). Then the edge text's length in one byte, the edge text, and
// the height text in the rest.
calculation::TFormatSettings ReadSettings(fuzzing::FuzzInput& input) {
    const std::uint8_t pick = input.Byte();
    calculation::TFormatSettings settings{kDecimalSeparators[pick & 3], fuzzing::kSeparators[(pick >> 2) & 7]};
    if (settings.ThousandSeparator == settings.DecimalSeparator)
        settings.ThousandSeparator = std::string(1, '\0');
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const calculation::TFormatSettings settings = ReadSettings(input);
    const std::size_t edgeLength = std::min<std::size_t>(input.Byte(), input.Size());
    const std::string edge(input.Rest().substr(0, edgeLength));
    const std::string height(input.Rest().substr(edgeLength));
    calculation::ResultTable table;
    calculation::SetUpResultTable(table);
    std::string copy;
    try {
        copy = shell::RunWorkedCommand(edge, height, table, settings).CopyText();
    } catch (const calculation::EConvertError&) {
        return 0;
    } catch (const calculation::EOverflow&) {
        return 0;
    }
    if (const std::string problem = properties::CheckWorkedSolution(copy, settings); !problem.empty())
        fuzzing::Fail("worked solution for a = \"" + fuzzing::Printable(edge) + "\", h", height, settings,
                      problem + "\n" + copy);
    return 0;
}
