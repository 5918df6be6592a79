// SPDX-License-Identifier: MIT
// The announcement.
#include "qt/announcement.h"

namespace qt {

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcement::Say(const QString& text) {
    setAccessibleName(text);
    // Each showing is a new notification.
    hide();
    show();
}

} // namespace qt
