// SPDX-License-Identifier: MIT
// Checks one StrToFloat call against the reference reading.
#pragma once

#include "calculation/format_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace properties {

// Converts `text` and compares with ReferenceStrToFloat: the same bits of the same value,
// or the same error with its exact message, and no other kind of exception. Returns what
// went wrong, or nothing when the call behaved.
std::optional<std::string> CheckStrToFloat(std::string_view text,
                                           const calculation::TFormatSettings& settings);

} // namespace properties
