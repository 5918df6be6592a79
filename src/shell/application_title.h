// SPDX-License-Identifier: MIT
// The application title: the name the program goes by, taken from its executable.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The file name of `executablePath` (UTF-8) without its directory and without its extension:
// the part after the last '/', '\' or ':', up to the last '.' of that part; a name without '.'
// is taken whole. "/usr/bin/pyramide" and "C:\pyramide.exe" give "pyramide".
std::string ApplicationTitle(std::string_view executablePath);

} // namespace shell
