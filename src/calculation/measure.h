// SPDX-License-Identifier: MIT
// Measures: lengths and areas held in single precision.
#pragma once

namespace calculation {

using Measure = float;

// Rounds to the nearest single (ties to even). A magnitude of 2^128 - 2^103 or more raises
// EOverflow; tiny values become denormals or zero without a word.
Measure NarrowToMeasure(double value);

} // namespace calculation
