// SPDX-License-Identifier: MIT
// Which characters turn text right to left.
#pragma once

namespace shell {

// Whether `codePoint` lies in a block of right-to-left scripts (Hebrew, Arabic, Syriac,
// Thaana, NKo, Samaritan, Mandaic, their supplements and presentation forms, the right-to-left
// areas of the supplementary plane) or is the RIGHT-TO-LEFT MARK. Whole blocks count, their
// digits and marks included: a quote holding any of them is set apart, which is harmless for
// the few that carry no direction of their own.
bool IsRightToLeft(char32_t codePoint);

// Whether `codePoint` is an explicit direction control: an embedding, override or isolate
// (U+202A..U+202E, U+2066..U+2069). They draw nothing but can turn the text around them.
bool IsDirectionControl(char32_t codePoint);

} // namespace shell
