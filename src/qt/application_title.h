// SPDX-License-Identifier: MIT
// The application title of the running program.
#pragma once

#include <QString>

namespace qt {

// The title of the running program (see shell/application_title.h), from the path of its
// executable.
QString ApplicationTitle();

} // namespace qt
