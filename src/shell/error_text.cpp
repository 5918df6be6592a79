// SPDX-License-Identifier: MIT
// The wording of the error box.
#include "shell/error_text.h"

#include "shell/text_direction.h"
#include "shell/utf8_character.h"

namespace shell {
namespace {

constexpr std::size_t kMaxShownCharacters = 1000;
constexpr int kMaxUnbrokenRun = 50;
constexpr std::string_view kEllipsis = "\u2026";
constexpr std::string_view kZeroWidthSpace = "\u200B";
// A paragraph's direction may be taken from its first strong character even where that stands
// inside an isolate: a LEFT-TO-RIGHT MARK in front keeps the sentence left to right.
constexpr std::string_view kLeftToRightMark = "\u200E";
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

// Calls `each(character, byteIndex)` for every character of `text`, in order.
template <class Each> void ForEachCharacter(std::string_view text, Each&& each) {
    for (std::size_t index = 0; index < text.size();) {
        const Utf8Character character = CharacterAt(text, index);
        each(character, index);
        index += character.length;
    }
}

// The Unicode separators (spaces, line and paragraph separators) and the C0/C1 controls that
// act as white space.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string Bounded(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < text.size(); ++count) {
        if (count == kMaxShownCharacters)
            return std::string(text.substr(0, index)).append(kEllipsis);
        index += CharacterAt(text, index).length;
    }
    return std::string(text);
}

bool TakesRightToLeft(std::string_view text) {
    bool found = false;
    ForEachCharacter(text, [&found](Utf8Character c, std::size_t) {
        found = found || IsRightToLeft(c.codePoint) || IsDirectionControl(c.codePoint);
    });
    return found;
}

// The quote between the isolate marks, without the direction controls, which draw nothing.
std::string Isolated(std::string_view quote) {
    std::string isolated(kFirstStrongIsolate);
    ForEachCharacter(quote, [&](Utf8Character c, std::size_t index) {
        if (!IsDirectionControl(c.codePoint))
            isolated.append(quote.substr(index, c.length));
    });
    return isolated.append(kPopDirectionalIsolate);
}

} // namespace

std::string WithFullStop(std::string_view message) {
    std::string quoted(message);
    if (!quoted.empty() && quoted.back() != '.')
        quoted += '.';
    return quoted;
}

std::string ErrorBoxText(std::string_view message) {
    return std::string(message).append("\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                                       "Press Cancel to kill the program.");
}

std::string BoundedForDisplay(std::string_view message) {
    // The quoted text may itself hold quote marks: it runs from the first to the last one.
    const std::size_t open = message.find('"');
    const std::size_t close = message.rfind('"');
    if (open == std::string_view::npos || close == open)
        return Bounded(message);
    const std::string quote = Bounded(message.substr(open + 1, close - open - 1));
    const std::string_view before = message.substr(0, open + 1);
    const std::string_view after = message.substr(close);
    if (!TakesRightToLeft(quote))
        return std::string(before).append(quote).append(after);
    return std::string(kLeftToRightMark).append(before).append(Isolated(quote)).append(after);
}

std::string BreakableForDisplay(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / kMaxUnbrokenRun * kZeroWidthSpace.size());
    int run = 0;
    ForEachCharacter(text, [&](Utf8Character c, std::size_t index) {
        run = IsWhiteSpace(c.codePoint) ? 0 : run + 1;
        result.append(text.substr(index, c.length));
        if (run == kMaxUnbrokenRun) {
            result.append(kZeroWidthSpace);
            run = 0;
        }
    });
    return result;
}

} // namespace shell
