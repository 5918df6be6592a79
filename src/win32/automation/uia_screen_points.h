// SPDX-License-Identifier: MIT
// Screen points between the program's own pixels and the physical ones UI Automation speaks.
// The program declares no DPI awareness: where Windows scales its windows, the positions it
// sees (MapWindowPoints) are logical, while a provider's BoundingRectangle and the point
// ElementProviderFromPoint gets are physical screen pixels.
#pragma once

#include <windows.h>

namespace win32::uia {

// `point` on the screen, in `window`'s logical pixels, as physical pixels; as it is where
// the system cannot convert it.
POINT PhysicalFromLogical(HWND window, POINT point);

} // namespace win32::uia
