// SPDX-License-Identifier: MIT
// A teacher's exact check of a task's worked solution: the lines are read as text, every
// formula parsed and its numbers as shown computed exactly (GMP rationals, square roots by
// comparing squares), apart from the program's own arithmetic.
#pragma once

#include "shell/pyramid_task.h"

#include <cstddef>
#include <string>

namespace properties {

// What is wrong with the worked solution of `answer`: a step that says "=" where its numbers
// as shown, put into its formula and rounded half up to the result's last digit, do not give
// the result; a "=" step whose formula cannot be read or computed; a number put in that is not
// the one shown where its quantity was given or computed; a result other than the answer's
// text; the given line, the sought line or a pyramid's steps out of order. Empty when it
// passes. Adds the number of steps that say "=" to `exactSteps`, where one is given.
std::string CheckTaskWorkedSolution(const shell::Task& task, const shell::TaskAnswer& answer,
                                    const calculation::TFormatSettings& settings, std::size_t* exactSteps = nullptr);

} // namespace properties
