// SPDX-License-Identifier: MIT
// UTF-8 decoding and encoding of single characters.
#include "shell/utf8_character.h"

namespace shell {
namespace {

unsigned char ByteAt(std::string_view text, std::size_t index) {
    return static_cast<unsigned char>(text[index]);
}

// The sequence length a lead byte announces and the allowed range of the byte after it,
// which rules out overlong forms, surrogates and code points beyond U+10FFFF; 0 for a byte
// that cannot lead.
struct Lead {
    std::size_t length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

Lead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, 0x80, 0xBF};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3, 0x80, 0xBF};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4, 0x80, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

Utf8Character CharacterAt(std::string_view text, std::size_t index) {
    const unsigned char first = ByteAt(text, index);
    if (first < 0x80)
        return {first, 1};
    const Lead lead = LeadOf(first);
    const Utf8Character malformed{kReplacementCharacter, 1};
    if (lead.length == 0 || text.size() - index < lead.length)
        return malformed;
    const unsigned char second = ByteAt(text, index + 1);
    if (second < lead.secondLow || second > lead.secondHigh)
        return malformed;
    char32_t codePoint = first & (0x7F >> lead.length);
    for (std::size_t offset = 1; offset < lead.length; ++offset) {
        const unsigned char next = ByteAt(text, index + offset);
        if (!IsContinuation(next))
            return malformed;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return {codePoint, lead.length};
}

} // namespace shell
