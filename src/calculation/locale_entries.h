// SPDX-License-Identifier: MIT
// The separators from the entries of the Windows regional settings, read through a function
// of GetLocaleInfoEx's shape (internal to the core; pure, so every platform tests it).
#pragma once

#include "calculation/format_settings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace calculation {

enum class LocaleEntry { DecimalSeparator, ThousandSeparator };

// Units of the buffer each entry is read into: at most 3 characters and the terminator.
constexpr int kLocaleEntryUnits = 4;

// Reads one entry into `buffer` of `units` UTF-16 units with its terminator; returns the
// units written, terminator included, or 0 when the call fails (a longer entry fails).
using LocaleEntryReader = std::function<int(LocaleEntry entry, char16_t* buffer, int units)>;

// The separator one entry gives: its first character in UTF-8 (a surrogate pair is one
// character), NUL for an empty entry, `fallback` for a failed read (nullopt) or an entry
// that is no valid UTF-16.
std::string SeparatorFromEntry(std::optional<std::u16string_view> entry, std::string_view fallback);

// Both separators through `read`: "." and "," when a read fails; an empty decimal entry
// keeps "." as well, since fractions need a separator.
TFormatSettings ReadFormatSettings(const LocaleEntryReader& read);

} // namespace calculation
