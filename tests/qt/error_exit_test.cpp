// SPDX-License-Identifier: MIT
// How the error report ends the program: exit codes of child processes that run the program's
// start-up with the main window, answer the error box and end.
#include "calculation/errors.h"
#include "error_test_support.h"
#include "qt/error_report.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>

using error_test::FirstLine;
using error_test::WhenBoxUp;
using window_test::Find;

namespace {

// What a child tells its parent, one line at a time.
void Say(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

using BoxAnswer = std::function<void(qt::ErrorBox&)>;

// Says what the box shows, then gives `answer`.
void Answer(const BoxAnswer& answer) {
    WhenBoxUp(qApp, [answer](qt::ErrorBox& box) {
        Say(QStringLiteral("box: ") + FirstLine(box.text()));
        answer(box);
    });
}

void PressOk(qt::ErrorBox& box) {
    box.button(QMessageBox::Ok)->click();
}
void PressCancel(qt::ErrorBox& box) {
    box.button(QMessageBox::Cancel)->click();
}
void PressEscape(qt::ErrorBox& box) {
    QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
}
void CloseBox(qt::ErrorBox& box) {
    box.close();
}

// A second error while the box is up: the box is left unanswered.
void FailAgain(qt::ErrorBox&) {
    QTimer::singleShot(0, qApp, [] { qt::Guarded([] { throw calculation::EOverflow(); }); });
}

// The main window, telling when it is freed and when the event loop runs.
std::unique_ptr<QWidget> MainWindow() {
    auto window = std::make_unique<qt::Tfpyramide>();
    QObject::connect(window.get(), &QObject::destroyed, [] { Say(QStringLiteral("window freed")); });
    QTimer::singleShot(0, window.get(), [] { Say(QStringLiteral("loop runs")); });
    return window;
}

// The main window with "abc" typed into the edge field and "Berechnen" pressed.
std::unique_ptr<QWidget> FailingMainWindow() {
    std::unique_ptr<QWidget> window = MainWindow();
    QWidget* shown = window.get();
    QTimer::singleShot(0, shown, [shown] {
        Find<QLineEdit>(shown, "e_kante")->setText(QStringLiteral("abc"));
        QTest::mouseClick(Find<QPushButton>(shown, "b_berechnen"), Qt::LeftButton);
        // Only after OK does the program go on, and the user closes it then.
        QTimer::singleShot(0, shown, [shown] {
            Say(QStringLiteral("back in the window"));
            Find<QPushButton>(shown, "BitBtn1")->click();
        });
    });
    return window;
}

// A window whose creation handler fails, built the way the main window is.
class FailingSetUpWindow : public QWidget {
public:
    FailingSetUpWindow() {
        qt::Guarded([] { throw calculation::EConvertError("\"set-up\" is an invalid float"); });
        Say(QStringLiteral("window built"));
        connect(this, &QObject::destroyed, [] { Say(QStringLiteral("window freed")); });
        QTimer::singleShot(0, this, [this] {
            Say(QStringLiteral("loop runs"));
            close();
        });
    }
};

struct Scenario {
    std::function<std::unique_ptr<QWidget>()> createWindow;
    BoxAnswer answer;
};

const std::map<QString, Scenario>& Scenarios() {
    static const std::map<QString, Scenario> scenarios = {
        {"cancel", {FailingMainWindow, PressCancel}},
        {"escape", {FailingMainWindow, PressEscape}},
        {"close box", {FailingMainWindow, CloseBox}},
        {"ok", {FailingMainWindow, PressOk}},
        {"second error", {FailingMainWindow, FailAgain}},
        {"start-up error, ok",
         {[]() -> std::unique_ptr<QWidget> { throw std::runtime_error("Resource not found: TFPYRAMIDE"); },
          PressOk}},
        {"start-up error, cancel",
         {[]() -> std::unique_ptr<QWidget> { throw std::runtime_error("Resource not found: TFPYRAMIDE"); },
          PressCancel}},
        {"silent start-up error",
         {[]() -> std::unique_ptr<QWidget> { throw calculation::EAbort(); }, PressOk}},
        {"set-up error, ok", {[] { return std::make_unique<FailingSetUpWindow>(); }, PressOk}},
        {"set-up error, cancel", {[] { return std::make_unique<FailingSetUpWindow>(); }, PressCancel}},
    };
    return scenarios;
}

// The child's side: the program's start-up with the scenario's window and answer.
int RunScenario(int argc, char** argv, const QString& name) {
    qt::PyramideApplication application(argc, argv);
    qt::ApplyApplicationIdentity(application);
    window_test::UseGermanNumberFormat();
    const Scenario& scenario = Scenarios().at(name);
    Answer(scenario.answer);
    const int exitCode = application.Run(scenario.createWindow);
    Say(QStringLiteral("exit %1").arg(exitCode));
    return exitCode;
}

} // namespace

class ErrorExitTest : public QObject {
    Q_OBJECT
private slots:
    void endsWithExitCode_data();
    void endsWithExitCode();
};

void ErrorExitTest::endsWithExitCode_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("said");
    const QString abc = QStringLiteral("box: \"abc\" is an invalid float.");
    const QString missing = QStringLiteral("box: Resource not found: TFPYRAMIDE.");
    const QString setUp = QStringLiteral("box: \"set-up\" is an invalid float.");
    // The window is freed in every case: the normal shutdown, not a hard exit.
    QTest::newRow("Cancel ends with 0")
        << "cancel" << 0 << QStringList{"loop runs", abc, "window freed", "exit 0"};
    QTest::newRow("Escape ends with 0")
        << "escape" << 0 << QStringList{"loop runs", abc, "window freed", "exit 0"};
    QTest::newRow("closing the box ends with 0")
        << "close box" << 0 << QStringList{"loop runs", abc, "window freed", "exit 0"};
    QTest::newRow("OK goes on, closing then ends with 0")
        << "ok" << 0 << QStringList{"loop runs", abc, "back in the window", "window freed", "exit 0"};
    QTest::newRow("a second error ends with 0, nothing more shown")
        << "second error" << 0 << QStringList{"loop runs", abc, "window freed", "exit 0"};
    QTest::newRow("start-up error, OK ends with 217")
        << "start-up error, ok" << 217 << QStringList{missing, "exit 217"};
    QTest::newRow("start-up error, Cancel ends with 0")
        << "start-up error, cancel" << 0 << QStringList{missing, "exit 0"};
    QTest::newRow("silent start-up error ends with 217")
        << "silent start-up error" << 217 << QStringList{"exit 217"};
    QTest::newRow("set-up error, OK: window built and run")
        << "set-up error, ok" << 0
        << QStringList{setUp, "window built", "loop runs", "window freed", "exit 0"};
    // Qt would drop this exit request, since the loop has not started: the window is never shown.
    QTest::newRow("set-up error, Cancel: ends before the loop runs")
        << "set-up error, cancel" << 0 << QStringList{setUp, "window built", "window freed", "exit 0"};
}

void ErrorExitTest::endsWithExitCode() {
    QFETCH(QString, scenario);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), scenario});
    QVERIFY(child.waitForStarted());
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the child did not end");
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), said);
    QCOMPARE(child.exitCode(), exitCode);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--scenario") == 0)
        return RunScenario(argc, argv, QString::fromUtf8(argv[2]));
    qt::PyramideApplication application(argc, argv);
    ErrorExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_exit_test.moc"
