// SPDX-License-Identifier: MIT
// The main window's keys.
#include "shell/window_keys.h"

namespace shell {
namespace {

// Maps key chords to focus moves and to the close button, working on values alone. Stepped
// calculates with the numbers behind Control, so the enum's order is the tab order and
// kControlCount must match its length. With no focus it starts just outside: -1 forward gives 0,
// and 5 backward gives 4.
Control Stepped(std::optional<Control> from, bool forward) {
    const int index = from ? static_cast<int>(*from) : (forward ? -1 : kControlCount);
    return static_cast<Control>((index + (forward ? 1 : -1) + kControlCount) % kControlCount);
}

} // namespace

FocusKind KindOf(std::optional<Control> control) {
    if (!control)
        return FocusKind::None;
    switch (*control) {
    case Control::e_hoehe:
    case Control::e_kante:
        return FocusKind::Field;
    case Control::b_berechnen:
    case Control::BitBtn1:
        return FocusKind::Button;
    case Control::t_ausgabe:
        return FocusKind::Table;
    }
    return FocusKind::None;
}

std::optional<Control> FocusTarget(const KeyChord& chord, std::optional<Control> focus) {
    if (chord.key == Key::Tab)
        return chord.control || chord.alt ? std::nullopt : std::optional(Stepped(focus, !chord.shift));
    // Arrows may leave the buttons, as they follow the whole tab order: Right on BitBtn1 reaches
    // t_ausgabe, Left on b_berechnen reaches e_kante.
    if (KindOf(focus) != FocusKind::Button)
        return std::nullopt;
    switch (chord.key) {
    case Key::Right:
    case Key::Down:
        return Stepped(focus, true);
    case Key::Left:
    case Key::Up:
        return Stepped(focus, false);
    default:
        return std::nullopt;
    }
}

bool IsCloseKey(const KeyChord& chord, FocusKind focus) {
    if (chord.key != Key::C || chord.control || chord.meta)
        return false;
    return chord.alt || focus == FocusKind::Button || focus == FocusKind::Table;
}

} // namespace shell
