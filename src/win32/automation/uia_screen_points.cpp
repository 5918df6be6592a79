// SPDX-License-Identifier: MIT
// Converting screen rectangles for UI Automation.
#include "win32/automation/uia_screen_points.h"

#include <cmath>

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

// One axis of a window's mapping: its logical edge, where that lies physically, and the scale.
struct Axis {
    LONG logical = 0;
    LONG physical = 0;
    double scale = 1.0;

    LONG operator()(LONG coordinate) const {
        return physical + static_cast<LONG>(std::lround((coordinate - logical) * scale));
    }
};

// The scale a window is shown at, read off the physical span of its own logical one. Windows
// scales by whole dots per inch, which the nearest one gives back from a rounded span.
// GetDpiForWindow and the DC's LOGPIXELSX cannot serve: for a window without DPI awareness
// both answer 96 at any scale.
Axis AxisOf(LONG logicalFrom, LONG logicalTo, LONG physicalFrom, LONG physicalTo) {
    Axis axis{logicalFrom, physicalFrom, 1.0};
    if (logicalTo > logicalFrom)
        axis.scale = std::round(96.0 * (physicalTo - physicalFrom) / (logicalTo - logicalFrom)) / 96.0;
    return axis;
}

} // namespace

RECT PhysicalFromLogical(HWND window, RECT rect) {
    // The conversion refuses points outside the window, so it is asked only for the window's
    // own corners (its edges count as inside); the same mapping then serves both of `rect`'s.
    RECT bounds{};
    const Conversion convert = ToPhysical();
    if (convert == nullptr || !GetWindowRect(window, &bounds))
        return rect;
    POINT topLeft{bounds.left, bounds.top}, bottomRight{bounds.right, bounds.bottom};
    if (!convert(window, &topLeft) || !convert(window, &bottomRight))
        return rect;
    const Axis x = AxisOf(bounds.left, bounds.right, topLeft.x, bottomRight.x);
    const Axis y = AxisOf(bounds.top, bounds.bottom, topLeft.y, bottomRight.y);
    return RECT{x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

} // namespace win32::uia
