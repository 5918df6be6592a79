// SPDX-License-Identifier: MIT
// The application object.
#include "win32/application.h"

#include "shell/application_title.h"
#include "win32/error_report.h"
#include "win32/wide_text.h"
#include "win32/window_procedure.h"

#include <commctrl.h>
#include <ole2.h>

#include <stdexcept>

namespace win32 {
namespace {

constexpr wchar_t kClassName[] = L"PyramideApplication";
Application* running = nullptr;

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

Application::Application(HINSTANCE instance)
    : instance_(instance), title_(shell::ApplicationTitle(Narrow(ExecutablePath()))),
      box_([this] { return MainWindow() != nullptr ? MainWindow() : window_; }), report_(*this, box_, title_) {
    running = this;
}

Application::~Application() {
    Shutdown();
    if (running == this)
        running = nullptr;
}

Application* Application::Instance() {
    return running;
}

int Application::Run() {
    try {
        Initialize();
        mainWindow_ = std::make_unique<Tfpyramide>(instance_, window_, &Application::MainWindowMayClose,
                                                   &Application::MainWindowDestroyed);
    } catch (...) {
        const int exitCode = report_.ReportStartupError(std::current_exception());
        Shutdown();
        return exitCode;
    }
    if (!terminated_)
        ShowMainWindow();
    // An error reported while showing may have ended the program before the loop started.
    if (!terminated_)
        RunMessageLoop();
    Shutdown();
    return exitCode_;
}

void Application::Initialize() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // Screen readers reach the controls' names through COM.
    oleInitialised_ = SUCCEEDED(OleInitialize(nullptr));
    CreateApplicationWindow();
    Tfpyramide::RegisterWindowClass(instance_);
    initialised_ = true;
}

void Application::CreateApplicationWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedureOf<Application>;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIconW(instance_, L"MAINICON");
    windowClass.lpszClassName = kClassName;
    if (RegisterClassExW(&windowClass) == 0)
        throw std::runtime_error("the application window's class cannot be registered");
    // 0 x 0 at (0,0): nothing of it shows but its task-bar button, which the main window,
    // owned by it, does not get.
    CreateWindowExW(0, kClassName, Widen(title_).c_str(),
                    WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0, nullptr,
                    nullptr, instance_, this);
    if (window_ == nullptr)
        throw std::runtime_error("the application window cannot be created");
}

void Application::ShowMainWindow() {
    // The process's first ShowWindow may take the launcher's show command instead of ours (a
    // shortcut set to maximised or minimised); it is spent here on the application window,
    // which is then put back to its 0 x 0 at (0,0), so that the main window shows normally.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    if (IsZoomed(window_) || IsIconic(window_))
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    // The access key underlines and focus rectangles start as the last input asks.
    SendMessageW(MainWindow(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEACCEL | UISF_HIDEFOCUS),
                 0);
    ShowWindow(MainWindow(), SW_SHOWNORMAL);
    SetForegroundWindow(MainWindow());
    BringWindowToTop(MainWindow());
}

void Application::RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        Guarded([&] {
            if (mainWindow_ != nullptr && MainWindow() != nullptr && mainWindow_->Keys().Handle(message))
                return;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        });
    }
}

void Application::Shutdown() noexcept {
    // Newest first: the main window with its controls, then the application window.
    mainWindow_.reset();
    if (window_ != nullptr)
        DestroyWindow(window_);
    if (oleInitialised_) {
        OleUninitialize();
        oleInitialised_ = false;
    }
}

HWND Application::MainWindow() const {
    return mainWindow_ != nullptr ? mainWindow_->Handle() : nullptr;
}

bool Application::MainWindowMayClose() {
    // A close request from outside (the task bar, Task Manager) while the error box is up
    // ends the program as Cancel does; destroying the window now would tear the box down
    // inside its own loop.
    if (running != nullptr && running->report_.InProgress()) {
        running->Terminate(0);
        return false;
    }
    return true;
}

void Application::MainWindowDestroyed() {
    if (running != nullptr)
        running->Terminate(0);
}

void Application::Report(std::exception_ptr error) noexcept {
    report_.Report(error);
}

void Application::Terminate(int exitCode) noexcept {
    if (!terminated_) {
        terminated_ = true;
        exitCode_ = exitCode;
    }
    PostQuitMessage(exitCode_);
    if (HWND box = box_.Window())
        PostMessageW(box, TDM_CLICK_BUTTON, IDCANCEL, 0);
}

void Application::ReleaseMouseCapture() {
    if (GetCapture() != nullptr)
        ReleaseCapture();
}

void Application::SaveFocus() {
    savedWindow_ = BoxOwner(MainWindow() != nullptr ? MainWindow() : window_);
    savedFocus_ = GetFocus();
}

void Application::RestoreFocus() {
    if (savedWindow_ != nullptr && IsWindow(savedWindow_))
        SetActiveWindow(savedWindow_);
    if (savedFocus_ != nullptr && IsWindow(savedFocus_))
        SetFocus(savedFocus_);
}

LRESULT Application::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        // The task-bar button activates this window; the user meant the window it stands for.
        if (LOWORD(wParam) != WA_INACTIVE) {
            HWND popup = GetLastActivePopup(window_);
            if (popup != window_ && IsWindowEnabled(popup))
                SetActiveWindow(popup);
        }
        return 0;
    case WM_CLOSE:
        if (MainWindow() != nullptr)
            PostMessageW(MainWindow(), WM_CLOSE, 0, 0);
        else
            Terminate(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void ReportException(std::exception_ptr error) noexcept {
    if (Application* application = Application::Instance())
        application->Report(error);
    else
        OutputDebugStringW(L"pyramide: an error was raised without an application\n");
}

} // namespace win32
