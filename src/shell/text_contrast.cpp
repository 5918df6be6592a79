// SPDX-License-Identifier: MIT
#include "shell/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

// Measures contrast on linearised channels and, where a colour falls short, walks it toward white
// or black until it reaches kTextContrast. The test is made on the rounded 8-bit blend, so the
// colour returned is the very one that passed.
double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

std::uint8_t Blend(std::uint8_t from, std::uint8_t to, int step, int steps) {
    // Adding half the divisor rounds to nearest: from 0 to 255, step 1 of 255 gives (255 + 127) /
    // 255 = 1.
    return static_cast<std::uint8_t>((from * (steps - step) + to * step + steps / 2) / steps);
}

Colour Blend(Colour from, Colour to, int step, int steps) {
    return {Blend(from.red, to.red, step, steps), Blend(from.green, to.green, step, steps),
            Blend(from.blue, to.blue, step, steps)};
}

} // namespace

double RelativeLuminance(Colour colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Colour a, Colour b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Sorting the two makes the order of the arguments irrelevant and keeps the ratio at 1 or
    // more.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableColour(Colour wanted, Colour other) {
    if (ContrastRatio(wanted, other) >= kTextContrast)
        return wanted;
    constexpr Colour kWhite{255, 255, 255};
    constexpr Colour kBlack{0, 0, 0};
    // One of the two always reaches 4.5:1 (at least 4.58:1 against any colour).
    const Colour end = ContrastRatio(kWhite, other) >= ContrastRatio(kBlack, other) ? kWhite : kBlack;
    // The first step along the blend that reaches it changes the colour least.
    constexpr int kSteps = 255;
    // Stops short of the last step, which would be `end` itself.
    for (int step = 1; step < kSteps; ++step) {
        const Colour blended = Blend(wanted, end, step, kSteps);
        if (ContrastRatio(blended, other) >= kTextContrast)
            return blended;
    }
    return end;
}

} // namespace shell
