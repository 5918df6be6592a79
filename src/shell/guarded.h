// SPDX-License-Identifier: MIT
// The boundary between a toolkit's event delivery and our handlers.
#pragma once

#include <exception>
#include <utility>

namespace shell {

// Runs `handler`; an error escaping it goes to `report` (called with its std::exception_ptr;
// it must not throw). Never throws, since no exception may unwind through a toolkit's or the
// system's frames.
template <class Handler, class Report> void Guarded(Handler&& handler, Report&& report) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        std::forward<Report>(report)(std::current_exception());
    }
}

} // namespace shell
