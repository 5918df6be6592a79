// SPDX-License-Identifier: MIT
// The error box.
#include "qt/error_box.h"

#include "qt/accessible_factory.h"
#include "qt/error_box_style.h"
#include "shell/error_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace qt {

// Builds a message box that keeps its text in two forms: fullText_ with the message unchanged, and
// the displayed text with the message first bounded, then made breakable. Copying reads fullText_,
// so the clipboard gets none of the display's changes. The buttons are set up last, with a style
// that the box owns and detaches in its destructor.
ErrorBox::ErrorBox(const QString& caption, const QString& message, QWidget* parent) : QMessageBox(parent) {
    InstallAccessibleFactory();
    const std::string utf8 = message.toStdString();
    fullText_ = QString::fromStdString(shell::ErrorBoxText(utf8));
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setIcon(QMessageBox::Critical);
    setTextFormat(Qt::PlainText);
    setText(QString::fromStdString(
        shell::ErrorBoxText(shell::BreakableForDisplay(shell::BoundedForDisplay(utf8)))));
    SetUpButtons();
}

ErrorBox::~ErrorBox() {
    // The button box must not outlive its style.
    if (auto* buttons = findChild<QDialogButtonBox*>())
        buttons->setStyle(nullptr);
}

void ErrorBox::SetUpButtons() {
    setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
    button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    for (QAbstractButton* each : buttons())
        each->setIcon(QIcon());
    // Made from the style's name, not the style object: a QProxyStyle takes ownership of an object
    // given to it, and this one belongs to the application.
    buttonStyle_ = std::make_unique<ErrorBoxStyle>(QApplication::style()->name());
    if (auto* buttonBox = findChild<QDialogButtonBox*>())
        buttonBox->setStyle(buttonStyle_.get());
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Cancel);
}

QString ErrorBox::FullText() const {
    return fullText_;
}

QString ErrorBox::CopyText() const {
    // One arg() call fills both places, so a "%2" in the caption stays as it is.
    return QStringLiteral("[Window Title]\r\n%1\r\n\r\n[Content]\r\n%2\r\n\r\n[OK] [Cancel]\r\n")
        .arg(windowTitle(), fullText_);
}

void ErrorBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(CopyText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

} // namespace qt
