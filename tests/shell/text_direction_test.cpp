// SPDX-License-Identifier: MIT
// The right-to-left blocks and the direction controls.
#include "shell/text_direction.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

// Pins which code points count as right-to-left and which count as direction controls. Each
// DirectionCase goes through one parameterized test that compares IsRightToLeft with the expected
// answer, and a separate test tries IsDirectionControl on two fixed lists. Many cases sit in pairs
// on either side of a range's edge, such as 0x08FF and 0x0900, so a limit that is off by one fails
// by name.
struct DirectionCase {
    const char* name;
    char32_t codePoint;
    bool rightToLeft;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure message; otherwise it would dump the struct's bytes.
void PrintTo(const DirectionCase& c, std::ostream* out) {
    *out << c.name;
}

class Direction : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(Direction, FollowsTheRightToLeftBlocks) {
    EXPECT_EQ(IsRightToLeft(GetParam().codePoint), GetParam().rightToLeft);
}

// The lambda turns each case name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    CodePoints, Direction,
    ::testing::Values(
        DirectionCase{"LatinA", U'A', false}, DirectionCase{"Digit", U'1', false},
        DirectionCase{"LastBeforeHebrew", 0x058F, false}, DirectionCase{"HebrewShin", 0x05E9, true},
        DirectionCase{"ArabicAlef", 0x0627, true}, DirectionCase{"ArabicIndicDigit", 0x0661, true},
        DirectionCase{"SyriacAlaph", 0x0710, true}, DirectionCase{"ThaanaHaa", 0x0780, true},
        DirectionCase{"NkoA", 0x07CA, true}, DirectionCase{"SamaritanAlaf", 0x0800, true},
        DirectionCase{"MandaicHalqa", 0x0840, true}, DirectionCase{"ArabicExtendedA", 0x08FF, true},
        DirectionCase{"Devanagari", 0x0900, false}, DirectionCase{"LeftToRightMark", 0x200E, false},
        DirectionCase{"RightToLeftMark", 0x200F, true}, DirectionCase{"HebrewYodWithHiriq", 0xFB1D, true},
        DirectionCase{"ArabicLigature", 0xFDF2, true}, DirectionCase{"ArabicFormB", 0xFEFC, true},
        DirectionCase{"ByteOrderMark", 0xFEFF, false}, DirectionCase{"HalfwidthForms", 0xFF21, false},
        DirectionCase{"LinearB", 0x107FF, false}, DirectionCase{"CypriotA", 0x10800, true},
        DirectionCase{"HanifiRohingya", 0x10D00, true}, DirectionCase{"LastOfTheSmpArea", 0x10FFF, true},
        DirectionCase{"Brahmi", 0x11000, false}, DirectionCase{"Adlam", 0x1E900, true},
        DirectionCase{"ArabicMathematical", 0x1EE00, true}, DirectionCase{"Mahjong", 0x1F000, false},
        DirectionCase{"Emoji", 0x1F600, false}, DirectionCase{"LastCodePoint", 0x10FFFF, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsDirectionControl, TakesEmbeddingsOverridesAndIsolatesOnly) {
    // Two closed runs, 0x202A to 0x202E and 0x2066 to 0x2069, listed in full.
    constexpr char32_t kControls[] = {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};
    for (const char32_t control : kControls)
        EXPECT_TRUE(IsDirectionControl(control)) << std::hex << static_cast<unsigned>(control);
    // Neighbours, and the marks, which are letters of no width rather than controls.
    constexpr char32_t kOthers[] = {0x2029, 0x202F, 0x2065, 0x206A, 0x200E, 0x200F, 0x061C};
    // The first four lie directly outside the two runs. 0x200F is right-to-left in the cases above
    // and still no control, so the two functions must not be derived from each other.
    for (const char32_t other : kOthers)
        EXPECT_FALSE(IsDirectionControl(other)) << std::hex << static_cast<unsigned>(other);
}

} // namespace
} // namespace shell
