// SPDX-License-Identifier: MIT
// The style of the error box's buttons: OK left, Cancel right, no icons, under any theme.
#pragma once

#include <QProxyStyle>

namespace qt {

// Platform themes order dialog buttons their own way (GNOME puts Cancel first, where Enter
// would then end the program); the error box keeps one order everywhere.
class ErrorBoxStyle : public QProxyStyle {
    Q_OBJECT
public:
    // `baseStyleName` names the style to look like, as QStyleFactory knows it.
    explicit ErrorBoxStyle(const QString& baseStyleName);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace qt
