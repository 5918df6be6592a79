// SPDX-License-Identifier: MIT
// The application title.
#include "qt/application_title.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace qt {

QString ApplicationTitle(const QString& executablePath) {
    // Backslash and colon count as separators too, whatever system the name comes from.
    static const QRegularExpression separators(QStringLiteral("[/\\\\:]"));
    const QString fileName = executablePath.mid(executablePath.lastIndexOf(separators) + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

QString ApplicationTitle() {
    // The file that runs, not argv[0]: a link or a shell alias does not rename the program.
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && !QCoreApplication::arguments().isEmpty())
        path = QCoreApplication::arguments().constFirst();
    return ApplicationTitle(path);
}

} // namespace qt
