// SPDX-License-Identifier: MIT
// Qt's keys.
#include "qt/key_chord.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>

namespace qt {
namespace {

// Turns a Qt key event into a shell::KeyChord: ChordOf has KeyOf look the key code up in kKeys and
// reads the modifiers from the event itself. A code without an entry in the table becomes
// Key::Other.
struct KeyName {
    int qtKey;
    shell::Key key;
};

// Two Qt codes may share one key: Return and the keypad's Enter both give Key::Enter.
constexpr KeyName kKeys[] = {
    {Qt::Key_Tab, shell::Key::Tab},       {Qt::Key_Backtab, shell::Key::Tab},
    {Qt::Key_Return, shell::Key::Enter},  {Qt::Key_Enter, shell::Key::Enter},
    {Qt::Key_Up, shell::Key::Up},         {Qt::Key_Down, shell::Key::Down},
    {Qt::Key_Left, shell::Key::Left},     {Qt::Key_Right, shell::Key::Right},
    {Qt::Key_PageUp, shell::Key::PageUp}, {Qt::Key_PageDown, shell::Key::PageDown},
    {Qt::Key_Home, shell::Key::Home},     {Qt::Key_End, shell::Key::End},
    {Qt::Key_A, shell::Key::A},           {Qt::Key_C, shell::Key::C},
    {Qt::Key_Insert, shell::Key::Insert}, {Qt::Key_Menu, shell::Key::Menu},
    {Qt::Key_F10, shell::Key::F10},
};

shell::Key KeyOf(int qtKey) {
    const auto* at = std::find_if(std::begin(kKeys), std::end(kKeys),
                                  [qtKey](const KeyName& name) { return name.qtKey == qtKey; });
    return at != std::end(kKeys) ? at->key : shell::Key::Other;
}

} // namespace

shell::KeyChord ChordOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Backtab counts as Shift even without the modifier flag; KeyOf makes it Tab, so the direction
    // would otherwise be lost.
    return {KeyOf(event.key()), modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
            modifiers.testFlag(Qt::MetaModifier)};
}

} // namespace qt
