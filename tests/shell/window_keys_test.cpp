// SPDX-License-Identifier: MIT
// The main window's keys: where Tab, Shift+Tab and the arrows on a button take the focus, and
// which keys press the close button where.
#include "shell/window_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace shell {
namespace {

// Pins where a key chord moves the focus and when it presses the close button. Plain, Shift, Ctrl,
// Alt and Meta build chords by position, in the order key, shift, control, alt, meta. FocusTarget
// takes a chord and the control that has the focus, and gives the next control or an empty
// optional if the chord is no focus move. IsCloseKey needs only the kind of the focused control,
// which KindOf supplies. Both are checked through tables of named cases, and the full Tab cycle is
// checked in a loop.
constexpr KeyChord Plain(Key key) {
    return {key};
}
constexpr KeyChord Shift(Key key) {
    return {key, true};
}
constexpr KeyChord Ctrl(Key key) {
    return {key, false, true};
}
constexpr KeyChord Alt(Key key) {
    return {key, false, false, true};
}
constexpr KeyChord Meta(Key key) {
    return {key, false, false, false, true};
}

// No focused control has a kind of its own, None, so code that asks for the kind needs no special
// case for an empty optional.
TEST(WindowKeys, KindsOfTheControls) {
    EXPECT_EQ(KindOf(Control::e_hoehe), FocusKind::Field);
    EXPECT_EQ(KindOf(Control::e_kante), FocusKind::Field);
    EXPECT_EQ(KindOf(Control::b_berechnen), FocusKind::Button);
    EXPECT_EQ(KindOf(Control::BitBtn1), FocusKind::Button);
    EXPECT_EQ(KindOf(Control::t_ausgabe), FocusKind::Table);
    EXPECT_EQ(KindOf(std::nullopt), FocusKind::None);
}

TEST(WindowKeys, TabGoesRoundTheOrderBothWays) {
    // The loop below indexes this array up to kControlCount, so a new control has to be added here
    // at its place in the Tab order.
    const Control order[] = {Control::e_hoehe, Control::e_kante, Control::b_berechnen, Control::BitBtn1,
                             Control::t_ausgabe};
    for (int i = 0; i < kControlCount; ++i) {
        SCOPED_TRACE(i);
        // The remainder wraps the end to the start: from index 4 of five, (4 + 1) % 5 is 0, so Tab
        // on t_ausgabe goes to e_hoehe.
        EXPECT_EQ(FocusTarget(Plain(Key::Tab), order[i]), order[(i + 1) % kControlCount]);
        // Adding the count before subtracting 1 keeps the left side from going negative, since -1
        // % 5 is -1 in C++. From index 0 the result is (0 + 5 - 1) % 5 = 4.
        EXPECT_EQ(FocusTarget(Shift(Key::Tab), order[i]), order[(i + kControlCount - 1) % kControlCount]);
    }
}

struct FocusCase {
    const char* name;
    KeyChord chord;
    // Empty means that none of the window's controls has the focus.
    std::optional<Control> from;
    // Empty means that the chord leaves the focus where it is.
    std::optional<Control> to;
};

void PrintTo(const FocusCase& c, std::ostream* out) {
    *out << c.name;
}

class FocusKeys : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FocusKeys, MoveTheFocusOrNot) {
    EXPECT_EQ(FocusTarget(GetParam().chord, GetParam().from), GetParam().to);
}

// Arrows step only from a button: Right and Down go forward, Left and Up go back, and Shift or
// Control does not change the direction. A step may land outside the buttons, as Left on
// b_berechnen reaches e_kante, but the next Left there moves nothing. Control or Alt stops Tab
// from stepping, while Meta does not.
INSTANTIATE_TEST_SUITE_P(
    Keys, FocusKeys,
    ::testing::Values(
        FocusCase{"TabFromOutsideToTheFirst", Plain(Key::Tab), std::nullopt, Control::e_hoehe},
        FocusCase{"ShiftTabFromOutsideToTheLast", Shift(Key::Tab), std::nullopt, Control::t_ausgabe},
        FocusCase{"CtrlTabIsNoStep", Ctrl(Key::Tab), Control::e_hoehe, std::nullopt},
        FocusCase{"AltTabIsNoStep", Alt(Key::Tab), Control::e_hoehe, std::nullopt},
        FocusCase{"MetaTabSteps", Meta(Key::Tab), Control::e_hoehe, Control::e_kante},
        FocusCase{"RightOnBerechnen", Plain(Key::Right), Control::b_berechnen, Control::BitBtn1},
        FocusCase{"DownOnBerechnen", Plain(Key::Down), Control::b_berechnen, Control::BitBtn1},
        FocusCase{"LeftOnBerechnen", Plain(Key::Left), Control::b_berechnen, Control::e_kante},
        FocusCase{"UpOnBerechnen", Plain(Key::Up), Control::b_berechnen, Control::e_kante},
        FocusCase{"RightOnClose", Plain(Key::Right), Control::BitBtn1, Control::t_ausgabe},
        FocusCase{"UpOnClose", Plain(Key::Up), Control::BitBtn1, Control::b_berechnen},
        FocusCase{"ShiftRightOnAButton", Shift(Key::Right), Control::BitBtn1, Control::t_ausgabe},
        FocusCase{"CtrlLeftOnAButton", Ctrl(Key::Left), Control::b_berechnen, Control::e_kante},
        FocusCase{"LeftInAField", Plain(Key::Left), Control::e_kante, std::nullopt},
        FocusCase{"DownInAField", Plain(Key::Down), Control::e_hoehe, std::nullopt},
        FocusCase{"DownInTheTable", Plain(Key::Down), Control::t_ausgabe, std::nullopt},
        FocusCase{"RightInTheTable", Plain(Key::Right), Control::t_ausgabe, std::nullopt},
        FocusCase{"RightFromOutside", Plain(Key::Right), std::nullopt, std::nullopt},
        FocusCase{"EnterOnAButton", Plain(Key::Enter), Control::b_berechnen, std::nullopt},
        FocusCase{"HomeOnAButton", Plain(Key::Home), Control::b_berechnen, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the close-key table; the focus is given as a kind, so a row stands for all controls
// of that kind.
struct CloseCase {
    const char* name;
    KeyChord chord;
    FocusKind focus;
    bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class CloseKeys : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseKeys, PressTheCloseButtonOrNot) {
    EXPECT_EQ(IsCloseKey(GetParam().chord, GetParam().focus), GetParam().closes);
}

// Alt+C closes whatever has the focus, with or without Shift. C without Alt closes only on a
// button or in the table, because in a field it is typed text. Control rules both forms out:
// Control+Alt is how AltGr arrives on Windows, and Control+C copies in the table. Meta rules them
// out too.
INSTANTIATE_TEST_SUITE_P(
    Keys, CloseKeys,
    ::testing::Values(CloseCase{"AltCInAField", Alt(Key::C), FocusKind::Field, true},
                      CloseCase{"AltCOnAButton", Alt(Key::C), FocusKind::Button, true},
                      CloseCase{"AltCInTheTable", Alt(Key::C), FocusKind::Table, true},
                      CloseCase{"AltCWithoutFocus", Alt(Key::C), FocusKind::None, true},
                      CloseCase{"AltShiftC", {Key::C, true, false, true}, FocusKind::Field, true},
                      CloseCase{"CtrlAltCIsAltGr", {Key::C, false, true, true}, FocusKind::Button, false},
                      CloseCase{"AltMetaC", {Key::C, false, false, true, true}, FocusKind::Field, false},
                      CloseCase{"COnAButton", Plain(Key::C), FocusKind::Button, true},
                      CloseCase{"CInTheTable", Plain(Key::C), FocusKind::Table, true},
                      CloseCase{"ShiftCOnAButton", Shift(Key::C), FocusKind::Button, true},
                      CloseCase{"CInAFieldIsText", Plain(Key::C), FocusKind::Field, false},
                      CloseCase{"ShiftCInAFieldIsText", Shift(Key::C), FocusKind::Field, false},
                      CloseCase{"CWithoutFocus", Plain(Key::C), FocusKind::None, false},
                      CloseCase{"CtrlCInTheTableCopies", Ctrl(Key::C), FocusKind::Table, false},
                      CloseCase{"MetaCOnAButton", Meta(Key::C), FocusKind::Button, false},
                      CloseCase{"AltAInAField", Alt(Key::A), FocusKind::Field, false},
                      CloseCase{"AOnAButton", Plain(Key::A), FocusKind::Button, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace shell
