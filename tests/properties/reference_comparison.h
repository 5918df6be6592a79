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
// or a minus. Empty when the answer agrees. Adds to `neighbours`, where one is given, the texts
// that agreed only with the neighbour.
std::string CompareWithReference(const Reference& reference, const shell::TaskAnswer& answer,
                                 std::size_t* neighbours = nullptr);

// A text of a value that is not a finite non-negative number as the number format writes it.
bool ShowsNoNumber(const std::string& text);

} // namespace properties
