// SPDX-License-Identifier: MIT
// The command 10,000 times through the real window, valid and invalid inputs in turn, each
// box answered with OK: afterwards the program still answers and the table is right.
#include "error_test_support.h"
#include "qt/result_grid.h"
#include "window_fixture.h"

#include "calculation/base_area_command.h"
#include "calculation/errors.h"
#include "calculation/result_table.h"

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

// Valid pairs give new texts in every cell; the invalid ones cover both errors and both
// fields.
constexpr std::array<Inputs, 4> kValid = {{{"12", "5"}, {"2,5", "0"}, {"-3", "-4"}, {"1,8e19", "0"}}};
constexpr std::array<Inputs, 4> kInvalid = {{{"abc", "0"}, {"1e39", "0"}, {"12", ""}, {"1e20", "1"}}};

// The five solution cells as the core writes them for these inputs.
std::array<QString, 5> ExpectedSolutions(const Inputs& inputs) {
    calculation::ResultTable table;
    calculation::RunBaseAreaCommand(inputs.edge, inputs.height, table);
    std::array<QString, 5> cells;
    for (int row = 1; row <= 5; ++row)
        cells[static_cast<std::size_t>(row - 1)] = QString::fromStdString(table.Cell({1, row}));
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
            Compute(kValid[pick]);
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
    Compute({"12", "5"});
    QCOMPARE(Solutions(), (std::array<QString, 5>{QStringLiteral("144,00"), QStringLiteral("46,86"),
                                                  QStringLiteral("187,45"), QStringLiteral("331,45"),
                                                  QStringLiteral("240,00")}));
}

PYRAMIDE_TEST_MAIN(SoakTest)

#include "soak_test.moc"
