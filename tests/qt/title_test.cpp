// SPDX-License-Identifier: MIT
// The running program's title: the executable's name without directory and extension (the rule
// itself is tested in tests/shell).
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class TitleTest : public QObject {
    Q_OBJECT

private slots:
    // The running program takes its name from its executable, not Qt's default that keeps
    // the extension; a copy of this test program under an odd name shows it.
    void runningProgramNamedAfterExecutable_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("pyr.amide") << "pyr.amide"
                                   << "pyr";
        QTest::newRow("pyramide.exe") << "pyramide.exe"
                                      << "pyramide";
        QTest::newRow("Pyramide Rechner") << "Pyramide Rechner"
                                          << "Pyramide Rechner";
        QTest::newRow("grün.x.y") << "grün.x.y"
                                  << "grün.x";
    }
    void runningProgramNamedAfterExecutable() {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QTemporaryDir dir;
        const QString copy = dir.filePath(fileName);
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PYRAMIDE_TITLE_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(copy, {QStringLiteral("reportIdentity")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(output.contains(QStringLiteral("name=[%1]").arg(title)), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("iconText=[%1]").arg(title)), qPrintable(output));
    }

    // Run by the test above in the copied program.
    void reportIdentity() {
        if (!qEnvironmentVariableIsSet("PYRAMIDE_TITLE_CHILD"))
            QSKIP("runs in the copied program only");
        const qt::Tfpyramide window;
        qInfo("name=[%s]", qUtf8Printable(QCoreApplication::applicationName()));
        qInfo("iconText=[%s]", qUtf8Printable(window.windowIconText()));
        QCOMPARE(window.windowTitle(), QStringLiteral("Pyramidenberechnung"));
    }
};

PYRAMIDE_TEST_MAIN(TitleTest)
#include "title_test.moc"
