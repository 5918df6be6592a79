// SPDX-License-Identifier: MIT
// How far a text stands out from what is behind it (WCAG 2.x relative luminance and contrast
// ratio), and the colours a theme's text is drawn in where its own do not reach enough of it.
#pragma once

#include <cstdint>

namespace shell {

// An sRGB colour, 8 bits a channel.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Colour, Colour) = default;
};

// The headline's own colour: blue.
inline constexpr Colour kHeadlineBlue{0, 0, 255};

// The least contrast for text of the window's sizes (WCAG 2.2, 1.4.3).
inline constexpr double kTextContrast = 4.5;

// 0 for black to 1 for white, linear in light.
double RelativeLuminance(Colour colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(Colour a, Colour b);

// `wanted` where it reaches kTextContrast against `other`; otherwise `wanted` blended toward
// white (where `other` is dark) or black (where it is light) just far enough to reach it.
// For a text colour on a given background: a dark theme's face colour gets a light blue
// headline, the default light one the blue itself. For a background under a given text: a
// selection colour too light for its white text is darkened.
Colour ReadableColour(Colour wanted, Colour other);

} // namespace shell
