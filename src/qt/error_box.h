// SPDX-License-Identifier: MIT
// The error box: the message, what OK and Cancel do, and the two buttons.
#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

class QStyle;

namespace qt {

// An application-modal box with the error icon, the buttons "&OK" (default, left) and "Cancel"
// (right); Escape and the close button answer Cancel. exec() returns QMessageBox::Ok or
// QMessageBox::Cancel. The text is plain, never rich: it quotes what the user typed.
class ErrorBox : public QMessageBox {
    Q_OBJECT
public:
    // `message` is the error's message as it is to be quoted, full stop included.
    ErrorBox(const QString& caption, const QString& message, QWidget* parent = nullptr);
    ~ErrorBox() override;

    // The whole box text; the display shortens over-long quotes, this does not.
    QString FullText() const;

    // What Ctrl+C copies: the caption and the whole text, laid out as Windows' task dialog
    // copies itself.
    QString CopyText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpButtons();

    QString fullText_;
    std::unique_ptr<QStyle> buttonStyle_;
};

} // namespace qt
