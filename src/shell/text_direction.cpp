// SPDX-License-Identifier: MIT
// The right-to-left blocks of Unicode.
#include "shell/text_direction.h"

#include <algorithm>
#include <array>

namespace shell {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// In ascending order, without overlaps.
constexpr std::array kRightToLeft{
    Range{0x0590, 0x08FF},   // Hebrew, Arabic, Syriac, Thaana, NKo, Samaritan, Mandaic and supplements
    Range{0x200F, 0x200F},   // RIGHT-TO-LEFT MARK
    Range{0xFB1D, 0xFB4F},   // Hebrew presentation forms
    Range{0xFB50, 0xFDFF},   // Arabic presentation forms A
    Range{0xFE70, 0xFEFE},   // Arabic presentation forms B (U+FEFF is the byte order mark)
    Range{0x10800, 0x10FFF}, // right-to-left scripts of the supplementary plane
    Range{0x1E800, 0x1EFFF}, // Mende Kikakui, Adlam, Siyaq numbers, Arabic mathematical letters
};

} // namespace

bool IsRightToLeft(char32_t codePoint) {
    const auto range = std::lower_bound(kRightToLeft.begin(), kRightToLeft.end(), codePoint,
                                        [](const Range& each, char32_t c) { return each.last < c; });
    return range != kRightToLeft.end() && range->first <= codePoint;
}

bool IsDirectionControl(char32_t codePoint) {
    return (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

} // namespace shell
