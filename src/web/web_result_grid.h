// SPDX-License-Identifier: MIT
// The page's result table: the texts kept in memory, each change drawn on the page.
#pragma once

#include "calculation/result_table.h"

namespace web {

class WebResultGrid : public calculation::CellWriter {
public:
    void SetCell(calculation::CellAddress cell, std::string_view text) override;
    void SetCellToolTip(calculation::CellAddress cell, std::string_view text) override;
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int row, int height) override;

    const calculation::ResultTable& Table() const { return table_; }

private:
    calculation::ResultTable table_;
};

} // namespace web
