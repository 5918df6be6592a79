// SPDX-License-Identifier: MIT
// Checks a text of FloatToStrF's number format with two decimals against its value.
#pragma once

#include "calculation/format_settings.h"
#include "properties/shown_number.h"

#include <optional>
#include <string>
#include <string_view>

namespace properties {

// `text` must follow the grammar of ReadShownNumber, carry a "-" exactly when `value` is
// negative and the shown number is not zero, and show |value| rounded to its unit: two
// decimals or the 10th significant digit, whichever is coarser. Checked exactly: the shown
// number is a multiple of the unit, lies within half a unit of the value, and at an exact
// half lies above it, except for the halves .375 and .625 at two decimals, which lie below.
// Returns what is wrong, or nothing; `shown` receives the number read back.
std::optional<std::string> CheckFormattedNumber(double value, std::string_view text,
                                                const calculation::TFormatSettings& settings,
                                                ShownNumber* shown = nullptr);

} // namespace properties
