// SPDX-License-Identifier: MIT
// Tests of the report entry inside a running program: what is shown, what stays silent, and
// how the window is left after OK.
#include "calculation/errors.h"
#include "error_test_support.h"
#include "qt/application_title.h"
#include "qt/error_report.h"
#include "qt/pyramide_application.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using error_test::FirstLine;
using error_test::WhenBoxUp;
using Failure = std::function<void()>;

namespace {

// What the test saw of an error box before it answered it.
struct SeenBox {
    // Zero means that no box was seen, which the silent cases check for.
    int count = 0;
    QString caption;
    QString text;
    // Compared as an address with the test window, not dereferenced.
    QWidget* owner = nullptr;
    QWidget* focus = nullptr;
};

// A small window whose controls run a failing handler the way the main window does: behind
// a guarded connection, writing its result only after the part that may fail.
class FailingWindow : public QWidget {
public:
    // The child widgets are created by the member initialisers below, which run before this body,
    // so they can be laid out and connected here.
    FailingWindow() {
        auto* layout = new QVBoxLayout(this);
        // The casts give the list one element type, which the differing widget pointers would not
        // yield by themselves.
        for (QWidget* each :
             {static_cast<QWidget*>(field), static_cast<QWidget*>(button), static_cast<QWidget*>(result)})
            layout->addWidget(each);
        // Run() is called inside Guarded, so that an exception is dealt with before it could pass
        // through Qt's signal code.
        connect(button, &QPushButton::clicked, this, [this] { qt::Guarded([this] { Run(); }); });
        connect(field, &QLineEdit::returnPressed, this, [this] { qt::Guarded([this] { Run(); }); });
    }

    // Left empty, the handler succeeds and writes its result.
    Failure failure;
    QLineEdit* field = new QLineEdit(this);
    QPushButton* button = new QPushButton(QStringLiteral("Berechnen"), this);
    QLabel* result = new QLabel(QStringLiteral("before"), this);
    int runs = 0;

private:
    void Run() {
        // Counted before the failure, so failed runs count as well.
        ++runs;
        if (failure)
            failure();
        // Reached only if nothing was thrown; after an error the label still says "before".
        result->setText(QStringLiteral("written"));
    }
};

// An object whose own event handler throws, outside any guarded connection.
class UnguardedObject : public QObject {
public:
    bool event(QEvent* event) override {
        // Other events go to QObject as usual. The exception leaves event() directly for the code
        // that delivered it.
        if (event->type() == QEvent::User)
            throw calculation::EConvertError("\"unguarded\" is an invalid float");
        return QObject::event(event);
    }
};

// A derived type, which stays silent only if the report recognises EAbort by its base class rather
// than by exact type.
class Abort2 : public calculation::EAbort {
public:
    Abort2() : EAbort("kin of abort") {}
};

} // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheMessage_data();
    void showsTheMessage();
    void okGivesBackWindowAndFocus_data();
    void okGivesBackWindowAndFocus();
    void abortIsSilent_data();
    void abortIsSilent();
    void releasesMouseGrab_data();
    void releasesMouseGrab();
    void catchesWhatEscapesUnguardedHandlers();

private:
    void AnswerOk();
    void Click();

    std::unique_ptr<FailingWindow> window_;
    // Handed to WhenBoxUp as its first argument, and replaced for each row.
    std::unique_ptr<QObject> watch_;
    SeenBox seen_;
};

// Runs before each data row, so no row inherits a window, a count or a caption. The window must be
// active, or the later focus checks would have nothing to hold on to.
void ErrorReportTest::init() {
    window_ = std::make_unique<FailingWindow>();
    watch_ = std::make_unique<QObject>();
    seen_ = SeenBox();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void ErrorReportTest::cleanup() {
    // Freed before the window, so that whatever is tied to it ends while the window still exists.
    watch_.reset();
    window_.reset();
}

// Must be called before the action that fails, because the box holds up that action until it is
// answered. The details are recorded before OK is clicked, while the box is still open.
void ErrorReportTest::AnswerOk() {
    WhenBoxUp(watch_.get(), [this](qt::ErrorBox& box) {
        ++seen_.count;
        seen_.caption = box.windowTitle();
        seen_.text = box.text();
        seen_.owner = box.parentWidget();
        seen_.focus = box.focusWidget();
        box.button(QMessageBox::Ok)->click();
    });
}

void ErrorReportTest::Click() {
    // The click is delivered directly, so the handler and its box are finished on return and the
    // caller can check at once.
    QTest::mouseClick(window_->button, Qt::LeftButton);
}

void ErrorReportTest::showsTheMessage_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("conversion") << Failure([] {
        throw calculation::EConvertError("\"abc\" is an invalid float");
    }) << QStringLiteral("\"abc\" is an invalid float.");
    QTest::newRow("overflow") << Failure([] { throw calculation::EOverflow(); })
                              << QStringLiteral("Floating point overflow.");
    QTest::newRow("any standard error")
        << Failure([] { throw std::runtime_error("Disk full."); }) << QStringLiteral("Disk full.");
    // An int has no what() text, so a fixed message is expected.
    QTest::newRow("not even a standard error")
        << Failure([] { throw 42; }) << QStringLiteral("Unknown error.");
}

void ErrorReportTest::showsTheMessage() {
    QFETCH(Failure, failure);
    QFETCH(QString, firstLine);
    window_->failure = failure;
    AnswerOk();
    Click();
    QCOMPARE(seen_.count, 1);
    QCOMPARE(FirstLine(seen_.text), firstLine);
    QCOMPARE(seen_.caption, qt::ApplicationTitle());
    // The literal is checked too, so a wrong title cannot pass merely by agreeing with
    // ApplicationTitle().
    QCOMPARE(seen_.caption, QStringLiteral("error_report_test"));
    QCOMPARE(seen_.owner, window_.get());
    // The handler stopped where it raised.
    QCOMPARE(window_->result->text(), QStringLiteral("before"));
}

void ErrorReportTest::okGivesBackWindowAndFocus_data() {
    QTest::addColumn<bool>("byEnterInField");
    QTest::newRow("click on the button") << false;
    QTest::newRow("Enter in the field") << true;
}

void ErrorReportTest::okGivesBackWindowAndFocus() {
    QFETCH(bool, byEnterInField);
    window_->failure = [] { throw calculation::EConvertError("\"abc\" is an invalid float"); };
    QWidget* trigger = byEnterInField ? static_cast<QWidget*>(window_->field) : window_->button;
    trigger->setFocus();
    // Focus changes arrive through events, so the check is retried until it holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), trigger);
    AnswerOk();
    if (byEnterInField)
        QTest::keyClick(window_->field, Qt::Key_Return);
    else
        Click();
    QCOMPARE(seen_.count, 1);
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QTRY_COMPARE(QApplication::focusWidget(), trigger);
    QCOMPARE(window_->result->text(), QStringLiteral("before"));
    // The loop goes on: the next failure is reported again, the next success writes.
    AnswerOk();
    // The first AnswerOk has been used up by the first box, so another was needed for this one.
    Click();
    QCOMPARE(seen_.count, 2);
    window_->failure = nullptr;
    Click();
    QCOMPARE(window_->result->text(), QStringLiteral("written"));
    // Two failed runs and one successful run.
    QCOMPARE(window_->runs, 3);
}

void ErrorReportTest::abortIsSilent_data() {
    QTest::addColumn<Failure>("failure");
    QTest::newRow("EAbort") << Failure([] { throw calculation::EAbort(); });
    QTest::newRow("kin of EAbort") << Failure([] { throw Abort2(); });
}

void ErrorReportTest::abortIsSilent() {
    QFETCH(Failure, failure);
    window_->failure = failure;
    // No box is expected, but one shown by mistake would be answered and counted instead of
    // blocking the test.
    AnswerOk();
    Click();
    // Gives a box that was queued by mistake time to appear before the count is checked.
    QTest::qWait(50);
    QCOMPARE(seen_.count, 0);
    QCOMPARE(window_->result->text(), QStringLiteral("before"));
    // Not left half-way: the next error is shown.
    window_->failure = [] { throw calculation::EOverflow(); };
    // No second AnswerOk is needed: the silent error opened no box, so the one above is still
    // waiting and answers this one.
    Click();
    QCOMPARE(seen_.count, 1);
    QCOMPARE(FirstLine(seen_.text), QStringLiteral("Floating point overflow."));
}

void ErrorReportTest::releasesMouseGrab_data() {
    QTest::addColumn<bool>("silent");
    QTest::newRow("shown error") << false;
    QTest::newRow("silent error") << true;
}

void ErrorReportTest::releasesMouseGrab() {
    QFETCH(bool, silent);
    QLabel* grabber = window_->result;
    // Grabs the mouse and then throws, so the handler itself has no chance to release it. A grab
    // left behind would send all mouse input to the label.
    window_->failure = [grabber, silent] {
        grabber->grabMouse();
        if (silent)
            throw calculation::EAbort();
        throw calculation::EOverflow();
    };
    AnswerOk();
    // click() emits the signal without mouse events, so the grab made in the handler is the one
    // under test.
    window_->button->click();
    QCOMPARE(seen_.count, silent ? 0 : 1);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

void ErrorReportTest::catchesWhatEscapesUnguardedHandlers() {
    UnguardedObject object;
    AnswerOk();
    QEvent event(QEvent::User);
    // sendEvent returns after delivery, so the box has been answered by then. It does not take
    // ownership, so the event can live on the stack.
    QCoreApplication::sendEvent(&object, &event);
    QCOMPARE(seen_.count, 1);
    QCOMPARE(FirstLine(seen_.text), QStringLiteral("\"unguarded\" is an invalid float."));
}

int main(int argc, char** argv) {
    // Must come before the test, because the windows need it and because it takes part in
    // delivering the event that the unguarded object throws from.
    qt::PyramideApplication application(argc, argv);
    ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_report_test.moc"
