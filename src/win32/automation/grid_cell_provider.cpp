// SPDX-License-Identifier: MIT
// A result grid cell for UI Automation.
#include "win32/automation/grid_cell_provider.h"

#include "win32/automation/grid_provider.h"
#include "win32/automation/uia_values.h"
#include "win32/result_grid.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

using calculation::CellAddress;
using calculation::kTableColumns;
using calculation::kTableRows;

// Answers UI Automation's questions about one cell by passing them to the live grid through the
// shared root provider. The object stores only the root and the cell's address, so texts, focus
// and selection are read afresh at each call. Calls that touch the grid first pass Start or Admit,
// because the grid pointer is null once the window is gone. Selecting and focusing both end in
// Click, which drives the grid as a user's click would. Several objects may stand for the same
// cell at once; the position, not the object, is its identity.
int IndexOf(CellAddress cell) {
    return cell.row * kTableColumns + cell.column;
}

// Inverse of IndexOf for indexes from 0 up. With three columns, index 7 is column 7 % 3 = 1, row 7
// / 3 = 2, and IndexOf gives 2 * 3 + 1 = 7 again.
CellAddress CellOf(int index) {
    return CellAddress{index % kTableColumns, index / kTableColumns};
}

// No headers is a successful answer with an empty array; a null array here means that memory ran
// out.
HRESULT NoCells(SAFEARRAY** result) {
    *result = uia::ProviderArray({});
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

} // namespace

// The reference keeps root_ valid for the cell's whole life, even after the grid has detached from
// it. The destructor gives it back.
GridCellProvider::GridCellProvider(GridProvider& root, CellAddress cell) : root_(root), cell_(cell) {
    root_.AddRef();
}

GridCellProvider::~GridCellProvider() {
    root_.Release();
}

bool GridCellProvider::IsOrdinary() const {
    return shell::ResultGridModel::IsOrdinaryCell(cell_);
}

// Grid() asserts that it runs on the window's thread, so OnWindowThread has to be asked before
// this.
bool GridCellProvider::Available() const {
    return root_.Grid() != nullptr;
}

bool GridCellProvider::OnWindowThread() const {
    return root_.OnWindowThread();
}

// Each interface is a separate base with its own function table, so the casts matter: a plain
// `this` handed out as void* could point at the wrong one.
HRESULT GridCellProvider::QueryInterface(REFIID iid, void** result) {
    // Headings and labels cannot be selected.
    return Find(iid, result,
                {{uia::kIidGridItemProvider, static_cast<uia::IGridItemProvider*>(this)},
                 {uia::kIidTableItemProvider, static_cast<uia::ITableItemProvider*>(this)},
                 {uia::kIidSelectionItemProvider,
                  IsOrdinary() ? static_cast<uia::ISelectionItemProvider*>(this) : nullptr}});
}

// Dereferences the grid unchecked; GetPropertyValue calls it only after Start has succeeded. A
// property not listed leaves the result as Start left it.
void GridCellProvider::Property(PROPERTYID property, VARIANT* result) const {
    const ResultGrid& grid = *root_.Grid();
    const bool current =
        cell_.column == grid.Model().Current().column && cell_.row == grid.Model().Current().row;
    switch (property) {
    case uia::kControlTypeProperty:
        uia::SetInteger(result, IsOrdinary() ? uia::kDataItemControlType : uia::kHeaderItemControlType);
        break;
    case uia::kNameProperty:
        uia::SetText(result, Widen(grid.Table().Cell(cell_)));
        break;
    case uia::kHasKeyboardFocusProperty:
        // The focus belongs to the grid's window, so a cell has it only while it is the current
        // one and the window holds it. At most one cell can answer true.
        uia::SetBoolean(result, current && ::GetFocus() == grid.Handle());
        break;
    case uia::kIsKeyboardFocusableProperty:
        uia::SetBoolean(result, IsOrdinary());
        break;
    case uia::kIsEnabledProperty:
    case uia::kIsControlElementProperty:
    case uia::kIsContentElementProperty:
        uia::SetBoolean(result, true);
        break;
    case uia::kIsOffscreenProperty:
        // Judged for the window as a whole: all cells give the same answer.
        uia::SetBoolean(result, !IsWindowVisible(grid.Handle()));
        break;
    case uia::kFrameworkIdProperty:
        uia::SetText(result, L"Win32");
        break;
    default:
        break;
    }
}

HRESULT GridCellProvider::GetPropertyValue(PROPERTYID property, VARIANT* result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    // Widening the text can throw, and an exception must not cross a COM call, hence the guard.
    return uia::Guarded([&] {
        Property(property, result);
        return S_OK;
    });
}

HRESULT GridCellProvider::get_HostRawElementProvider(IRawElementProviderSimple** result) {
    // Cells live inside the grid's window, not in windows of their own.
    return Answer(result, static_cast<IRawElementProviderSimple*>(nullptr));
}

HRESULT GridCellProvider::Navigate(NavigateDirection direction, IRawElementProviderFragment** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    return uia::Guarded([&] {
        const int index = IndexOf(cell_);
        if (direction == NavigateDirection_Parent)
            return uia::Hand<IRawElementProviderFragment>(&root_, result);
        // The cells are the root's children, row by row.
        int sibling = -1;
        // Stepping by index runs on across row ends: the next sibling of row 0's last cell is
        // column 0 of row 1. Directions not handled here, the child ones included, keep -1 and
        // yield no element.
        if (direction == NavigateDirection_NextSibling)
            sibling = index + 1;
        else if (direction == NavigateDirection_PreviousSibling)
            sibling = index - 1;
        // Before the first cell and after the last there is no sibling, which is still S_OK. The
        // new provider's one reference passes to the client, so nothing is released here.
        if (sibling >= 0 && sibling < kTableColumns * kTableRows)
            *result = root_.NewCell(CellOf(sibling));
        return S_OK;
    });
}

// Made from the position alone, because NewCell builds a new object each time and clients compare
// these ids to recognise the same cell. Column 0 of row 0 gets 1.
HRESULT GridCellProvider::GetRuntimeId(SAFEARRAY** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    // Unique within the grid; UI Automation puts the window's id before it.
    *result = uia::IntegerArray({uia::kAppendRuntimeId, IndexOf(cell_) + 1});
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT GridCellProvider::get_BoundingRectangle(UiaRect* result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    // RECT holds edges, UiaRect a corner and a size: edges 10, 20, 110, 45 become 10, 20, 100, 25.
    const RECT rect = root_.PhysicalCellRect(cell_);
    *result =
        UiaRect{static_cast<double>(rect.left), static_cast<double>(rect.top),
                static_cast<double>(rect.right - rect.left), static_cast<double>(rect.bottom - rect.top)};
    return S_OK;
}

HRESULT GridCellProvider::GetEmbeddedFragmentRoots(SAFEARRAY** result) {
    return Answer(result, static_cast<SAFEARRAY*>(nullptr));
}

// ::SetFocus runs window procedures before it returns, so the state may have changed by then;
// Click asks for admission again before it touches the grid.
HRESULT GridCellProvider::SetFocus() {
    if (const HRESULT state = Admit(); state != S_OK)
        return state;
    ::SetFocus(root_.Grid()->Handle());
    // Focusing a solution makes it current, as clicking it does; headings stay as they are.
    return Click(false);
}

HRESULT GridCellProvider::get_FragmentRoot(IRawElementProviderFragmentRoot** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    return uia::Hand<IRawElementProviderFragmentRoot>(&root_, result);
}

// Counted from 0 with the heading row included, the same numbering that the root's GetItem takes.
HRESULT GridCellProvider::get_Row(int* result) {
    return Answer(result, cell_.row);
}

HRESULT GridCellProvider::get_Column(int* result) {
    return Answer(result, cell_.column);
}

HRESULT GridCellProvider::get_RowSpan(int* result) {
    return Answer(result, 1);
}

HRESULT GridCellProvider::get_ColumnSpan(int* result) {
    return Answer(result, 1);
}

// The containing grid and the selection container are the same object, so both getters come here.
HRESULT GridCellProvider::Root(IRawElementProviderSimple** result) const {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    return uia::Hand<IRawElementProviderSimple>(&root_, result);
}

HRESULT GridCellProvider::get_ContainingGrid(IRawElementProviderSimple** result) {
    return Root(result);
}

HRESULT GridCellProvider::GetRowHeaderItems(SAFEARRAY** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    // A solution's row is headed by its label; labels and headings head themselves.
    if (cell_.column == 0 || cell_.row == 0)
        return NoCells(result);
    return root_.CellArray(CellAddress{0, cell_.row}, CellAddress{0, cell_.row}, result);
}

// Unlike the row headers, column 0 is not excluded: the label in row 2 is headed by the cell in
// column 0, row 0. Only row 0 itself has no column header.
HRESULT GridCellProvider::GetColumnHeaderItems(SAFEARRAY** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    if (cell_.row == 0)
        return NoCells(result);
    return root_.CellArray(CellAddress{cell_.column, 0}, CellAddress{cell_.column, 0}, result);
}

// The one way by which this class changes the selection. It admits the call itself, so Select and
// AddToSelection need no check of their own.
HRESULT GridCellProvider::Click(bool extend) {
    if (const HRESULT state = Admit(); state != S_OK)
        return state;
    return uia::Guarded([&] {
        root_.Grid()->Click(cell_, extend);
        return S_OK;
    });
}

HRESULT GridCellProvider::Select() {
    return Click(false);
}

HRESULT GridCellProvider::AddToSelection() {
    // As Shift+click: the range stretches from its anchor to this cell.
    return Click(true);
}

HRESULT GridCellProvider::RemoveFromSelection() {
    if (const HRESULT state = Admit(); state != S_OK)
        return state;
    const ResultGrid* grid = root_.Grid();
    // The range is one rectangle around the current cell: no single cell can leave it, but
    // one outside it is already where the caller wants it.
    return grid->Model().IsSelected(cell_) ? uia::kInvalidOperation : S_OK;
}

// A heading or label answers FALSE without the model being asked.
HRESULT GridCellProvider::get_IsSelected(BOOL* result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    *result = IsOrdinary() && root_.Grid()->Model().IsSelected(cell_) ? TRUE : FALSE;
    return S_OK;
}

HRESULT GridCellProvider::get_SelectionContainer(IRawElementProviderSimple** result) {
    return Root(result);
}

} // namespace win32
