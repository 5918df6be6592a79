// SPDX-License-Identifier: MIT
// The real program under a virtual X display, driven by real key presses: the error box and
// the exit code of each answer, and the separators the program reads from its locale.
#include <QDeadlineTimer>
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

// A tool's standard output; empty when it fails.
QString ToolOutput(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(kWait)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    const bool ran = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return ran ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
}

} // namespace

class ErrorProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void answersEndTheProgram_data();
    void answersEndTheProgram();
    void separatorsFollowTheLocale_data();
    void separatorsFollowTheLocale();

private:
    bool Xdotool(const QStringList& arguments) { return RunTool(xdotool_, arguments, display_); }

    QProcess server_;
    QTemporaryDir scratch_;
    QString xdotool_;
    QString xclip_;
    QProcessEnvironment display_;
};

void ErrorProgramTest::initTestCase() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    xclip_ = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    // A missing tool fails: a skip would count as a pass.
    QVERIFY2(!xvfb.isEmpty() && !xdotool_.isEmpty() && !xclip_.isEmpty(),
             "needs Xvfb, xdotool and xclip (Debian packages xvfb, xdotool and xclip)");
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

void ErrorProgramTest::separatorsFollowTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("baseArea");
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "1.000.000,00";
    QTest::newRow("English") << "en_US.UTF-8"
                             << "1,000,000.00";
    QTest::newRow("Swiss German") << "de_CH.UTF-8" << QStringLiteral("1\u2019000\u2019000.00");
}

void ErrorProgramTest::separatorsFollowTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, baseArea);
    QProcessEnvironment environment = display_;
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(PYRAMIDE_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted());
    QVERIFY(Xdotool(
        {"search", "--sync", "--onlyvisible", "--name", "^Pyramidenberechnung$", "windowfocus", "--sync"}));
    // Height 1, edge 1000 (each field's text is selected when Tab reaches it), Berechnen, then
    // the base area copied from the table.
    QVERIFY(Xdotool({"type", "--delay", "20", "1"}));
    QVERIFY(Xdotool({"key", "--delay", "50", "Tab"}));
    QVERIFY(Xdotool({"type", "--delay", "20", "1000"}));
    QVERIFY(Xdotool({"key", "--delay", "50", "Tab", "Return", "Tab", "Tab", "ctrl+Home", "ctrl+c"}));
    QString copied;
    QDeadlineTimer deadline(kWait);
    while (!deadline.hasExpired()) {
        copied = ToolOutput(xclip_, {"-o", "-selection", "clipboard"}, display_);
        if (copied == baseArea + QStringLiteral("\r\n"))
            break;
        QTest::qWait(50);
    }
    QCOMPARE(copied, baseArea + QStringLiteral("\r\n"));
    QVERIFY(Xdotool({"key", "alt+c"}));
    if (!program.waitForFinished(kWait)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(ErrorProgramTest)

#include "error_program_test.moc"
