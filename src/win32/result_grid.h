// SPDX-License-Identifier: MIT
// The result table on screen: a window class of its own that draws the 2 x 6 grid.
#pragma once

#include "calculation/result_table.h"
#include "shell/result_grid_model.h"
#include "shell/worked_solution.h"
#include "win32/automation/grid_automation.h"

#include <windows.h>

#include <optional>
#include <string_view>
#include <utility>

namespace win32 {

// The cells' texts and the table's behaviour are the shared ones (calculation::ResultTable,
// shell::ResultGridModel); this draws them, turns keys, wheel and mouse into model calls,
// shows the formula tooltips and copies with Ctrl+C.
class ResultGrid : public calculation::CellWriter {
public:
    static void RegisterWindowClass(HINSTANCE instance);

    // Creates the grid as child `id` of `parent` at `place` (client coordinates, border included).
    ResultGrid(HWND parent, int id, RECT place);
    ~ResultGrid() override;
    ResultGrid(const ResultGrid&) = delete;
    ResultGrid& operator=(const ResultGrid&) = delete;

    HWND Handle() const { return window_; }

    void SetCell(calculation::CellAddress cell, std::string_view text) override;
    void SetCellToolTip(calculation::CellAddress cell, std::string_view text) override;
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int row, int height) override;

    const calculation::ResultTable& Table() const { return table_; }
    const shell::ResultGridModel& Model() const { return model_; }
    // A cell's rectangle in client pixels, and the cell under a client point (see CellAt's -1s).
    RECT CellRect(calculation::CellAddress cell) const;
    calculation::CellAddress CellAt(POINT point) const;
    // What a click (with `extend`, a Shift+click) on `cell` does, without the mouse.
    void Click(calculation::CellAddress cell, bool extend);
    // The screen readers' view of the grid (UI Automation).
    GridAutomation& Automation() { return automation_; }

    // The worked solution of the last successful command, which the context menu copies.
    void SetWorkedSolution(shell::WorkedSolution solution) { worked_ = std::move(solution); }
    // The unit of the worked solution, chosen in the menu; the cells keep their texts.
    shell::LengthUnit Unit() const { return unit_; }
    // Rebuilds the worked solution of what the table shows, and its tooltips, in `unit`.
    void SetUnit(shell::LengthUnit unit);

    // Window procedure side.
    void AttachWindow(HWND window) { window_ = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Paint();
    void PaintCell(HDC dc, calculation::CellAddress cell);
    bool KeyDown(WPARAM key);
    void MouseDown(POINT point, WPARAM keys);
    void MouseMove(POINT point);
    void CopyToClipboard() const;
    void CurrentMoved();
    void UpdateToolTips();
    void OpenMenu(LPARAM screenPoint);

    HWND window_ = nullptr;
    HWND toolTip_ = nullptr;
    HFONT font_ = nullptr;
    calculation::ResultTable table_;
    shell::ResultGridModel model_;
    std::optional<shell::WorkedSolution> worked_;
    shell::LengthUnit unit_ = shell::LengthUnit::None;
    GridAutomation automation_{*this};
};

} // namespace win32
