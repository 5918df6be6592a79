// SPDX-License-Identifier: MIT
// The result grid's side of UI Automation: hands the provider to UI Automation, lets it go
// with the window, and raises the events by which screen readers follow the table.
#pragma once

#include "calculation/result_table.h"
#include "shell/result_grid_model.h"

#include <windows.h>

#include <optional>
#include <string_view>

struct IRawElementProviderSimple;

namespace win32 {

class GridProvider;
class ResultGrid;

// Nothing is loaded and nothing raised until a client first asks for the provider, so that a
// program no screen reader looks at pays nothing for it.
class GridAutomation {
public:
    explicit GridAutomation(ResultGrid& grid);
    ~GridAutomation();
    GridAutomation(const GridAutomation&) = delete;
    GridAutomation& operator=(const GridAutomation&) = delete;

    // WM_GETOBJECT: the answer when UI Automation asks and can be served, else nothing.
    std::optional<LRESULT> GetObject(WPARAM wParam, LPARAM lParam);
    // The root provider with a reference for the caller; null once the window is gone.
    IRawElementProviderSimple* RootProvider();
    // WM_DESTROY: clients holding providers get UIA_E_ELEMENTNOTAVAILABLE from now on.
    void Disconnect();

    // The grid took the focus.
    void FocusTaken();
    // The current cell or the range may have moved.
    void SelectionMayHaveMoved();
    // A cell's text was rewritten.
    void TextChanged(calculation::CellAddress cell, std::string_view before, std::string_view after);

private:
    void RaiseOnCell(calculation::CellAddress cell, int event);

    ResultGrid& grid_;
    GridProvider* root_ = nullptr;
    bool disconnected_ = false;
    // What clients were last told.
    calculation::CellAddress current_;
    shell::CellRange range_;
};

} // namespace win32
