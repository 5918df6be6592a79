// SPDX-License-Identifier: MIT
// Separator settings the tests format and parse with.
#pragma once

#include "calculation/format_settings.h"

namespace calculation::testing {

inline const TFormatSettings kGerman{",", "."};
inline const TFormatSettings kEnglish{".", ","};
inline const TFormatSettings kGermanNoGrouping{",", std::string(1, '\0')};
inline const TFormatSettings kBlankGrouping{",", " "};
inline const TFormatSettings kNarrowNoBreakSpace{",", "\u202F"};  // fr_FR
inline const TFormatSettings kSwissApostrophe{".", "\u2019"};      // de_CH

} // namespace calculation::testing
