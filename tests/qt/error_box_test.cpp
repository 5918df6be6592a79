// SPDX-License-Identifier: MIT
// Tests of the error box: its text, buttons, answers, copy and display bound.
#include "qt/error_box.h"
#include "qt/pyramide_application.h"
#include "shell/error_text.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <functional>

using qt::ErrorBox;
using Answer = std::function<void(ErrorBox&)>;

namespace {

// It begins with a blank line of its own, so every expected text is the message followed directly
// by this constant. With an empty message the box text is this constant alone.
const QString kInstructions = QStringLiteral(
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.");

// A platform theme's way of ordering dialog buttons, standing in for GNOME, macOS and KDE.
class ThemeStyle : public QProxyStyle {
public:
    // Fusion is the base for each layout, so a theme row differs from plain Fusion just in the two
    // hints answered below.
    explicit ThemeStyle(int buttonLayout) : QProxyStyle(QStringLiteral("Fusion")), layout_(buttonLayout) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonLayout)
            return layout_;
        // Asks for button icons, so that the null-icon checks in the theme test fail unless the
        // box itself keeps icons off.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int layout_;
};

// The buttons may sit in a nested widget, so positions are compared in the coordinates of the box.
// mapTo needs `box` to be an ancestor of `widget`.
int LeftOf(const QWidget* widget, const QWidget* box) {
    return widget->mapTo(box, QPoint(0, 0)).x();
}

// The box text as read: the zero-width spaces that let long runs wrap are not part of it.
QString WithoutBreaks(QString text) {
    // The parameter is a copy, so removing characters in place leaves the caller's text alone.
    return text.remove(QChar(0x200B));
}

// Both conversions use UTF-8, so the umlaut row survives the trip through std::string.
QString WithFullStop(const QString& message) {
    return QString::fromStdString(shell::WithFullStop(message.toStdString()));
}

// QString's fill constructor repeats a single UTF-16 unit. A smiley takes two units, so longer
// pieces are appended whole here.
QString Repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void quotesTheMessage_data();
    void quotesTheMessage();
    void showsTypedMarkupLiterally_data();
    void showsTypedMarkupLiterally();
    void keepsButtonOrderAndDefaultUnderEveryTheme_data();
    void keepsButtonOrderAndDefaultUnderEveryTheme();
    void answers_data();
    void answers();
    void copiesCaptionAndFullText();
    void boundsLongQuotesInTheDisplayOnly_data();
    void boundsLongQuotesInTheDisplayOnly();
    void showsMegabyteQuoteBounded();
    void benchmarkMegabyteQuote();
};

// Runs after each data row, also after a failed one, so a ThemeStyle set by one row does not reach
// the next. setStyle takes ownership of the new style and deletes the old one.
void ErrorBoxTest::cleanup() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void ErrorBoxTest::quotesTheMessage_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("\"abc\" is an invalid float.")
        << QStringLiteral("\"abc\" is an invalid float") << QStringLiteral("\"abc\" is an invalid float.");
    QTest::newRow("\"\" is an invalid float.")
        << QStringLiteral("\"\" is an invalid float") << QStringLiteral("\"\" is an invalid float.");
    QTest::newRow("Floating point overflow.")
        << QStringLiteral("Floating point overflow") << QStringLiteral("Floating point overflow.");
    QTest::newRow("no second full stop") << QStringLiteral("Disk full.") << QStringLiteral("Disk full.");
    QTest::newRow("empty message stays empty") << QString() << QString();
    // Would be altered if the box inserted the message first and then called arg() on the result.
    QTest::newRow("placeholders stay literal") << QStringLiteral("\"%1%2%3\" is an invalid float")
                                               << QStringLiteral("\"%1%2%3\" is an invalid float.");
    QTest::newRow("umlauts") << QStringLiteral("\"Höhe\" is an invalid float")
                             << QStringLiteral("\"Höhe\" is an invalid float.");
}

void ErrorBoxTest::quotesTheMessage() {
    QFETCH(QString, message);
    QFETCH(QString, firstLine);
    // The full stop is added before the box is built; the box gets the finished sentence.
    ErrorBox box(QStringLiteral("pyramide"), WithFullStop(message));
    QCOMPARE(box.text(), firstLine + kInstructions);
    // These quotes are far below the display bound, so the shown text and the full text must be
    // identical.
    QCOMPARE(box.FullText(), firstLine + kInstructions);
    QCOMPARE(box.windowTitle(), QStringLiteral("pyramide"));
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
}

void ErrorBoxTest::showsTypedMarkupLiterally_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("bold") << QStringLiteral("<b>1</b>");
    // Rendered as rich text this would read the endless device until memory runs out.
    QTest::newRow("image of an endless device") << QStringLiteral("<img src=\"/dev/zero\">");
    // As rich text this would read <1>; as plain text the entities stay as typed.
    QTest::newRow("entity") << QStringLiteral("&lt;1&gt;");
}

void ErrorBoxTest::showsTypedMarkupLiterally() {
    QFETCH(QString, typed);
    const QString message = QStringLiteral("\"%1\" is an invalid float.").arg(typed);
    ErrorBox box(QStringLiteral("pyramide"), message);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // This is the object name QMessageBox gives its text label. If the lookup finds nothing, the
    // check below ends the test before the pointer is used.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    // The format needs its own check, because text() returns the same source string whether the
    // label renders it as markup or not.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), message + kInstructions);
}

void ErrorBoxTest::keepsButtonOrderAndDefaultUnderEveryTheme_data() {
    QTest::addColumn<int>("themeLayout");
    // A negative value leaves the current application style in place.
    QTest::newRow("no theme") << -1;
    // The cast is needed because the streamed value must have exactly the column's type, int.
    QTest::newRow("GNOME") << int(QDialogButtonBox::GnomeLayout);
    QTest::newRow("macOS") << int(QDialogButtonBox::MacLayout);
    QTest::newRow("KDE") << int(QDialogButtonBox::KdeLayout);
    QTest::newRow("Android") << int(QDialogButtonBox::AndroidLayout);
}

void ErrorBoxTest::keepsButtonOrderAndDefaultUnderEveryTheme() {
    QFETCH(int, themeLayout);
    // The style is set before the box is built, so the buttons are laid out under the theme from
    // the start.
    if (themeLayout >= 0)
        QApplication::setStyle(new ThemeStyle(themeLayout));
    ErrorBox box(QStringLiteral("pyramide"), QStringLiteral("Floating point overflow."));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    QAbstractButton* cancel = box.button(QMessageBox::Cancel);
    QCOMPARE(box.buttons().size(), 2);
    // The ampersand makes O the mnemonic, which the Alt+O row of the answers test relies on.
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    // GNOME and macOS layouts put Cancel first, so these rows fail if the box follows the theme's
    // order.
    QVERIFY2(LeftOf(ok, &box) < LeftOf(cancel, &box), "OK must stand left of Cancel");
    QCOMPARE(box.defaultButton(), ok);
    // Default button and focus are separate states. Space goes to the focused button, so both must
    // be OK.
    QCOMPARE(box.focusWidget(), ok);
    QCOMPARE(box.escapeButton(), cancel);
    QVERIFY(ok->icon().isNull());
    QVERIFY(cancel->icon().isNull());
}

void ErrorBoxTest::answers_data() {
    // Each row carries code that is run on the open box, so keys, shortcuts and closing share one
    // test body.
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("result");
    // Captures by copy, because the parameters are gone when the answer runs. The focus widget is
    // looked up at that later moment, not here.
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return Answer([=](ErrorBox& box) { QTest::keyClick(box.focusWidget(), pressed, modifiers); });
    };
    QTest::newRow("Enter gives OK") << key(Qt::Key_Return) << int(QMessageBox::Ok);
    QTest::newRow("Space gives OK") << key(Qt::Key_Space) << int(QMessageBox::Ok);
    QTest::newRow("Alt+O gives OK") << Answer([](ErrorBox& box) {
        // Shortcuts only reach the active window.
        box.activateWindow();
        // If the box does not become active, no key is sent; the time limit in answers() then ends
        // the box with -1 and the row fails.
        if (QTest::qWaitForWindowActive(&box))
            QTest::keyClick(&box, Qt::Key_O, Qt::AltModifier);
    }) << int(QMessageBox::Ok);
    QTest::newRow("Escape gives Cancel") << key(Qt::Key_Escape) << int(QMessageBox::Cancel);
    QTest::newRow("Tab, Enter gives Cancel") << Answer([](ErrorBox& box) {
        QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
        // The focus is read again, because Tab has just moved it from OK to Cancel.
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    }) << int(QMessageBox::Cancel);
    QTest::newRow("closing the box gives Cancel")
        << Answer([](ErrorBox& box) { box.close(); }) << int(QMessageBox::Cancel);
}

void ErrorBoxTest::answers() {
    QFETCH(Answer, answer);
    QFETCH(int, result);
    ErrorBox box(QStringLiteral("pyramide"), QStringLiteral("\"abc\" is an invalid float."));
    // exec() blocks, so the answer is queued first and runs once the box's own event loop turns.
    // With the box as context, a timer still pending is dropped when the box is destroyed.
    QTimer::singleShot(0, &box, [&] { answer(box); });
    // A wrong answer must fail the test, not hang it.
    QTimer::singleShot(5000, &box, [&] { box.done(-1); });
    // exec() returns the value of the chosen standard button. The -1 of the time limit equals
    // neither Ok nor Cancel.
    QCOMPARE(box.exec(), result);
}

void ErrorBoxTest::copiesCaptionAndFullText() {
    // 5000 digits exceed the display bound of 1000, so copying the shortened text would fail the
    // comparison.
    const QString quote = QString(5000, u'7');
    const QString message = QStringLiteral("\"%1\" is an invalid float.").arg(quote);
    ErrorBox box(QStringLiteral("pyramide"), message);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Emptied first, so that earlier clipboard content cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    QTest::keyClick(box.focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // The button captions are expected without the mnemonic mark: "&OK" is copied as [OK].
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("[Window Title]\r\npyramide\r\n\r\n[Content]\r\n") + message + kInstructions +
                 QStringLiteral("\r\n\r\n[OK] [Cancel]\r\n"));
    // Copying is not an answer, so the box must still be open.
    QVERIFY(box.isVisible());
}

void ErrorBoxTest::boundsLongQuotesInTheDisplayOnly_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    const QString ellipsis(QChar(0x2026));
    const QString thousand(1000, u'x');
    // One character of four UTF-8 bytes, held by QString as two UTF-16 units.
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("short quote") << QStringLiteral("\"abc\" is an invalid float.")
                                 << QStringLiteral("\"abc\" is an invalid float.");
    QTest::newRow("1000 characters whole") << "\"" + thousand + "\" is an invalid float."
                                           << "\"" + thousand + "\" is an invalid float.";
    // The 1001st character, y, gives way to the ellipsis, which is not counted in the 1000. The
    // closing quote mark and the rest of the sentence stay.
    QTest::newRow("1001 characters cut") << "\"" + thousand + "y\" is an invalid float."
                                         << "\"" + thousand + ellipsis + "\" is an invalid float.";
    // The quote runs from the first mark to the last, so the inner marks belong to it: 1 + 1000 +
    // 1 = 1002 characters. The first 1000 are the inner mark and 999 x, then come the ellipsis and
    // the outer closing mark.
    QTest::newRow("quote marks inside the quote")
        << "\"\"" + thousand + "\"\" is an invalid float."
        << "\"\"" + QString(999, u'x') + ellipsis + "\" is an invalid float.";
    // 1001 smileys are 2002 UTF-16 units. Counting units would cut after 500 smileys instead of
    // 1000.
    QTest::newRow("surrogate pairs count once, never split")
        << "\"" + Repeated(smiley, 1001) + "\" is an invalid float."
        << "\"" + Repeated(smiley, 1000) + ellipsis + "\" is an invalid float.";
    // Without quote marks the bound applies to all 1002 characters, and no tail follows the
    // ellipsis.
    QTest::newRow("no quote: whole message bounded") << thousand + "yz" << thousand + ellipsis;
}

void ErrorBoxTest::boundsLongQuotesInTheDisplayOnly() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    ErrorBox box(QStringLiteral("pyramide"), message);
    QCOMPARE(WithoutBreaks(box.text()), shown + kInstructions);
    // Compared without removing anything, so the full text must be free of wrapping characters
    // too.
    QCOMPARE(box.FullText(), message + kInstructions);
}

void ErrorBoxTest::showsMegabyteQuoteBounded() {
    // 1,048,576 digits without a space, which gives word wrapping no natural place to break.
    const QString quote(1 << 20, u'9');
    ErrorBox box(QStringLiteral("pyramide"), QStringLiteral("\"%1\" is an invalid float.").arg(quote));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(WithoutBreaks(box.text())
                .startsWith("\"" + quote.left(1000) + QChar(0x2026) + "\" is an invalid float."));
    QVERIFY(box.FullText().contains(quote));
    // The shortened quote wraps instead of running off the box's right edge, and the
    // buttons stay on the screen.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    // A wrapping label's minimum width covers its longest unbreakable run. If that exceeded the
    // actual width, text would be cut off.
    QVERIFY(label->minimumSizeHint().width() <= label->width());
    QVERIFY(box.width() < 1000);
    QVERIFY(box.height() < 1000);
}

void ErrorBoxTest::benchmarkMegabyteQuote() {
    // Built outside the measured block, so the time covers building, showing and destroying the
    // box, not preparing the message.
    const QString message = QStringLiteral("\"%1\" is an invalid float.").arg(QString(1 << 20, u'9'));
    QBENCHMARK {
        ErrorBox box(QStringLiteral("pyramide"), message);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
    }
}

int main(int argc, char** argv) {
    // The application object must exist before any widget. The program's own class is used, so the
    // boxes run under the same application set-up as in the program.
    qt::PyramideApplication application(argc, argv);
    ErrorBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_box_test.moc"
