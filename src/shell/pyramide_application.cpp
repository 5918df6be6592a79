// SPDX-License-Identifier: MIT
// The application object.
#include "shell/pyramide_application.h"

#include "shell/error_report.h"

#include <QWidget>

namespace shell {

// Keeps the main window alive for as long as the event loop runs, and passes event delivery
// through Guarded.
PyramideApplication::PyramideApplication(int& argc, char** argv) : QApplication(argc, argv) {}

int PyramideApplication::Run(const std::function<std::unique_ptr<QWidget>()>& createMainWindow) {
    std::unique_ptr<QWidget> mainWindow = createMainWindow();
    mainWindow->show();
    mainWindow->activateWindow();
    mainWindow->raise();
    return exec();
}

bool PyramideApplication::notify(QObject* receiver, QEvent* event) {
    // Stays true when the base call leaves without returning a value, so such an event counts as
    // handled.
    bool handled = true;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace shell
