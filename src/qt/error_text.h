// SPDX-License-Identifier: MIT
// The wording of the error box, apart from the box itself.
#pragma once

#include <QString>

namespace qt {

// The message as the box quotes it: with a full stop appended unless it is empty or already
// ends in one.
QString WithFullStop(const QString& message);

// The box text: the message, an empty line, and the two lines that say what OK and Cancel do.
// Lines end in CR LF.
QString ErrorBoxText(const QString& message);

// The message as the box displays it. A quote ("...") longer than 1000 characters keeps its
// first 1000 followed by "…": laying out a megabyte of text freezes the program for seconds
// and nobody can read it. A message without a quote is bounded the same way as a whole. A
// quote with right-to-left text or direction controls is shown isolated from the sentence
// around it, without the controls, so that the sentence still reads left to right.
QString BoundedForDisplay(const QString& message);

// `text` with a zero-width space after every 50 characters of a run without blanks, so that
// the box can wrap a long quote instead of clipping it at its right edge.
QString BreakableForDisplay(const QString& text);

} // namespace qt
