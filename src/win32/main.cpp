// SPDX-License-Identifier: MIT
// Pyramide for Windows: the entry point.
#include "calculation/fp_policy.h"
#include "calculation/locale_settings.h"
#include "shell/error_report.h"
#include "win32/application.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    try {
        calculation::SetFloatingPointPolicy();
        calculation::InitDefaultFormatSettings();
    } catch (...) {
        // Before the application exists no box can be shown.
        OutputDebugStringW(L"pyramide: the floating-point policy or the regional settings failed\n");
        return shell::ErrorReport::kStartupErrorExitCode;
    }
    try {
        win32::Application application(instance);
        return application.Run();
    } catch (...) {
        // Run reports what it meets; only the application object's own making can end here.
        OutputDebugStringW(L"pyramide: the application could not be set up\n");
        return shell::ErrorReport::kStartupErrorExitCode;
    }
}
