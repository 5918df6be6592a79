// SPDX-License-Identifier: MIT
// Qt's key events as the window rules see them.
#pragma once

#include "shell/key_chord.h"

class QKeyEvent;

namespace qt {

// The key and the modifiers of a key press. Shift+Tab arrives as Backtab, which is Tab with Shift.
shell::KeyChord ChordOf(const QKeyEvent& event);

} // namespace qt
