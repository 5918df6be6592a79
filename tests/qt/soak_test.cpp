// SPDX-License-Identifier: MIT
// The command 10,000 times through the real window, valid and invalid inputs in turn, each
// box answered with OK: afterwards the program still answers and the table is right.
#include "error_test_support.h"
#include "qt/result_grid.h"
#include "window_fixture.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>

#include <array>

using window_test::Find;

namespace {

constexpr int kRuns = 10'000;

struct Inputs {
    const char* edge;
    const char* height;
};

struct Valid {
    Inputs inputs;
    std::array<const char*, 5> solutions; // in the German number format
};

// Valid pairs give new texts in every cell; the invalid ones cover both errors and both
// fields.
constexpr std::array<Valid, 4> kValid = {{
    {{"12", "5"}, {"144,00", "46,86", "187,45", "331,45", "240,00"}},
    {{"2,5", "0"}, {"6,25", "1,56", "6,25", "12,50", "0,00"}},
    {{"-3", "-4"}, {"9,00", "6,41", "25,63", "34,63", "12,00"}},
    {{"1,8e19", "0"}, {"3,240000136E+38", "8,100000364E+37", "3,240000146E+38", "6,480000281E+38", "0,00"}},
}};
constexpr std::array<Inputs, 4> kInvalid = {{{"abc", "0"}, {"1e39", "0"}, {"12", ""}, {"1e20", "1"}}};

std::array<QString, 5> ExpectedSolutions(const Valid& valid) {
    std::array<QString, 5> cells;
    for (std::size_t row = 0; row < cells.size(); ++row)
        cells[row] = QString::fromUtf8(valid.solutions[row]);
    return cells;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tenThousandRunsAnsweredWithOk();

private:
    void Compute(const Inputs& inputs);
    void AnswerNextBoxOk(QObject* context);
    bool BackInFront() const;
    std::array<QString, 5> Solutions() const;

    std::unique_ptr<qt::Tfpyramide> window_;
    int boxes_ = 0;
};

void SoakTest::initTestCase() {
    window_test::UseGermanNumberFormat();
    window_ = window_test::ShownWindow();
}

void SoakTest::Compute(const Inputs& inputs) {
    Find<QLineEdit>(window_.get(), "e_kante")->setText(QString::fromUtf8(inputs.edge));
    Find<QLineEdit>(window_.get(), "e_hoehe")->setText(QString::fromUtf8(inputs.height));
    QTest::mouseClick(Find<QPushButton>(window_.get(), "b_berechnen"), Qt::LeftButton);
}

// Answers the box from inside its modal loop as soon as it is up, with Enter on OK.
void SoakTest::AnswerNextBoxOk(QObject* context) {
    QTimer::singleShot(0, context, [this, context] {
        auto* box = qobject_cast<qt::ErrorBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            AnswerNextBoxOk(context);
            return;
        }
        ++boxes_;
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    });
}

// After OK the window is activated again through the event loop, as before the user's
// next click.
bool SoakTest::BackInFront() const {
    QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != window_.get() && !deadline.hasExpired())
        QTest::qWait(1);
    return QApplication::activeWindow() == window_.get();
}

std::array<QString, 5> SoakTest::Solutions() const {
    auto* grid = Find<qt::ResultGrid>(window_.get(), "t_ausgabe");
    std::array<QString, 5> cells;
    for (int row = 1; row <= 5; ++row)
        cells[static_cast<std::size_t>(row - 1)] = grid->Cell({1, row});
    return cells;
}

void SoakTest::tenThousandRunsAnsweredWithOk() {
    std::array<QString, 5> shown{};
    for (int run = 0; run < kRuns; ++run) {
        const std::size_t pick = static_cast<std::size_t>(run / 2) % kValid.size();
        if (run % 2 == 0) {
            Compute(kValid[pick].inputs);
            shown = ExpectedSolutions(kValid[pick]);
        } else {
            QObject watch;
            const int before = boxes_;
            AnswerNextBoxOk(&watch);
            Compute(kInvalid[pick]);
            QVERIFY2(boxes_ == before + 1, qPrintable(QStringLiteral("no box in run %1").arg(run)));
            QVERIFY2(BackInFront(),
                     qPrintable(QStringLiteral("window not back in front after run %1").arg(run)));
        }
        QVERIFY2(Solutions() == shown, qPrintable(QStringLiteral("wrong table after run %1").arg(run)));
    }
    QCOMPARE(boxes_, kRuns / 2);
    // Still answering: the focus is back on the button and one more run computes.
    QTRY_COMPARE(QApplication::focusWidget(), Find<QPushButton>(window_.get(), "b_berechnen"));
    Compute(kValid[0].inputs);
    QCOMPARE(Solutions(), ExpectedSolutions(kValid[0]));
}

PYRAMIDE_TEST_MAIN(SoakTest)

#include "soak_test.moc"
