// SPDX-License-Identifier: MIT
// UI Automation's entry points, taken from uiautomationcore.dll when first needed: MinGW-w64
// has no import library for it, and the program must start where it is missing.
#pragma once

#include "win32/automation/uia_declarations.h"

namespace win32::uia {

// Each is null where this Windows lacks it (UiaDisconnectProvider came with Windows 8).
struct EntryPoints {
    ReturnRawElementProviderFunction returnRawElementProvider = nullptr;
    HostProviderFromHwndFunction hostProviderFromHwnd = nullptr;
    RaiseAutomationEventFunction raiseAutomationEvent = nullptr;
    RaisePropertyChangedFunction raisePropertyChanged = nullptr;
    DisconnectProviderFunction disconnectProvider = nullptr;
};

// Loaded once, on the first call; the table may be changed (tests record the events with it).
EntryPoints& Entries();

} // namespace win32::uia
