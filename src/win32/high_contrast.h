// SPDX-License-Identifier: MIT
// The window's colours: the system's in High Contrast, else the layout's own with the contrast
// rule applied to the headline.
#pragma once

#include <windows.h>

namespace win32 {

// Whether the user has High Contrast on (SPI_GETHIGHCONTRAST). On its own in high_contrast.cpp,
// so that a test build can answer it.
bool HighContrastOn();

struct WindowColours {
    COLORREF headline;  // on the window's face colour
    COLORREF field;     // the input fields' background
    COLORREF fieldText;
    COLORREF cellLine;  // the table's lines between ordinary cells
    COLORREF focus;     // the current cell's dotted mark
};

// The colours as the system's settings stand now.
WindowColours CurrentWindowColours();

} // namespace win32
