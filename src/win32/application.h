// SPDX-License-Identifier: MIT
// The application object: the hidden application window, the main window, the event loop
// and the error report.
#pragma once

#include "shell/error_report.h"
#include "win32/task_dialog_box.h"
#include "win32/tfpyramide.h"

#include <windows.h>

#include <exception>
#include <memory>
#include <string>

namespace win32 {

class Application : public shell::ReportHost {
public:
    explicit Application(HINSTANCE instance);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application object, or null.
    static Application* Instance();

    // Initialises, creates the main window (a failure is reported, and the process then ends
    // with 217 after OK), shows it, runs the event loop and shuts down. Returns the exit code.
    int Run();

    // Report entry (shell::ErrorReport::Report). Never throws.
    void Report(std::exception_ptr error) noexcept;

    // shell::ReportHost
    bool Initialised() const override { return initialised_; }
    bool Terminated() const override { return terminated_; }
    void Terminate(int exitCode) noexcept override;
    void ReleaseMouseCapture() override;
    void SaveFocus() override;
    void RestoreFocus() override;

    // Window procedure side of the application window.
    void AttachWindow(HWND window) { window_ = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Initialize();
    void CreateApplicationWindow();
    void ShowMainWindow();
    void RunMessageLoop();
    void Shutdown() noexcept;
    HWND MainWindow() const;
    static bool MainWindowMayClose();
    static void MainWindowDestroyed();

    HINSTANCE instance_;
    std::string title_;
    HWND window_ = nullptr;
    std::unique_ptr<Tfpyramide> mainWindow_;
    TaskDialogBox box_;
    shell::ErrorReport report_;
    bool initialised_ = false;
    bool terminated_ = false;
    bool oleInitialised_ = false;
    int exitCode_ = 0;
    HWND savedWindow_ = nullptr;
    HWND savedFocus_ = nullptr;
};

} // namespace win32
