// SPDX-License-Identifier: MIT
// The application object.
#include "qt/pyramide_application.h"

#include "calculation/errors.h"
#include "qt/application_title.h"
#include "qt/error_box.h"
#include "qt/error_report.h"
#include "qt/error_text.h"

#include <QWidget>

namespace qt {
namespace {

void ReleaseMouseGrab() {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

// Brings back the window and the control that were active before the box.
void RestoreFocus(QWidget* window, QWidget* control) {
    if (window)
        window->activateWindow();
    if (control)
        control->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace

PyramideApplication::PyramideApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The error box must be ours under every platform, never a native stand-in.
    setAttribute(Qt::AA_DontUseNativeDialogs);
    // Events delivered while the loop winds down may still fail; nothing is shown then.
    connect(this, &QCoreApplication::aboutToQuit, this, [this] { terminated_ = true; });
}

PyramideApplication* PyramideApplication::Instance() {
    return qobject_cast<PyramideApplication*>(QCoreApplication::instance());
}

int PyramideApplication::Run(const std::function<std::unique_ptr<QWidget>()>& createMainWindow) {
    std::unique_ptr<QWidget> mainWindow;
    try {
        mainWindow = createMainWindow();
    } catch (...) {
        return StartupFailed(std::current_exception());
    }
    mainWindow_ = mainWindow.get();
    if (!terminated_) {
        mainWindow->show();
        mainWindow->activateWindow();
        mainWindow->raise();
    }
    // An error reported while showing may have ended the program before the loop started.
    if (terminated_)
        return exitCode_;
    return exec();
}

int PyramideApplication::StartupFailed(std::exception_ptr error) {
    ReportException(error);
    return terminated_ ? exitCode_ : kStartupErrorExitCode;
}

bool PyramideApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void PyramideApplication::ReportException(std::exception_ptr error) noexcept {
    if (reportInProgress_) {
        Terminate(0);
        return;
    }
    reportInProgress_ = true;
    try {
        ReportUnlessSilent(error);
    } catch (...) {
        // A report that fails itself is treated like a second error.
        Terminate(0);
    }
    reportInProgress_ = false;
}

void PyramideApplication::ReportUnlessSilent(std::exception_ptr error) {
    // Even a silent error must not leave the mouse captured by a control that gave up.
    ReleaseMouseGrab();
    try {
        std::rethrow_exception(error);
    } catch (const calculation::EAbort&) {
        return;
    } catch (const calculation::Exception& e) {
        // The message may quote a typed NUL; what() would end there.
        const std::string& message = e.Message();
        ShowError(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
}

void PyramideApplication::ShowError(const QString& message) {
    if (noMoreMessages_)
        return;
    const QString quoted = WithFullStop(message);
    if (terminated_ || closingDown())
        return;
    const QPointer<QWidget> window = BoxOwner();
    const QPointer<QWidget> control = window ? window->focusWidget() : nullptr;
    ErrorBox box(ApplicationTitle(), quoted, window);
    const int answer = box.exec();
    // A second error while the box was up has already ended the program.
    if (answer == QMessageBox::Ok && !terminated_) {
        RestoreFocus(window, control);
        return;
    }
    noMoreMessages_ = true;
    Terminate(0);
}

QWidget* PyramideApplication::BoxOwner() const {
    if (QWidget* window = activeWindow())
        return window;
    return mainWindow_;
}

void PyramideApplication::Terminate(int exitCode) noexcept {
    if (!terminated_) {
        terminated_ = true;
        exitCode_ = exitCode;
    }
    exit(exitCode_);
}

} // namespace qt
