// SPDX-License-Identifier: MIT
// The real program under a virtual X display: a right click on the table, R, and the worked
// solution on the clipboard.
#include "virtual_display.h"

#include <QProcess>
#include <QTest>


class MenuProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(display_.Start()); }
    void rightClickAndRCopyTheWorkedSolution();

private:
    bool Xdotool(const QStringList& arguments) { return display_.Xdotool(arguments); }
    QByteArray Clipboard() const { return display_.Clipboard(); }

    window_test::VirtualDisplay display_;
};

void MenuProgramTest::rightClickAndRCopyTheWorkedSolution() {
    QProcessEnvironment environment = display_.Environment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    QProcess program;
    QVERIFY(display_.StartProgram(program, environment));
    // Height 4, edge 6 (each field's "0" is selected when it takes the focus), then Berechnen.
    QVERIFY(Xdotool({"type", "--delay", "20", "4"}));
    QVERIFY(Xdotool({"key", "--delay", "50", "Tab"}));
    QVERIFY(Xdotool({"type", "--delay", "20", "6"}));
    QVERIFY(Xdotool({"key", "--delay", "50", "Tab", "Return"}));
    // The cell beside "Mantelfläche": the grid's place in the window, its border, two rows and a half.
    QVERIFY(Xdotool({"search", "--onlyvisible", "--name", "^Pyramidenberechnung$", "mousemove", "--window",
                     "%1", "525", "235", "click", "3"}));
    QTest::qWait(300);
    QVERIFY(Xdotool({"key", "--delay", "50", "r"}));
    const QByteArray expected = "Gegeben: a = 6; h = 4\r\n"
                                "Grundfläche: G = a² = 6² = 36,00\r\n"
                                "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00\r\n"
                                "Seitenfläche: S = ½ · a · hₐ = ½ · 6 · 5,00 = 15,00\r\n"
                                "Mantelfläche: M = 4 · S = 4 · 15,00 = 60,00\r\n"
                                "Oberfläche: O = G + M = 36,00 + 60,00 = 96,00\r\n"
                                "Volumen: V = ⅓ · G · h = ⅓ · 36,00 · 4 = 48,00\r\n";
    QTRY_COMPARE_WITH_TIMEOUT(Clipboard(), expected, 5000);
    QVERIFY(Xdotool({"search", "--onlyvisible", "--name", "^Pyramidenberechnung$", "windowfocus", "--sync",
                     "key", "alt+c"}));
    QVERIFY2(window_test::VirtualDisplay::AwaitEnd(program), "the program did not end");
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(MenuProgramTest)

#include "menu_program_test.moc"
