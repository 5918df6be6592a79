// SPDX-License-Identifier: MIT
// The floating-point policy, set before the application object as the program's main sets it,
// still holds once Qt has loaded its platform plugin and fonts, shown the window, run its
// event loop and computed and painted a result.
#include "window_fixture.h"

#include "calculation/fp_policy.h"

#include <QLineEdit>
#include <QPushButton>

using window_test::Find;

class FpPolicyStartTest : public QObject {
    Q_OBJECT
private slots:
    void holdsWithTheWindowUp();
};

void FpPolicyStartTest::holdsWithTheWindowUp() {
    QVERIFY(calculation::FloatingPointPolicyHolds());
    const auto window = window_test::ShownWindow();
    Find<QLineEdit>(window.get(), "e_kante")->setText(QStringLiteral("6"));
    Find<QLineEdit>(window.get(), "e_hoehe")->setText(QStringLiteral("4"));
    QTest::mouseClick(Find<QPushButton>(window.get(), "b_berechnen"), Qt::LeftButton);
    window->repaint();
    QTest::qWait(100);
    QVERIFY(calculation::FloatingPointPolicyHolds());
}

int main(int argc, char* argv[]) {
    calculation::SetFloatingPointPolicy();
    qt::PyramideApplication application(argc, argv);
    qt::ApplyApplicationIdentity(application);
    FpPolicyStartTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "fp_policy_start_test.moc"
