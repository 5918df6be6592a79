// SPDX-License-Identifier: MIT
// A key press as the window rules see it, whatever toolkit reported it.
#pragma once

namespace shell {

// The keys some rule of the window answers; every other key is Other. Enter is either Enter
// key (main or keypad). A and C are the letter keys of the user's keyboard layout. Menu is
// the context-menu key.
enum class Key { Other, Tab, Enter, Up, Down, Left, Right, PageUp, PageDown, Home, End, A, C, Insert, Menu, F10 };

// A key with the modifiers held while it went down. Meta is the Windows or Command key.
struct KeyChord {
    Key key = Key::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
};

} // namespace shell
