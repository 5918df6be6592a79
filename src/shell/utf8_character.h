// SPDX-License-Identifier: MIT
// Stepping through UTF-8 text one whole character at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace shell {

// One character of a UTF-8 text: its code point and how many bytes it takes. A byte that
// does not begin a well-formed sequence (stray continuation, overlong form, surrogate, beyond
// U+10FFFF, cut short) is a character of its own, one byte long, with code point U+FFFD.
struct Utf8Character {
    char32_t codePoint;
    std::size_t length;
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts at byte `index` of `text`; `index` must be less than its size.
Utf8Character CharacterAt(std::string_view text, std::size_t index);

} // namespace shell
