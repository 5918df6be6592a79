// SPDX-License-Identifier: MIT
// The close button's face: the door glyph 4 pixels left of the caption, both centred.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace win32 {

// Answers the button's NM_CUSTOMDRAW: the system draws the button itself (theme, pressed
// and hot states), this draws the glyph and the caption over it. `glyph` is 16 x 16.
LRESULT DrawCloseButton(const NMCUSTOMDRAW& draw, HICON glyph);

} // namespace win32
