// SPDX-License-Identifier: MIT
// The main window: layout, start-up state, focus and keys, icon, accessibility, closing.
#include "window_fixture.h"

#include "qt/field_edit.h"
#include "qt/result_grid.h"
#include "qt/svg_picture.h"

#include <QAccessible>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

using namespace window_test;
using calculation::CellAddress;

namespace {

// What a key press is expected to bring about. effectKeys() checks Nothing and Computed on the
// window that stays open, while Closed ends the test as soon as the window is gone.
enum class Effect { Nothing, Computed, Closed };

} // namespace

// Lets Effect be the type of a test data column, which addColumn() and QFETCH need.
Q_DECLARE_METATYPE(Effect)

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts use a decimal comma and a dot between thousands, as in "10.000,00". The
    // setting is global and holds for the whole run.
    void initTestCase() { UseGermanNumberFormat(); }

    void window() {
        const auto window = ShownWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Pyramidenberechnung"));
        // geometry() leaves out the window frame, so 595 by 402 is the inner area. controls() and
        // headline() count on the same size.
        QCOMPARE(window->geometry(), QRect(383, 168, 595, 402));
        // Equal limits would mean a window of fixed size; this one can be resized.
        QVERIFY(window->minimumSize() != window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!window->inherits("QDialog"));
        // The icon text follows the executable's name, so the expected value is the name of this
        // test program and changes with it.
        QCOMPARE(window->windowIconText(), QStringLiteral("window_test"));
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // The positions are relative to the window. Both fields lie within the rectangle of
        // Image1: e_hoehe starts at 147, 221 in a drawing that runs from 39, 82 over 305 by 295
        // pixels.
        QTest::newRow("Image1") << "Image1" << QRect(39, 82, 305, 295);
        QTest::newRow("e_hoehe") << "e_hoehe" << QRect(147, 221, 68, 23);
        QTest::newRow("e_kante") << "e_kante" << QRect(154, 352, 64, 23);
        QTest::newRow("b_berechnen") << "b_berechnen" << QRect(388, 81, 158, 38);
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(388, 335, 158, 40);
        QTest::newRow("t_ausgabe") << "t_ausgabe" << QRect(358, 128, 226, 184);
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        const auto window = ShownWindow();
        // The bytes made by toLatin1() live until the end of the statement, long enough for Find()
        // to use the pointer.
        QCOMPARE(Find<QWidget>(window.get(), name.toLatin1())->geometry(), geometry);
        // Nothing follows the window's size.
        window->showMaximized();
        // Maximizing takes effect some time after the call. Without waiting for a new size, the
        // comparison below could look at the old window and prove nothing.
        QTRY_VERIFY(window->size() != QSize(595, 402));
        QCOMPARE(Find<QWidget>(window.get(), name.toLatin1())->geometry(), geometry);
    }

    void headline() {
        const auto window = ShownWindow();
        const auto* label = Find<QLabel>(window.get(), "Label1");
        QCOMPARE(label->text(), QStringLiteral("Berechnung einer geraden und quadratischen Pyramide"));
        QCOMPARE(label->pos(), QPoint(30, 23));
        QCOMPARE(label->height(), 24);
        // The width depends on the font, so it is held between limits. From x = 30, a right edge
        // below 595 allows at most 565 pixels, and 516 is the least.
        QVERIFY(label->width() >= 516);
        // A size in pixels does not change with the screen's resolution, as one in points would.
        QCOMPARE(label->font().pixelSize(), 21);
        // family() gives the name that was asked for, whatever font the system puts in its place;
        // startsWith() also admits longer names.
        QVERIFY(label->font().family().startsWith(QStringLiteral("Arial")));
        // One line, nothing cut off, and still inside the window.
        QVERIFY(!label->wordWrap());
        // A label smaller than its size hint would cut off its text.
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(label->height() >= label->sizeHint().height());
        QVERIFY(label->geometry().right() < 595);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // With no filling of its own, the label lets the window's colour show behind the text.
        QVERIFY(!label->autoFillBackground());
    }

    void fields() {
        const auto window = ShownWindow();
        for (const char* name : {"e_hoehe", "e_kante"}) {
            const auto* field = Find<qt::FieldEdit>(window.get(), name);
            QCOMPARE(field->text(), QStringLiteral("0"));
            QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::yellow));
            QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
            // Neither a validator nor a mask holds back what is typed, so a field can contain
            // something that is no number until the user computes.
            QVERIFY(field->validator() == nullptr);
            QVERIFY(field->inputMask().isEmpty());
        }
        // The first field has the focus at start, its "0" ready to be typed over.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("e_hoehe"));
        QCOMPARE(Find<qt::FieldEdit>(window.get(), "e_hoehe")->selectedText(), QStringLiteral("0"));
    }

    void buttons() {
        const auto window = ShownWindow();
        const auto* berechnen = Find<QPushButton>(window.get(), "b_berechnen");
        const auto* close = Find<QPushButton>(window.get(), "BitBtn1");
        QCOMPARE(berechnen->text(), QStringLiteral("Berechnen"));
        // The ampersand makes C the button's mnemonic, which the Alt+C rows of effectKeys_data()
        // and closePaths_data() rely on.
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QVERIFY(!close->icon().pixmap(16).isNull());
        QCOMPARE(close->iconSize(), QSize(16, 16));
        // No default button: Enter presses whichever button has the focus, and only that.
        QVERIFY(!berechnen->isDefault());
        QVERIFY(!close->isDefault());
        // Neither the headline nor the drawing takes the focus, so the Tab order in
        // focusKeys_data() gets by with five controls.
        QCOMPARE(Find<QWidget>(window.get(), "Label1")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Find<QWidget>(window.get(), "Image1")->focusPolicy(), Qt::NoFocus);
    }

    // The window is built but never shown, so whatever stands in the table has been put there by
    // the constructor.
    void tableFilledBeforeFirstShow() {
        const qt::Tfpyramide window;
        QVERIFY(!window.isVisible());
        // Find() wants a pointer to a window that is not const; the test only reads from it.
        const auto* grid = Find<qt::ResultGrid>(const_cast<qt::Tfpyramide*>(&window), "t_ausgabe");
        // Cell() takes the column first: {1, 0} is the heading of the second column and {0, 1} the
        // label in the second row. Qt's own item() and index() take the row first.
        QCOMPARE(grid->Cell({0, 0}), QStringLiteral("Gesucht:"));
        QCOMPARE(grid->Cell({1, 0}), QStringLiteral("Lösung:"));
        QCOMPARE(grid->Cell({0, 1}), QStringLiteral("Grundfläche"));
        QCOMPARE(grid->Cell({0, 2}), QStringLiteral("Seitenfläche"));
        QCOMPARE(grid->Cell({0, 3}), QStringLiteral("Mantelfläche"));
        QCOMPARE(grid->Cell({0, 4}), QStringLiteral("Oberfläche"));
        QCOMPARE(grid->Cell({0, 5}), QStringLiteral("Volumen"));
        // Blank solutions are the sign that nothing has been computed yet, and effectKeys() relies
        // on it.
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(grid->Cell({1, row}), QString());
        // Two columns of 110 make 220 of the grid's 226 pixels, and six rows of 30 make 180 of its
        // 184.
        for (int column = 0; column < 2; ++column)
            QCOMPARE(grid->columnWidth(column), 110);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(grid->rowHeight(row), 30);
    }

    void focusKeys_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("to");
        const auto none = Qt::KeyboardModifiers();
        const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
        // The Tab order as a ring. The rows below are derived from it, so a control that moves in
        // the order has to move here too.
        const QStringList order{"e_hoehe", "e_kante", "b_berechnen", "BitBtn1", "t_ausgabe"};
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QString next = order[(i + 1) % order.size()];
            // Adding the size before subtracting 1 keeps the index from going negative: for i = 0
            // it is (0 + 5 - 1) % 5 = 4, so Shift+Tab from e_hoehe leads to t_ausgabe.
            const QString previous = order[(i + order.size() - 1) % order.size()];
            QTest::addRow("Tab from %s", qPrintable(order[i]))
                << order[i] << int(Qt::Key_Tab) << none << next;
            QTest::addRow("Shift+Tab from %s", qPrintable(order[i]))
                << order[i] << int(Qt::Key_Tab) << shift << previous;
        }
        // On a button the arrows walk along the same order: Right and Down go to the next control,
        // Left and Up to the one before.
        QTest::newRow("Right on b_berechnen") << "b_berechnen" << int(Qt::Key_Right) << none << "BitBtn1";
        QTest::newRow("Down on b_berechnen") << "b_berechnen" << int(Qt::Key_Down) << none << "BitBtn1";
        QTest::newRow("Left on b_berechnen") << "b_berechnen" << int(Qt::Key_Left) << none << "e_kante";
        QTest::newRow("Up on b_berechnen") << "b_berechnen" << int(Qt::Key_Up) << none << "e_kante";
        QTest::newRow("Right on BitBtn1") << "BitBtn1" << int(Qt::Key_Right) << none << "t_ausgabe";
        QTest::newRow("Up on BitBtn1") << "BitBtn1" << int(Qt::Key_Up) << none << "b_berechnen";
        // In the fields and in the table the arrows belong to the control itself, so the focus
        // stays where it is.
        QTest::newRow("Left in e_kante") << "e_kante" << int(Qt::Key_Left) << none << "e_kante";
        QTest::newRow("Down in e_hoehe") << "e_hoehe" << int(Qt::Key_Down) << none << "e_hoehe";
        QTest::newRow("Up in e_kante") << "e_kante" << int(Qt::Key_Up) << none << "e_kante";
        QTest::newRow("Down in t_ausgabe") << "t_ausgabe" << int(Qt::Key_Down) << none << "t_ausgabe";
        QTest::newRow("Left in t_ausgabe") << "t_ausgabe" << int(Qt::Key_Left) << none << "t_ausgabe";
        // Escape neither moves the focus nor closes the window; focusKeys() checks both.
        QTest::newRow("Escape in e_hoehe") << "e_hoehe" << int(Qt::Key_Escape) << none << "e_hoehe";
        QTest::newRow("Escape on BitBtn1") << "BitBtn1" << int(Qt::Key_Escape) << none << "BitBtn1";
    }
    void focusKeys() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, to);
        const auto window = ShownWindow();
        // The focus is given without a Tab or a mouse click as the reason, so that only the key
        // under test moves it in the usual way.
        Find<QWidget>(window.get(), from.toLatin1())->setFocus(Qt::OtherFocusReason);
        // PressKey() sends the key to whichever widget has the focus. If setFocus() had no effect,
        // the key would go elsewhere and the comparison would show it.
        PressKey(Qt::Key(key), modifiers);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QVERIFY(window->isVisible());
        // A field reached from elsewhere offers its whole text.
        if (auto* field = qobject_cast<qt::FieldEdit*>(QApplication::focusWidget()); field && from != to)
            QCOMPARE(field->selectedText(), field->text());
    }

    void effectKeys_data() {
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Effect>("effect");
        const auto none = Qt::KeyboardModifiers();
        const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
        // The Enter key of the number pad is Key_Enter with this modifier, while the main one is
        // Key_Return. Both have to press a button.
        const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Enter in e_hoehe") << "e_hoehe" << int(Qt::Key_Return) << none << Effect::Nothing;
        QTest::newRow("keypad Enter in e_kante")
            << "e_kante" << int(Qt::Key_Enter) << keypad << Effect::Nothing;
        QTest::newRow("Enter in t_ausgabe") << "t_ausgabe" << int(Qt::Key_Return) << none << Effect::Nothing;
        QTest::newRow("Escape on b_berechnen")
            << "b_berechnen" << int(Qt::Key_Escape) << none << Effect::Nothing;
        QTest::newRow("Escape in t_ausgabe") << "t_ausgabe" << int(Qt::Key_Escape) << none << Effect::Nothing;
        QTest::newRow("C in e_hoehe") << "e_hoehe" << int(Qt::Key_C) << none << Effect::Nothing;
        QTest::newRow("Enter on b_berechnen")
            << "b_berechnen" << int(Qt::Key_Return) << none << Effect::Computed;
        QTest::newRow("keypad Enter on b_berechnen")
            << "b_berechnen" << int(Qt::Key_Enter) << keypad << Effect::Computed;
        QTest::newRow("Space on b_berechnen")
            << "b_berechnen" << int(Qt::Key_Space) << none << Effect::Computed;
        QTest::newRow("Enter on BitBtn1") << "BitBtn1" << int(Qt::Key_Return) << none << Effect::Closed;
        QTest::newRow("Space on BitBtn1") << "BitBtn1" << int(Qt::Key_Space) << none << Effect::Closed;
        // With Alt the mnemonic works from everywhere, a text field included.
        QTest::newRow("Alt+C in e_hoehe") << "e_hoehe" << int(Qt::Key_C) << alt << Effect::Closed;
        QTest::newRow("Alt+C in t_ausgabe") << "t_ausgabe" << int(Qt::Key_C) << alt << Effect::Closed;
        // Where the focus is on a control that takes no typing, the bare letter is enough. In
        // e_hoehe the same key is text, as the row "C in e_hoehe" demands.
        QTest::newRow("C on b_berechnen") << "b_berechnen" << int(Qt::Key_C) << none << Effect::Closed;
        QTest::newRow("C on BitBtn1") << "BitBtn1" << int(Qt::Key_C) << none << Effect::Closed;
        QTest::newRow("C in t_ausgabe") << "t_ausgabe" << int(Qt::Key_C) << none << Effect::Closed;
    }
    void effectKeys() {
        QFETCH(QString, at);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Effect, effect);
        const auto window = ShownWindow();
        const auto* grid = Find<qt::ResultGrid>(window.get(), "t_ausgabe");
        // A mnemonic presses its button at once and clicks it later: a press or a click of
        // either button is something happening.
        auto* berechnen = Find<QPushButton>(window.get(), "b_berechnen");
        auto* close = Find<QPushButton>(window.get(), "BitBtn1");
        // The spies have to be connected before the key is pressed, since they record only what
        // comes after.
        QSignalSpy berechnenPressed(berechnen, &QAbstractButton::pressed);
        QSignalSpy berechnenClicked(berechnen, &QAbstractButton::clicked);
        QSignalSpy closePressed(close, &QAbstractButton::pressed);
        QSignalSpy closeClicked(close, &QAbstractButton::clicked);
        Find<QWidget>(window.get(), at.toLatin1())->setFocus(Qt::OtherFocusReason);
        PressKey(Qt::Key(key), modifiers);
        // Closing may come a moment after the key, hence the wait. The test ends here because the
        // checks below ask for a visible window.
        if (effect == Effect::Closed) {
            QTRY_VERIFY(!window->isVisible());
            return;
        }
        // Both fields still hold "0", so a computation turns the blank cell into "0,00". That is
        // enough to tell it from no computation.
        if (effect == Effect::Computed)
            QTRY_COMPARE(grid->Cell({1, 1}), QStringLiteral("0,00"));
        // Gives events still in the queue their turn, so that a late effect is seen in the rows
        // that expect none.
        QCoreApplication::processEvents();
        // The counts are added and compared with zero first, so this asks whether the button
        // reacted at all, not how often.
        QCOMPARE(berechnenPressed.count() + berechnenClicked.count() > 0, effect == Effect::Computed);
        QCOMPARE(closePressed.count() + closeClicked.count(), 0);
        QVERIFY(!berechnen->isDown() && !close->isDown());
        QVERIFY(window->isVisible());
        QCOMPARE(grid->Cell({1, 1}), effect == Effect::Computed ? QStringLiteral("0,00") : QString());
        // Pressing the key must not move the focus, not even when it computes.
        QCOMPARE(QApplication::focusWidget()->objectName(), at);
    }

    // Relies on the start-up state, with the focus in e_hoehe and its "0" selected. The letter
    // therefore replaces the text, and the field holds "c" and not "0c".
    void plainCIsTypedInAField() {
        const auto window = ShownWindow();
        PressKey(Qt::Key_C);
        QCOMPARE(Find<qt::FieldEdit>(window.get(), "e_hoehe")->text(), QStringLiteral("c"));
    }

    void computeLeavesFieldsAsTyped() {
        const auto window = ShownWindow();
        auto* hoehe = Find<qt::FieldEdit>(window.get(), "e_hoehe");
        auto* kante = Find<qt::FieldEdit>(window.get(), "e_kante");
        // The leading blank must not stop the computation, and it must still be there afterwards:
        // the fields are read, not tidied up.
        hoehe->setText(QStringLiteral(" 7"));
        kante->setText(QStringLiteral("100"));
        QTest::mouseClick(Find<QPushButton>(window.get(), "b_berechnen"), Qt::LeftButton);
        // The base area is 100² = 10000, which also brings the dot between thousands into the
        // text. The height does not enter into it.
        QCOMPARE(Find<qt::ResultGrid>(window.get(), "t_ausgabe")->Cell({1, 1}),
                 QStringLiteral("10.000,00"));
        QCOMPARE(hoehe->text(), QStringLiteral(" 7"));
        QCOMPARE(kante->text(), QStringLiteral("100"));
    }

    void berechnenFillsAllFiveSolutions() {
        const auto window = ShownWindow();
        Find<qt::FieldEdit>(window.get(), "e_hoehe")->setText(QStringLiteral("4"));
        Find<qt::FieldEdit>(window.get(), "e_kante")->setText(QStringLiteral("6"));
        QTest::mouseClick(Find<QPushButton>(window.get(), "b_berechnen"), Qt::LeftButton);
        auto* grid = Find<qt::ResultGrid>(window.get(), "t_ausgabe");
        // For h = 4 and a = 6 the slant height is √(16 + 9) = 5, so the values come out whole:
        // base 6² = 36, one face 6 · 5 / 2 = 15, four faces 60, surface 36 + 60 = 96, volume 36 ·
        // 4 / 3 = 48.
        const QStringList expected = {"36,00", "15,00", "60,00", "96,00", "48,00"};
        // Row 0 is the heading, so row 1 belongs to the first expected value.
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(grid->Cell({1, row}), expected[row - 1]);
        // The face area's step comes with the slant height it needs.
        QVERIFY(grid->item(2, 1)->toolTip().startsWith(QStringLiteral("Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00\n")));
        // The label's tip gives the formula in letters only, while the one on the solution above
        // has the numbers put in. item() takes the row first.
        QCOMPARE(grid->item(5, 0)->toolTip(), QStringLiteral("Volumen: V = ⅓ · G · h"));
    }

    void icons_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }
    void icons() {
        QFETCH(int, size);
        const auto window = ShownWindow();
        // A QIcon whose image plugin is missing is not null, but renders nothing.
        for (const QIcon& icon : {QApplication::windowIcon(), window->windowIcon()}) {
            // The icon is drawn at the size asked for. A null image or another width shows that it
            // could not be supplied at that size.
            const QImage image = icon.pixmap(size).toImage();
            QVERIFY(!image.isNull());
            QCOMPARE(image.width(), size);
            // Below the paw, above the rim.
            const QColor badge = image.pixelColor(size / 2, size * 7 / 8);
            // The sample point scales with the icon: 8, 14 at size 16 and 128, 224 at size 256.
            // The margin of 60 leaves room for shades that differ from size to size.
            QVERIFY2(badge.blue() > badge.red() + 60, "the badge is blue");
            // The corner has to be fully transparent, so the icon has no square ground.
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
    }

    void drawing() {
        const auto window = ShownWindow();
        auto* picture = Find<qt::SvgPicture>(window.get(), "Image1");
        QVERIFY(picture->isLoaded());
        // Mouse clicks pass through the drawing as if it were not there.
        QVERIFY(picture->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QImage image = picture->grab().toImage();
        // On a screen with a scale factor the grabbed image has more pixels than the widget has
        // units; dividing by the ratio gives the widget's size again.
        QCOMPARE(image.size() / image.devicePixelRatio(), QSize(305, 295));
        // Black lines on white, the fields lying on top of the drawing.
        qsizetype black = 0;
        // Each comparison adds 1 or 0, so the sum is the number of dark pixels. At a ratio of 1
        // the picture has 305 · 295 = 89975 of them, and the limit of 1000 is a little over one
        // percent.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                black += qGray(image.pixel(x, y)) < 64;
        QVERIFY(black > 1000);
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        // geometry() is relative to the parent and childAt() to the window, so the two fit
        // together as long as the field is a direct child of the window.
        const QWidget* field = Find<QWidget>(window.get(), "e_hoehe");
        QVERIFY(window->childAt(field->geometry().center()) == field);
    }

    void accessibility_data() {
        // "name" is the object name by which the control is found, "accessibleName" what a screen
        // reader says for it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("description");
        QTest::newRow("e_hoehe") << "e_hoehe"
                                 << "Höhe h"
                                 << "Höhe der Pyramide, von der Spitze bis zur Mitte der Grundfläche";
        QTest::newRow("e_kante") << "e_kante"
                                 << "Grundkante a"
                                 << "Länge einer Kante der quadratischen Grundfläche";
        QTest::newRow("b_berechnen") << "b_berechnen"
                                     << "Berechnen"
                                     << "Berechnet aus Grundkante und Höhe die Lösungen in der Tabelle";
        // The caption the screen shows is in the name (label in name).
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "Close"
                                 << "Schließen: beendet das Programm";
        QTest::newRow("t_ausgabe") << "t_ausgabe"
                                   << "Ergebnistabelle"
                                   << "Gesuchte Größen der Pyramide und ihre Lösungen";
        QTest::newRow("Image1") << "Image1"
                                << "Zeichnung der Pyramide"
                                << "Gerade quadratische Pyramide mit der Höhe h, der Seitenhöhe ha und der Grundkante a";
    }
    void accessibility() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(QString, description);
        const auto window = ShownWindow();
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface* control =
            QAccessible::queryAccessibleInterface(Find<QWidget>(window.get(), name.toLatin1()));
        QVERIFY(control != nullptr);
        QCOMPARE(control->text(QAccessible::Name), accessibleName);
        QVERIFY(!control->text(QAccessible::Description).isEmpty());
        QCOMPARE(control->text(QAccessible::Description), description);
    }

    void accessibleCells() {
        const auto window = ShownWindow();
        // Computing with the "0" in both fields fills the solution column, so the cells read below
        // have a text.
        QTest::mouseClick(Find<QPushButton>(window.get(), "b_berechnen"), Qt::LeftButton);
        QAccessibleInterface* grid =
            QAccessible::queryAccessibleInterface(Find<QWidget>(window.get(), "t_ausgabe"));
        QVERIFY(grid != nullptr && grid->tableInterface() != nullptr);
        QAccessibleTableInterface* table = grid->tableInterface();
        // The counts include the heading row and the label column. cellAt() takes the row first,
        // so 5, 0 is the label "Volumen".
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Gesucht:"));
        QCOMPARE(table->cellAt(5, 0)->text(QAccessible::Name), QStringLiteral("Volumen"));
        QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("0,00"));
        // Headings are read like any text, not announced as unavailable.
        QVERIFY(!table->cellAt(3, 0)->state().disabled);
        // A label cannot be selected, but the solution beside it can.
        QVERIFY(!table->cellAt(3, 0)->state().selectable);
        QVERIFY(table->cellAt(3, 1)->state().selectable);
        // The heading row heads the columns, the labels head the rows.
        QCOMPARE(table->cellAt(0, 1)->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->cellAt(4, 0)->role(), QAccessible::RowHeader);
        QCOMPARE(table->cellAt(4, 1)->role(), QAccessible::Cell);
        // Follows the cell at row 4, column 1 back to its headers: the label at 4, 0 and the
        // heading at 0, 1.
        QAccessibleTableCellInterface* cell = table->cellAt(4, 1)->tableCellInterface();
        QCOMPARE(cell->rowHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("Oberfläche"));
        QCOMPARE(cell->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("Lösung:"));
        // Children are the cells row by row, as the table's events number them.
        QCOMPARE(grid->childCount(), 12);
        // Counting from zero with two cells to a row, the cell at row 4, column 1 is number 4 · 2
        // + 1 = 9. The next line goes the other way, from the number to the same cell.
        QCOMPARE(grid->indexOfChild(table->cellAt(4, 1)), 9);
        QCOMPARE(grid->child(9), table->cellAt(4, 1));
    }

    void accessibleRoles() {
        const auto window = ShownWindow();
        QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(window.get(), "Image1"))->role(),
                 QAccessible::Graphic);
        // The field's text is one run of attributes over the whole value.
        auto* field = Find<QLineEdit>(window.get(), "e_kante");
        field->setText(QStringLiteral("12,5"));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(text->text(QAccessible::Value), QStringLiteral("12,5"));
        // Neither -1 is a valid position, so a call that left them untouched would fail the
        // comparison below.
        int start = -1;
        int end = -1;
        // Asked at position 2, in the middle of "12,5", the answer covers the whole text: from 0
        // up to but not including 4.
        QCOMPARE(text->textInterface()->attributes(2, &start, &end), QStringLiteral("language:de;"));
        QCOMPARE(std::pair(start, end), std::pair(0, 4));
    }

    // The close paths end the event loop normally. These run last: once the loop has
    // quit, every later nested loop returns at once.
    void closePaths_data() {
        // The numbers are the cases of the switch in closePaths(); 3 is its default branch.
        QTest::addColumn<int>("path");
        QTest::newRow("click on BitBtn1") << 0;
        QTest::newRow("Enter on BitBtn1") << 1;
        QTest::newRow("Alt+C") << 2;
        QTest::newRow("title-bar close box") << 3;
    }
    void closePaths() {
        QFETCH(int, path);
        const auto window = ShownWindow();
        auto* close = Find<QPushButton>(window.get(), "BitBtn1");
        // The action waits in the queue until exec() runs, so the window closes inside the event
        // loop and can end it. The lambda refers to local variables, which is fine because exec()
        // returns before they go out of scope.
        QTimer::singleShot(0, window.get(), [&] {
            switch (path) {
            case 0:
                QTest::mouseClick(close, Qt::LeftButton);
                break;
            case 1:
                close->setFocus();
                QTest::keyClick(close, Qt::Key_Return);
                break;
            case 2:
                PressKey(Qt::Key_C, Qt::AltModifier);
                break;
            default:
                // Closes the native window and not the widget, the way a request from the title
                // bar arrives. The handle exists because the window has been shown.
                window->windowHandle()->close();
                break;
            }
        });
        QTimer deadline;
        deadline.setSingleShot(true);
        // If closing does not end the loop within five seconds, exec() returns 99 and the
        // comparison fails, where the test would otherwise hang.
        connect(&deadline, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        deadline.start(5000);
        // 0 is the exit code of a normal end, brought about here by closing the window.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!window->isVisible());
    }
};

// The macro supplies main() with the program's own application object and sets its identity before
// the tests run, which window() relies on for the icon text. The .moc file is included because a
// Q_OBJECT class is defined in this source file.
PYRAMIDE_TEST_MAIN(WindowTest)
#include "window_test.moc"
