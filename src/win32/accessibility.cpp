// SPDX-License-Identifier: MIT
// MSAA annotations through the system's annotation service.
#include "win32/accessibility.h"

#include <initguid.h>
#include <oleacc.h>

#include <string>

namespace win32 {
namespace {

// The service object lives as long as the program; COM is initialised by the application.
IAccPropServices* Service() {
    // Runs once, on the first call, and a failure is kept too: later calls get the same null
    // without another attempt. COM must therefore be initialised before the first annotation.
    static IAccPropServices* service = [] {
        IAccPropServices* created = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void**>(&created))))
            return static_cast<IAccPropServices*>(nullptr);
        return created;
    }();
    return service;
}

void SetText(HWND control, const MSAAPROPID& property, std::wstring_view text) {
    IAccPropServices* service = Service();
    if (service == nullptr)
        return;
    // The service expects a NUL-terminated string, which a view does not promise; the copy
    // supplies the terminator.
    const std::wstring value(text);
    // The result is ignored, so a control that cannot be annotated simply keeps its own name and
    // description.
    service->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, value.c_str());
}

} // namespace

void SetAccessibleText(HWND control, std::wstring_view name, std::wstring_view description) {
    SetText(control, PROPID_ACC_NAME, name);
    SetText(control, PROPID_ACC_DESCRIPTION, description);
}

void ClearAccessibleTexts(HWND control) {
    IAccPropServices* service = Service();
    if (service == nullptr)
        return;
    // These must be the properties SetAccessibleText sets, cleared on the same object and child;
    // one added there but not here would stay annotated.
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    service->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                            static_cast<int>(std::size(properties)));
}

} // namespace win32
