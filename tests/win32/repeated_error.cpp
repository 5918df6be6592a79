// SPDX-License-Identifier: MIT
// The Windows program with an error raised from a timer every 200 ms: the first shows the
// box, the next arrives while the box is up and ends the program. No input is needed. The
// timer also checks that the floating-point policy holds with Wine's libraries loaded and the
// window up; if not, the process ends with 3.
#include "calculation/fp_policy.h"
#include "calculation/locale_settings.h"
#include "win32/application.h"
#include "win32/error_report.h"

#include <windows.h>

#include <stdexcept>

namespace {

void CALLBACK RaiseError(HWND, UINT, UINT_PTR, DWORD) {
    if (!calculation::FloatingPointPolicyHolds())
        ExitProcess(3);
    win32::Guarded([] { throw std::runtime_error("an error from the timer"); });
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    calculation::SetFloatingPointPolicy();
    calculation::InitDefaultFormatSettings();
    win32::Application application(instance);
    SetTimer(nullptr, 0, 200, &RaiseError);
    return application.Run();
}
