// SPDX-License-Identifier: MIT
// The report's flow.
#include "shell/error_report.h"

#include "shell/error_message.h"
#include "shell/error_text.h"

#include <utility>

namespace shell {

ErrorReport::ErrorReport(ReportHost& host, ErrorBox& box, std::string caption)
    : host_(host), box_(box), caption_(std::move(caption)) {}

void ErrorReport::Report(std::exception_ptr error) noexcept {
    if (inProgress_) {
        Terminate(0);
        return;
    }
    inProgress_ = true;
    try {
        ReportUnlessSilent(error);
    } catch (...) {
        Terminate(0);
    }
    // A box that answers later keeps the report in progress until its answer.
    if (!awaitingAnswer_)
        inProgress_ = false;
}

void ErrorReport::Answered(Answer answer) noexcept {
    if (!awaitingAnswer_)
        return;
    awaitingAnswer_ = false;
    try {
        Conclude(answer);
    } catch (...) {
        Terminate(0);
    }
    inProgress_ = false;
}

int ErrorReport::ReportStartupError(std::exception_ptr error) noexcept {
    Report(error);
    return exitCode_.value_or(kStartupErrorExitCode);
}

void ErrorReport::ReportUnlessSilent(std::exception_ptr error) {
    // Even a silent error must not leave the mouse captured by a control that gave up.
    host_.ReleaseMouseCapture();
    if (!IsSilentError(error))
        Show(ErrorMessage(error));
}

void ErrorReport::Show(const std::string& message) {
    if (noMoreMessages_)
        return;
    const std::string quoted = WithFullStop(message);
    if (host_.Terminated() || !host_.Initialised())
        return;
    host_.SaveFocus();
    const Answer answer = box_.Show(caption_, quoted);
    if (answer == Answer::Later) {
        awaitingAnswer_ = true;
        return;
    }
    Conclude(answer);
}

void ErrorReport::Conclude(Answer answer) {
    // A second error while the box was up has already ended the program.
    if (answer == Answer::Ok && !host_.Terminated()) {
        host_.RestoreFocus();
        return;
    }
    noMoreMessages_ = true;
    Terminate(0);
}

void ErrorReport::Terminate(int exitCode) noexcept {
    if (!exitCode_)
        exitCode_ = exitCode;
    host_.Terminate(exitCode);
}

} // namespace shell
