// SPDX-License-Identifier: MIT
// UTF-16 entries of the regional settings turned into UTF-8 separators.
#include "calculation/locale_entries.h"

#include <array>

namespace calculation {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code point that starts at `at`, and how many units it takes; nullopt for a stray surrogate.
std::optional<char32_t> CodePointAt(std::u16string_view text, std::size_t at, std::size_t& units) {
    const char16_t first = text[at];
    units = 1;
    if (IsLowSurrogate(first))
        return std::nullopt;
    if (!IsHighSurrogate(first))
        return first;
    if (at + 1 >= text.size() || !IsLowSurrogate(text[at + 1]))
        return std::nullopt;
    units = 2;
    return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (static_cast<char32_t>(text[at + 1]) - 0xDC00);
}

std::string Utf8(char32_t c) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80)
        return std::string(1, byte(c));
    if (c < 0x800)
        return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
    if (c < 0x10000)
        return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
    return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
            byte(0x80 | (c & 0x3F))};
}

// The entry in a buffer after a read that wrote `written` units: up to its terminator.
std::optional<std::u16string_view> EntryInBuffer(const char16_t* buffer, int written) {
    if (written < 1 || written > kLocaleEntryUnits)
        return std::nullopt;
    const std::u16string_view entry(buffer, static_cast<std::size_t>(written));
    return entry.substr(0, entry.find(u'\0'));
}

std::string ReadSeparator(const LocaleEntryReader& read, LocaleEntry entry, std::string_view fallback) {
    std::array<char16_t, kLocaleEntryUnits> buffer{};
    const int written = read(entry, buffer.data(), kLocaleEntryUnits);
    return SeparatorFromEntry(EntryInBuffer(buffer.data(), written), fallback);
}

} // namespace

std::string SeparatorFromEntry(std::optional<std::u16string_view> entry, std::string_view fallback) {
    if (!entry || entry->size() >= kLocaleEntryUnits)
        return std::string(fallback);
    if (entry->empty())
        return std::string(1, '\0');
    // The whole entry must be valid, as the POSIX reader converts its entry as a whole.
    std::optional<char32_t> first;
    for (std::size_t at = 0, units = 0; at < entry->size(); at += units) {
        const std::optional<char32_t> c = CodePointAt(*entry, at, units);
        if (!c)
            return std::string(fallback);
        first = first ? first : c;
    }
    return Utf8(*first);
}

TFormatSettings ReadFormatSettings(const LocaleEntryReader& read) {
    TFormatSettings settings;
    settings.ThousandSeparator = ReadSeparator(read, LocaleEntry::ThousandSeparator, ",");
    settings.DecimalSeparator = ReadSeparator(read, LocaleEntry::DecimalSeparator, ".");
    if (settings.DecimalSeparator == std::string(1, '\0'))
        settings.DecimalSeparator = ".";
    return settings;
}

} // namespace calculation
