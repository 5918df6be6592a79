// SPDX-License-Identifier: MIT
// The input field: what gets selected when, Enter, and no limit on what can be typed.
#include "qt/field_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A dialog is the harshest host: it would press its default button on Enter.
class FieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QDialog> dialog_;
    // The dialog owns these three widgets. The pointers are valid from init() until cleanup()
    // destroys the dialog.
    qt::FieldEdit* other_ = nullptr;
    qt::FieldEdit* field_ = nullptr;
    QPushButton* defaultButton_ = nullptr;

    void Click(Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(field_, button, {}, QPoint(4, field_->height() / 2));
    }

private slots:
    // Creation order is also the Tab order: other_, field_, defaultButton_. The field under test
    // therefore has a neighbour on both sides to enter it from.
    void init() {
        dialog_ = std::make_unique<QDialog>();
        other_ = new qt::FieldEdit(dialog_.get());
        field_ = new qt::FieldEdit(dialog_.get());
        defaultButton_ = new QPushButton(QStringLiteral("OK"), dialog_.get());
        defaultButton_->setDefault(true);
        other_->setGeometry(0, 0, 100, 23);
        field_->setGeometry(0, 30, 100, 23);
        defaultButton_->setGeometry(0, 60, 100, 23);
        field_->setText(QStringLiteral("12,5"));
        dialog_->show();
        dialog_->activateWindow();
        // Focus changes reach the widgets only while their window is active, so no test may start
        // before this.
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
        // Starts each test outside field_, so that entering it counts as a new visit.
        other_->setFocus(Qt::OtherFocusReason);
    }
    void cleanup() { dialog_.reset(); }

    void keyboardFocusSelectsAll_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Tab") << Qt::KeyboardModifiers();
        QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
    void keyboardFocusSelectsAll() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // Shift+Tab walks backwards, so it has to start from the button after the field. Plain Tab
        // starts from other_, where init() left the focus.
        if (modifiers)
            defaultButton_->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QCOMPARE(QApplication::focusWidget(), field_);
        QCOMPARE(field_->selectedText(), QStringLiteral("12,5"));
    }

    // Press and release are sent separately to look between them: the press brings the focus, the
    // release selects. Selecting on the press would be undone by the caret placement of the same
    // click.
    void clickSelectsAllOncePerVisit() {
        QTest::mousePress(field_, Qt::LeftButton, {}, QPoint(4, 10));
        QCOMPARE(QApplication::focusWidget(), field_);
        QVERIFY(!field_->hasSelectedText()); // not before the release
        QTest::mouseRelease(field_, Qt::LeftButton, {}, QPoint(4, 10));
        QCOMPARE(field_->selectedText(), QStringLiteral("12,5"));
        // A second click in the same visit places the caret as usual.
        Click();
        QVERIFY(!field_->hasSelectedText());
        // A new visit selects again.
        other_->setFocus(Qt::MouseFocusReason);
        Click();
        QCOMPARE(field_->selectedText(), QStringLiteral("12,5"));
    }

    void rightClickSelectsNothing() {
        QTest::mousePress(field_, Qt::RightButton, {}, QPoint(4, 10));
        QTest::mouseRelease(field_, Qt::RightButton, {}, QPoint(4, 10));
        QTest::mouseClick(field_, Qt::LeftButton, {}, QPoint(4, 10));
        // The visit began with the right button; the left one still ends its first click.
        QCOMPARE(field_->selectedText(), QStringLiteral("12,5"));
    }

    void enterSelectsAllAndPressesNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    // A dialog clicks its default button when Enter reaches it unhandled. The spy stays at 0 only
    // if the field keeps the key to itself.
    void enterSelectsAllAndPressesNothing() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QSignalSpy pressed(defaultButton_, &QPushButton::clicked);
        field_->setFocus(Qt::OtherFocusReason);
        // Puts the caret after "12" with nothing selected, so the selection checked below can only
        // come from the key.
        field_->setCursorPosition(2);
        QTest::keyClick(field_, Qt::Key(key), modifiers);
        QCOMPARE(field_->selectedText(), QStringLiteral("12,5"));
        QCOMPARE(field_->text(), QStringLiteral("12,5"));
        QCOMPARE(pressed.count(), 0);
        QVERIFY(dialog_->isVisible());
    }

    void anyTextWithoutLimit() {
        field_->setFocus(Qt::OtherFocusReason);
        field_->clear();
        // Letters, signs and blanks must all arrive, so the field filters nothing while typing.
        QTest::keyClicks(field_, QStringLiteral("a1;-_ e+"));
        QCOMPARE(field_->text(), QStringLiteral("a1;-_ e+"));
        // Well above QLineEdit's default maximum of 32767 characters, at which a plain field would
        // cut the text.
        const QString longText(100000, u'9');
        field_->setText(longText);
        QCOMPARE(field_->text().size(), longText.size());
        // Pasting inserts at the caret, so the field is emptied first. Otherwise the text from
        // setText() would count too.
        field_->clear();
        QGuiApplication::clipboard()->setText(longText);
        QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field_->text().size(), longText.size());
    }
};

QTEST_MAIN(FieldTest)
#include "field_test.moc"
