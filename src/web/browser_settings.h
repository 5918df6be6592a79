// SPDX-License-Identifier: MIT
// The number settings from the separators the browser shows: one rule for the page's module and
// the dialog's, so that both read a number alike.
#pragma once

#include "calculation/format_settings.h"

#include <string_view>

namespace web {

// The first whole character of each separator the browser shows; no thousands separator means
// no grouping, no decimal separator the point.
calculation::TFormatSettings SettingsFromSeparators(std::string_view decimal, std::string_view thousands);

// Sets the module's number settings from the separators and its floating-point policy, as the
// module's first step.
void StartNumbers(std::string_view decimal, std::string_view thousands);

} // namespace web
