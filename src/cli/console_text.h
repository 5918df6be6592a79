// SPDX-License-Identifier: MIT
// The command line's arguments and output as UTF-8, whatever the system's own encoding.
#pragma once

#include <string>
#include <vector>

namespace cli {

// The arguments without the program's name. On Windows they are read as UTF-16 from the
// command line, so that "hₐ=5" arrives whole in any code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Writes UTF-8 text to standard output or standard error: on a Windows console as UTF-16,
// elsewhere as the bytes, with LF line ends as they stand.
void WriteOutput(const std::string& text);
void WriteErrors(const std::string& text);

} // namespace cli
