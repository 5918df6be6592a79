// SPDX-License-Identifier: MIT
// The result grid's fragment root for UI Automation.
#include "win32/automation/grid_provider.h"

#include "win32/automation/grid_cell_provider.h"
#include "win32/automation/uia_entry_points.h"
#include "win32/automation/uia_screen_points.h"
#include "win32/automation/uia_values.h"
#include "win32/result_grid.h"

#include <cassert>
#include <cmath>
#include <string>
#include <vector>

namespace win32 {
namespace {

using calculation::CellAddress;
using calculation::kTableColumns;
using calculation::kTableRows;

constexpr wchar_t kHelpText[] = L"Gesuchte Größen der Pyramide und ihre Lösungen";

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool InTable(CellAddress cell) {
    return cell.column >= 0 && cell.column < kTableColumns && cell.row >= 0 && cell.row < kTableRows;
}

// Whatever a client sends, NaN and infinities included, lands on some pixel far off or on the
// screen, never on an out-of-range conversion.
LONG Pixel(double coordinate) {
    constexpr double kFar = 1e9;
    if (!(coordinate > -kFar))
        return static_cast<LONG>(-kFar);
    if (!(coordinate < kFar))
        return static_cast<LONG>(kFar);
    return static_cast<LONG>(std::floor(coordinate));
}

} // namespace

GridProvider::GridProvider(ResultGrid& grid)
    : grid_(&grid), thread_(GetWindowThreadProcessId(grid.Handle(), nullptr)) {
    assert(OnWindowThread());
}

void GridProvider::Detach() {
    assert(OnWindowThread());
    grid_ = nullptr;
}

ResultGrid* GridProvider::Grid() const {
    // Every caller was admitted on the window's thread first: the model, the focus and the
    // window belong to it.
    assert(OnWindowThread());
    return grid_;
}

RECT GridProvider::PhysicalCellRect(CellAddress cell) const {
    const HWND window = Grid()->Handle();
    RECT rect = Grid()->CellRect(cell);
    // Client to screen pixels as the program sees them, then to physical ones.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return uia::PhysicalFromLogical(window, rect);
}

GridCellProvider* GridProvider::NewCell(CellAddress cell) {
    return new GridCellProvider(*this, cell);
}

template <class Interface> HRESULT GridProvider::HandCell(CellAddress cell, Interface** result) {
    GridCellProvider* provider = NewCell(cell);
    *result = provider;
    return S_OK;
}

HRESULT GridProvider::CellArray(CellAddress first, CellAddress last, SAFEARRAY** result) {
    std::vector<IRawElementProviderSimple*> cells;
    HRESULT answer = S_OK;
    try {
        for (int row = first.row; row <= last.row; ++row)
            for (int column = first.column; column <= last.column; ++column)
                cells.push_back(NewCell(CellAddress{column, row}));
        *result = uia::ProviderArray(cells);
        if (*result == nullptr)
            answer = E_OUTOFMEMORY;
    } catch (const std::bad_alloc&) {
        answer = E_OUTOFMEMORY;
    }
    // The array holds references of its own.
    for (IRawElementProviderSimple* cell : cells)
        cell->Release();
    return answer;
}

HRESULT GridProvider::QueryInterface(REFIID iid, void** result) {
    return Find(iid, result,
                {{IID_IRawElementProviderFragmentRoot, static_cast<IRawElementProviderFragmentRoot*>(this)},
                 {uia::kIidGridProvider, static_cast<uia::IGridProvider*>(this)},
                 {uia::kIidTableProvider, static_cast<uia::ITableProvider*>(this)},
                 {uia::kIidSelectionProvider, static_cast<uia::ISelectionProvider*>(this)}});
}

HRESULT GridProvider::GetPropertyValue(PROPERTYID property, VARIANT* result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    return uia::Guarded([&] {
        switch (property) {
        case uia::kControlTypeProperty:
            uia::SetInteger(result, uia::kDataGridControlType);
            break;
        case uia::kNameProperty:
            // The window's text names the table, as it does for clients that read only that.
            uia::SetText(result, WindowText(Grid()->Handle()));
            break;
        case uia::kHelpTextProperty:
            uia::SetText(result, kHelpText);
            break;
        case uia::kHasKeyboardFocusProperty:
            uia::SetBoolean(result, ::GetFocus() == Grid()->Handle());
            break;
        case uia::kIsKeyboardFocusableProperty:
        case uia::kIsEnabledProperty:
            uia::SetBoolean(result, true);
            break;
        case uia::kFrameworkIdProperty:
            uia::SetText(result, L"Win32");
            break;
        default:
            break;
        }
        return S_OK;
    });
}

HRESULT GridProvider::get_HostRawElementProvider(IRawElementProviderSimple** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    // The window's own provider: UI Automation takes the rectangle, the parent and the
    // runtime id from it.
    const auto host = uia::Entries().hostProviderFromHwnd;
    return host != nullptr ? host(Grid()->Handle(), result) : S_OK;
}

HRESULT GridProvider::Navigate(NavigateDirection direction, IRawElementProviderFragment** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    return uia::Guarded([&] {
        // Parent and siblings are the host window's.
        if (direction == NavigateDirection_FirstChild)
            return HandCell(CellAddress{0, 0}, result);
        if (direction == NavigateDirection_LastChild)
            return HandCell(CellAddress{kTableColumns - 1, kTableRows - 1}, result);
        return S_OK;
    });
}

HRESULT GridProvider::GetRuntimeId(SAFEARRAY** result) {
    // The host window's provider gives the root's.
    return Answer(result, static_cast<SAFEARRAY*>(nullptr));
}

HRESULT GridProvider::get_BoundingRectangle(UiaRect* result) {
    // Empty: the host window's rectangle stands for the root.
    return Answer(result, UiaRect{0, 0, 0, 0});
}

HRESULT GridProvider::GetEmbeddedFragmentRoots(SAFEARRAY** result) {
    return Answer(result, static_cast<SAFEARRAY*>(nullptr));
}

HRESULT GridProvider::SetFocus() {
    if (const HRESULT state = Admit(); state != S_OK)
        return state;
    ::SetFocus(Grid()->Handle());
    return S_OK;
}

HRESULT GridProvider::get_FragmentRoot(IRawElementProviderFragmentRoot** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    return uia::Hand<IRawElementProviderFragmentRoot>(this, result);
}

HRESULT GridProvider::ElementProviderFromPoint(double x, double y, IRawElementProviderFragment** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    return uia::Guarded([&] {
        // The point comes in physical pixels: the cell whose rectangle, as clients are told
        // it, holds it.
        const POINT point{Pixel(x), Pixel(y)};
        for (int row = 0; row < kTableRows; ++row)
            for (int column = 0; column < kTableColumns; ++column)
                if (const RECT rect = PhysicalCellRect(CellAddress{column, row}); PtInRect(&rect, point))
                    return HandCell(CellAddress{column, row}, result);
        // On the grid but on no cell: the grid itself.
        return uia::Hand<IRawElementProviderFragment>(this, result);
    });
}

HRESULT GridProvider::GetFocus(IRawElementProviderFragment** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    return uia::Guarded([&] { return HandCell(Grid()->Model().Current(), result); });
}

HRESULT GridProvider::GetItem(int row, int column, IRawElementProviderSimple** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    if (!InTable(CellAddress{column, row}))
        return E_INVALIDARG;
    return uia::Guarded([&] { return HandCell(CellAddress{column, row}, result); });
}

HRESULT GridProvider::get_RowCount(int* result) {
    return Answer(result, kTableRows);
}

HRESULT GridProvider::get_ColumnCount(int* result) {
    return Answer(result, kTableColumns);
}

HRESULT GridProvider::GetRowHeaders(SAFEARRAY** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    // The labels; "Gesucht:" above them heads their column.
    return CellArray(CellAddress{0, 1}, CellAddress{0, kTableRows - 1}, result);
}

HRESULT GridProvider::GetColumnHeaders(SAFEARRAY** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    return CellArray(CellAddress{0, 0}, CellAddress{kTableColumns - 1, 0}, result);
}

HRESULT GridProvider::get_RowOrColumnMajor(uia::RowOrColumnMajor* result) {
    return Answer(result, uia::RowOrColumnMajor_RowMajor);
}

HRESULT GridProvider::GetSelection(SAFEARRAY** result) {
    if (const HRESULT state = Start(result); state != S_OK)
        return state;
    const shell::CellRange range = Grid()->Model().Selection();
    return CellArray(range.first, range.last, result);
}

HRESULT GridProvider::get_CanSelectMultiple(BOOL* result) {
    return Answer(result, TRUE);
}

HRESULT GridProvider::get_IsSelectionRequired(BOOL* result) {
    // The current cell is always selected.
    return Answer(result, TRUE);
}

} // namespace win32
