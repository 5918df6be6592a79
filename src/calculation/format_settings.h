// SPDX-License-Identifier: MIT
// The regional number settings that the text conversions follow.
#pragma once

#include <string>

namespace calculation {

// Each separator is one whole UTF-8 character (1 to 4 bytes). A ThousandSeparator of
// "\0" (one NUL byte) means that no grouping is done.
struct TFormatSettings {
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator = ",";
};

// Filled once at start-up from the user's regional settings, then only read.
extern TFormatSettings DefaultFormatSettings;

} // namespace calculation
