// SPDX-License-Identifier: MIT
// Reads the decimal and thousands separators of a POSIX locale.
#pragma once

#include "calculation/format_settings.h"

#include <string>

namespace calculation {

// The separators of the named locale, read without touching the process's global
// locale. A locale that cannot be opened gives "." and ","; an entry longer than 3 bytes
// gives that default; an entry of a locale that is not UTF-8 is converted to UTF-8 (one
// that cannot be converted gives the default); an empty thousands entry gives NUL (no
// grouping); otherwise each separator is the first character of its entry. An empty name
// means the user's locale from the environment (LC_ALL, then LC_NUMERIC, then LANG).
TFormatSettings ReadFormatSettings(const std::string& localeName);

// Fills DefaultFormatSettings from the user's locale. Called once at start-up.
void InitDefaultFormatSettings();

} // namespace calculation
