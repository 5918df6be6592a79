// SPDX-License-Identifier: MIT
// Interim report: prints the message until the error box exists.
#include "shell/error_report.h"

#include <cstdio>
#include <exception>

namespace shell {

void ReportException(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "unknown error\n");
    }
}

} // namespace shell
