// SPDX-License-Identifier: MIT
// A polite word to a screen reader that leaves the focus where it is: an invisible notification
// that shows itself with the text to be said (Qt 6.4 has no announcement of its own; Orca
// reads a notification as it appears).
#pragma once

#include <QWidget>

namespace qt {

class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);

    void Say(const QString& text);
};

} // namespace qt
