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
    win32::Application application(instance);
    return application.Run();
}
