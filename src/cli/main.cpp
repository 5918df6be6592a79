// SPDX-License-Identifier: MIT
// pyramide-aufgabe: a pyramid from two given quantities, on the command line.
#include "calculation/fp_policy.h"
#include "calculation/locale_settings.h"
#include "shell/task_command_line.h"

#include "cli/console_text.h"

#include <exception>
#include <string>
#include <vector>

// Runs the task once: floating-point policy and default format settings are set up first, because
// the command line is computed with them, then the result's two texts are written and its exit
// code is returned.
int main(int argc, char** argv) {
    try {
        calculation::SetFloatingPointPolicy();
        calculation::InitDefaultFormatSettings();
        const std::vector<std::string> arguments = cli::Utf8Arguments(argc, argv);
        const shell::CommandLineResult result =
            shell::RunTaskCommandLine(arguments, calculation::DefaultFormatSettings);
        cli::WriteOutput(result.output);
        cli::WriteErrors(result.errors);
        return result.exitCode;
    } catch (const std::exception& error) {
        // Anything derived from std::exception ends here, with exit code 2.
        cli::WriteErrors(std::string("pyramide-aufgabe: ") + error.what() + "\n");
        return 2;
    }
}
