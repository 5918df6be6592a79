// SPDX-License-Identifier: MIT
// Where everything sits in the main window, in pixels of its client area, as the layout
// stores it; nothing is scaled.
#pragma once

#include <windows.h>

namespace win32 {

struct Place {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr POINT kClientOrigin{383, 168};
inline constexpr SIZE kClientSize{595, 402};

inline constexpr Place kLabel1{30, 23, 516, 24};
inline constexpr Place kImage1{39, 82, 305, 295};
inline constexpr Place kEHoehe{147, 221, 68, 23};
inline constexpr Place kEKante{154, 352, 64, 23};
inline constexpr Place kBBerechnen{388, 81, 158, 38};
inline constexpr Place kBitBtn1{388, 335, 158, 40};
inline constexpr Place kTAusgabe{358, 128, 226, 184};

inline constexpr COLORREF kFieldColour = RGB(255, 255, 0);
inline constexpr COLORREF kFieldTextColour = RGB(0, 0, 0);
inline constexpr COLORREF kHeadlineColour = RGB(0, 0, 255);

// Control identifiers, in tab order.
enum ControlId : int {
    kIdEHoehe = 100,
    kIdEKante,
    kIdBBerechnen,
    kIdBitBtn1,
    kIdTAusgabe,
    kIdLabel1,
};

} // namespace win32
