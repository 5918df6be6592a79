// SPDX-License-Identifier: MIT
// Between the program's UTF-8 texts and the UTF-16 texts of Windows.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// Malformed input becomes U+FFFD instead of being dropped; NULs are kept.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// Widen with every LF made CR LF, where a tooltip breaks its lines.
std::wstring WidenLines(std::string_view utf8);

} // namespace win32
