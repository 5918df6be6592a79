// SPDX-License-Identifier: MIT
// Hostile texts pasted into the edge field: each ends in a clear box or, where the number
// rules accept it, in a number; the program stays responsive and nothing but the solution
// cells ever changes.
#include "error_test_support.h"
#include "qt/result_grid.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using error_test::FirstLine;
using window_test::Find;

namespace {

// Everything a command must leave alone: texts of headings, labels and fields, title and
// sizes.
struct Untouchable {
    QStringList headingsAndLabels;
    QString height;
    QString title;
    QSize size;
    QRect fieldGeometry;

    bool operator==(const Untouchable&) const = default;
};

// Whether the opening quote mark and every character from the closing one on stand left to
// right on screen, as the sentence reads, whatever direction the quoted text takes. Laid out
// as the box's label lays out plain text: as a text document.
bool ReadsLeftToRight(const QString& line, const QFont& font) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(line);
    document.setTextWidth(1e6);
    document.documentLayout(); // lays the document out
    const QTextBlock block = document.firstBlock();
    const QTextLine text = block.layout()->lineAt(0);
    qreal previous = text.cursorToX(0);
    for (int position = static_cast<int>(line.lastIndexOf(u'"')); position <= line.size(); ++position) {
        const qreal x = text.cursorToX(position);
        if (x <= previous)
            return false;
        previous = x;
    }
    return true;
}

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { window_test::UseGermanNumberFormat(); }
    void init();
    void cleanup();
    void pastedIntoTheEdge_data();
    void pastedIntoTheEdge();

private:
    void Paste(QLineEdit* field, const QString& text);
    void Compute();
    Untouchable Snapshot() const;
    QString Cell(int row) const {
        return Find<qt::ResultGrid>(window_.get(), "t_ausgabe")->Cell({1, row});
    }
    QLineEdit* Edge() const { return Find<QLineEdit>(window_.get(), "e_kante"); }
    bool BackInFront() const;

    std::unique_ptr<qt::Tfpyramide> window_;
    std::unique_ptr<QObject> watch_;
    QStringList boxFirstLines_;
    QStringList shownFirstLines_;
    QFont boxFont_;
};

void BadInputTest::init() {
    window_ = window_test::ShownWindow();
    watch_ = std::make_unique<QObject>();
    boxFirstLines_.clear();
    shownFirstLines_.clear();
    error_test::WhenBoxUp(watch_.get(), [this](qt::ErrorBox& box) {
        boxFirstLines_ << FirstLine(box.FullText());
        shownFirstLines_ << FirstLine(box.text());
        boxFont_ = box.font();
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        // Keep answering: a second box would be a fault this test reports by the count.
        error_test::WhenBoxUp(watch_.get(), [this](qt::ErrorBox& again) {
            boxFirstLines_ << FirstLine(again.FullText());
            QTest::keyClick(again.focusWidget(), Qt::Key_Return);
        });
    });
}

void BadInputTest::cleanup() {
    watch_.reset();
    window_.reset();
}

// As the user does it: into the field, select all, Ctrl+V.
void BadInputTest::Paste(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void BadInputTest::Compute() {
    QTest::mouseClick(Find<QPushButton>(window_.get(), "b_berechnen"), Qt::LeftButton);
}

Untouchable BadInputTest::Snapshot() const {
    auto* grid = Find<qt::ResultGrid>(window_.get(), "t_ausgabe");
    Untouchable seen;
    for (int column = 0; column < 2; ++column)
        seen.headingsAndLabels << grid->Cell({column, 0});
    for (int row = 1; row < 6; ++row)
        seen.headingsAndLabels << grid->Cell({0, row});
    seen.height = Find<QLineEdit>(window_.get(), "e_hoehe")->text();
    seen.title = window_->windowTitle();
    seen.size = window_->size();
    seen.fieldGeometry = Edge()->geometry();
    return seen;
}

bool BadInputTest::BackInFront() const {
    QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != window_.get() && !deadline.hasExpired())
        QTest::qWait(1);
    return QApplication::activeWindow() == window_.get();
}

void BadInputTest::pastedIntoTheEdge_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("baseArea"); // empty: a box quoting the text
    const QString megabyte(1 << 20, u'1');
    const QString halfMegabyteOfBlanks(1 << 19, u' ');
    QTest::newRow("1 MiB of digits") << megabyte << QString();
    QTest::newRow("1 MiB of blanks around 12")
        << halfMegabyteOfBlanks + "12" + halfMegabyteOfBlanks << "144,00";
    QTest::newRow("tabs around") << "\t12\t"
                                 << "144,00";
    QTest::newRow("tab inside") << "1\t2" << QString();
    QTest::newRow("control characters around") << "\x01\x1b"
                                                  "12\x1f"
                                               << "144,00";
    QTest::newRow("DEL is no blank") << "12\x7f" << QString();
    QTest::newRow("NUL inside") << QStringLiteral("1") + QChar(0) + "2" << QString();
    QTest::newRow("NUL after") << QStringLiteral("12") + QChar(0) << "144,00";
    QTest::newRow("combining acute on a digit") << QStringLiteral("1\u0301") << QString();
    QTest::newRow("combining comma below") << QStringLiteral("2\u0326"
                                                             "5")
                                           << QString();
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << QString();
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200F12") << QString();
    QTest::newRow("right-to-left override") << QStringLiteral("\u202E21") << QString();
    QTest::newRow("Hebrew") << QStringLiteral("\u05E9\u05EA\u05D9\u05D9\u05DD") << QString();
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QString();
    QTest::newRow("keycap one") << QStringLiteral("1\uFE0F\u20E3") << QString();
    QTest::newRow("digits then emoji") << QStringLiteral("12\U0001F4A9") << QString();
    QTest::newRow("no-break space around") << QStringLiteral("\u00A012\u00A0") << QString();
}

void BadInputTest::pastedIntoTheEdge() {
    QFETCH(QString, text);
    QFETCH(QString, baseArea);
    Find<QLineEdit>(window_.get(), "e_hoehe")->setText(QStringLiteral("5"));
    Edge()->setText(QStringLiteral("2"));
    Compute();
    QCOMPARE(Cell(1), QStringLiteral("4,00"));
    const Untouchable before = Snapshot();
    Paste(Edge(), text);
    QCOMPARE(Edge()->text(), text); // no length limit, nothing filtered
    Compute();
    if (baseArea.isEmpty()) {
        QCOMPARE(boxFirstLines_, QStringList{"\"" + text + "\" is an invalid float."});
        QVERIFY2(ReadsLeftToRight(shownFirstLines_.value(0), boxFont_),
                 qPrintable(shownFirstLines_.value(0)));
        QCOMPARE(Cell(1), QStringLiteral("4,00"));
        QCOMPARE(Cell(5), QStringLiteral("6,67"));
    } else {
        QVERIFY(boxFirstLines_.isEmpty());
        QCOMPARE(Cell(1), baseArea);
    }
    QCOMPARE(Edge()->text(), text); // the command only reads the field
    QVERIFY(Snapshot() == before);
    // Still responsive: back in front, and the next command computes.
    QVERIFY(BackInFront());
    Edge()->setText(QStringLiteral("12"));
    Compute();
    QCOMPARE(Cell(1), QStringLiteral("144,00"));
    QCOMPARE(boxFirstLines_.size(), baseArea.isEmpty() ? 1 : 0);
}

PYRAMIDE_TEST_MAIN(BadInputTest)

#include "bad_input_test.moc"
