// SPDX-License-Identifier: MIT
// Windows' keys.
#include "win32/key_chord.h"

#include <algorithm>
#include <iterator>

namespace win32 {
namespace {

bool Held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

struct KeyName {
    WPARAM virtualKey;
    shell::Key key;
};

// Both Enter keys are VK_RETURN.
constexpr KeyName kKeys[] = {
    {VK_TAB, shell::Key::Tab},      {VK_RETURN, shell::Key::Enter},
    {VK_UP, shell::Key::Up},        {VK_DOWN, shell::Key::Down},
    {VK_LEFT, shell::Key::Left},    {VK_RIGHT, shell::Key::Right},
    {VK_PRIOR, shell::Key::PageUp}, {VK_NEXT, shell::Key::PageDown},
    {VK_HOME, shell::Key::Home},    {VK_END, shell::Key::End},
    {'A', shell::Key::A},           {'C', shell::Key::C},
    {VK_INSERT, shell::Key::Insert},
};

} // namespace

shell::Key KeyOf(WPARAM virtualKey) {
    const auto* at = std::find_if(std::begin(kKeys), std::end(kKeys), [virtualKey](const KeyName& name) {
        return name.virtualKey == virtualKey;
    });
    return at != std::end(kKeys) ? at->key : shell::Key::Other;
}

shell::KeyChord ChordOf(WPARAM virtualKey) {
    // GetKeyState tells the state as of the message being read, not as of now.
    return {KeyOf(virtualKey), Held(VK_SHIFT), Held(VK_CONTROL), Held(VK_MENU),
            Held(VK_LWIN) || Held(VK_RWIN)};
}

} // namespace win32
