// SPDX-License-Identifier: MIT
// Stands in for the core's table set-up in a test build of the Windows program, so that the
// window's set-up fails while the window is being built. The build links with
// --allow-multiple-definition: this definition comes first and wins.
#include "calculation/result_table.h"

#include <stdexcept>

namespace calculation {

void SetUpResultTable(CellWriter&) {
    throw std::runtime_error("the table cannot be set up");
}

} // namespace calculation
