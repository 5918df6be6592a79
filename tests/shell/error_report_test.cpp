// SPDX-License-Identifier: MIT
// The report's flow over a recording host and box: what is shown, what stays silent, how each
// answer and a second error end, and the start-up exit codes.
#include "shell/error_report.h"

#include "calculation/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace shell {
namespace {

// Runs ErrorReport against a fake host and a fake box that write their calls into one shared log,
// so the tests can compare the exact order of steps across both. The box's answers and an action
// to run while it is open are set beforehand; the host's state can be changed in between. Covered
// are answers given at once, errors during start-up, and boxes whose answer arrives later through
// Answered(). The small helpers here build the errors that are reported.
std::exception_ptr Conversion() {
    return std::make_exception_ptr(calculation::EConvertError("\"abc\" is an invalid float"));
}
std::exception_ptr Overflow() {
    return std::make_exception_ptr(calculation::EOverflow());
}
std::exception_ptr Abort() {
    return std::make_exception_ptr(calculation::EAbort());
}

using Log = std::vector<std::string>;

// Writes every call of the report into one log, in order.
class RecordingHost : public ReportHost {
public:
    explicit RecordingHost(Log& log) : log_(log) {}
    // Public so that a test can switch the state directly; the defaults describe a program that is
    // running normally.
    bool initialised = true;
    bool terminated = false;

    bool Initialised() const override { return initialised; }
    bool Terminated() const override { return terminated; }
    void Terminate(int exitCode) noexcept override {
        // Remembers the end as well as logging it, so that a later report finds the host
        // terminated. Tests that want to rule this out as the cause reset the flag.
        terminated = true;
        log_.push_back("terminate " + std::to_string(exitCode));
    }
    void ReleaseMouseCapture() override { log_.push_back("release capture"); }
    void SaveFocus() override { log_.push_back("save focus"); }
    void RestoreFocus() override { log_.push_back("restore focus"); }

private:
    Log& log_;
};

// Answers each box with the next of `answers`, running `whileUp` first.
class RecordingBox : public ErrorBox {
public:
    explicit RecordingBox(Log& log) : log_(log) {}
    // Used up from the front, one per box. When the list is empty the box answers Ok, so tests
    // that do not care need not set it.
    std::vector<Answer> answers;
    std::function<void()> whileUp;

    Answer Show(const std::string& caption, const std::string& message) override {
        log_.push_back("box [" + caption + "] " + message);
        if (whileUp)
            whileUp();
        // The answer is taken after the action has run. An action that throws therefore leaves the
        // box logged but without an answer.
        const Answer answer = answers.empty() ? Answer::Ok : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        return answer;
    }

private:
    Log& log_;
};

// The order of the members matters: they are initialised from top to bottom, and host, box and
// report are handed the ones above them.
class ErrorReportFlow : public ::testing::Test {
protected:
    Log log;
    RecordingHost host{log};
    RecordingBox box{log};
    ErrorReport report{host, box, "pyramide"};
};

// The full stop at the end is not part of the error's own text, so the report must have added it.
const std::string kAbcBox = "box [pyramide] \"abc\" is an invalid float.";

TEST_F(ErrorReportFlow, OkShowsTheMessageAndGivesTheWindowBack) {
    report.Report(Conversion());
    EXPECT_EQ(log, (Log{"release capture", "save focus", kAbcBox, "restore focus"}));
    EXPECT_FALSE(host.terminated);
    EXPECT_FALSE(report.InProgress());
    EXPECT_FALSE(report.NoMoreMessages());
    // The loop goes on: the next error is shown again.
    report.Report(Overflow());
    // The first report wrote entries 0 to 3. The second adds releasing the capture at 4 and saving
    // the focus at 5, so its box is entry 6.
    EXPECT_EQ(log.at(6), "box [pyramide] Floating point overflow.");
}

// After Cancel the focus is not restored, since the program is ending, and the report itself
// remembers that no further box may appear.
TEST_F(ErrorReportFlow, CancelEndsWithZeroAndShowsNothingMore) {
    box.answers = {Answer::Cancel};
    report.Report(Conversion());
    EXPECT_EQ(log, (Log{"release capture", "save focus", kAbcBox, "terminate 0"}));
    EXPECT_TRUE(report.NoMoreMessages());
    EXPECT_FALSE(report.InProgress());
    // Events delivered while the loop winds down may still fail: nothing is shown.
    host.terminated = false;
    // The host no longer says that it is terminated, so the missing box can only come from what
    // the report remembers. The capture is still released.
    report.Report(Overflow());
    EXPECT_EQ(log.back(), "release capture");
}

// A silent error leaves no lasting state: the ordinary error reported afterwards goes through the
// whole sequence up to restoring the focus.
TEST_F(ErrorReportFlow, SilentErrorOnlyReleasesTheCapture) {
    report.Report(Abort());
    EXPECT_EQ(log, (Log{"release capture"}));
    EXPECT_FALSE(report.InProgress());
    report.Report(Conversion());
    EXPECT_EQ(log.back(), "restore focus");
}

// Either condition alone suppresses the box, but the mouse capture is released in both cases.
// Neither makes the report give up on later messages.
TEST_F(ErrorReportFlow, NothingVisibleWhenTerminatedOrNotInitialised) {
    host.terminated = true;
    report.Report(Conversion());
    host.terminated = false;
    host.initialised = false;
    report.Report(Conversion());
    EXPECT_EQ(log, (Log{"release capture", "release capture"}));
    EXPECT_FALSE(report.NoMoreMessages());
}

// The second error arrives while Show() of the first is still on the stack. It logs the first
// "terminate 0" without releasing the capture again; the other follows when the box returns, and
// its default Ok no longer restores the focus.
TEST_F(ErrorReportFlow, SecondErrorWhileTheBoxIsUpEndsWithZeroShowingNothing) {
    box.whileUp = [this] {
        box.whileUp = nullptr;
        report.Report(Overflow());
    };
    report.Report(Conversion());
    // The box then closes as the shutdown makes it; no answer gives the window back.
    EXPECT_EQ(log, (Log{"release capture", "save focus", kAbcBox, "terminate 0", "terminate 0"}));
    EXPECT_TRUE(report.NoMoreMessages());
    EXPECT_FALSE(report.InProgress());
}

// The exception leaves Show() itself. The report must not let it through but end the program with
// 0, again without giving the focus back.
TEST_F(ErrorReportFlow, FailingBoxCountsAsASecondError) {
    box.whileUp = [] { throw std::bad_alloc(); };
    report.Report(Conversion());
    EXPECT_EQ(log, (Log{"release capture", "save focus", kAbcBox, "terminate 0"}));
    EXPECT_FALSE(report.InProgress());
}

struct StartupCase {
    const char* name;
    std::exception_ptr error;
    Answer answer;
    int exitCode;
    // Whether a box is expected; the test derives this from the length of the log.
    bool shown;
};

void PrintTo(const StartupCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture is already a GoogleTest test class, so the parameter comes in through the interface
// class instead of TestWithParam.
class StartupError : public ErrorReportFlow, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(StartupError, EndsWithItsExitCode) {
    box.answers = {GetParam().answer};
    EXPECT_EQ(report.ReportStartupError(GetParam().error), GetParam().exitCode);
    // Releasing the capture is the one entry written even when nothing is shown, so more than one
    // entry means that a box came up.
    EXPECT_EQ(log.size() > 1, GetParam().shown);
}

// Ok ends with 217 and Cancel with 0. The silent case is given Cancel on purpose: as no box asks
// for it, the answer has no effect and the code stays 217.
INSTANTIATE_TEST_SUITE_P(
    Answers, StartupError,
    ::testing::Values(StartupCase{"OkEndsWith217",
                                  std::make_exception_ptr(std::runtime_error("Resource not found")),
                                  Answer::Ok, 217, true},
                      StartupCase{"CancelEndsWith0",
                                  std::make_exception_ptr(std::runtime_error("Resource not found")),
                                  Answer::Cancel, 0, true},
                      StartupCase{"SilentEndsWith217", std::make_exception_ptr(calculation::EAbort()),
                                  Answer::Cancel, 217, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an initialised host there is no box and hence no answer, and the exit code is the same
// as for Ok.
TEST_F(ErrorReportFlow, StartupErrorNotShownBeforeInitialisationStillEndsWith217) {
    host.initialised = false;
    EXPECT_EQ(report.ReportStartupError(Conversion()), 217);
    EXPECT_EQ(log, (Log{"release capture"}));
}

// The one prepared answer is used up by the first report. A second box would get the default Ok
// and lead to 217, so 0 shows that the earlier Cancel still holds.
TEST_F(ErrorReportFlow, StartupErrorAfterAnEarlierCancelKeepsExitCodeZero) {
    box.answers = {Answer::Cancel};
    report.Report(Conversion());
    EXPECT_EQ(report.ReportStartupError(Conversion()), 0);
}

} // namespace
} // namespace shell

namespace shell {
namespace {

// A box that stays up and answers later, as a web page's dialog does.
class ErrorReportAnsweredLater : public ErrorReportFlow {
protected:
    // Runs before each test of this fixture. Two entries are prepared because the first test opens
    // two boxes, and both have to stay open.
    void SetUp() override { box.answers = {Answer::Later, Answer::Later}; }
};

// Report() returns with the box still open, and the report stays in progress until Answered()
// completes it. The focus is restored at that point, not before.
TEST_F(ErrorReportAnsweredLater, TheReportWaitsForTheAnswer) {
    report.Report(Conversion());
    EXPECT_EQ(log, (Log{"release capture", "save focus", kAbcBox}));
    EXPECT_TRUE(report.InProgress());
    EXPECT_TRUE(report.AwaitingAnswer());
    report.Answered(Answer::Ok);
    EXPECT_EQ(log.back(), "restore focus");
    EXPECT_FALSE(report.InProgress());
    EXPECT_FALSE(report.AwaitingAnswer());
    // Only one answer per box: a stray one changes nothing.
    report.Answered(Answer::Cancel);
    EXPECT_FALSE(host.terminated);
    // A new error after the completed one opens a box again, which shows that the stray Cancel did
    // not stop further messages.
    report.Report(Overflow());
    EXPECT_EQ(log.back(), "box [pyramide] Floating point overflow.");
}

// Passing Later to Answered() is no real answer and ends the program just as Cancel does. Each
// round builds its own objects, because a report that has ended shows nothing more.
TEST_F(ErrorReportAnsweredLater, CancelAnsweredLaterEndsTheProgram) {
    for (const Answer answer : {Answer::Cancel, Answer::Later}) {
        SCOPED_TRACE(answer == Answer::Cancel ? "Cancel" : "Later");
        Log ownLog;
        RecordingHost ownHost{ownLog};
        RecordingBox ownBox{ownLog};
        ownBox.answers = {Answer::Later};
        ErrorReport ownReport{ownHost, ownBox, "pyramide"};
        ownReport.Report(Conversion());
        ownReport.Answered(answer);
        EXPECT_EQ(ownLog, (Log{"release capture", "save focus", kAbcBox, "terminate 0"}));
        EXPECT_TRUE(ownReport.NoMoreMessages());
        EXPECT_FALSE(ownReport.InProgress());
    }
}

// The second error ends the program at once and opens no box of its own. Unlike the case where the
// box blocks, "terminate 0" appears once, and the late Ok adds nothing to the log.
TEST_F(ErrorReportAnsweredLater, SecondErrorBeforeTheAnswerEndsTheProgram) {
    report.Report(Conversion());
    report.Report(Overflow());
    EXPECT_EQ(log, (Log{"release capture", "save focus", kAbcBox, "terminate 0"}));
    // The box closes as the end makes it; its answer then gives no window back.
    report.Answered(Answer::Ok);
    EXPECT_EQ(log.back(), "terminate 0");
    EXPECT_TRUE(report.NoMoreMessages());
    EXPECT_FALSE(report.InProgress());
}

} // namespace
} // namespace shell
