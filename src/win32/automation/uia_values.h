// SPDX-License-Identifier: MIT
// What the UI Automation providers hand back: guarded calls, VARIANTs and SAFEARRAYs.
#pragma once

#include "win32/automation/uia_declarations.h"

#include <initializer_list>
#include <new>
#include <span>
#include <string_view>

namespace win32::uia {

// Runs `call` (returning an HRESULT) so that no exception reaches the COM caller.
template <class Call> HRESULT Guarded(Call&& call) noexcept {
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

void SetText(VARIANT* value, std::wstring_view text);
void SetInteger(VARIANT* value, int number);
void SetBoolean(VARIANT* value, bool truth);

// A SAFEARRAY of VT_UNKNOWN holding `providers` (each AddRef'd by the array), or null where
// there is no memory for it.
SAFEARRAY* ProviderArray(std::span<IRawElementProviderSimple* const> providers);
SAFEARRAY* IntegerArray(std::initializer_list<int> numbers);

// Hands `object` (AddRef'd) to an out parameter as the interface `Interface`.
template <class Interface, class Object> HRESULT Hand(Object* object, Interface** result) {
    Interface* answer = object;
    answer->AddRef();
    *result = answer;
    return S_OK;
}

} // namespace win32::uia
