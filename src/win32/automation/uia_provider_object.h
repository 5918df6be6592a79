// SPDX-License-Identifier: MIT
// What the result grid's UI Automation providers share: COM reference counting, the
// interface lookup, and the answers of a provider called off its window's thread or whose
// grid is gone.
#pragma once

#include "win32/automation/uia_declarations.h"

#include <initializer_list>

namespace win32::uia {

// An interface a provider offers to QueryInterface: its id and the object seen as it.
struct Offer {
    const IID& iid;
    void* object;
};

// A server-side fragment provider that also implements `Patterns`. Created with one reference
// and deleted with the last. It lives in the window's thread, an STA: UI Automation calls it
// there through COM, and a caller that reaches it on another thread is refused before it
// reads the grid.
template <class... Patterns>
class ProviderObject : public IRawElementProviderSimple,
                       public IRawElementProviderFragment,
                       public Patterns... {
public:
    ProviderObject() = default;
    ProviderObject(const ProviderObject&) = delete;
    ProviderObject& operator=(const ProviderObject&) = delete;

    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }

    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* result) override {
        if (result == nullptr)
            return E_POINTER;
        // Without COM threading UI Automation calls a server-side provider on threads of its
        // own, where the grid's model, the focus and the window are not to be touched.
        *result = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                               ProviderOptions_UseComThreading);
        return S_OK;
    }

    // A pattern is the interface QueryInterface gives for it; one the element lacks is no
    // error, the answer stays null.
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** result) override {
        if (const HRESULT state = Start(result); state != S_OK)
            return state;
        if (const IID* iid = PatternInterface(pattern))
            static_cast<IRawElementProviderSimple*>(this)->QueryInterface(*iid,
                                                                          reinterpret_cast<void**>(result));
        return S_OK;
    }

protected:
    virtual ~ProviderObject() = default;

    // Whether the grid is still there to answer from; asked on its window's thread only.
    virtual bool Available() const = 0;
    // Whether the caller runs on the thread that owns the grid's window.
    virtual bool OnWindowThread() const = 0;

    // S_OK when a call may go on to the grid, else its answer: RPC_E_WRONG_THREAD off the
    // window's thread, UIA_E_ELEMENTNOTAVAILABLE once the grid is gone.
    HRESULT Admit() const {
        if (!OnWindowThread())
            return RPC_E_WRONG_THREAD;
        return Available() ? S_OK : kElementNotAvailable;
    }

    // QueryInterface over IUnknown, the two provider interfaces and `offers`.
    HRESULT Find(REFIID iid, void** result, std::initializer_list<Offer> offers) {
        if (result == nullptr)
            return E_POINTER;
        *result = nullptr;
        if (iid == IID_IUnknown || iid == IID_IRawElementProviderSimple)
            *result = static_cast<IRawElementProviderSimple*>(this);
        else if (iid == IID_IRawElementProviderFragment)
            *result = static_cast<IRawElementProviderFragment*>(this);
        for (const Offer& offer : offers)
            if (*result == nullptr && iid == offer.iid)
                *result = offer.object;
        if (*result == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    // The start of every call with an out parameter: clears it, then S_OK to go on, or the
    // answer to return (E_POINTER, or Admit's).
    template <class Value> HRESULT Start(Value* result) const {
        if (result == nullptr)
            return E_POINTER;
        *result = Value{};
        return Admit();
    }

    // `value` into `result`, once Start allows.
    template <class Value> HRESULT Answer(Value* result, Value value) const {
        const HRESULT state = Start(result);
        if (state == S_OK)
            *result = value;
        return state;
    }

private:
    LONG references_ = 1;
};

} // namespace win32::uia
