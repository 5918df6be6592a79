// SPDX-License-Identifier: MIT
// One cell of the result grid for UI Automation: a HeaderItem for the headings and labels, a
// DataItem with the GridItem, TableItem and SelectionItem patterns for the solutions.
#pragma once

#include "calculation/result_table.h"
#include "win32/automation/uia_provider_object.h"

namespace win32 {

class GridProvider;

// Holds a reference to the grid's root, so that a client holding a cell past the grid's life
// gets UIA_E_ELEMENTNOTAVAILABLE, never a dangling grid. Created with one reference.
class GridCellProvider final : public uia::ProviderObject<uia::IGridItemProvider, uia::ITableItemProvider,
                                                          uia::ISelectionItemProvider> {
public:
    GridCellProvider(GridProvider& root, calculation::CellAddress cell);

    calculation::CellAddress Cell() const { return cell_; }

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

    // IGridItemProvider
    HRESULT STDMETHODCALLTYPE get_Row(int* result) override;
    HRESULT STDMETHODCALLTYPE get_Column(int* result) override;
    HRESULT STDMETHODCALLTYPE get_RowSpan(int* result) override;
    HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* result) override;
    HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** result) override;

    // ITableItemProvider
    HRESULT STDMETHODCALLTYPE GetRowHeaderItems(SAFEARRAY** result) override;
    HRESULT STDMETHODCALLTYPE GetColumnHeaderItems(SAFEARRAY** result) override;

    // ISelectionItemProvider
    HRESULT STDMETHODCALLTYPE Select() override;
    HRESULT STDMETHODCALLTYPE AddToSelection() override;
    HRESULT STDMETHODCALLTYPE RemoveFromSelection() override;
    HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* result) override;
    HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** result) override;

private:
    ~GridCellProvider() override;
    bool Available() const override;
    bool OnWindowThread() const override;
    bool IsOrdinary() const;
    // What a property read answers while the grid is there.
    void Property(PROPERTYID property, VARIANT* result) const;
    HRESULT Root(IRawElementProviderSimple** result) const;
    // What a click on this cell does, `extend` as with Shift.
    HRESULT Click(bool extend);

    GridProvider& root_;
    calculation::CellAddress cell_;
};

} // namespace win32
