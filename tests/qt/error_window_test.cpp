// SPDX-License-Identifier: MIT
// The error report in the main window: "Berechnen" with inputs that fail, the box it shows,
// and the window after OK.
#include "error_test_support.h"
#include "qt/result_grid.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using error_test::FirstLine;
using error_test::WhenBoxUp;
using window_test::Find;

namespace {

// The box text is the message followed by this. The leading CRLF pair ends the message's line and
// leaves one empty line after it, so FirstLine() cuts exactly at the end of the message.
const QString kInstructions = QStringLiteral(
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.");

// What the test saw of the box before it answered OK.
struct SeenBox {
    // Stays 0 when no box came up. One AnswerOk() call adds at most 1, because polling ends with
    // the box it answers.
    int count = 0;
    QString caption;
    QString fullText;
    // The clipboard text after Ctrl+C was pressed inside the box.
    QString copied;
    QStringList buttonsLeftToRight;
    QString defaultButton;
    bool focusOnDefault = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Sorts by position on screen, because the order of buttons() need not match the layout. Each x is
// mapped to the box first, since a widget's own x counts from its direct parent.
QStringList ButtonsLeftToRight(const qt::ErrorBox& box) {
    QList<QAbstractButton*> buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(), [&box](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
    });
    QStringList texts;
    for (QAbstractButton* each : buttons)
        texts << each->text();
    return texts;
}

} // namespace

// Each test gets a fresh window, arms AnswerOk() and then triggers the calculation. The box runs
// its own modal loop inside that click or key press, so the armed callback is what records the box
// in seen_ and closes it. The checks run after the trigger has returned.
class ErrorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failingInputsShowTheBox_data();
    void failingInputsShowTheBox();
    void enterOnTheButtonReturnsThere();
    void megabyteFieldIsQuotedWholeInTheCopy();

private:
    // Must be called before the action that fails: that action does not return until the box is
    // answered.
    void AnswerOk();
    void Compute(const QString& edge, const QString& height);
    QString ResultCell() const;

    std::unique_ptr<qt::Tfpyramide> window_;
    // Context of the polling timer. Destroying it stops a poll that never found a box.
    std::unique_ptr<QObject> watch_;
    SeenBox seen_;
};

void ErrorWindowTest::initTestCase() {
    window_test::UseGermanNumberFormat();
}

void ErrorWindowTest::init() {
    seen_ = SeenBox();
    watch_ = std::make_unique<QObject>();
    window_ = window_test::ShownWindow();
}

void ErrorWindowTest::cleanup() {
    // Goes first, so that no pending poll can run while the window is being torn down.
    watch_.reset();
    window_.reset();
}

void ErrorWindowTest::AnswerOk() {
    // Everything is read from the box before Return is sent, because Return closes it. Ctrl+C also
    // has to come before Return, while the box can still handle the key.
    WhenBoxUp(watch_.get(), [this](qt::ErrorBox& box) {
        ++seen_.count;
        seen_.caption = box.windowTitle();
        seen_.fullText = box.FullText();
        seen_.buttonsLeftToRight = ButtonsLeftToRight(box);
        // Without a default button the text stays empty, so the comparison in the test fails
        // instead of a null pointer being followed.
        seen_.defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
        seen_.focusOnDefault = box.focusWidget() == box.defaultButton();
        seen_.icon = box.icon();
        QTest::keyClick(box.focusWidget(), Qt::Key_C, Qt::ControlModifier);
        seen_.copied = QApplication::clipboard()->text();
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    });
}

// Fills both fields and clicks the button. With failing input the click returns only once the box
// has been closed.
void ErrorWindowTest::Compute(const QString& edge, const QString& height) {
    Find<QLineEdit>(window_.get(), "e_kante")->setText(edge);
    Find<QLineEdit>(window_.get(), "e_hoehe")->setText(height);
    QTest::mouseClick(Find<QPushButton>(window_.get(), "b_berechnen"), Qt::LeftButton);
}

// Cells are addressed as column, row. This is the first result, the base area: edge 12 gives
// "144,00".
QString ErrorWindowTest::ResultCell() const {
    return Find<qt::ResultGrid>(window_.get(), "t_ausgabe")->Cell({1, 1});
}

void ErrorWindowTest::failingInputsShowTheBox_data() {
    QTest::addColumn<QString>("edge");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("edge abc") << "abc"
                              << "0"
                              << "\"abc\" is an invalid float.";
    QTest::newRow("edge empty") << ""
                                << "0"
                                << "\"\" is an invalid float.";
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    QTest::newRow("edge 1e39, narrowing") << "1e39"
                                          << "0"
                                          << "Floating point overflow.";
    // 1e400 is beyond a double too, which ends near 1.8e308. The message is the same as for the
    // narrowing case.
    QTest::newRow("edge 1e400, conversion") << "1e400"
                                            << "0"
                                            << "Floating point overflow.";
    QTest::newRow("edge 12, height abc") << "12"
                                         << "abc"
                                         << "\"abc\" is an invalid float.";
    // Only one box is expected, and it quotes the edge, so reading stops at the first bad field.
    QTest::newRow("edge abc, height xyz: the edge only") << "abc"
                                                         << "xyz"
                                                         << "\"abc\" is an invalid float.";
    // Edge 1e20 overflows by itself, as the next row shows. Here the height's message wins, so
    // both fields must be read before anything is squared.
    QTest::newRow("edge 1e20, height abc: both read first") << "1e20"
                                                            << "abc"
                                                            << "\"abc\" is an invalid float.";
    // 1e20 fits a float, but its square, 1e40, does not.
    QTest::newRow("edge 1e20: the square overflows") << "1e20"
                                                     << "0"
                                                     << "Floating point overflow.";
    // A box that treated its text as rich text would show a bold 1 and lose the tags.
    QTest::newRow("markup quoted as typed") << "<b>1</b>"
                                            << "0"
                                            << "\"<b>1</b>\" is an invalid float.";
    // Written as one literal, \02 would be a single octal escape, not a NUL followed by a 2. Code
    // that stops at the NUL would quote only the 1.
    const QString withNul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    QTest::newRow("NUL kept in the quote") << withNul << "0"
                                           << "\"" + withNul + "\" is an invalid float.";
    QTest::newRow("blanks kept in the quote") << " 2.5 "
                                              << "0"
                                              << "\" 2.5 \" is an invalid float.";
}

void ErrorWindowTest::failingInputsShowTheBox() {
    QFETCH(QString, edge);
    QFETCH(QString, height);
    QFETCH(QString, firstLine);
    // A good result comes first, so that the check after OK can tell an untouched cell from a
    // cleared one. No answer is armed yet, as this input must not raise a box.
    Compute(QStringLiteral("12"), QStringLiteral("0"));
    QCOMPARE(ResultCell(), QStringLiteral("144,00"));
    AnswerOk();
    Compute(edge, height);
    QCOMPARE(seen_.count, 1);
    QCOMPARE(seen_.caption, QStringLiteral("error_window_test"));
    QCOMPARE(seen_.fullText, firstLine + kInstructions);
    QCOMPARE(seen_.buttonsLeftToRight, QStringList({QStringLiteral("&OK"), QStringLiteral("Cancel")}));
    QCOMPARE(seen_.defaultButton, QStringLiteral("&OK"));
    QVERIFY(seen_.focusOnDefault);
    QCOMPARE(seen_.icon, QMessageBox::Critical);
    // The copy may hold more than caption and text, so the test looks for both inside it and does
    // not compare the whole.
    QVERIFY(seen_.copied.contains(seen_.caption));
    QVERIFY(seen_.copied.contains(seen_.fullText));
    // OK: the window as it was.
    QCOMPARE(ResultCell(), QStringLiteral("144,00"));
    QCOMPARE(Find<QLineEdit>(window_.get(), "e_kante")->text(), edge);
    // Activation and focus come back through the window system after the box closes, so both are
    // waited for.
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QTRY_COMPARE(QApplication::focusWidget(), Find<QPushButton>(window_.get(), "b_berechnen"));
}

void ErrorWindowTest::enterOnTheButtonReturnsThere() {
    auto* edgeField = Find<QLineEdit>(window_.get(), "e_kante");
    // Focus by Tab selects the field's content, so the typed "abc" replaces it and is quoted
    // alone.
    edgeField->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edgeField, QStringLiteral("abc"));
    window_test::PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(window_.get(), "b_berechnen"));
    AnswerOk();
    window_test::PressKey(Qt::Key_Return);
    QCOMPARE(seen_.count, 1);
    QCOMPARE(FirstLine(seen_.fullText), QStringLiteral("\"abc\" is an invalid float."));
    QTRY_COMPARE(QApplication::focusWidget(), Find<QPushButton>(window_.get(), "b_berechnen"));
    // No calculation has succeeded in this new window, so the cell is still empty.
    QCOMPARE(ResultCell(), QString());
}

void ErrorWindowTest::megabyteFieldIsQuotedWholeInTheCopy() {
    // 1,048,576 digits. The "x" added below makes the text invalid; digits alone would be a number
    // that overflows, and that message quotes nothing.
    const QString typed(1 << 20, u'9');
    AnswerOk();
    Compute(typed + QStringLiteral("x"), QStringLiteral("0"));
    QCOMPARE(seen_.count, 1);
    QCOMPARE(FirstLine(seen_.fullText), "\"" + typed + "x\" is an invalid float.");
    QVERIFY(seen_.copied.contains(seen_.fullText));
}

PYRAMIDE_TEST_MAIN(ErrorWindowTest)

#include "error_window_test.moc"
