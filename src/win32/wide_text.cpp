// SPDX-License-Identifier: MIT
// UTF-8 and UTF-16 conversions.
#include "win32/wide_text.h"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace win32 {
namespace {

// Converts texts in two passes: a first call asks for the length, a second fills a string of
// exactly that size. Windows counts in int, so lengths pass through CheckedLength, which throws
// instead of truncating.
int CheckedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("text too long for Windows");
    return static_cast<int>(size);
}

} // namespace

std::wstring Widen(std::string_view utf8) {
    // The API treats a length of 0 as an error, so empty text returns early.
    if (utf8.empty())
        return {};
    const int length = CheckedLength(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), units);
    return wide;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty())
        return {};
    const int length = CheckedLength(utf16.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

std::wstring WidenLines(std::string_view utf8) {
    std::string lines;
    for (const char c : utf8) {
        // "a\nb" becomes "a\r\nb"; an existing CR LF would become CR CR LF. Comparing bytes works
        // because LF never occurs inside a multi-byte UTF-8 sequence.
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    return Widen(lines);
}

} // namespace win32
