// SPDX-License-Identifier: MIT
// Converting screen points for UI Automation.
#include "win32/automation/uia_screen_points.h"

namespace win32::uia {
namespace {

using Conversion = BOOL(WINAPI*)(HWND, LPPOINT);

Conversion Find(HMODULE module, const char* name) {
    // The exports' types are the ones the conversions are declared with.
    return reinterpret_cast<Conversion>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Windows 8.1 and later: LogicalToPhysicalPointForPerMonitorDPI, since there the older
// function converts nothing. Vista to 8: the older one, which converts for the caller's own
// windows.
Conversion ToPhysical() {
    static const Conversion conversion = [] {
        const HMODULE user = GetModuleHandleW(L"user32.dll");
        if (user == nullptr)
            return Conversion{};
        const Conversion perMonitor = Find(user, "LogicalToPhysicalPointForPerMonitorDPI");
        return perMonitor != nullptr ? perMonitor : Find(user, "LogicalToPhysicalPoint");
    }();
    return conversion;
}

} // namespace

POINT PhysicalFromLogical(HWND window, POINT point) {
    POINT converted = point;
    if (const Conversion convert = ToPhysical(); convert != nullptr && convert(window, &converted))
        return converted;
    return point;
}

} // namespace win32::uia
