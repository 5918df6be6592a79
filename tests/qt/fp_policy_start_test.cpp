// SPDX-License-Identifier: MIT
// The floating-point policy, set before the application object as the program's main sets it,
// still holds once Qt has loaded its platform plugin and fonts, shown the window, run its
// event loop and computed a result, and while it paints it: checked by its effects, from
// inside the paint events.
#include "window_fixture.h"

#include "../calculation/fp_probes.h"
#include "calculation/fp_policy.h"
#include "qt/result_grid.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>

using window_test::Find;

namespace {

// Looks at the policy in every paint event of the application, before the widget paints
// (after the widgets painted before it).
class PaintWatch : public QObject {
public:
    int paints = 0;
    int broken = 0;
    QHash<QObject*, int> paintsOf;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            ++paintsOf[watched];
            if (!calculation::FloatingPointPolicyHolds() || !calculation::testing::PolicyWorks())
                ++broken;
        }
        return false;
    }
};

} // namespace

class FpPolicyStartTest : public QObject {
    Q_OBJECT
private slots:
    void holdsWithTheWindowUp();
};

void FpPolicyStartTest::holdsWithTheWindowUp() {
    QVERIFY(calculation::FloatingPointPolicyHolds());
    QVERIFY(calculation::testing::PolicyWorks());
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    const auto window = window_test::ShownWindow();
    QTRY_VERIFY(watch.paints > 0);
    Find<QLineEdit>(window.get(), "e_kante")->setText(QStringLiteral("6"));
    Find<QLineEdit>(window.get(), "e_hoehe")->setText(QStringLiteral("4"));
    QTest::mouseClick(Find<QPushButton>(window.get(), "b_berechnen"), Qt::LeftButton);
    auto* grid = Find<qt::ResultGrid>(window.get(), "t_ausgabe");
    QVERIFY(!grid->Cell({1, 1}).isEmpty());
    // The table painted with its results, and the window painted again after it.
    const int tablePaints = watch.paintsOf.value(grid->viewport());
    grid->viewport()->update();
    QTRY_VERIFY(watch.paintsOf.value(grid->viewport()) > tablePaints);
    const int windowPaints = watch.paintsOf.value(window.get());
    window->update();
    QTRY_VERIFY(watch.paintsOf.value(window.get()) > windowPaints);
    qApp->removeEventFilter(&watch);
    QCOMPARE(watch.broken, 0);
    QVERIFY(calculation::FloatingPointPolicyHolds());
    QVERIFY(calculation::testing::PolicyWorks());
}

int main(int argc, char* argv[]) {
    calculation::SetFloatingPointPolicy();
    qt::PyramideApplication application(argc, argv);
    qt::ApplyApplicationIdentity(application);
    FpPolicyStartTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "fp_policy_start_test.moc"
