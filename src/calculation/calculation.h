// SPDX-License-Identifier: MIT
// The pyramid calculation, usable without any window.
#pragma once

#include "calculation/base_area_command.h"
#include "calculation/errors.h"
#include "calculation/format_settings.h"
#include "calculation/fp_policy.h"
#include "calculation/locale_settings.h"
#include "calculation/measure.h"
#include "calculation/number_text.h"
#include "calculation/pyramid_solver.h"
#include "calculation/result_table.h"
