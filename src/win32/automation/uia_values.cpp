// SPDX-License-Identifier: MIT
// VARIANTs and SAFEARRAYs for the UI Automation providers.
#include "win32/automation/uia_values.h"

#include <oleauto.h>

#include <string>

namespace win32::uia {

// Overwrites `value` without clearing it, so it must not own anything yet. Afterwards it owns the
// BSTR, which VariantClear frees.
void SetText(VARIANT* value, std::wstring_view text) {
    const std::wstring terminated(text);
    BSTR string = SysAllocStringLen(terminated.c_str(), static_cast<UINT>(terminated.size()));
    // Thrown before `value` is touched; inside Guarded it becomes E_OUTOFMEMORY.
    if (string == nullptr)
        throw std::bad_alloc();
    value->vt = VT_BSTR;
    value->bstrVal = string;
}

void SetInteger(VARIANT* value, int number) {
    value->vt = VT_I4;
    value->lVal = number;
}

void SetBoolean(VARIANT* value, bool truth) {
    value->vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so a C++ bool must not be stored directly.
    value->boolVal = truth ? VARIANT_TRUE : VARIANT_FALSE;
}

// The caller keeps its own references and still has to release them. An empty span gives an array
// of length zero, not null.
SAFEARRAY* ProviderArray(std::span<IRawElementProviderSimple* const> providers) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_UNKNOWN, 0, static_cast<ULONG>(providers.size()));
    if (array == nullptr)
        return nullptr;
    LONG index = 0;
    for (IRawElementProviderSimple* provider : providers) {
        // For VT_UNKNOWN the interface pointer itself is passed, not its address.
        if (FAILED(SafeArrayPutElement(array, &index, static_cast<IUnknown*>(provider)))) {
            // Destroying the array also releases the providers already stored in it.
            SafeArrayDestroy(array);
            return nullptr;
        }
        ++index;
    }
    return array;
}

SAFEARRAY* IntegerArray(std::initializer_list<int> numbers) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(numbers.size()));
    if (array == nullptr)
        return nullptr;
    LONG index = 0;
    for (int number : numbers) {
        // For VT_I4 the value is copied from an address, so it needs a variable of the element's
        // type.
        LONG element = number;
        SafeArrayPutElement(array, &index, &element);
        ++index;
    }
    return array;
}

} // namespace win32::uia
