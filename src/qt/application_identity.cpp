// SPDX-License-Identifier: MIT
// The program's name, desktop entry and icon.
#include "qt/application_identity.h"

#include "qt/application_title.h"
#include "qt/resources.h"

#include <QGuiApplication>

namespace qt {

void ApplyApplicationIdentity(QGuiApplication& application) {
    // Qt's own default keeps the extension; the title drops it.
    application.setApplicationName(ApplicationTitle());
    application.setDesktopFileName(QString::fromLatin1(kDesktopId));
    application.setWindowIcon(ProgramIcon());
}

} // namespace qt
