// SPDX-License-Identifier: MIT
// The result table's context menu and the steps in the solution cells' tooltips.
#include "window_fixture.h"

#include "qt/result_grid.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace window_test;

// Works the result table's context menu by mouse and keyboard and compares its items, the
// clipboard, the selection and the solution cells' tooltips. init() puts up a new window and sets
// the clipboard to "vorher", so that a copy can be told from none. A test fills the table with
// Calculate(), opens the menu with RightClick() or a key, and leaves it with Choose(). MakeRange()
// makes the selection that the menu has to leave alone.
class TableMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qt::Tfpyramide> window_;
    qt::ResultGrid* grid_ = nullptr;

    QPoint At(int row) const { return grid_->visualRect(grid_->model()->index(row, 1)).center(); }
    void Calculate(const char* edge, const char* height) {
        Find<QLineEdit>(window_.get(), "e_kante")->setText(QString::fromUtf8(edge));
        Find<QLineEdit>(window_.get(), "e_hoehe")->setText(QString::fromUtf8(height));
        Find<QPushButton>(window_.get(), "b_berechnen")->click();
    }
    // A right press on `row` as the mouse gives it, then the context menu event it brings.
    QMenu* RightClick(int row) {
        // QTest's press sends the mouse event alone, so the context menu event is sent by hand.
        // sendEvent() returns once the event is handled, and the release and OpenMenu() rely on
        // the menu being open by then without a blocking loop of its own.
        QWidget* viewport = grid_->viewport();
        QTest::mousePress(viewport, Qt::RightButton, {}, At(row));
        QContextMenuEvent event(QContextMenuEvent::Mouse, At(row), viewport->mapToGlobal(At(row)));
        QApplication::sendEvent(viewport, &event);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, At(row));
        return OpenMenu();
    }
    // Null stands for no popup, a popup that is no QMenu, or a menu not exposed in time.
    static QMenu* OpenMenu() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu != nullptr && !QTest::qWaitForWindowExposed(menu))
            return nullptr;
        return menu;
    }
    // A separator has no text and gives "" in the list.
    static QStringList Items(QMenu* menu) {
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->text() + (action->isEnabled() ? "" : " (grau)");
        return items;
    }
    void Choose(QMenu* menu, Qt::Key key) {
        QTest::keyClick(menu, key);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
    // The selection model promises no order, hence the sort. A row appears once per selected cell,
    // so {2, 3} also shows that a single column is selected.
    QList<int> SelectedRows() const {
        QList<int> rows;
        for (const QModelIndex& index : grid_->selectionModel()->selectedIndexes())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

private slots:
    void initTestCase() { UseGermanNumberFormat(); }
    void init() {
        window_ = ShownWindow();
        grid_ = Find<qt::ResultGrid>(window_.get(), "t_ausgabe");
        QGuiApplication::clipboard()->setText("vorher");
    }
    void cleanup() {
        // A test that failed with the menu up leaves it open; it has to go before the window does.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window_.reset();
    }

    void solutionCellsShowTheirSteps() {
        Calculate("6", "4");
        QCOMPARE(grid_->item(1, 1)->toolTip(), QString("Grundfläche: G = a² = 6² = 36,00"));
        // S is computed from hₐ, so row 2 has two steps: √(16 + 9) = 5, then ½ · 6 · 5 = 15.
        QCOMPARE(grid_->item(2, 1)->toolTip(),
                 QString("Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00\n"
                         "Seitenfläche: S = ½ · a · hₐ = ½ · 6 · 5,00 = 15,00"));
        QCOMPARE(grid_->item(3, 1)->toolTip(), QString("Mantelfläche: M = 4 · S = 4 · 15,00 = 60,00"));
        QCOMPARE(grid_->item(4, 1)->toolTip(), QString("Oberfläche: O = G + M = 36,00 + 60,00 = 96,00"));
        QCOMPARE(grid_->item(5, 1)->toolTip(), QString("Volumen: V = ⅓ · G · h = ⅓ · 36,00 · 4 = 48,00"));
        // The labels keep the bare formulas.
        QCOMPARE(grid_->item(1, 0)->toolTip(), QString("Grundfläche: G = a²"));
    }

    void greyedOutBeforeTheFirstCommand() {
        QMenu* menu = RightClick(2);
        QVERIFY(menu != nullptr);
        QCOMPARE(Items(menu), (QStringList{"&Kopieren\tStrg+C (grau)", "&Rechenweg kopieren (grau)", "",
                                            "&Aufgabe mit anderen Angaben…", "&Einheit"}));
        Choose(menu, Qt::Key_Escape);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("vorher"));
    }

    void rightClickCopiesTheWorkedSolution() {
        // A negative edge counts by its length: −3 gives 3, so G = 9 and V = ⅓ · 9 · 4 = 12.
        Calculate("-3", "4");
        MakeRange();
        QMenu* menu = RightClick(5);
        QVERIFY(menu != nullptr);
        QCOMPARE(Items(menu), (QStringList{"&Kopieren\tStrg+C", "&Rechenweg kopieren", "",
                                            "&Aufgabe mit anderen Angaben…", "&Einheit"}));
        Choose(menu, Qt::Key_R);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith("Gegeben: a = −3 (Länge 3); h = 4\r\nGrundfläche: G = a² = 3² = 9,00\r\n"),
                 qPrintable(copied));
        QVERIFY(copied.endsWith("Volumen: V = ⅓ · G · h = ⅓ · 9,00 · 4 = 12,00\r\n"));
        // One line for the given values and six for G, hₐ, S, M, O and V, the last one ended too.
        QCOMPARE(copied.count("\r\n"), 7);
        // The right click on a cell outside the range selected nothing, and the table is as it was.
        QCOMPARE(grid_->currentIndex().row(), 3);
        QCOMPARE(SelectedRows(), (QList<int>{2, 3}));
        QCOMPARE(grid_->Cell({1, 1}), QString("9,00"));
    }

    void copyEqualsControlC() {
        Calculate("6", "4");
        MakeRange();
        PressKey(Qt::Key_C, Qt::ControlModifier);
        const QString byKey = QGuiApplication::clipboard()->text();
        QCOMPARE(byKey, QString("15,00\r\n60,00\r\n"));
        // Without the marker, the text left by Ctrl+C would pass for the menu's copy.
        QGuiApplication::clipboard()->setText("vorher");
        QMenu* menu = RightClick(3);
        QVERIFY(menu != nullptr);
        Choose(menu, Qt::Key_K);
        QCOMPARE(QGuiApplication::clipboard()->text(), byKey);
    }

    void keyboardOpensAtTheCurrentCell_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void keyboardOpensAtTheCurrentCell() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Calculate("6", "4");
        MakeRange();
        PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QMenu* menu = OpenMenu();
        QVERIFY(menu != nullptr);
        const QRect current = grid_->visualRect(grid_->currentIndex());
        // At the current cell, as far as the screen leaves room.
        const QPoint expected = grid_->viewport()->mapToGlobal(current.center());
        const QRect screen = menu->screen()->geometry();
        // QRect::right() is the last pixel inside, so + 1 gives the edge: on a screen from x = 0
        // to 1279, a menu 300 wide starts at 980 at most. Only x is limited here, so the menu
        // needs room below the cell.
        QCOMPARE(menu->pos(),
                 QPoint(std::min(expected.x(), screen.right() + 1 - menu->width()), expected.y()));
        Choose(menu, Qt::Key_Escape);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("vorher"));
        QCOMPARE(SelectedRows(), (QList<int>{2, 3}));
        QCOMPARE(QApplication::focusWidget(), grid_);
    }

    void failedCommandKeepsTheLastSolution() {
        Calculate("6", "4");
        // The error box is answered with OK (Enter) as soon as it is up.
        bool answered = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, Qt::Key_Return);
                answered = true;
            }
        });
        // Started before the command, because Calculate() does not return while the modal box is
        // open; the timer fires inside the box's loop.
        timer.start(50);
        Calculate("abc", "4");
        timer.stop();
        QVERIFY(answered);
        // The table still shows 6² = 36, and the copy must match it, not the "abc" now in the edge
        // field.
        QCOMPARE(grid_->Cell({1, 1}), QString("36,00"));
        QMenu* menu = RightClick(1);
        QVERIFY(menu != nullptr);
        Choose(menu, Qt::Key_R);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Gegeben: a = 6; h = 4\r\n"));
    }

private:
    // Rows 2 and 3 selected, row 3 current, the table focused.
    void MakeRange() {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, At(2));
        // Shift extends the selection from the cell clicked first and makes row 3 current.
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::ShiftModifier, At(3));
        QCOMPARE(SelectedRows(), (QList<int>{2, 3}));
    }
};

PYRAMIDE_TEST_MAIN(TableMenuTest)
#include "table_menu_test.moc"
