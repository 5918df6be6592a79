// SPDX-License-Identifier: MIT
// The application object: runs the main window, reports what escapes event delivery.
#pragma once

#include <QApplication>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

class QWidget;

namespace qt {

class PyramideApplication : public QApplication {
    Q_OBJECT
public:
    // Exit code of a start-up error answered with OK.
    static constexpr int kStartupErrorExitCode = 217;

    PyramideApplication(int& argc, char** argv);

    // The running application object, or null when there is none of this class.
    static PyramideApplication* Instance();

    // Creates the main window with `createMainWindow`, shows it and runs the event loop.
    // An error while creating it is reported; the process then ends with 217 after OK.
    // Returns the process exit code.
    int Run(const std::function<std::unique_ptr<QWidget>()>& createMainWindow);

    // Last net for errors that escape an event handler outside our guarded boundaries.
    bool notify(QObject* receiver, QEvent* event) override;

    // Report entry. An error during a report ends the process with exit code 0; EAbort and
    // its kin are silent; anything else is shown in the error box, and Cancel ends the
    // process with exit code 0.
    void ReportException(std::exception_ptr error) noexcept;

    // Ends the process through the normal shutdown: the event loop ends, Run returns
    // `exitCode` and the windows are freed. Also holds when the loop has not started yet.
    void Terminate(int exitCode) noexcept;

    bool Terminated() const { return terminated_; }

private:
    void ReportUnlessSilent(std::exception_ptr error);
    void ShowError(const QString& message);
    QWidget* BoxOwner() const;
    int StartupFailed(std::exception_ptr error);

    bool reportInProgress_ = false;
    bool noMoreMessages_ = false;
    // Qt drops an exit requested before exec() runs: Run looks here instead.
    bool terminated_ = false;
    int exitCode_ = 0;
    QPointer<QWidget> mainWindow_;
};

} // namespace qt
