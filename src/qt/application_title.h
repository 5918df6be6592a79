// SPDX-License-Identifier: MIT
// The application title: the name the program goes by, taken from its executable.
#pragma once

#include <QString>

namespace qt {

// The file name of `executablePath` without its directory and without its extension:
// the part after the last '/', '\' or ':', up to the last '.' of that part; a name
// without '.' is taken whole. "/usr/bin/pyramide" and "C:\pyramide.exe" give "pyramide".
QString ApplicationTitle(const QString& executablePath);

// The title of the running program, from the path of its executable.
QString ApplicationTitle();

} // namespace qt
