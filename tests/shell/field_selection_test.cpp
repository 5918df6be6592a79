// SPDX-License-Identifier: MIT
// An input field's visits: when its whole text is selected, for toolkits that report the
// cause of the focus and for those that report the press first.
#include "shell/field_selection.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(FieldSelection, KeyboardFocusSelectsAtOnceEveryTime) {
    FieldSelection field;
    EXPECT_TRUE(field.FocusGained(FocusCause::Keyboard));
    EXPECT_FALSE(field.Released()); // a click in a visit begun by Tab places the caret
    field.FocusLost();
    EXPECT_TRUE(field.FocusGained(FocusCause::Keyboard));
}

TEST(FieldSelection, OtherFocusSelectsNothing) {
    FieldSelection field;
    EXPECT_FALSE(field.FocusGained(FocusCause::Other));
    EXPECT_FALSE(field.Released());
}

// Qt reports a click's focus with its cause.
TEST(FieldSelection, ClickFocusSelectsOnTheFirstReleaseOnly) {
    FieldSelection field;
    EXPECT_FALSE(field.FocusGained(FocusCause::Click));
    EXPECT_TRUE(field.Released());
    EXPECT_FALSE(field.Released());
    field.Pressed(true); // a second click in the same visit
    EXPECT_FALSE(field.Released());
    field.FocusLost();
    EXPECT_FALSE(field.FocusGained(FocusCause::Click));
    EXPECT_TRUE(field.Released()); // a new visit
}

// Win32 and the page see the press before the focus, whose cause they do not know.
TEST(FieldSelection, PressBeforeTheFocusSelectsOnTheRelease) {
    FieldSelection field;
    field.Pressed(false);
    EXPECT_FALSE(field.FocusGained(FocusCause::Keyboard));
    EXPECT_TRUE(field.Released());
    field.Pressed(true);
    EXPECT_FALSE(field.Released());
}

TEST(FieldSelection, PressWithoutFocusNeedsNoFocusEvent) {
    FieldSelection field;
    field.Pressed(false);
    EXPECT_TRUE(field.Released());
    EXPECT_FALSE(field.Released());
}

TEST(FieldSelection, LosingTheFocusEndsTheVisit) {
    FieldSelection field;
    field.Pressed(false);
    field.FocusLost();
    EXPECT_FALSE(field.Released());
    EXPECT_FALSE(field.FocusGained(FocusCause::Click));
    field.FocusLost();
    EXPECT_TRUE(field.FocusGained(FocusCause::Keyboard));
    EXPECT_FALSE(field.Released());
}

TEST(FieldSelection, APopupKeepsTheVisit) {
    FieldSelection field;
    EXPECT_FALSE(field.FocusGained(FocusCause::Click));
    field.FocusLost(true);
    EXPECT_FALSE(field.FocusGained(FocusCause::Other));
    EXPECT_TRUE(field.Released());
}

TEST(FieldSelection, EnterSelectsAndNoOtherKey) {
    EXPECT_TRUE(FieldSelection::SelectsOnKey(Key::Enter));
    for (const Key key : {Key::Other, Key::Tab, Key::Up, Key::Home, Key::A, Key::C})
        EXPECT_FALSE(FieldSelection::SelectsOnKey(key));
}

} // namespace
} // namespace shell
