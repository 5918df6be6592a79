// SPDX-License-Identifier: MIT
// The one place where errors reach the user.
#pragma once

#include "shell/guarded.h"

#include <exception>
#include <utility>

namespace win32 {

// Report entry: hands the error to the application's report. Never throws.
void ReportException(std::exception_ptr error) noexcept;

// Runs `handler`; an error escaping it goes to the report. Used at every entry from Windows
// (window procedures, subclass procedures, callbacks), since no exception may unwind
// through the system's frames.
template <class Handler>
void Guarded(Handler&& handler) noexcept {
    shell::Guarded(std::forward<Handler>(handler), ReportException);
}

// Like Guarded, for handlers that answer a message: `fallback` when the handler failed.
template <class Result, class Handler>
Result GuardedResult(Result fallback, Handler&& handler) noexcept {
    Result result = fallback;
    Guarded([&] { result = std::forward<Handler>(handler)(); });
    return result;
}

} // namespace win32
