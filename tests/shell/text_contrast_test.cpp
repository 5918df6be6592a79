// SPDX-License-Identifier: MIT
// The contrast ratio against WCAG's published figures, and the headline's colour on light,
// dark and high-contrast faces.
#include "shell/text_contrast.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};

TEST(TextContrast, RatiosMatchTheKnownFigures) {
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kWhite), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), ContrastRatio(kBlack, kWhite));
    // Pure blue on white is 8.59:1; #767676 is the lightest grey that passes on white, #777777 fails.
    EXPECT_NEAR(ContrastRatio(kHeadlineBlue, kWhite), 8.59, 0.005);
    EXPECT_NEAR(ContrastRatio(Colour{0x76, 0x76, 0x76}, kWhite), 4.54, 0.005);
    EXPECT_LT(ContrastRatio(Colour{0x77, 0x77, 0x77}, kWhite), kTextContrast);
    // The blue headline on a dark theme's face colour.
    EXPECT_NEAR(ContrastRatio(kHeadlineBlue, Colour{0x22, 0x20, 0x20}), 1.9, 0.05);
}

TEST(TextContrast, TheBlueStaysWhereItReads) {
    for (const Colour face : {Colour{0xf0, 0xf0, 0xf0}, Colour{0xef, 0xef, 0xef}, Colour{0xd4, 0xd0, 0xc8}, kWhite})
        EXPECT_EQ(ReadableColour(kHeadlineBlue, face), kHeadlineBlue);
}

TEST(TextContrast, AColourThatFailsIsMovedJustFarEnough) {
    struct Case {
        Colour wanted, background, expected;
    };
    // The expected colours: the first of the 255 steps from `wanted` to white or black that
    // reaches 4.5:1, worked out apart in exact fractions.
    const Case cases[] = {
        {kHeadlineBlue, Colour{0x22, 0x20, 0x20}, Colour{0x77, 0x77, 0xff}}, // a dark theme
        {kHeadlineBlue, kBlack, Colour{0x5e, 0x5e, 0xff}},                   // High Contrast black
        {kHeadlineBlue, Colour{0x35, 0x35, 0x35}, Colour{0x92, 0x92, 0xff}}, // Fusion's dark palette
        {kHeadlineBlue, Colour{0x00, 0x00, 0x80}, Colour{0x78, 0x78, 0xff}}, // a navy face: blue on blue
        {kHeadlineBlue, Colour{0x77, 0x77, 0x77}, Colour{0x00, 0x00, 0x2f}}, // a mid grey
        {Colour{0xff, 0xff, 0x00}, kWhite, Colour{0x7a, 0x7a, 0x00}},        // yellow on white needs darkening
        {Colour{0x30, 0x8c, 0xc6}, kWhite, Colour{0x2b, 0x7d, 0xb0}},        // Fusion's selection under its white text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.background.red) << "," << int(c.background.green) << ","
                                        << int(c.background.blue));
        const Colour chosen = ReadableColour(c.wanted, c.background);
        EXPECT_EQ(chosen, c.expected) << int(chosen.red) << "," << int(chosen.green) << "," << int(chosen.blue);
        EXPECT_GE(ContrastRatio(chosen, c.background), kTextContrast);
        // Just far enough: not the plain white or black, which would reach far more.
        EXPECT_LT(ContrastRatio(chosen, c.background), kTextContrast + 0.2);
    }
    // On dark faces the headline stays recognisably blue: lightened, its blue strongest.
    const Colour onDark = ReadableColour(kHeadlineBlue, Colour{0x22, 0x20, 0x20});
    EXPECT_EQ(onDark.blue, 255);
    EXPECT_EQ(onDark.red, onDark.green);
    EXPECT_GT(onDark.red, 0);
}

} // namespace
} // namespace shell
