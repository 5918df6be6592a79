// SPDX-License-Identifier: MIT
// The real program under a virtual X display, driven by real key presses: the error box and
// the exit code of each answer.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kWait = 20000;

// Runs a tool to its end; false when it fails or hangs.
bool RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(program, arguments);
    if (!tool.waitForFinished(kWait)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace

class ErrorProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void answersEndTheProgram_data();
    void answersEndTheProgram();

private:
    bool Xdotool(const QStringList& arguments) { return RunTool(xdotool_, arguments, display_); }

    QProcess server_;
    QTemporaryDir scratch_;
    QString xdotool_;
    QProcessEnvironment display_;
};

void ErrorProgramTest::initTestCase() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool_.isEmpty())
        QSKIP("needs Xvfb and xdotool (Debian packages xvfb and xdotool)");
    // Xvfb picks a free display and names it on standard output.
    server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1280x1024x24")});
    QVERIFY(server_.waitForStarted());
    QString number;
    while (!number.endsWith(u'\n') && server_.waitForReadyRead(kWait))
        number += QString::fromLatin1(server_.readAllStandardOutput());
    QVERIFY2(!number.trimmed().isEmpty(), "Xvfb named no display");
    display_ = QProcessEnvironment::systemEnvironment();
    display_.insert(QStringLiteral("DISPLAY"), u':' + number.trimmed());
    display_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // On X, Qt talks to D-Bus, whose library keeps a buffer to the end; the leak checker of a
    // sanitizer build is to report our leaks, not that one.
    QFile suppressions(scratch_.filePath(QStringLiteral("leaks.supp")));
    QVERIFY(suppressions.open(QIODevice::WriteOnly) && suppressions.write("leak:libdbus-1.so\n") > 0);
    suppressions.close();
    display_.insert(QStringLiteral("LSAN_OPTIONS"),
                    QStringLiteral("suppressions=") + suppressions.fileName());
}

void ErrorProgramTest::cleanupTestCase() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        server_.waitForFinished();
    }
}

void ErrorProgramTest::answersEndTheProgram_data() {
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("Escape ends with 0") << QStringList{"Escape"} << false;
    QTest::newRow("Cancel ends with 0") << QStringList{"Tab", "Return"} << false;
    QTest::newRow("OK goes on; Close then ends with 0") << QStringList{"Return"} << true;
}

void ErrorProgramTest::answersEndTheProgram() {
    QFETCH(QStringList, answer);
    QFETCH(bool, goesOn);
    QProcess program;
    program.setProcessEnvironment(display_);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(PYRAMIDE_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted());
    // Keys go to the window that has the X input focus; without a window manager nobody else
    // hands it over, and a slow start must not send them astray.
    QVERIFY(Xdotool(
        {"search", "--sync", "--onlyvisible", "--name", "^Pyramidenberechnung$", "windowfocus", "--sync"}));
    // The height field has the focus with its "0" selected; "abc" replaces it.
    QVERIFY(Xdotool({"type", "--delay", "20", "abc"}));
    QVERIFY(Xdotool({"key", "--delay", "50", "Tab", "Tab", "Return"}));
    // The box carries the program's title.
    QVERIFY(Xdotool({"search", "--sync", "--onlyvisible", "--name", "^pyramide$", "windowfocus", "--sync"}));
    QVERIFY(Xdotool(QStringList{"key", "--delay", "50"} + answer));
    if (goesOn) {
        QVERIFY(!program.waitForFinished(500));
        QVERIFY(Xdotool({"search", "--onlyvisible", "--name", "^Pyramidenberechnung$", "windowfocus",
                         "--sync", "key", "alt+c"}));
    }
    if (!program.waitForFinished(kWait)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(ErrorProgramTest)

#include "error_program_test.moc"
