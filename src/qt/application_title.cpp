// SPDX-License-Identifier: MIT
// The application title of the running program.
#include "qt/application_title.h"

#include "shell/application_title.h"

#include <QCoreApplication>

namespace qt {

QString ApplicationTitle() {
    // The file that runs, not argv[0]: a link or a shell alias does not rename the program.
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && !QCoreApplication::arguments().isEmpty())
        path = QCoreApplication::arguments().constFirst();
    return QString::fromStdString(shell::ApplicationTitle(path.toStdString()));
}

} // namespace qt
