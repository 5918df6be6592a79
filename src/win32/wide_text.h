// SPDX-License-Identifier: MIT
// Between the program's UTF-8 texts and the UTF-16 texts of Windows.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// Malformed input becomes U+FFFD instead of being dropped; NULs are kept.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace win32
