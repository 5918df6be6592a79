// SPDX-License-Identifier: MIT
// Reading the separators of a Windows locale with GetLocaleInfoEx.
#include "calculation/locale_entries.h"
#include "calculation/locale_settings.h"

#include <windows.h>

namespace calculation {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows texts are UTF-16");

// Locale names are ASCII; one that is no valid UTF-8 stays empty and so names no locale.
std::wstring WideName(const std::string& name) {
    const int size = static_cast<int>(name.size());
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    if (units > 0)
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), size, wide.data(), units);
    return wide;
}

} // namespace

TFormatSettings ReadFormatSettings(const std::string& localeName) {
    const std::wstring name = WideName(localeName);
    if (!localeName.empty() && name.empty())
        return TFormatSettings{};
    // No LOCALE_NOUSEROVERRIDE: the user's own changes to the regional settings count.
    const wchar_t* locale = localeName.empty() ? LOCALE_NAME_USER_DEFAULT : name.c_str();
    return ReadFormatSettings([locale](LocaleEntry entry, char16_t* buffer, int units) {
        const LCTYPE type = entry == LocaleEntry::DecimalSeparator ? LOCALE_SDECIMAL : LOCALE_STHOUSAND;
        return GetLocaleInfoEx(locale, type, reinterpret_cast<wchar_t*>(buffer), units);
    });
}

void InitDefaultFormatSettings() { DefaultFormatSettings = ReadFormatSettings(""); }

} // namespace calculation
