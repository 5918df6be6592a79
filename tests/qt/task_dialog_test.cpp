// SPDX-License-Identifier: MIT
// The dialog «Pyramide aus zwei Angaben»: opened from the table's menu, used by keyboard, its
// results, messages and copy; the main window stays as it was.
#include "window_fixture.h"

#include "qt/result_grid.h"
#include "qt/task_dialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

using namespace window_test;

// Works the modal dialog over the main window and compares its results, messages, copied text and
// accessible names. init() computes the window with edge 6 and height 4; MainWindowState(), taken
// before and after, shows that a task changes nothing there. A test opens the dialog through the
// table's menu or with OpenTaskDialog(), fills the two rows with Give(), may choose the sought
// quantities with Keep(), and computes by button or Enter. The dialog is a child of the window and
// disappears from it after closing, which the tests see when Dialog() returns null.
class TaskDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qt::Tfpyramide> window_;
    // Found again in init(), because cleanup() destroys the window it lies in.
    qt::ResultGrid* grid_ = nullptr;

    QMenu* OpenMenuByKeyboard() {
        grid_->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(grid_, Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // QVERIFY returns without a value, which a function returning a pointer cannot do;
        // qFatal() ends the run instead, so callers use the pointer unchecked.
        if (menu == nullptr || !QTest::qWaitForWindowExposed(menu))
            qFatal("the table's menu did not open");
        return menu;
    }
    // Null only once the dialog is no longer a child of the window, not when it is merely hidden.
    // That takes the event loop, so the tests ask with QTRY_VERIFY after closing.
    qt::TaskDialog* Dialog() const { return window_->findChild<qt::TaskDialog*>(); }
    qt::TaskDialog* WaitForDialog() {
        if (!QTest::qWaitFor([this] { return Dialog() != nullptr && Dialog()->isVisible(); }))
            qFatal("the dialog did not open");
        return Dialog();
    }
    // Picks the quantity by typing its symbol into the choice, and types the value.
    static void Give(qt::TaskDialog* dialog, int row, const QString& symbol, const QString& value) {
        auto* choice = Find<QComboBox>(dialog, QString("choice%1").arg(row).toLatin1());
        choice->setFocus(Qt::TabFocusReason);
        // The key goes to the closed combo box's keyboard search. This needs the input interval of
        // 0 from initTestCase(): otherwise "a" and then "s", typed quickly into the same choice,
        // could be searched as "as".
        QTest::keyClicks(choice, symbol);
        auto* field = Find<QLineEdit>(dialog, QString("value%1").arg(row).toLatin1());
        field->setFocus(Qt::TabFocusReason);
        // Typing then replaces what an earlier Give() left, such as the 6 in row 1 that becomes 4.
        field->selectAll();
        QTest::keyClicks(field, value);
    }
    static QStringList Column(QTableWidget* table, int column) {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, column)->text();
        return texts;
    }
    static QStringList RowHeaders(QTableWidget* table) {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->verticalHeaderItem(row)->text();
        return texts;
    }
    // Pixels inside a widget's frame that stand out from its most common colour: its text.
    static int InkPixels(QWidget* widget) {
        const QImage image = widget->grab().toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        QRgb background = 0;
        // value() gives 0 for a colour that was not counted, so the starting value 0 loses to the
        // first entry unless that colour really occurs.
        for (auto i = counts.cbegin(); i != counts.cend(); ++i)
            if (i.value() > counts.value(background))
                background = i.key();
        int ink = 0;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // A pixel counts when one channel is at least 96 away from the background: on grey
                // 240, grey 140 counts (100) and grey 150 does not (90). The comparison adds 1 or
                // 0.
                ink += std::max({std::abs(qRed(pixel) - qRed(background)), std::abs(qGreen(pixel) - qGreen(background)),
                                 std::abs(qBlue(pixel) - qBlue(background))}) >= 96;
            }
        return ink;
    }
    static void Keep(qt::TaskDialog* dialog, const QStringList& names) {
        // Boxes not named are cleared, so an earlier choice does not linger. mid(7) cuts off
        // "sought_": "sought_ha" becomes "ha".
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(names.contains(box->objectName().mid(7)));
    }
    // What the main window shows, to compare before and after the dialog.
    QStringList MainWindowState() const {
        QStringList state{Find<QLineEdit>(window_.get(), "e_kante")->text(),
                          Find<QLineEdit>(window_.get(), "e_hoehe")->text()};
        for (int row = 1; row <= 5; ++row)
            state << grid_->item(row, 1)->text() << grid_->item(row, 1)->toolTip();
        // The current row belongs to the state too, so a moved cell cursor counts as a change.
        state << QString::number(grid_->CurrentCell().row);
        return state;
    }

private slots:
    void initTestCase() {
        UseGermanNumberFormat();
        // Each typed symbol starts a search of its own, as a user's pause between two fields does.
        QApplication::setKeyboardInputInterval(0);
    }
    void init() {
        window_ = ShownWindow();
        grid_ = Find<qt::ResultGrid>(window_.get(), "t_ausgabe");
        Find<QLineEdit>(window_.get(), "e_kante")->setText("6");
        Find<QLineEdit>(window_.get(), "e_hoehe")->setText("4");
        Find<QPushButton>(window_.get(), "b_berechnen")->click();
    }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window_.reset();
    }

    void opensFromTheMenuByKeyboard() {
        QMenu* menu = OpenMenuByKeyboard();
        QTest::keyClick(menu, Qt::Key_A);
        qt::TaskDialog* dialog = WaitForDialog();
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QString("Pyramide aus zwei Angaben"));
        // The focus arrives through the event loop when the dialog is activated, hence the
        // repeated check.
        QTRY_COMPARE(QApplication::focusWidget(), Find<QComboBox>(dialog, "choice1"));
        // Tab in reading order: the rows, the unit, the check boxes, the buttons (the copy is
        // greyed out before a result), the results.
        QStringList order;
        // Nineteen stops and one more, to see Tab come round to choice1. The boxes for a and h are
        // missing because these two are given at the start.
        for (int i = 0; i < 20; ++i) {
            order << QApplication::focusWidget()->objectName();
            PressKey(Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"choice1", "value1", "choice2", "value2", "unit", "sought_ha", "sought_s",
                                     "sought_d", "sought_G", "sought_S", "sought_M", "sought_O", "sought_V",
                                     "sought_alpha", "sought_beta", "sought_gamma", "compute", "close", "results",
                                     "choice1"}));
        // Escape closes it; the main window is where it was.
        PressKey(Qt::Key_Escape);
        QTRY_VERIFY(Dialog() == nullptr);
    }

    void opensFromTheMenuByMouse() {
        QMenu* menu = OpenMenuByKeyboard();
        // Index 3 counts the separator at index 2.
        QAction* item = menu->actions().at(3);
        QCOMPARE(item->text(), QString("&Aufgabe mit anderen Angaben…"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QVERIFY(WaitForDialog() != nullptr);
    }

    void twoPyramidsAndTheirCopy() {
        const QStringList before = MainWindowState();
        qt::TaskDialog* dialog = window_->OpenTaskDialog();
        // Two pyramids fit these values: a = 6, h = 4 gives O = 36 + 60 = 96 and V = ⅓ · 36 · 4 =
        // 48; a = √12 ≈ 3,46, h = 12 gives O = 12 + 84 = 96 and V = ⅓ · 12 · 12 = 48.
        Give(dialog, 1, "O", "96");
        Give(dialog, 2, "V", "48");
        Keep(dialog, {"a", "h"});
        auto* copy = Find<QPushButton>(dialog, "copy");
        QVERIFY(!copy->isEnabled());
        // Enter in a field computes.
        QTest::keyClick(Find<QLineEdit>(dialog, "value2"), Qt::Key_Return);
        auto* results = Find<QTableWidget>(dialog, "results");
        QCOMPARE(results->horizontalHeaderItem(0)->text(), QString("1. Lösung"));
        QCOMPARE(results->horizontalHeaderItem(1)->text(), QString("2. Lösung"));
        QCOMPARE(RowHeaders(results), (QStringList{"a – Grundkante", "h – Höhe"}));
        // The row headers' column is headed «Größe» on the screen too, in Qt's empty corner.
        QVERIFY(InkPixels(results->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) > 30);
        QCOMPARE(Column(results, 0), (QStringList{"3,46", "12,00"}));
        QCOMPARE(Column(results, 1), (QStringList{"6,00", "4,00"}));
        // The 3,46 shown is rounded: 144 : 3,46² would give 12,03, hence the ≈ before 12,00.
        QVERIFY(results->item(1, 0)->toolTip().startsWith("1. Lösung: Höhe: h = 3 · V : a² = 3 · 48 : 3,46² ≈ 12,00"));
        QVERIFY(!Find<QLabel>(dialog, "message")->isVisible());

        // The copy is what the command line writes for the same task, line ends aside.
        QVERIFY(copy->isEnabled());
        copy->click();
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Gives the other process German numbers as well, or it could write 3.46 where the dialog
        // writes 3,46.
        environment.insert("LC_ALL", "de_DE.UTF-8");
        program.setProcessEnvironment(environment);
        program.start(PYRAMIDE_TASK_EXECUTABLE, {"--gesucht", "a,h", "O=96", "V=48"});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        QByteArray expected = program.readAllStandardOutput();
        expected.replace("\n", "\r\n");
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), expected);

        // Ctrl+C in the results copies the selected cells.
        results->setFocus(Qt::TabFocusReason);
        // Top, left, bottom, right: both rows in both columns. The copy runs row by row, with tabs
        // between the columns and a line end after the last row too.
        results->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
        QTest::keyClick(results, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("3,46\t6,00\r\n12,00\t4,00\r\n"));

        Find<QPushButton>(dialog, "close")->click();
        QTRY_VERIFY(Dialog() == nullptr);
        QCOMPARE(MainWindowState(), before);
    }

    void refusalsOnTheMessageLine_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstValue");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondValue");
        QTest::addColumn<QString>("message");
        // a = 6 gives d = 6 · √2 ≈ 8,49, so a side edge of 4 is too short to reach a point above
        // the centre of the base.
        QTest::newRow("no pyramid") << "s" << "4" << "a" << "6"
                                    << "Die Seitenkante s muss länger sein als die halbe Diagonale d/2 ≈ 4,24.";
        // G = 36 follows from a = 6 already, so every height would fit.
        QTest::newRow("dependent") << "a" << "6" << "G" << "36"
                                   << "a und G legen nur die Grundfläche fest; es fehlt eine Angabe zur Höhe.";
        QTest::newRow("not a number") << "a" << "6" << "V" << "abc" << "\"abc\" is an invalid float.";
        QTest::newRow("overflow") << "a" << "1e400" << "V" << "1" << "Floating point overflow.";
    }
    void refusalsOnTheMessageLine() {
        QFETCH(QString, first);
        QFETCH(QString, firstValue);
        QFETCH(QString, second);
        QFETCH(QString, secondValue);
        QFETCH(QString, message);
        const QStringList before = MainWindowState();
        qt::TaskDialog* dialog = window_->OpenTaskDialog();
        // A result first, which the refusal must clear.
        Give(dialog, 1, "a", "6");
        Give(dialog, 2, "V", "48");
        Find<QPushButton>(dialog, "compute")->click();
        auto* results = Find<QTableWidget>(dialog, "results");
        QVERIFY(results->rowCount() > 0);

        Give(dialog, 1, first, firstValue);
        Give(dialog, 2, second, secondValue);
        Find<QPushButton>(dialog, "compute")->click();
        auto* line = Find<QLabel>(dialog, "message");
        QCOMPARE(line->text(), message);
        QVERIFY(line->isVisible());
        QCOMPARE(results->rowCount(), 0);
        // With the results gone there is nothing to copy, as before the first computation.
        QVERIFY(!Find<QPushButton>(dialog, "copy")->isEnabled());
        // No error box: the dialog is still the active modal window.
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        dialog->close();
        QTRY_VERIFY(Dialog() == nullptr);
        QCOMPARE(MainWindowState(), before);
    }

    void theUnitMenuReachesTheMainWorkedSolution() {
        QMenu* menu = OpenMenuByKeyboard();
        QMenu* units = menu->actions().at(4)->menu();
        QVERIFY(units != nullptr);
        QStringList items;
        for (QAction* action : units->actions())
            items << action->text() + (action->isChecked() ? " (x)" : "");
        QCOMPARE(items, (QStringList{"&ohne (x)", "m&m", "&cm", "&dm", "&m"}));
        // trigger() runs the action without a click, so the menu stays open and is closed by hand.
        units->actions().at(2)->trigger();
        menu->close();
        // The unit is attached, not converted: 36,00 stays, and the step now reads in cm and cm².
        // Tooltips and copy text follow without another click on b_berechnen.
        QCOMPARE(grid_->item(1, 1)->text(), QString("36,00"));
        QCOMPARE(grid_->item(1, 1)->toolTip(), QString("Grundfläche: G = a² = (6 cm)² = 36,00 cm²"));
        QVERIFY(grid_->Worked()->CopyText().starts_with("Gegeben: a = 6 cm; h = 4 cm\r\n"));
        // The dialog starts with the window's unit.
        qt::TaskDialog* dialog = window_->OpenTaskDialog();
        QCOMPARE(Find<QComboBox>(dialog, "unit")->currentText(), QString("cm"));
    }

    void namesForScreenReaders() {
        qt::TaskDialog* dialog = window_->OpenTaskDialog();
        QCOMPARE(Find<QComboBox>(dialog, "choice1")->accessibleName(), QString("1. Angabe: Größe"));
        QCOMPARE(Find<QLineEdit>(dialog, "value2")->accessibleName(), QString("Wert von h"));
        // The field's accessible name follows the choice beside it, from h to V.
        Give(dialog, 2, "V", "1");
        QCOMPARE(Find<QLineEdit>(dialog, "value2")->accessibleName(), QString("Wert von V"));
        QCOMPARE(Find<QTableWidget>(dialog, "results")->accessibleName(), QString("Ergebnisse der Aufgabe"));
        // The given two are not offered as sought.
        QVERIFY(!Find<QCheckBox>(dialog, "sought_V")->isVisibleTo(dialog));
        QVERIFY(Find<QCheckBox>(dialog, "sought_h")->isVisibleTo(dialog));
    }

    // The results as a screen reader's table: the view's headers are its row 0 and column 0,
    // so that a row read whole starts with its quantity.
    void resultsForScreenReaders() {
        qt::TaskDialog* dialog = window_->OpenTaskDialog();
        Give(dialog, 1, "O", "96");
        Give(dialog, 2, "V", "48");
        Keep(dialog, {"a", "h"});
        QTest::keyClick(Find<QLineEdit>(dialog, "value2"), Qt::Key_Return);
        auto* results = Find<QTableWidget>(dialog, "results");
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(results);
        QVERIFY(view != nullptr && view->tableInterface() != nullptr);
        QAccessibleTableInterface* table = view->tableInterface();
        // Two quantities and two solutions, plus a header row and a header column.
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 3);
        QStringList cells;
        QList<QAccessible::Role> roles;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                cells << table->cellAt(row, column)->text(QAccessible::Name);
                roles << table->cellAt(row, column)->role();
            }
        }
        QCOMPARE(cells, (QStringList{"Größe", "1. Lösung", "2. Lösung", "a – Grundkante", "3,46", "6,00",
                                     "h – Höhe", "12,00", "4,00"}));
        using R = QAccessible::Role;
        QCOMPARE(roles, (QList<R>{R::ColumnHeader, R::ColumnHeader, R::ColumnHeader, R::RowHeader, R::Cell,
                                  R::Cell, R::RowHeader, R::Cell, R::Cell}));
        QAccessibleTableCellInterface* cell = table->cellAt(2, 2)->tableCellInterface();
        QCOMPARE(cell->rowHeaderCells().value(0)->text(QAccessible::Name), QString("h – Höhe"));
        QCOMPARE(cell->columnHeaderCells().value(0)->text(QAccessible::Name), QString("2. Lösung"));
        // Qt's view numbers its cells in its events counting its headers, as the table does.
        QCOMPARE(view->indexOfChild(table->cellAt(2, 2)), 8);
        QCOMPARE(view->child(8), table->cellAt(2, 2));
        // A row header lies left of its row's values, where a pointer finds it.
        const QRect header = table->cellAt(2, 0)->rect();
        const QRect value = table->cellAt(2, 1)->rect();
        // Accessible cell (2, 1) is the widget's item (1, 0), one row and one column going to the
        // headers. Accessible rectangles and childAt() use screen coordinates, so the item's place
        // in the viewport is mapped first.
        QCOMPARE(value.center(), results->viewport()->mapToGlobal(
                                     results->visualItemRect(results->item(1, 0)).center()));
        QCOMPARE(header.top(), value.top());
        QVERIFY(header.right() < value.left());
        QCOMPARE(view->childAt(header.center().x(), header.center().y()), table->cellAt(2, 0));
        QCOMPARE(view->childAt(value.center().x(), value.center().y()), table->cellAt(2, 1));
    }

    // A megabyte pasted into a field is handled like the main window's fields: it is read and
    // refused, quoted at the error box's bound.
    void aPastedMegabyte() {
        qt::TaskDialog* dialog = window_->OpenTaskDialog();
        // 1 << 20 is 1,048,576 sevens. The x at the very end makes the text no number; a field
        // cutting at QLineEdit's default of 32767 characters would drop it and leave digits only.
        Find<QLineEdit>(dialog, "value1")->setText(QString(1 << 20, QChar('7')) + "x");
        Find<QLineEdit>(dialog, "value2")->setText("4");
        Find<QPushButton>(dialog, "compute")->click();
        const QString message = Find<QLabel>(dialog, "message")->text();
        // The quote is cut off with "…", so 1,048,577 characters of input give a message of fewer
        // than 1100.
        QVERIFY(message.endsWith("…\" is an invalid float."));
        QVERIFY(message.size() < 1100);
    }
};

PYRAMIDE_TEST_MAIN(TaskDialogTest)
#include "task_dialog_test.moc"
