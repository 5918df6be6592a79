// SPDX-License-Identifier: MIT
// Handing the result grid's provider to UI Automation, and its events.
#include "win32/automation/grid_automation.h"

#include "win32/automation/grid_cell_provider.h"
#include "win32/automation/grid_provider.h"
#include "win32/automation/uia_entry_points.h"
#include "win32/automation/uia_values.h"
#include "win32/result_grid.h"
#include "win32/wide_text.h"

#include <new>

namespace win32 {
namespace {

using calculation::CellAddress;
using calculation::kTableColumns;
using calculation::kTableRows;

// Connects the grid's window messages and model changes to UI Automation. One root provider is
// made on the first request that can be served and kept until Disconnect, and its presence is the
// switch for events: each raising method returns early while there is none. The last seen current
// cell and range are kept here, so a change is found by comparing them with the model. Disconnect
// is final, and no root is made after it.
bool Same(CellAddress a, CellAddress b) {
    return a.column == b.column && a.row == b.row;
}

// A BSTR VARIANT that clears itself.
struct TextVariant {
    explicit TextVariant(std::string_view text) {
        VariantInit(&value);
        uia::SetText(&value, Widen(text));
    }
    ~TextVariant() { VariantClear(&value); }
    // A copy would share the BSTR, and both destructors would free it.
    TextVariant(const TextVariant&) = delete;
    TextVariant& operator=(const TextVariant&) = delete;
    VARIANT value;
};

} // namespace

GridAutomation::GridAutomation(ResultGrid& grid)
    : grid_(grid), current_(grid.Model().Current()), range_(grid.Model().Selection()) {}

// After WM_DESTROY this second Disconnect finds no root and returns. Otherwise it still uses
// grid_, which must therefore outlive this object.
GridAutomation::~GridAutomation() {
    Disconnect();
}

std::optional<LRESULT> GridAutomation::GetObject(WPARAM wParam, LPARAM lParam) {
    if (static_cast<LONG>(lParam) != uia::kRootObjectId)
        return std::nullopt;
    const auto answer = uia::Entries().returnRawElementProvider;
    IRawElementProviderSimple* root = answer != nullptr ? RootProvider() : nullptr;
    if (root == nullptr)
        return std::nullopt;
    // RootProvider added a reference for this call alone, given back below; root_ keeps its own.
    const LRESULT result = answer(grid_.Handle(), wParam, lParam, root);
    root->Release();
    return result;
}

IRawElementProviderSimple* GridAutomation::RootProvider() {
    if (disconnected_)
        return nullptr;
    if (root_ == nullptr)
        root_ = new GridProvider(grid_);
    root_->AddRef();
    return root_;
}

void GridAutomation::Disconnect() {
    // Set before the early return, so that a grid nobody has asked about yet cannot gain a root
    // later either.
    disconnected_ = true;
    if (root_ == nullptr)
        return;
    // Detach comes first: cells that clients still hold reach the grid through the root, and see
    // it gone before UI Automation is told anything.
    root_->Detach();
    const uia::EntryPoints& entries = uia::Entries();
    // Documented for WM_DESTROY: UI Automation lets go of what this window handed out.
    if (entries.returnRawElementProvider != nullptr && grid_.Handle() != nullptr)
        entries.returnRawElementProvider(grid_.Handle(), 0, 0, nullptr);
    if (entries.disconnectProvider != nullptr)
        entries.disconnectProvider(root_);
    root_->Release();
    root_ = nullptr;
}

// Uses root_ unchecked, so callers test it first. The provider starts with one reference, released
// here once the event is raised.
void GridAutomation::RaiseOnCell(CellAddress cell, int event) {
    const auto raise = uia::Entries().raiseAutomationEvent;
    if (raise == nullptr)
        return;
    try {
        GridCellProvider* provider = root_->NewCell(cell);
        raise(provider, event);
        provider->Release();
    } catch (const std::bad_alloc&) {
        // An event is worth less than the command that caused it.
    }
}

void GridAutomation::FocusTaken() {
    if (root_ != nullptr)
        RaiseOnCell(grid_.Model().Current(), uia::kFocusChangedEvent);
}

void GridAutomation::SelectionMayHaveMoved() {
    const CellAddress wasCurrent = current_;
    const shell::CellRange wasRange = range_;
    // Updated even without a root, so that the first comparison after a client arrives starts from
    // the present state and not from the grid's creation.
    current_ = grid_.Model().Current();
    range_ = grid_.Model().Selection();
    if (root_ == nullptr)
        return;
    if (!Same(current_, wasCurrent) && GetFocus() == grid_.Handle())
        RaiseOnCell(current_, uia::kFocusChangedEvent);
    if (Same(range_.first, wasRange.first) && Same(range_.last, wasRange.last))
        return;
    // One event covers a shrink to a single cell: going from three cells to one raises no
    // removals.
    if (Same(range_.first, range_.last)) {
        RaiseOnCell(range_.first, uia::kElementSelectedEvent);
        return;
    }
    // Only differences are raised: growing from row 1 to rows 1 and 2 in one column reports just
    // the cell in row 2.
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            const CellAddress cell{column, row};
            const bool now = shell::Contains(range_, cell);
            const bool before = shell::Contains(wasRange, cell);
            if (now && !before)
                RaiseOnCell(cell, uia::kElementAddedToSelectionEvent);
            else if (!now && before)
                RaiseOnCell(cell, uia::kElementRemovedFromSelectionEvent);
        }
    }
}

void GridAutomation::TextChanged(CellAddress cell, std::string_view before, std::string_view after) {
    // Asked before the entry points, so that the commands of the start load nothing.
    if (root_ == nullptr || before == after)
        return;
    const auto raise = uia::Entries().raisePropertyChanged;
    if (raise == nullptr)
        return;
    try {
        const TextVariant old(before);
        const TextVariant now(after);
        // Made last, so that a failed allocation of either text leaves no provider to release.
        GridCellProvider* provider = root_->NewCell(cell);
        raise(provider, uia::kNameProperty, old.value, now.value);
        provider->Release();
    } catch (const std::bad_alloc&) {
        // As for the other events.
    }
}

} // namespace win32
