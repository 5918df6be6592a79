// SPDX-License-Identifier: MIT
// Narrowing doubles to Measures.
#include "calculation/measure.h"

#include "calculation/fp_policy.h"

#include <cmath>

namespace calculation {

Measure NarrowToMeasure(double value) {
    // volatile keeps the conversion between the flag reset and the flag test.
    volatile double wide = value;
    ClearFloatingPointErrors();
    volatile Measure narrowed = static_cast<Measure>(wide);
    RaisePendingFloatingPointError();
    // Where the unit keeps no flags (WebAssembly), the range tells.
    if (std::isinf(narrowed) && !std::isinf(wide))
        RaiseOverflow();
    return narrowed;
}

} // namespace calculation
