// SPDX-License-Identifier: MIT
// When an input field selects its whole text, so that typing replaces what it holds.
#pragma once

#include "shell/key_chord.h"

namespace shell {

// How a field got the focus: from the keyboard (Tab, Shift+Tab, the arrows on a button, the
// start), by a press of a mouse button on it, or otherwise (the window activated again, the
// focus given back after the error box).
enum class FocusCause { Keyboard, Click, Other };

// One field's visits: a visit lasts from gaining the focus to losing it. Focus from the keyboard
// selects the whole text at once; a visit begun by a click selects it when the primary button
// is released, once per visit, so that the click first places the caret as usual.
// Each call answers whether the field is to select its whole text now.
class FieldSelection {
public:
    // The field gained the focus. Toolkits that report the cause of the focus give Click for a
    // press; others report the press first (Pressed) and the focus then counts as a click's.
    bool FocusGained(FocusCause cause);

    // The primary button went down on the field; `hadFocus` whether the field had the focus
    // before. A press that brings the focus begins a visit by click.
    void Pressed(bool hadFocus);

    // The primary button went up on the field: true once in a visit begun by a click.
    bool Released();

    // The field lost the focus, which ends the visit, unless a popup (the field's context
    // menu) took it for a while.
    void FocusLost(bool toPopup = false);

    // A key went down in the field: true for Enter, which selects the whole text and does
    // nothing else (no button of the window is pressed).
    static bool SelectsOnKey(Key key) { return key == Key::Enter; }

private:
    bool selectOnRelease_ = false;
};

} // namespace shell
