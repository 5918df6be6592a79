// SPDX-License-Identifier: MIT
// The report entry, handed on to the application object.
#include "qt/error_report.h"

#include "qt/pyramide_application.h"

#include <cstdio>

namespace qt {
namespace {

// Without our application object no box can be shown; the message must not get lost.
void PrintMessage(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unknown error\n");
    }
}

} // namespace

void ReportException(std::exception_ptr error) noexcept {
    if (PyramideApplication* application = PyramideApplication::Instance())
        application->ReportException(error);
    else
        PrintMessage(error);
}

} // namespace qt
