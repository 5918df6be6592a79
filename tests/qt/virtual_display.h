// SPDX-License-Identifier: MIT
// A virtual X display of its own for tests that drive the real program with real input.
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace window_test {

inline constexpr int kToolWait = 20000;

// Runs a tool to its end; false when it fails or hangs. Its standard output goes to `output`.
inline bool RunTool(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment, QByteArray* output = nullptr) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(output != nullptr ? QProcess::SeparateChannels
                                                 : QProcess::ForwardedErrorChannel);
    tool.start(program, arguments);
    if (!tool.waitForFinished(kToolWait)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (output != nullptr)
        *output = tool.readAllStandardOutput();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Xvfb on a free display, with xdotool to drive it and xclip to read its clipboard. Start() fails the test where a tool is
// missing: the Makefile installs them.
class VirtualDisplay {
public:
    ~VirtualDisplay() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished();
        }
    }

    // Call with QVERIFY.
    bool Start() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        xclip_ = QStandardPaths::findExecutable(QStringLiteral("xclip"));
        if (xvfb.isEmpty() || xdotool_.isEmpty() || xclip_.isEmpty()) {
            qWarning("needs Xvfb, xdotool and xclip (Debian packages xvfb, xdotool and xclip)");
            return false;
        }
        // Xvfb picks a free display and names it on standard output.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x1024x24")});
        if (!server_.waitForStarted())
            return false;
        QString number;
        while (!number.endsWith(u'\n') && server_.waitForReadyRead(kToolWait))
            number += QString::fromLatin1(server_.readAllStandardOutput());
        if (number.trimmed().isEmpty())
            return false;
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), u':' + number.trimmed());
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // On X, Qt talks to D-Bus, whose library keeps a buffer to the end; the leak checker of
        // a sanitizer build is to report our leaks, not that one.
        QFile suppressions(scratch_.filePath(QStringLiteral("leaks.supp")));
        if (!suppressions.open(QIODevice::WriteOnly) || suppressions.write("leak:libdbus-1.so\n") <= 0)
            return false;
        suppressions.close();
        environment_.insert(QStringLiteral("LSAN_OPTIONS"),
                            QStringLiteral("suppressions=") + suppressions.fileName());
        return true;
    }

    const QProcessEnvironment& Environment() const { return environment_; }
    bool Xdotool(const QStringList& arguments) const { return RunTool(xdotool_, arguments, environment_); }
    // Starts `program` on this display with `environment` (the display's, perhaps with more)
    // and hands its main window the X input focus: without a window manager nobody else does,
    // and a slow start must not send the keys astray. Call with QVERIFY.
    bool StartProgram(QProcess& program, const QProcessEnvironment& environment) const {
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(PYRAMIDE_EXECUTABLE), QStringList());
        return program.waitForStarted() &&
               Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Pyramidenberechnung$", "windowfocus",
                        "--sync"});
    }

    // Waits for `program` to end; one that hangs is killed and answers false.
    static bool AwaitEnd(QProcess& program) {
        if (program.waitForFinished(kToolWait))
            return true;
        program.kill();
        program.waitForFinished();
        return false;
    }

    // The clipboard's text as xclip reads it.
    QByteArray Clipboard() const {
        QByteArray text;
        if (!RunTool(xclip_, {"-o", "-selection", "clipboard"}, environment_, &text))
            return "(xclip failed)";
        return text;
    }

private:
    QProcess server_;
    QTemporaryDir scratch_;
    QString xdotool_;
    QString xclip_;
    QProcessEnvironment environment_;
};

} // namespace window_test
