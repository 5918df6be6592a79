// SPDX-License-Identifier: MIT
// The application object: runs the main window, reports what escapes event delivery.
#pragma once

#include "shell/error_report.h"

#include <QApplication>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

class QWidget;

namespace qt {

// Hosts the error report of shell/error_report.h: shows its box, ends the event loop for it and
// gives the window back after OK.
class PyramideApplication : public QApplication, private shell::ReportHost, private shell::ErrorBox {
    Q_OBJECT
public:
    PyramideApplication(int& argc, char** argv);

    // The running application object, or null when there is none of this class.
    static PyramideApplication* Instance();

    // Creates the main window with `createMainWindow`, shows it and runs the event loop.
    // An error while creating it is reported; the process then ends with 217 after OK.
    // Returns the process exit code.
    int Run(const std::function<std::unique_ptr<QWidget>()>& createMainWindow);

    // Last net for errors that escape an event handler outside our guarded boundaries.
    bool notify(QObject* receiver, QEvent* event) override;

    // Report entry (shell::ErrorReport::Report). Never throws.
    void ReportException(std::exception_ptr error) noexcept;

    // Ends the process through the normal shutdown: the event loop ends, Run returns
    // `exitCode` and the windows are freed. Also holds when the loop has not started yet.
    void Terminate(int exitCode) noexcept override;

    // Whether Terminate was called or the event loop is winding down.
    bool Terminated() const override;

private:
    bool Initialised() const override;
    void ReleaseMouseCapture() override;
    void SaveFocus() override;
    void RestoreFocus() override;
    shell::Answer Show(const std::string& caption, const std::string& message) override;
    QWidget* BoxOwner() const;

    shell::ErrorReport report_;
    // Qt drops an exit requested before exec() runs: Run looks here instead.
    bool terminated_ = false;
    int exitCode_ = 0;
    QPointer<QWidget> mainWindow_;
    // The window the box belongs to and the control that had the focus there.
    QPointer<QWidget> boxOwner_;
    QPointer<QWidget> focusBeforeBox_;
};

} // namespace qt
