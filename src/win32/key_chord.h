// SPDX-License-Identifier: MIT
// Windows' key messages as the window rules see them.
#pragma once

#include "shell/key_chord.h"

#include <windows.h>

namespace win32 {

// The key of a virtual-key code (WM_KEYDOWN's wParam).
shell::Key KeyOf(WPARAM virtualKey);

// The key with the modifiers held while its message was posted.
shell::KeyChord ChordOf(WPARAM virtualKey);

} // namespace win32
