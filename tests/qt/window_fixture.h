// SPDX-License-Identifier: MIT
// What the window tests share: the application object of the program, a shown and active
// main window, and its controls by name.
#pragma once

#include "calculation/format_settings.h"
#include "qt/application_identity.h"
#include "qt/pyramide_application.h"
#include "qt/tfpyramide.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace window_test {

// The regional settings the expected texts are written in.
inline void UseGermanNumberFormat() {
    calculation::DefaultFormatSettings = calculation::TFormatSettings{",", "."};
}

// A new main window, shown and active, as after start-up.
inline std::unique_ptr<qt::Tfpyramide> ShownWindow() {
    auto window = std::make_unique<qt::Tfpyramide>();
    window->show();
    window->activateWindow();
    // The keys the tests press go where the focus is, which an inactive window does not have.
    if (!QTest::qWaitForWindowActive(window.get()))
        QTest::qFail("the main window did not become active", __FILE__, __LINE__);
    return window;
}

template <class Control> Control* Find(QWidget* window, const char* name) {
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        qFatal("no control %s", name);
    return control;
}

// Presses a key where the focus is, as the user's keyboard does.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        qFatal("no widget has the focus");
    QTest::keyClick(focus, key, modifiers);
}

} // namespace window_test

// A test program with the program's own application object, so that errors escaping a
// handler take the program's way.
#define PYRAMIDE_TEST_MAIN(TestClass)                                                                        \
    int main(int argc, char* argv[]) {                                                                       \
        qt::PyramideApplication application(argc, argv);                                                  \
        qt::ApplyApplicationIdentity(application);                                                        \
        TestClass tests;                                                                                     \
        return QTest::qExec(&tests, argc, argv);                                                             \
    }
