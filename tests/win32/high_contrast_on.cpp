// SPDX-License-Identifier: MIT
// Stands in for the High Contrast query in a test build of the Windows program: Wine answers
// "off" whatever the scheme, so this build answers "on" and takes the scheme's colours. The
// build links with --allow-multiple-definition: this definition comes first and wins.
#include "win32/high_contrast.h"

namespace win32 {

bool HighContrastOn() { return true; }

} // namespace win32

namespace {

// Wine keeps a process's system colours from its start: SetSysColors called in another
// process reaches this one only as WM_SYSCOLORCHANGE, with the old colours. So the test posts
// the change to the main window and this build makes it itself, as the control panel's
// SetSysColors does on Windows for every process.
LRESULT CALLBACK ChangeColourOnRequest(int code, WPARAM removed, LPARAM message) {
    static const UINT kSetColour = RegisterWindowMessageW(L"pyramide-test-syscolor");
    const MSG& posted = *reinterpret_cast<const MSG*>(message);
    if (code == HC_ACTION && removed == PM_REMOVE && posted.message == kSetColour) {
        const int index = static_cast<int>(posted.wParam);
        const COLORREF colour = static_cast<COLORREF>(posted.lParam);
        SetSysColors(1, &index, &colour);
    }
    return CallNextHookEx(nullptr, code, removed, message);
}

const HHOOK colourRequests = SetWindowsHookExW(WH_GETMESSAGE, ChangeColourOnRequest, nullptr, GetCurrentThreadId());

} // namespace
