// SPDX-License-Identifier: MIT
// The real program under a virtual X display, driven by real key presses: the error box and
// the exit code of each answer, and the separators the program reads from its locale.
#include "virtual_display.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

using window_test::kToolWait;

class ErrorProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answersEndTheProgram_data();
    void answersEndTheProgram();
    void separatorsFollowTheLocale_data();
    void separatorsFollowTheLocale();

private:
    bool Xdotool(const QStringList& arguments) { return display_.Xdotool(arguments); }

    window_test::VirtualDisplay display_;
};

void ErrorProgramTest::initTestCase() {
    QVERIFY(display_.Start());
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
    QVERIFY(display_.StartProgram(program, display_.Environment()));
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
    QVERIFY2(window_test::VirtualDisplay::AwaitEnd(program), "the program did not end");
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
    QProcessEnvironment environment = display_.Environment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    QProcess program;
    QVERIFY(display_.StartProgram(program, environment));
    // Height 1, edge 1000 (each field's text is selected when Tab reaches it), Berechnen, then
    // the base area copied from the table.
    QVERIFY(Xdotool({"type", "--delay", "20", "1"}));
    QVERIFY(Xdotool({"key", "--delay", "50", "Tab"}));
    QVERIFY(Xdotool({"type", "--delay", "20", "1000"}));
    QVERIFY(Xdotool({"key", "--delay", "50", "Tab", "Return", "Tab", "Tab", "ctrl+Home", "ctrl+c"}));
    const QString expected = baseArea + QStringLiteral("\r\n");
    QString copied;
    QDeadlineTimer deadline(kToolWait);
    while (!deadline.hasExpired()) {
        copied = QString::fromUtf8(display_.Clipboard());
        if (copied == expected)
            break;
        QTest::qWait(50);
    }
    QCOMPARE(copied, expected);
    QVERIFY(Xdotool({"key", "alt+c"}));
    QVERIFY2(window_test::VirtualDisplay::AwaitEnd(program), "the program did not end");
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(ErrorProgramTest)

#include "error_program_test.moc"
