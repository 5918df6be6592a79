// SPDX-License-Identifier: MIT
// The two fonts of the main window.
#pragma once

#include "win32/gdi_handle.h"

namespace win32 {

// The system's message font, which every control but the headline takes.
FontHandle CreateMessageFont();

// The headline's own font: Arial, 21 pixels without internal leading, variable pitch, ANSI
// character set, draft quality.
FontHandle CreateHeadlineFont();

} // namespace win32
