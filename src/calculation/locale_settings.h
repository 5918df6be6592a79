// SPDX-License-Identifier: MIT
// Reads the decimal and thousands separators of the user's or a named locale, through POSIX
// locales on Linux and the regional settings on Windows (the build picks one).
#pragma once

#include "calculation/format_settings.h"

#include <string>

namespace calculation {

// The separators of the named locale, read without touching the process's or the thread's
// locale. Each separator is the first character of its entry, in UTF-8; an empty thousands
// entry gives NUL (no grouping); a locale that cannot be read, an entry longer than 3
// characters (bytes on POSIX, UTF-16 units on Windows) or one that cannot be converted to
// UTF-8 gives the default, "." for the decimal and "," for the thousands separator; an
// empty decimal entry keeps "." too.
// POSIX: a name such as "de_DE.UTF-8"; an entry of a locale that is not UTF-8 is converted;
// an empty name means the user's locale from the environment (LC_ALL, then LC_NUMERIC,
// then LANG).
// Windows: a name such as "de-DE"; an empty name means the user's default locale. The
// user's own changes to the regional settings count.
TFormatSettings ReadFormatSettings(const std::string& localeName);

// Fills DefaultFormatSettings from the user's locale. Called once at start-up.
void InitDefaultFormatSettings();

} // namespace calculation
