// SPDX-License-Identifier: MIT
// The result grid: geometry, where the current cell may go, mouse, wheel, copy, painting.
#include "window_fixture.h"

#include "qt/result_grid.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

using namespace window_test;

namespace {

// The kinds of mouse action that mouse() can replay. Drag is the one that also uses the end point
// of a Gesture.
enum class Mouse { Click, ShiftClick, ControlClick, RightClick, DoubleClick, Drag };

// One row of mouse input, kept as plain data so that mouse_data() can list it. At() turns its
// points into viewport positions only when the test runs, because the cell rectangles exist only
// once the grid is shown.
struct Gesture {
    Mouse kind;
    QPoint from; // cell (column, row), or a point in the viewport when column < 0
    QPoint to;   // end of a drag
};

} // namespace

// Lets QVariant carry a Gesture, which addColumn() and QFETCH rely on. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Gesture)

class GridTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qt::Tfpyramide> window_;
    // Owned by window_; init() looks it up again for each new window.
    qt::ResultGrid* grid_ = nullptr;

    // Cells come as (column, row), while index() wants row first, hence the swap. A raw point such
    // as (220, 100) is passed as (-220, -100). Its x must be at least 1, since 0 would be taken
    // for column 0.
    QPoint At(QPoint cell) const {
        if (cell.x() < 0)
            return -cell; // a raw viewport point, written negated
        return grid_->visualRect(grid_->model()->index(cell.y(), cell.x())).center();
    }
    // Counts pixels of exactly pure red. Both loops include the last line and column, as QRect's
    // right() and bottom() still lie inside the rectangle.
    static int RedPixels(const QImage& image, const QRect& rect) {
        int red = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                red += image.pixelColor(x, y) == QColor(Qt::red);
        return red;
    }
    int CurrentRow() const { return grid_->currentIndex().row(); }
    // The selection model promises no order, so the rows are sorted before a test compares them. A
    // selected heading or label yields {-1}, which matches no expected list.
    QList<int> SelectedRows() const {
        QList<int> rows;
        for (const QModelIndex& index : grid_->selectionModel()->selectedIndexes()) {
            if (!grid_->IsOrdinaryCell(index))
                return {-1}; // a heading must never be selected
            rows.append(index.row());
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Uses a real click, so besides the current cell it also resets the selection to this row and
    // makes it the anchor for a later Shift+click.
    void MakeCurrent(int row) {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, At({1, row}));
        QCOMPARE(CurrentRow(), row);
    }
    // Sends press, four moves and release. The moves name no button as their cause but report the
    // left one as held, as in a real drag. Over 40 pixels they land at 10, 20, 30 and 40, so the
    // last move is already at the end point.
    void Drag(QPoint from, QPoint to) {
        QWidget* viewport = grid_->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            const QPoint position = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, position, viewport->mapToGlobal(position), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }
    // The delta is in Qt's wheel units, 120 for one notch; negative values turn towards the user
    // and move down. The pixel delta stays empty, as with an ordinary mouse wheel.
    void Wheel(int delta) {
        const QPoint position = At({1, 3});
        QWheelEvent wheel(position, grid_->viewport()->mapToGlobal(position), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid_->viewport(), &wheel);
    }

private slots:
    void initTestCase() { UseGermanNumberFormat(); }
    void init() {
        window_ = ShownWindow();
        grid_ = Find<qt::ResultGrid>(window_.get(), "t_ausgabe");
        // Keys and the marker of the current cell depend on focus, so each test begins with the
        // grid focused.
        grid_->setFocus(Qt::OtherFocusReason);
    }
    void cleanup() { window_.reset(); }

    void geometry() {
        QCOMPARE(grid_->frameWidth(), 2);
        // The cells take x 0 to 219, which leaves a strip 2 pixels wide. Rows 0 to 5 fill the
        // height of 180 exactly, so (219, 179) is the last pixel of the last cell.
        QCOMPARE(grid_->viewport()->size(), QSize(222, 180));
        QVERIFY(!grid_->horizontalScrollBar()->isVisible());
        QVERIFY(!grid_->verticalScrollBar()->isVisible());
        QCOMPARE(grid_->indexAt(QPoint(219, 179)), grid_->model()->index(5, 1));
        QVERIFY(!grid_->indexAt(QPoint(220, 10)).isValid()); // the free strip
    }

    // Row 0 and column 0 hold headings and labels, so the first cell that may be current is row 1,
    // column 1.
    void startsAtFirstSolution() {
        QCOMPARE(grid_->currentIndex(), grid_->model()->index(1, 1));
        QCOMPARE(SelectedRows(), QList<int>{1});
    }

    void keys_data() {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("row");
        const auto none = Qt::KeyboardModifiers();
        const auto control = Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Up stops at row 1") << 1 << int(Qt::Key_Up) << none << 1;
        QTest::newRow("Up") << 3 << int(Qt::Key_Up) << none << 2;
        QTest::newRow("Down") << 1 << int(Qt::Key_Down) << none << 2;
        QTest::newRow("Down stops at row 5") << 5 << int(Qt::Key_Down) << none << 5;
        // One page covers the whole table: wherever it starts, Page Down ends at row 5 and Page Up
        // at row 1.
        QTest::newRow("Page Down from 1") << 1 << int(Qt::Key_PageDown) << none << 5;
        QTest::newRow("Page Down from 3") << 3 << int(Qt::Key_PageDown) << none << 5;
        QTest::newRow("Page Up from 5") << 5 << int(Qt::Key_PageUp) << none << 1;
        QTest::newRow("Page Up from 2") << 2 << int(Qt::Key_PageUp) << none << 1;
        QTest::newRow("Ctrl+Home") << 4 << int(Qt::Key_Home) << control << 1;
        QTest::newRow("Ctrl+End") << 2 << int(Qt::Key_End) << control << 5;
        // With Ctrl, Shift stretches nothing.
        const auto controlShift = Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Shift+Home") << 4 << int(Qt::Key_Home) << controlShift << 1;
        QTest::newRow("Ctrl+Shift+End") << 2 << int(Qt::Key_End) << controlShift << 5;
        QTest::newRow("Ctrl+Shift+Down") << 2 << int(Qt::Key_Down) << controlShift << 3;
        // Column 1 is the only one the current cell may enter, so keys that move within a row
        // change nothing.
        QTest::newRow("Left") << 3 << int(Qt::Key_Left) << none << 3;
        QTest::newRow("Right") << 3 << int(Qt::Key_Right) << none << 3;
        QTest::newRow("Home") << 3 << int(Qt::Key_Home) << none << 3;
        QTest::newRow("End") << 3 << int(Qt::Key_End) << none << 3;
    }
    void keys() {
        QFETCH(int, startRow);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, row);
        MakeCurrent(startRow);
        QTest::keyClick(grid_, Qt::Key(key), modifiers);
        // Compares the whole index, so a move into the label column fails even when the row is
        // right.
        QCOMPARE(grid_->currentIndex(), grid_->model()->index(row, 1));
        QCOMPARE(SelectedRows(), QList<int>{row});
    }

    // Starts from row 1, current in a new window. Two steps down leave the anchor there and the
    // current cell at row 3.
    void shiftArrowsSelectRange() {
        QTest::keyClick(grid_, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(grid_, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(CurrentRow(), 3);
        QCOMPARE(SelectedRows(), (QList<int>{1, 2, 3}));
    }

    void controlASelectsEveryOrdinaryCell() {
        MakeCurrent(3);
        QTest::keyClick(grid_, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(CurrentRow(), 3);
        QCOMPARE(SelectedRows(), (QList<int>{1, 2, 3, 4, 5}));
    }

    void noEditing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("letter") << int(Qt::Key_X) << Qt::KeyboardModifiers();
        // "Grundfläche" begins with G. An item view's usual keyboard search would jump to that
        // label.
        QTest::newRow("letter of a label") << int(Qt::Key_G) << Qt::KeyboardModifiers();
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers();
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers();
        QTest::newRow("F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void noEditing() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // The cell and the clipboard get different texts, so a paste that went through would turn
        // "alt" into "neu".
        grid_->SetCell({1, 2}, "alt");
        MakeCurrent(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("neu"));
        QTest::keyClick(grid_, Qt::Key(key), modifiers);
        // Two more letters, which also begin a label, would show up in an editor opened by the
        // first key or move the current cell by search.
        QTest::keyClicks(grid_, QStringLiteral("Gr"));
        QVERIFY(grid_->findChildren<QLineEdit*>().isEmpty()); // no cell editor opened
        QCOMPARE(grid_->Cell({1, 2}), QStringLiteral("alt"));
        QCOMPARE(grid_->Cell({0, 1}), QStringLiteral("Grundfläche"));
        QCOMPARE(CurrentRow(), 2);
        QCOMPARE(SelectedRows(), QList<int>{2});
    }

    void mouse_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("selected");
        // Becomes viewport point (220, 100), the first column right of the cells.
        const QPoint strip(-220, -100); // in the 2-pixel strip right of the cells
        QTest::newRow("click on a cell") << Gesture{Mouse::Click, {1, 4}, {}} << 4 << QList<int>{4};
        // mouse() always starts from row 2, so a row expecting 2 and {2} says that the gesture is
        // ignored.
        QTest::newRow("click on a label") << Gesture{Mouse::Click, {0, 4}, {}} << 2 << QList<int>{2};
        QTest::newRow("click on a heading") << Gesture{Mouse::Click, {1, 0}, {}} << 2 << QList<int>{2};
        QTest::newRow("click on the corner") << Gesture{Mouse::Click, {0, 0}, {}} << 2 << QList<int>{2};
        QTest::newRow("click in the free strip") << Gesture{Mouse::Click, strip, {}} << 2 << QList<int>{2};
        QTest::newRow("double click on a label")
            << Gesture{Mouse::DoubleClick, {0, 5}, {}} << 2 << QList<int>{2};
        QTest::newRow("right click") << Gesture{Mouse::RightClick, {1, 4}, {}} << 2 << QList<int>{2};
        // The range runs from the anchor at row 2 to the clicked row 4.
        QTest::newRow("Shift+click") << Gesture{Mouse::ShiftClick, {1, 4}, {}} << 4 << QList<int>{2, 3, 4};
        // Ctrl adds nothing to the selection: row 2 is dropped, as with a plain click.
        QTest::newRow("Ctrl+click") << Gesture{Mouse::ControlClick, {1, 4}, {}} << 4 << QList<int>{4};
        QTest::newRow("drag down") << Gesture{Mouse::Drag, {1, 2}, {1, 5}} << 5 << QList<int>{2, 3, 4, 5};
        QTest::newRow("drag up") << Gesture{Mouse::Drag, {1, 4}, {1, 1}} << 1 << QList<int>{1, 2, 3, 4};
        // The drag ends over label row 3. The row follows the mouse, while the column stays 1.
        QTest::newRow("drag onto the labels")
            << Gesture{Mouse::Drag, {1, 4}, {0, 3}} << 3 << QList<int>{3, 4};
        // Ends at (221, 260), right of the cells and below the viewport's 180 pixels. The position
        // is held to the last row, so the range reaches row 5.
        QTest::newRow("drag beyond the cells")
            << Gesture{Mouse::Drag, {1, 3}, {-221, -260}} << 5 << QList<int>{3, 4, 5};
        // A press on a label starts no range, so the later moves over ordinary cells have no
        // effect either.
        QTest::newRow("drag from a label") << Gesture{Mouse::Drag, {0, 3}, {1, 5}} << 2 << QList<int>{2};
    }
    void mouse() {
        QFETCH(Gesture, gesture);
        QFETCH(int, row);
        QFETCH(QList<int>, selected);
        // Gives every gesture the same start: row 2 current, selected and the anchor.
        MakeCurrent(2);
        QWidget* viewport = grid_->viewport();
        switch (gesture.kind) {
        case Mouse::Click:
            QTest::mouseClick(viewport, Qt::LeftButton, {}, At(gesture.from));
            break;
        case Mouse::ShiftClick:
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, At(gesture.from));
            break;
        case Mouse::ControlClick:
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, At(gesture.from));
            break;
        case Mouse::RightClick:
            QTest::mouseClick(viewport, Qt::RightButton, {}, At(gesture.from));
            break;
        case Mouse::DoubleClick:
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, At(gesture.from));
            break;
        case Mouse::Drag:
            Drag(At(gesture.from), At(gesture.to));
            break;
        }
        QCOMPARE(CurrentRow(), row);
        QCOMPARE(grid_->currentIndex().column(), 1);
        QCOMPARE(SelectedRows(), selected);
    }

    // The click on label row 5 must not move the anchor from row 1. If it did, the Shift+click on
    // row 3 would select 3 to 5 and not 1 to 3.
    void headingClickKeepsRangeAnchor() {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, At({0, 5}));
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::ShiftModifier, At({1, 3}));
        QCOMPARE(CurrentRow(), 3);
        QCOMPARE(SelectedRows(), (QList<int>{1, 2, 3}));
    }

    void wheel_data() {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("row");
        QTest::newRow("one notch down") << 2 << QList<int>{-120} << 3;
        QTest::newRow("one notch up") << 2 << QList<int>{120} << 1;
        QTest::newRow("two notches at once") << 2 << QList<int>{-240} << 4;
        // The grid has to keep the remainder between events: -60 and -60 make one full notch, from
        // row 2 to 3. The next case shows that one half alone moves nothing.
        QTest::newRow("half notches add up") << 2 << QList<int>{-60, -60} << 3;
        QTest::newRow("half a notch does nothing") << 2 << QList<int>{-60} << 2;
        // Three notches down from row 4 would lead to row 7; the current cell stops at row 5.
        QTest::newRow("stops at row 5") << 4 << QList<int>{-120, -120, -120} << 5;
        QTest::newRow("stops at row 1") << 2 << QList<int>{120, 120} << 1;
    }
    void wheel() {
        QFETCH(int, startRow);
        QFETCH(QList<int>, deltas);
        QFETCH(int, row);
        MakeCurrent(startRow);
        for (int delta : deltas)
            Wheel(delta);
        QCOMPARE(grid_->currentIndex(), grid_->model()->index(row, 1));
        QCOMPARE(SelectedRows(), QList<int>{row});
    }

    void copyAfterCommand() {
        QTest::mouseClick(Find<QPushButton>(window_.get(), "b_berechnen"), Qt::LeftButton);
        // The click on the button took the focus, and the copy key has to reach the grid.
        grid_->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(grid_, Qt::Key_C, Qt::ControlModifier);
        // A single cell is copied with a line end too. The fields still hold their initial values,
        // which give 0,00.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0,00\r\n"));
        QVERIFY(window_->isVisible()); // Ctrl+C is no plain C
    }

    void copyRange_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("one cell") << 3 << 3 << "drei\r\n";
        // Row 4 is never filled, so it is copied as an empty line and the lines keep their places.
        QTest::newRow("three cells") << 2 << 4 << "zwei\r\ndrei\r\n\r\n";
        // Selected from row 5 up to row 3, yet copied from top to bottom.
        QTest::newRow("upwards") << 5 << 3 << "drei\r\n\r\nfünf\r\n";
    }
    void copyRange() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        grid_->SetCell({1, 2}, "zwei");
        grid_->SetCell({1, 3}, "drei");
        grid_->SetCell({1, 5}, "fünf");
        MakeCurrent(from);
        // When both ends are the same row, this click leaves that one cell selected.
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::ShiftModifier, At({1, to}));
        QTest::keyClick(grid_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void painting() {
        grid_->SetCell({1, 2}, "zwei");
        // Makes row 2 the anchor. The first Shift+click stretches the range to row 3, the second
        // swings it round to rows 1 and 2. Row 3 has to drop out, and the current cell ends up at
        // the top of the range.
        MakeCurrent(2);
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::ShiftModifier, At({1, 3}));
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::ShiftModifier, At({1, 1}));
        // Rows 1 to 2 selected, row 1 current.
        const QImage focused = grid_->viewport()->grab().toImage();
        const QPalette palette = grid_->palette();
        const QRect current = grid_->visualRect(grid_->model()->index(1, 1));
        const QRect other = grid_->visualRect(grid_->model()->index(2, 1));
        // Dotted all around the cell, inside its silver lines.
        QVERIFY(RedPixels(focused, current) > 60);
        // The cell's last pixel line is the silver grid line, so the dots run one pixel further
        // in. The same holds for the right edge below.
        QVERIFY(RedPixels(focused, QRect(current.left(), current.bottom() - 1, current.width(), 1)) > 10);
        QVERIFY(RedPixels(focused, QRect(current.right() - 1, current.top(), 1, current.height())) > 3);
        QCOMPARE(RedPixels(focused, other), 0);
        // Sampled 40 pixels right of the centre, away from text and border. The current cell keeps
        // the normal background although it is selected; the other selected cell gets the
        // highlight colour.
        QCOMPARE(focused.pixel(current.center() + QPoint(40, 0)),
                 palette.color(QPalette::Active, QPalette::Base).rgb());
        QCOMPARE(focused.pixel(other.center() + QPoint(40, 0)),
                 palette.color(QPalette::Active, QPalette::Highlight).rgb());
        // The silver lines belong to the right and bottom edge of each cell and stay visible over
        // a selected one.
        QCOMPARE(focused.pixel(other.topRight()), QColor(192, 192, 192).rgb());
        QCOMPARE(focused.pixel(other.bottomLeft() + QPoint(5, 0)), QColor(192, 192, 192).rgb());
        const QRect label = grid_->visualRect(grid_->model()->index(3, 0));
        // A light top edge and a dark bottom edge make the label look raised. The 5-pixel offset
        // keeps the sample away from the corners.
        QCOMPARE(focused.pixel(label.topLeft() + QPoint(5, 0)),
                 palette.color(QPalette::Active, QPalette::Light).rgb());
        QCOMPARE(focused.pixel(label.bottomRight() - QPoint(5, 0)),
                 palette.color(QPalette::Active, QPalette::Dark).rgb());
        // Moves the focus to an input field. The layout does not change, so the same rectangle can
        // be checked for the red marker having gone.
        Find<QWidget>(window_.get(), "e_hoehe")->setFocus(Qt::TabFocusReason);
        const QImage unfocused = grid_->viewport()->grab().toImage();
        QCOMPARE(RedPixels(unfocused, current), 0);
    }
};

PYRAMIDE_TEST_MAIN(GridTest)
#include "grid_test.moc"
