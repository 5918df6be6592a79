// SPDX-License-Identifier: MIT
// The report entry, handed on to the application object.
#include "qt/error_report.h"

#include "qt/pyramide_application.h"
#include "shell/error_message.h"

#include <cstdio>

namespace qt {
namespace {

// Without our application object no box can be shown; the message must not get lost.
void PrintMessage(std::exception_ptr error) noexcept {
    try {
        const std::string message = shell::ErrorMessage(error);
        std::fwrite(message.data(), 1, message.size(), stderr);
        std::fputc('\n', stderr);
    } catch (...) {
        std::fputs("Unknown error\n", stderr);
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
