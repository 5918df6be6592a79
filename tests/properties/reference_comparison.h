// SPDX-License-Identifier: MIT
// The program's answer to a task against the MPFR reference of the same two values.
#pragma once

#include "properties/pyramid_reference.h"
#include "shell/pyramid_task.h"

#include <cstddef>
#include <string>

namespace properties {

// What is wrong with `answer` for the task whose given values the reference was made from:
// the outcome, the number of pyramids, or a text other than the reference's (or its
// neighbour where double precision cannot decide). Also any text that shows NaN, infinity
// or a minus. Empty when the answer agrees.
struct ComparisonCounts {
    std::size_t neighbours = 0;  // texts right only as the neighbour
    std::size_t exactHalves = 0; // of them, exact binary halves shown on the other side
};
// With `strictHalves`, an exact binary half on the other side is a failure too.
std::string CompareWithReference(const Reference& reference, const shell::TaskAnswer& answer,
                                 ComparisonCounts* counts = nullptr, bool strictHalves = false);

// A text of a value that is not a finite non-negative number as the number format writes it.
bool ShowsNoNumber(const std::string& text);

} // namespace properties
