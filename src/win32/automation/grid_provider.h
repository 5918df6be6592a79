// SPDX-License-Identifier: MIT
// The result grid for UI Automation: the fragment root, a DataGrid with the Grid, Table and
// Selection patterns, whose children are the cells (grid_cell_provider.h).
#pragma once

#include "calculation/result_table.h"
#include "win32/automation/uia_provider_object.h"

namespace win32 {

class ResultGrid;
class GridCellProvider;

// Reads everything from the grid it is attached to, on the grid's window thread only; once
// detached (the window gone) every call answers UIA_E_ELEMENTNOTAVAILABLE. Created with one
// reference.
class GridProvider final : public uia::ProviderObject<IRawElementProviderFragmentRoot, uia::IGridProvider,
                                                      uia::ITableProvider, uia::ISelectionProvider> {
public:
    explicit GridProvider(ResultGrid& grid);

    void Detach();
    // Null once detached. On the window's thread only (asserted in debug builds).
    ResultGrid* Grid() const;
    bool OnWindowThread() const override { return GetCurrentThreadId() == thread_; }
    // A new provider of `cell` with one reference (throws std::bad_alloc).
    GridCellProvider* NewCell(calculation::CellAddress cell);
    // A cell's rectangle on the screen in physical pixels, as clients take it.
    RECT PhysicalCellRect(calculation::CellAddress cell) const;
    // The cells of a rectangle, row by row, as a SAFEARRAY for a client.
    HRESULT CellArray(calculation::CellAddress first, calculation::CellAddress last, SAFEARRAY** result);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;

    // IRawElementProviderSimple
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** result) override;

    // IRawElementProviderFragment
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction,
                                       IRawElementProviderFragment** result) override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** result) override;
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* result) override;
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** result) override;
    HRESULT STDMETHODCALLTYPE SetFocus() override;
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** result) override;

    // IRawElementProviderFragmentRoot
    HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                       IRawElementProviderFragment** result) override;
    HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** result) override;

    // IGridProvider
    HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple** result) override;
    HRESULT STDMETHODCALLTYPE get_RowCount(int* result) override;
    HRESULT STDMETHODCALLTYPE get_ColumnCount(int* result) override;

    // ITableProvider
    HRESULT STDMETHODCALLTYPE GetRowHeaders(SAFEARRAY** result) override;
    HRESULT STDMETHODCALLTYPE GetColumnHeaders(SAFEARRAY** result) override;
    HRESULT STDMETHODCALLTYPE get_RowOrColumnMajor(uia::RowOrColumnMajor* result) override;

    // ISelectionProvider
    HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** result) override;
    HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL* result) override;
    HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL* result) override;

private:
    ~GridProvider() override = default;
    bool Available() const override { return grid_ != nullptr; }
    // The cell provider handed out as `Interface`, or E_OUTOFMEMORY.
    template <class Interface> HRESULT HandCell(calculation::CellAddress cell, Interface** result);

    ResultGrid* grid_;
    // The thread that owns the grid's window.
    const DWORD thread_;
};

} // namespace win32
