// SPDX-License-Identifier: MIT
// Reading the separators of a POSIX locale with newlocale/nl_langinfo_l.
#include "calculation/locale_settings.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <string_view>

namespace calculation {
namespace {

// Longest entry taken; a longer one gives the default, as a 4-byte buffer with its NUL would.
constexpr std::size_t kMaxEntryBytes = 3;

struct LocaleDeleter {
    void operator()(locale_t locale) const { freelocale(locale); }
};
using LocaleHandle = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

bool IsUtf8Codeset(const char* codeset) {
    return codeset != nullptr && (std::string_view(codeset) == "UTF-8" || std::string_view(codeset) == "utf8");
}

// Our texts are UTF-8: an entry of a locale with another character set is converted; one
// that cannot be converted counts as missing.
bool ToUtf8(const char* entry, const char* codeset, std::string& utf8) {
    if (IsUtf8Codeset(codeset) || *entry == '\0') {
        utf8 = entry;
        return true;
    }
    const iconv_t converter = iconv_open("UTF-8", codeset == nullptr ? "" : codeset);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string in(entry);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    std::array<char, 32> out{};
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const bool converted = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    utf8.assign(out.data(), static_cast<std::size_t>(outPtr - out.data()));
    return converted && inLeft == 0;
}

// Length of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// First character of the entry, NUL for an empty one, `fallback` when it is missing or long.
std::string Separator(const char* entry, const char* codeset, const char* fallback) {
    std::string utf8;
    if (entry == nullptr || std::strlen(entry) > kMaxEntryBytes || !ToUtf8(entry, codeset, utf8))
        return fallback;
    if (utf8.empty())
        return std::string(1, '\0');
    return utf8.substr(0, Utf8SequenceLength(static_cast<unsigned char>(utf8[0])));
}

// The locale that governs numbers, named the POSIX way. Naming it ourselves lets the
// character set be read from the same locale as the separators.
std::string UserNumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

} // namespace

TFormatSettings ReadFormatSettings(const std::string& localeName) {
    TFormatSettings settings;
    const std::string name = localeName.empty() ? UserNumericLocaleName() : localeName;
    LocaleHandle locale(newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.c_str(), nullptr));
    if (!locale)
        return settings;
    const char* codeset = nl_langinfo_l(CODESET, locale.get());
    settings.ThousandSeparator = Separator(nl_langinfo_l(THOUSEP, locale.get()), codeset, ",");
    settings.DecimalSeparator = Separator(nl_langinfo_l(RADIXCHAR, locale.get()), codeset, ".");
    // A locale without a decimal separator cannot write fractions; keep the default.
    if (settings.DecimalSeparator == std::string(1, '\0'))
        settings.DecimalSeparator = ".";
    return settings;
}

void InitDefaultFormatSettings() { DefaultFormatSettings = ReadFormatSettings(""); }

} // namespace calculation
