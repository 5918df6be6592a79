// SPDX-License-Identifier: MIT
// The window's colours as the system's settings stand.
#include "shell/text_contrast.h"
#include "win32/high_contrast.h"
#include "win32/window_layout.h"

namespace win32 {
namespace {

shell::Colour ColourOf(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

COLORREF ColorRefOf(shell::Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

} // namespace

WindowColours CurrentWindowColours() {
    if (HighContrastOn()) {
        // The user's own scheme for everything: the headline as text on the face colour, the
        // fields and the table's lines as a window's.
        return {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT),
                GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOWTEXT)};
    }
    const COLORREF headline =
        ColorRefOf(shell::ReadableColour(ColourOf(kHeadlineColour), ColourOf(GetSysColor(COLOR_BTNFACE))));
    return {headline, kFieldColour, kFieldTextColour, RGB(192, 192, 192), RGB(255, 0, 0)};
}

} // namespace win32
