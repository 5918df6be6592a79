// SPDX-License-Identifier: MIT
// The main window's keys: which control Tab, Shift+Tab and the arrows on a button move the
// focus to, and which keys press the close button.
#pragma once

#include "shell/key_chord.h"

#include <optional>

namespace shell {

// The controls that take the focus, in tab order.
enum class Control { e_hoehe, e_kante, b_berechnen, BitBtn1, t_ausgabe };

inline constexpr int kControlCount = 5;

// What has the focus: an input field, a button, the table, or none of the controls.
enum class FocusKind { None, Field, Button, Table };

FocusKind KindOf(std::optional<Control> control);

// The control a key moves the focus to from `focus` (nullopt: none of the controls has it), or
// nullopt when the key moves no focus. Tab (without Ctrl or Alt) goes forward and Shift+Tab
// back through the tab order, wrapping at both ends; from outside the order Tab reaches the
// first control and Shift+Tab the last. On a button Right and Down go forward, Left and Up
// back, whatever else is held; fields and the table keep their arrow keys.
std::optional<Control> FocusTarget(const KeyChord& chord, std::optional<Control> focus);

// Whether the key presses the close button: Alt+C (without Ctrl or Meta) wherever the focus
// is; C without Alt, Ctrl or Meta when a button or the table has the focus, since a field
// takes the letter as text. Shift plays no part.
bool IsCloseKey(const KeyChord& chord, FocusKind focus);

} // namespace shell
