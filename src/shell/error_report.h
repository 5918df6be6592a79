// SPDX-License-Identifier: MIT
// The report's flow: what happens to an error that escapes a handler, whatever shows the box.
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace shell {

// The user's answer to the error box. Escape and the box's close button answer Cancel. Later:
// the box is up and cannot wait here (a web page's dialog); its answer comes through
// ErrorReport::Answered.
enum class Answer { Ok, Cancel, Later };

// The modal error box of a front end.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // Shows a modal box titled `caption` with the error icon, the text ErrorBoxText(message)
    // (error_text.h; the front end may bound it for display) and the buttons "&OK" (default)
    // and "Cancel", and returns the answer. Events keep being delivered while the box is up,
    // so a second error may reach the report meanwhile; the box then closes as the host's
    // Terminate makes it, with any answer.
    virtual Answer Show(const std::string& caption, const std::string& message) = 0;
};

// The application side of a front end, as far as the report needs it.
class ReportHost {
public:
    virtual ~ReportHost() = default;
    // Whether boxes can be shown yet (the application is set up).
    virtual bool Initialised() const = 0;
    // Whether the program is ending: Terminate was called or the window closed.
    virtual bool Terminated() const = 0;
    // Ends the process through the normal shutdown: the event loop ends (or never starts) and
    // the windows are freed; the process exits with `exitCode`. The first code asked for holds.
    virtual void Terminate(int exitCode) noexcept = 0;
    // Cancels a mouse capture that some control holds, if any.
    virtual void ReleaseMouseCapture() = 0;
    // Called right before the box is shown: remember the active window (the box's owner) and
    // its focused control.
    virtual void SaveFocus() = 0;
    // Called after OK: activate the remembered window and focus the remembered control again.
    virtual void RestoreFocus() = 0;
};

// The single place where errors reach the user, one per application. Two flags: a report in
// progress, and no more messages (set by an answer other than OK).
class ErrorReport {
public:
    // Exit code of a start-up error answered with OK.
    static constexpr int kStartupErrorExitCode = 217;

    // `caption` is the application title. `host` and `box` must outlive the report.
    ErrorReport(ReportHost& host, ErrorBox& box, std::string caption);
    ErrorReport(const ErrorReport&) = delete;
    ErrorReport& operator=(const ErrorReport&) = delete;

    // Report entry, for an error that escaped an event handler or an iteration of the loop:
    // - during another report: Terminate(0), nothing shown;
    // - the mouse capture is released, then a silent error (EAbort and kin) shows nothing;
    // - after an answer other than OK, or while terminated or not yet initialised: nothing;
    // - otherwise the box quotes ErrorMessage(error) with a full stop; OK gives the window
    //   back (RestoreFocus) unless the program ended meanwhile, any other answer sets no
    //   more messages and calls Terminate(0).
    // A report that fails itself is treated like a second error. A box that answers Later
    // keeps the report in progress until Answered. Never throws.
    void Report(std::exception_ptr error) noexcept;

    // Reports an error that escaped creating the main window, and returns the process exit
    // code: kStartupErrorExitCode unless the report ended the program (Cancel: 0).
    int ReportStartupError(std::exception_ptr error) noexcept;

    // The answer of a box that answered Later, handled as if the box had returned it (Later
    // itself counts as Cancel); the report ends with it. Does nothing when no box waits.
    // Never throws.
    void Answered(Answer answer) noexcept;

    bool InProgress() const noexcept { return inProgress_; }
    bool AwaitingAnswer() const noexcept { return awaitingAnswer_; }
    bool NoMoreMessages() const noexcept { return noMoreMessages_; }

private:
    void ReportUnlessSilent(std::exception_ptr error);
    void Show(const std::string& message);
    void Conclude(Answer answer);
    void Terminate(int exitCode) noexcept;

    ReportHost& host_;
    ErrorBox& box_;
    std::string caption_;
    bool inProgress_ = false;
    bool noMoreMessages_ = false;
    bool awaitingAnswer_ = false;
    std::optional<int> exitCode_;
};

} // namespace shell
