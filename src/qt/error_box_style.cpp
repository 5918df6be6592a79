// SPDX-License-Identifier: MIT
// The style of the error box's buttons.
#include "qt/error_box_style.h"

#include <QDialogButtonBox>

namespace qt {

// Wraps the named base style and answers two hints itself, button order and button icons; other
// hints go on to the base.
ErrorBoxStyle::ErrorBoxStyle(const QString& baseStyleName) : QProxyStyle(baseStyleName) {}

int ErrorBoxStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_DialogButtonLayout:
        // WinLayout puts the accepting button before the rejecting one.
        return QDialogButtonBox::WinLayout;
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

} // namespace qt
