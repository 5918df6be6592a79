// SPDX-License-Identifier: MIT
// The main window's keyboard: Tab order, the arrows on buttons, the close button's keys.
#pragma once

#include "shell/window_keys.h"

#include <QObject>

#include <array>
#include <optional>

class QAbstractButton;
class QWidget;

namespace qt {

// Watches the window and its controls and answers the keys of shell/window_keys.h: Tab,
// Shift+Tab and the arrows on a button move the focus; Alt+C and, outside the fields, C press
// `closeButton`. Every other key goes on as usual.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    using Controls = std::array<QWidget*, shell::kControlCount>;

    // `controls` in tab order; `window` holds them and owns this object.
    WindowKeys(QWidget* window, const Controls& controls, QAbstractButton* closeButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<shell::Control> ControlOf(const QObject* object) const;

    Controls controls_;
    QAbstractButton* closeButton_;
};

} // namespace qt
