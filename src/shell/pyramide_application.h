// SPDX-License-Identifier: MIT
// The application object: runs the main window and catches what escapes event delivery.
#pragma once

#include <QApplication>

#include <functional>
#include <memory>

class QWidget;

namespace shell {

class PyramideApplication : public QApplication {
    Q_OBJECT
public:
    PyramideApplication(int& argc, char** argv);

    // Creates the main window with `createMainWindow`, shows it and runs the event loop.
    // Returns the process exit code.
    int Run(const std::function<std::unique_ptr<QWidget>()>& createMainWindow);

    // Last net for errors that escape an event handler outside our guarded boundaries.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace shell
