// SPDX-License-Identifier: MIT
// The application object.
#include "qt/pyramide_application.h"

#include "qt/application_title.h"
#include "qt/error_box.h"
#include "qt/error_report.h"

#include <QWidget>

namespace qt {

PyramideApplication::PyramideApplication(int& argc, char** argv)
    : QApplication(argc, argv), report_(*this, *this, ApplicationTitle().toStdString()) {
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
        return report_.ReportStartupError(std::current_exception());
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

bool PyramideApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void PyramideApplication::ReportException(std::exception_ptr error) noexcept {
    report_.Report(error);
}

void PyramideApplication::Terminate(int exitCode) noexcept {
    if (!terminated_) {
        terminated_ = true;
        exitCode_ = exitCode;
    }
    exit(exitCode_);
}

bool PyramideApplication::Terminated() const {
    return terminated_ || closingDown();
}

bool PyramideApplication::Initialised() const {
    // Qt has no step between creating the application object and showing boxes.
    return true;
}

void PyramideApplication::ReleaseMouseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void PyramideApplication::SaveFocus() {
    boxOwner_ = BoxOwner();
    focusBeforeBox_ = boxOwner_ ? boxOwner_->focusWidget() : nullptr;
}

void PyramideApplication::RestoreFocus() {
    if (boxOwner_)
        boxOwner_->activateWindow();
    if (focusBeforeBox_)
        focusBeforeBox_->setFocus(Qt::ActiveWindowFocusReason);
}

shell::Answer PyramideApplication::Show(const std::string& caption, const std::string& message) {
    qt::ErrorBox box(QString::fromStdString(caption), QString::fromStdString(message), boxOwner_);
    return box.exec() == QMessageBox::Ok ? shell::Answer::Ok : shell::Answer::Cancel;
}

QWidget* PyramideApplication::BoxOwner() const {
    if (QWidget* window = activeWindow())
        return window;
    return mainWindow_;
}

} // namespace qt
