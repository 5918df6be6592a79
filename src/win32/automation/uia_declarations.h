// SPDX-License-Identifier: MIT
// The parts of UI Automation this program uses that MinGW-w64's headers lack: the Grid, Table
// and Selection provider interfaces, and the identifiers of properties, patterns, control
// types and events. Written from Microsoft's UI Automation reference; the vtable order is the
// one UIAutomationCore.idl gives.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

namespace win32::uia {

// UiaRootObjectId: the object id WM_GETOBJECT carries when UI Automation asks for a provider.
inline constexpr LONG kRootObjectId = -25;
// The first element of a fragment's runtime id: UI Automation prefixes the host's part.
inline constexpr int kAppendRuntimeId = 3;
// The literal is above the signed 32-bit range, so it is cast to HRESULT. The result is negative,
// so FAILED() holds for it. ProviderObject::Admit answers it on the window's thread once
// Available() is false.
inline constexpr HRESULT kElementNotAvailable = static_cast<HRESULT>(0x80040201);
inline constexpr HRESULT kInvalidOperation = static_cast<HRESULT>(0x80131509);

// Unscoped and based on PATTERNID, so a raw id from a client compares with these without a cast. A
// pattern added here also needs a case in PatternInterface; without one, GetPatternProvider
// answers S_OK with a null pointer.
enum Pattern : PATTERNID {
    kSelectionPattern = 10001,
    kGridPattern = 10006,
    kGridItemPattern = 10007,
    kSelectionItemPattern = 10010,
    kTablePattern = 10012,
    kTableItemPattern = 10013,
};

// The numbers are UI Automation's own ids, shared with clients in other processes, so they must
// not be renumbered to close the gaps. Being unscoped, they convert to the PROPERTYID that
// GetPropertyValue and raisePropertyChanged take.
enum Property : PROPERTYID {
    kRuntimeIdProperty = 30000,
    kBoundingRectangleProperty = 30001,
    kControlTypeProperty = 30003,
    kNameProperty = 30005,
    kHasKeyboardFocusProperty = 30008,
    kIsKeyboardFocusableProperty = 30009,
    kIsEnabledProperty = 30010,
    kAutomationIdProperty = 30011,
    kHelpTextProperty = 30013,
    kIsControlElementProperty = 30016,
    kIsContentElementProperty = 30017,
    kIsOffscreenProperty = 30022,
    kFrameworkIdProperty = 30024,
};

enum ControlType : CONTROLTYPEID {
    kDataGridControlType = 50028,
    kDataItemControlType = 50029,
    kHeaderItemControlType = 50035,
};

// Ids for the EVENTID argument of raiseAutomationEvent. kElementSelectedEvent means the element
// has become the only selected one, while the added and removed events report a change to a
// selection of several.
enum Event : EVENTID {
    kFocusChangedEvent = 20005,
    kElementAddedToSelectionEvent = 20010,
    kElementRemovedFromSelectionEvent = 20011,
    kElementSelectedEvent = 20012,
};

// Zero is row major, so a value-initialised out parameter, as ProviderObject::Start leaves it,
// already reads as RowOrColumnMajor_RowMajor.
enum RowOrColumnMajor { RowOrColumnMajor_RowMajor = 0, RowOrColumnMajor_ColumnMajor = 1 };

// {b17d6187-0907-464b-a168-0ef17a1572b1}
inline constexpr IID kIidGridProvider = {
    0xb17d6187, 0x0907, 0x464b, {0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1}};
// Clients call by vtable slot: IUnknown takes slots 0 to 2, so GetItem is 3, get_RowCount 4 and
// get_ColumnCount 5. Reordering the methods, or adding a virtual destructor, would still compile
// but send calls to the wrong method.
struct IGridProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowCount(int* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int* result) = 0;
};

// {d02541f1-fb81-4d64-ae32-f520f8a6dbd1}
inline constexpr IID kIidGridItemProvider = {
    0xd02541f1, 0xfb81, 0x4d64, {0xae, 0x32, 0xf5, 0x20, 0xf8, 0xa6, 0xdb, 0xd1}};
// The containing grid is handed out as IRawElementProviderSimple rather than IGridProvider; a
// client reaches the grid's pattern from there through GetPatternProvider.
struct IGridItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Row(int* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Column(int* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowSpan(int* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** result) = 0;
};

// {9c860395-97b3-490a-b52a-858cc22af166}
inline constexpr IID kIidTableProvider = {
    0x9c860395, 0x97b3, 0x490a, {0xb5, 0x2a, 0x85, 0x8c, 0xc2, 0x2a, 0xf1, 0x66}};
// Derives from IUnknown and not from IGridProvider, so a provider that is both lists both as bases
// and has to offer both ids to QueryInterface.
struct ITableProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetRowHeaders(SAFEARRAY** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumnHeaders(SAFEARRAY** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowOrColumnMajor(RowOrColumnMajor* result) = 0;
};

// {b9734fa6-771f-4d78-9c90-2517999349cd}
inline constexpr IID kIidTableItemProvider = {
    0xb9734fa6, 0x771f, 0x4d78, {0x9c, 0x90, 0x25, 0x17, 0x99, 0x93, 0x49, 0xcd}};
struct ITableItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetRowHeaderItems(SAFEARRAY** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumnHeaderItems(SAFEARRAY** result) = 0;
};

// {fb8b03af-3bdf-48d4-bd36-1a65793be168}
inline constexpr IID kIidSelectionProvider = {
    0xfb8b03af, 0x3bdf, 0x48d4, {0xbd, 0x36, 0x1a, 0x65, 0x79, 0x3b, 0xe1, 0x68}};
// The out parameters are 32-bit BOOLs holding TRUE or FALSE, unlike the 16-bit VARIANT_BOOL that
// SetBoolean stores in a VARIANT.
struct ISelectionProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL* result) = 0;
};

// {2acad808-b2d4-452d-a407-91ff1ad167b2}
inline constexpr IID kIidSelectionItemProvider = {
    0x2acad808, 0xb2d4, 0x452d, {0xa4, 0x07, 0x91, 0xff, 0x1a, 0xd1, 0x67, 0xb2}};
// The first three methods have no out parameter for ProviderObject::Start to clear; Admit is the
// check that works without one.
struct ISelectionItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** result) = 0;
};

// The interface that stands for one of the patterns above, or null for any other pattern.
inline const IID* PatternInterface(PATTERNID pattern) {
    // GetPatternProvider passes the id found here to the object's own QueryInterface: 10006 gives
    // kIidGridProvider, and the result is the grid interface or, where the object does not offer
    // it, null. The addresses stay valid for the whole run, since they point at namespace-scope
    // constants.
    switch (pattern) {
    case kSelectionPattern:
        return &kIidSelectionProvider;
    case kGridPattern:
        return &kIidGridProvider;
    case kGridItemPattern:
        return &kIidGridItemProvider;
    case kSelectionItemPattern:
        return &kIidSelectionItemProvider;
    case kTablePattern:
        return &kIidTableProvider;
    case kTableItemPattern:
        return &kIidTableItemProvider;
    // Not an error: GetPatternProvider then skips the lookup and leaves the null that Start
    // stored.
    default:
        return nullptr;
    }
}

// The entry points of uiautomationcore.dll, as its exports take them.
using ReturnRawElementProviderFunction = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
using HostProviderFromHwndFunction = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseAutomationEventFunction = HRESULT(WINAPI*)(IRawElementProviderSimple*, EVENTID);
using RaisePropertyChangedFunction = HRESULT(WINAPI*)(IRawElementProviderSimple*, PROPERTYID, VARIANT,
                                                      VARIANT);
using DisconnectProviderFunction = HRESULT(WINAPI*)(IRawElementProviderSimple*);

} // namespace win32::uia
