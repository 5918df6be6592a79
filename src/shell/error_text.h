// SPDX-License-Identifier: MIT
// The wording of the error box, apart from the box itself. All texts are UTF-8; a byte that is
// no well-formed UTF-8 counts as one character and is kept as it is, NUL bytes included.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The message as the box quotes it: with a full stop appended unless it is empty or already
// ends in one.
std::string WithFullStop(std::string_view message);

// The box text: the message, an empty line, and the two lines that say what OK and Cancel do.
// Lines end in CR LF. The message is taken as it stands: nothing in it is a placeholder.
std::string ErrorBoxText(std::string_view message);

// The message as the box displays it. A quote (from the first '"' to the last) longer than
// 1000 characters keeps its first 1000 followed by "…": laying out a megabyte of text freezes a
// window for seconds and nobody can read it. A message without a quote is bounded the same way
// as a whole. A quote with right-to-left text or direction controls is shown isolated from the
// sentence around it (LEFT-TO-RIGHT MARK in front of the sentence, the quote between FIRST
// STRONG ISOLATE and POP DIRECTIONAL ISOLATE, its direction controls left out), so that the
// sentence still reads left to right.
std::string BoundedForDisplay(std::string_view message);

// `text` with a ZERO WIDTH SPACE after every 50 characters of a run without white space, so
// that a box can wrap a long quote instead of clipping it at its right edge.
std::string BreakableForDisplay(std::string_view text);

} // namespace shell
