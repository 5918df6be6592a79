// SPDX-License-Identifier: MIT
// The one place where errors reach the user.
#pragma once

#include "shell/guarded.h"

#include <exception>
#include <utility>

namespace qt {

// Report entry: shows the error in the error box (EAbort and its kin silently end what was
// running). Never throws.
void ReportException(std::exception_ptr error) noexcept;

// Runs `handler`; an error escaping it goes to the report. Used wherever Qt calls our code
// (slot connections, event overrides), since no exception may unwind through Qt's frames.
template <class Handler>
void Guarded(Handler&& handler) noexcept {
    shell::Guarded(std::forward<Handler>(handler), ReportException);
}

} // namespace qt
