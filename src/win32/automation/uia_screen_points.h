// SPDX-License-Identifier: MIT
// Screen rectangles between the program's own pixels and the physical ones UI Automation
// speaks. The program declares no DPI awareness: where Windows scales its windows, the
// positions it sees (MapWindowPoints) are logical, while a provider's BoundingRectangle and
// the point ElementProviderFromPoint gets are physical screen pixels.
#pragma once

#include <windows.h>

namespace win32::uia {

// `rect` on the screen, in `window`'s logical pixels, as physical pixels, by the window's own
// scale and place, also where it reaches past the window; as it is where the system cannot
// convert the window's own corners.
RECT PhysicalFromLogical(HWND window, RECT rect);

} // namespace win32::uia
