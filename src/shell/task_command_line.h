// SPDX-License-Identifier: MIT
// The command line of pyramide-aufgabe: a task from its arguments, its answer as text.
#pragma once

#include "calculation/format_settings.h"

#include <string>
#include <vector>

namespace shell {

struct CommandLineResult {
    int exitCode = 0;   // 0 a pyramid found, 1 none, 2 a fault of the call
    std::string output; // for standard output, lines ended by LF
    std::string errors; // for standard error, lines ended by LF
};

// `arguments` without the program's name, as UTF-8:
//   [--einheit mm|cm|dm|m] [--gesucht h,O,...] [--werte] [--help] GRÖSSE=WERT GRÖSSE=WERT
// Names in ASCII (a h ha s d G S M O V alpha beta gamma) or as symbols (hₐ α β γ); values as
// the fields read them. The worked solution by default; with --werte one line "NAME<TAB>TEXT"
// a quantity (those sought, or all thirteen), each pyramid's block after "Lösung 1" or
// "Lösung 2" where there are two.
CommandLineResult RunTaskCommandLine(const std::vector<std::string>& arguments,
                                     const calculation::TFormatSettings& settings);

// The German usage text of --help.
std::string TaskCommandLineHelp();

} // namespace shell
