// SPDX-License-Identifier: MIT
// Loading UI Automation's entry points at run time.
#include "win32/automation/uia_entry_points.h"

#include <algorithm>
#include <iterator>

namespace win32::uia {
namespace {

template <class Function> Function Find(HMODULE module, const char* name) {
    if (module == nullptr)
        return nullptr;
    // The exports' types are the ones declared beside the aliases.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

EntryPoints Load() {
    // From the system folder only, never from beside the program or the current folder. The full
    // path, since Windows 7 without its loader update knows no LOAD_LIBRARY_SEARCH_SYSTEM32.
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    constexpr wchar_t kName[] = L"\\uiautomationcore.dll";
    HMODULE module = nullptr;
    if (length > 0 && length + std::size(kName) <= MAX_PATH) {
        std::copy(std::begin(kName), std::end(kName), path + length);
        module = LoadLibraryW(path);
    }
    EntryPoints entries;
    entries.returnRawElementProvider =
        Find<ReturnRawElementProviderFunction>(module, "UiaReturnRawElementProvider");
    entries.hostProviderFromHwnd = Find<HostProviderFromHwndFunction>(module, "UiaHostProviderFromHwnd");
    entries.raiseAutomationEvent = Find<RaiseAutomationEventFunction>(module, "UiaRaiseAutomationEvent");
    entries.raisePropertyChanged =
        Find<RaisePropertyChangedFunction>(module, "UiaRaiseAutomationPropertyChangedEvent");
    entries.disconnectProvider = Find<DisconnectProviderFunction>(module, "UiaDisconnectProvider");
    return entries;
}

} // namespace

EntryPoints& Entries() {
    static EntryPoints entries = Load();
    return entries;
}

} // namespace win32::uia
