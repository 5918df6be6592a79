// SPDX-License-Identifier: MIT
// The program's name, desktop entry and icon.
#include "shell/application_identity.h"

#include "shell/application_title.h"
#include "shell/resources.h"

#include <QGuiApplication>
#include <QIcon>

namespace shell {

void ApplyApplicationIdentity(QGuiApplication& application) {
    LoadResources();
    // Qt's own default keeps the extension; the title drops it.
    application.setApplicationName(ApplicationTitle());
    application.setDesktopFileName(QString::fromLatin1(kDesktopId));
    application.setWindowIcon(QIcon(QStringLiteral(":/pyramide/de.pyramide.Pyramide.svg")));
}

} // namespace shell
