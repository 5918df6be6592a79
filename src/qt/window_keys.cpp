// SPDX-License-Identifier: MIT
// The main window's keyboard.
#include "qt/window_keys.h"

#include "qt/key_chord.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace qt {

WindowKeys::WindowKeys(QWidget* window, const Controls& controls, QAbstractButton* closeButton)
    : QObject(window), controls_(controls), closeButton_(closeButton) {
    window->installEventFilter(this);
    for (QWidget* control : controls_)
        control->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    // Seen before Qt's own handling of Tab and of the arrows on buttons. A key a control lets
    // pass reaches the window, where it counts as pressed outside the controls.
    if (event->type() != QEvent::KeyPress)
        return false;
    const shell::KeyChord chord = ChordOf(static_cast<const QKeyEvent&>(*event));
    const std::optional<shell::Control> focus = ControlOf(watched);
    if (shell::IsCloseKey(chord, shell::KindOf(focus))) {
        closeButton_->animateClick();
        return true;
    }
    if (const std::optional<shell::Control> target = shell::FocusTarget(chord, focus)) {
        // A field reached this way selects its text, as after Tab.
        controls_[static_cast<std::size_t>(*target)]->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

std::optional<shell::Control> WindowKeys::ControlOf(const QObject* object) const {
    const auto at = std::find(controls_.begin(), controls_.end(), object);
    if (at == controls_.end())
        return std::nullopt;
    return static_cast<shell::Control>(at - controls_.begin());
}

} // namespace qt
