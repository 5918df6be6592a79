// SPDX-License-Identifier: MIT
// The result table: what is sought about the pyramid, and the solutions beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace calculation {

// Column 0 holds the labels, row 0 the headings; both counted from 0.
struct CellAddress {
    int column;
    int row;
};

inline constexpr int kTableColumns = 2;
inline constexpr int kTableRows = 6;
inline constexpr int kColumnWidth = 110;
inline constexpr int kRowHeight = 30;

// Rows of the solutions.
inline constexpr int kRowBaseArea = 1;
inline constexpr int kRowFaceArea = 2;
inline constexpr int kRowLateralArea = 3;
inline constexpr int kRowSurfaceArea = 4;
inline constexpr int kRowVolume = 5;
inline constexpr int kSolutionColumn = 1;

// What the table is written through: the window's grid, or a plain table in memory.
class CellWriter {
public:
    virtual ~CellWriter() = default;
    virtual void SetCell(CellAddress cell, std::string_view text) = 0;
    virtual void SetCellToolTip(CellAddress cell, std::string_view text) = 0;
    virtual void SetColumnWidth(int column, int width) = 0;
    virtual void SetRowHeight(int row, int height) = 0;
};

// Sizes the columns and rows, then writes the headings, the labels and the labels' formula
// tooltips.
void SetUpResultTable(CellWriter& table);

// A result table held in memory, for programs without a window.
class ResultTable : public CellWriter {
public:
    void SetCell(CellAddress cell, std::string_view text) override;
    void SetCellToolTip(CellAddress cell, std::string_view text) override;
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int row, int height) override;

    const std::string& Cell(CellAddress cell) const;
    const std::string& CellToolTip(CellAddress cell) const;
    int ColumnWidth(int column) const;
    int RowHeight(int row) const;

private:
    static std::size_t Index(CellAddress cell);
    std::array<std::string, kTableColumns * kTableRows> cells_{};
    std::array<std::string, kTableColumns * kTableRows> toolTips_{};
    std::array<int, kTableColumns> widths_{};
    std::array<int, kTableRows> heights_{};
};

} // namespace calculation
