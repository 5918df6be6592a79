// SPDX-License-Identifier: MIT
// A result grid cell for UI Automation.
#include "win32/grid_cell_provider.h"

#include "win32/grid_provider.h"
#include "win32/result_grid.h"
#include "win32/uia_values.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

using calculation::CellAddress;
using calculation::kTableColumns;
using calculation::kTableRows;

// Presents one cell of the result grid to UI Automation. The provider keeps only the cell's
// address and a counted reference to the root; texts, selection and rectangles are read from the
// grid at each call. Calls that need the grid ask root_.Grid() first and answer
// kElementNotAvailable when it is null. Cells are numbered row by row, and both sibling navigation
// and runtime ids rest on that number. Selecting and focusing go through the grid's Click, so
// automation changes the selection by the grid's own rules.
int IndexOf(CellAddress cell) {
    return cell.row * kTableColumns + cell.column;
}

// The inverse of IndexOf: index kTableColumns - 1 is the last cell of row 0, and index
// kTableColumns is column 0 of row 1.
CellAddress CellOf(int index) {
    return CellAddress{index % kTableColumns, index / kTableColumns};
}

// Answers that there are no header cells with an empty array; null is left for the case that the
// array could not be allocated.
HRESULT NoCells(SAFEARRAY** result) {
    *result = uia::ProviderArray({});
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

} // namespace

// The counted reference keeps root_ valid for as long as a client holds this cell, even when
// Grid() has become null.
GridCellProvider::GridCellProvider(GridProvider& root, CellAddress cell) : root_(root), cell_(cell) {
    root_.AddRef();
}

GridCellProvider::~GridCellProvider() {
    root_.Release();
}

// Separates solutions from headings and labels. The selection pattern, the control type and the
// focusable property all follow this answer, so they agree with each other.
bool GridCellProvider::IsOrdinary() const {
    return shell::ResultGridModel::IsOrdinaryCell(cell_);
}

HRESULT GridCellProvider::QueryInterface(REFIID iid, void** result) {
    if (result == nullptr)
        return E_POINTER;
    // IUnknown must give the same pointer at every query, since COM compares objects by it. The
    // class has several interface bases, so one of them is fixed for it here.
    if (iid == IID_IUnknown || iid == IID_IRawElementProviderSimple)
        *result = static_cast<IRawElementProviderSimple*>(this);
    else if (iid == IID_IRawElementProviderFragment)
        *result = static_cast<IRawElementProviderFragment*>(this);
    else if (iid == uia::kIidGridItemProvider)
        *result = static_cast<uia::IGridItemProvider*>(this);
    else if (iid == uia::kIidTableItemProvider)
        *result = static_cast<uia::ITableItemProvider*>(this);
    else if (iid == uia::kIidSelectionItemProvider && IsOrdinary())
        *result = static_cast<uia::ISelectionItemProvider*>(this);
    else {
        *result = nullptr;
        return E_NOINTERFACE;
    }
    // This reference belongs to the caller and is taken only on success.
    AddRef();
    return S_OK;
}

ULONG GridCellProvider::AddRef() {
    // Interlocked, so that references counted on different threads are not lost.
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG GridCellProvider::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    // The object may be gone by now, so the count comes from the local copy and no member is
    // touched.
    return static_cast<ULONG>(left);
}

HRESULT GridCellProvider::get_ProviderOptions(ProviderOptions* result) {
    if (result == nullptr)
        return E_POINTER;
    *result = ProviderOptions_ServerSideProvider;
    // The answer does not depend on the grid, so it is given without asking for one.
    return S_OK;
}

HRESULT GridCellProvider::GetPatternProvider(PATTERNID pattern, IUnknown** result) {
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    if (root_.Grid() == nullptr)
        return uia::kElementNotAvailable;
    switch (pattern) {
    case uia::kGridItemPattern:
        return uia::Hand<IUnknown>(static_cast<uia::IGridItemProvider*>(this), result);
    case uia::kTableItemPattern:
        return uia::Hand<IUnknown>(static_cast<uia::ITableItemProvider*>(this), result);
    case uia::kSelectionItemPattern:
        // Headings and labels cannot be selected.
        if (IsOrdinary())
            return uia::Hand<IUnknown>(static_cast<uia::ISelectionItemProvider*>(this), result);
        return S_OK;
    // An unsupported pattern is no error: the caller gets S_OK with the null set above.
    default:
        return S_OK;
    }
}

// Fills `result`, which must be initialised already. The grid is dereferenced unchecked, so the
// caller must have made sure that it exists.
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
    // The keyboard focus belongs to the grid's window; a cell has it only while it is the current
    // cell and that window is focused.
    case uia::kHasKeyboardFocusProperty:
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
        uia::SetBoolean(result, !IsWindowVisible(grid.Handle()));
        break;
    case uia::kFrameworkIdProperty:
        uia::SetText(result, L"Win32");
        break;
    // The variant stays empty, which tells UI Automation that the provider has no value of its own
    // for this property.
    default:
        break;
    }
}

HRESULT GridCellProvider::GetPropertyValue(PROPERTYID property, VARIANT* result) {
    if (result == nullptr)
        return E_POINTER;
    // Initialised before the grid is asked for, so that the caller holds a valid empty variant on
    // failure too.
    VariantInit(result);
    if (root_.Grid() == nullptr)
        return uia::kElementNotAvailable;
    return uia::Guarded([&] {
        Property(property, result);
        return S_OK;
    });
}

HRESULT GridCellProvider::get_HostRawElementProvider(IRawElementProviderSimple** result) {
    if (result == nullptr)
        return E_POINTER;
    // Cells live inside the grid's window, not in windows of their own.
    *result = nullptr;
    return root_.Grid() == nullptr ? uia::kElementNotAvailable : S_OK;
}

HRESULT GridCellProvider::Navigate(NavigateDirection direction, IRawElementProviderFragment** result) {
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    if (root_.Grid() == nullptr)
        return uia::kElementNotAvailable;
    return uia::Guarded([&] {
        const int index = IndexOf(cell_);
        if (direction == NavigateDirection_Parent)
            return uia::Hand<IRawElementProviderFragment>(&root_, result);
        // The cells are the root's children, row by row.
        int sibling = -1;
        // The next sibling of a row's last cell is the first cell of the row below, because
        // siblings follow the index and not the row.
        if (direction == NavigateDirection_NextSibling)
            sibling = index + 1;
        else if (direction == NavigateDirection_PreviousSibling)
            sibling = index - 1;
        // The first cell's previous index is -1 and the last cell's next is kTableColumns *
        // kTableRows; both fall outside and give null with S_OK. Directions to children keep the
        // initial -1 and end the same way, as a cell has no children.
        if (sibling >= 0 && sibling < kTableColumns * kTableRows)
            *result = root_.NewCell(CellOf(sibling));
        return S_OK;
    });
}

// The number is the cell's index plus one, so column 0 of row 0 gets 1. It depends on the address
// alone, so two provider objects made for the same cell carry the same id and clients can tell
// that they are one element.
HRESULT GridCellProvider::GetRuntimeId(SAFEARRAY** result) {
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    if (root_.Grid() == nullptr)
        return uia::kElementNotAvailable;
    // Unique within the grid; UI Automation puts the window's id before it.
    *result = uia::IntegerArray({uia::kAppendRuntimeId, IndexOf(cell_) + 1});
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT GridCellProvider::get_BoundingRectangle(UiaRect* result) {
    if (result == nullptr)
        return E_POINTER;
    *result = UiaRect{0, 0, 0, 0};
    const ResultGrid* grid = root_.Grid();
    if (grid == nullptr)
        return uia::kElementNotAvailable;
    // The rectangle is mapped as two corner points, and only then turned into the origin and size
    // that UiaRect wants: left 110 and right 160 on the screen give a width of 50.
    RECT rect = grid->CellRect(cell_);
    // Client to screen pixels; the grid never scrolls, so every cell is inside it.
    MapWindowPoints(grid->Handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    *result =
        UiaRect{static_cast<double>(rect.left), static_cast<double>(rect.top),
                static_cast<double>(rect.right - rect.left), static_cast<double>(rect.bottom - rect.top)};
    return S_OK;
}

HRESULT GridCellProvider::GetEmbeddedFragmentRoots(SAFEARRAY** result) {
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    // Null with S_OK means that no other fragment is hosted inside the cell.
    return root_.Grid() == nullptr ? uia::kElementNotAvailable : S_OK;
}

HRESULT GridCellProvider::SetFocus() {
    ResultGrid* grid = root_.Grid();
    if (grid == nullptr)
        return uia::kElementNotAvailable;
    // The window takes the focus first, then the cell is clicked. The global SetFocus needs its
    // `::`, because this method's name hides it.
    return uia::Guarded([&] {
        ::SetFocus(grid->Handle());
        // Focusing a solution makes it current, as clicking it does; headings stay as they are.
        grid->Click(cell_, false);
        return S_OK;
    });
}

HRESULT GridCellProvider::get_FragmentRoot(IRawElementProviderFragmentRoot** result) {
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    if (root_.Grid() == nullptr)
        return uia::kElementNotAvailable;
    return uia::Hand<IRawElementProviderFragmentRoot>(&root_, result);
}

// Shared by the four grid item numbers. The number is stored before the grid is asked for, so it
// is set even when the call reports that the element is gone.
HRESULT GridCellProvider::Number(int* result, int number) const {
    if (result == nullptr)
        return E_POINTER;
    *result = number;
    return root_.Grid() == nullptr ? uia::kElementNotAvailable : S_OK;
}

HRESULT GridCellProvider::get_Row(int* result) {
    return Number(result, cell_.row);
}

HRESULT GridCellProvider::get_Column(int* result) {
    return Number(result, cell_.column);
}

// No cell is merged with a neighbour, so both spans are 1.
HRESULT GridCellProvider::get_RowSpan(int* result) {
    return Number(result, 1);
}

HRESULT GridCellProvider::get_ColumnSpan(int* result) {
    return Number(result, 1);
}

// Hands out the root, which serves both as the containing grid and as the selection container.
HRESULT GridCellProvider::Root(IRawElementProviderSimple** result) const {
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    if (root_.Grid() == nullptr)
        return uia::kElementNotAvailable;
    return uia::Hand<IRawElementProviderSimple>(&root_, result);
}

HRESULT GridCellProvider::get_ContainingGrid(IRawElementProviderSimple** result) {
    return Root(result);
}

HRESULT GridCellProvider::GetRowHeaderItems(SAFEARRAY** result) {
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    if (root_.Grid() == nullptr)
        return uia::kElementNotAvailable;
    // A solution's row is headed by its label; labels and headings head themselves.
    if (cell_.column == 0 || cell_.row == 0)
        return NoCells(result);
    // A range whose two corners are the same cell gives an array of one: column 3 of row 2 is
    // headed by column 0 of row 2.
    return root_.CellArray(CellAddress{0, cell_.row}, CellAddress{0, cell_.row}, result);
}

HRESULT GridCellProvider::GetColumnHeaderItems(SAFEARRAY** result) {
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    if (root_.Grid() == nullptr)
        return uia::kElementNotAvailable;
    // Only the top row has no heading above it. A label in column 0 does get one, the corner cell,
    // unlike in GetRowHeaderItems.
    if (cell_.row == 0)
        return NoCells(result);
    return root_.CellArray(CellAddress{cell_.column, 0}, CellAddress{cell_.column, 0}, result);
}

HRESULT GridCellProvider::Select() {
    ResultGrid* grid = root_.Grid();
    if (grid == nullptr)
        return uia::kElementNotAvailable;
    // False means a click without Shift, so the selection does not stretch from its anchor.
    return uia::Guarded([&] {
        grid->Click(cell_, false);
        return S_OK;
    });
}

HRESULT GridCellProvider::AddToSelection() {
    ResultGrid* grid = root_.Grid();
    if (grid == nullptr)
        return uia::kElementNotAvailable;
    // As Shift+click: the range stretches from its anchor to this cell.
    return uia::Guarded([&] {
        grid->Click(cell_, true);
        return S_OK;
    });
}

HRESULT GridCellProvider::RemoveFromSelection() {
    const ResultGrid* grid = root_.Grid();
    if (grid == nullptr)
        return uia::kElementNotAvailable;
    // The range is one rectangle around the current cell: no single cell can leave it, but
    // one outside it is already where the caller wants it.
    return grid->Model().IsSelected(cell_) ? uia::kInvalidOperation : S_OK;
}

// IsOrdinary is asked first, so headings and labels report FALSE whatever range the model holds.
HRESULT GridCellProvider::get_IsSelected(BOOL* result) {
    if (result == nullptr)
        return E_POINTER;
    *result = FALSE;
    const ResultGrid* grid = root_.Grid();
    if (grid == nullptr)
        return uia::kElementNotAvailable;
    *result = IsOrdinary() && grid->Model().IsSelected(cell_) ? TRUE : FALSE;
    return S_OK;
}

HRESULT GridCellProvider::get_SelectionContainer(IRawElementProviderSimple** result) {
    return Root(result);
}

} // namespace win32
