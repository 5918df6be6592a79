// SPDX-License-Identifier: MIT
// Reading UTF-8 one character at a time: well-formed sequences whole, anything else byte by byte.
#include "shell/utf8_character.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

// Checks that CharacterAt decodes a well-formed sequence whole and reports a malformed byte as
// kReplacementCharacter with length 1. Each CharacterCase is read at index 0 by one parameterized
// test. A further test walks a mixed string, adding each returned length to the index, which is
// how a caller steps through text.
struct CharacterCase {
    const char* name;
    // A std::string rather than a pointer, because two cases contain a zero byte, at which a plain
    // literal would be cut off.
    std::string text;
    char32_t codePoint;
    std::size_t length;
};

void PrintTo(const CharacterCase& c, std::ostream* out) {
    *out << c.name;
}

class FirstCharacter : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(FirstCharacter, IsDecodedWholeOrAsOneMalformedByte) {
    const Utf8Character character = CharacterAt(GetParam().text, 0);
    EXPECT_EQ(character.codePoint, GetParam().codePoint);
    EXPECT_EQ(character.length, GetParam().length);
}

// The malformed cases would decode to forbidden values if only the bits were joined: C0 AF gives
// 0x2F in too many bytes, ED A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000,
// past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FirstCharacter,
    ::testing::Values(CharacterCase{"Ascii", "a", U'a', 1}, CharacterCase{"Nul", std::string(1, '\0'), 0, 1},
                      CharacterCase{"TwoBytes", "ö", U'ö', 2}, CharacterCase{"ThreeBytes", "…", U'…', 3},
                      CharacterCase{"FourBytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
                      CharacterCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
                      CharacterCase{"StrayContinuation", "\x80z", kReplacementCharacter, 1},
                      CharacterCase{"LatinOneByte", "\xFCz", kReplacementCharacter, 1},
                      CharacterCase{"OverlongSlash", "\xC0\xAF", kReplacementCharacter, 1},
                      CharacterCase{"OverlongThreeBytes", "\xE0\x80\xAF", kReplacementCharacter, 1},
                      CharacterCase{"Surrogate", "\xED\xA0\x80", kReplacementCharacter, 1},
                      CharacterCase{"BeyondUnicode", "\xF4\x90\x80\x80", kReplacementCharacter, 1},
                      CharacterCase{"CutShortAtTheEnd", "\xE2\x80", kReplacementCharacter, 1},
                      CharacterCase{"CutShortByAnAsciiByte", "\xE2\x80z", kReplacementCharacter, 1},
                      CharacterCase{"NulInsideASequence", std::string("\xE2\0\x80", 3), kReplacementCharacter,
                                    1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterAt, StepsThroughMixedTextWithoutSkippingAByte) {
    const std::string text = "a\xFF\xE2\x80\xA6\xC3";
    std::size_t index = 0;
    std::u32string seen;
    // The index goes 0, 1, 2, 5, 6. A length of 0 would loop for ever.
    while (index < text.size()) {
        const Utf8Character c = CharacterAt(text, index);
        seen += c.codePoint;
        index += c.length;
    }
    // Taking the final C3 as a two-byte character would end at 7, beyond the six bytes.
    EXPECT_EQ(index, text.size());
    EXPECT_EQ(seen, std::u32string({U'a', kReplacementCharacter, U'…', kReplacementCharacter}));
}

} // namespace
} // namespace shell
