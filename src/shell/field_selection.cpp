// SPDX-License-Identifier: MIT
// An input field's visits.
#include "shell/field_selection.h"

namespace shell {

bool FieldSelection::FocusGained(FocusCause cause) {
    if (cause == FocusCause::Click)
        selectOnRelease_ = true;
    // A focus that follows a press waits for the release, whatever the toolkit called it.
    return cause == FocusCause::Keyboard && !selectOnRelease_;
}

void FieldSelection::Pressed(bool hadFocus) {
    if (!hadFocus)
        selectOnRelease_ = true;
}

bool FieldSelection::Released() {
    const bool select = selectOnRelease_;
    selectOnRelease_ = false;
    return select;
}

void FieldSelection::FocusLost(bool toPopup) {
    if (!toPopup)
        selectOnRelease_ = false;
}

} // namespace shell
