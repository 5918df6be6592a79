// SPDX-License-Identifier: MIT
// The wording of the error box.
#include "shell/error_text.h"

#include <QStringView>

namespace shell {
namespace {

constexpr qsizetype kMaxShownCharacters = 1000;
constexpr int kMaxUnbrokenRun = 50;
constexpr QChar kZeroWidthSpace(0x200B);

bool StartsPair(QStringView text, qsizetype index) {
    return text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
}

// Length in UTF-16 units of the first `count` characters of `text`, or -1 when `text` has no
// more than `count` characters. A surrogate pair counts as one character and is never split.
qsizetype LengthOfFirstCharacters(QStringView text, qsizetype count) {
    qsizetype index = 0;
    for (qsizetype seen = 0; index < text.size(); ++seen) {
        if (seen == count)
            return index;
        index += StartsPair(text, index) ? 2 : 1;
    }
    return -1;
}

QString Bounded(QStringView text) {
    const qsizetype cut = LengthOfFirstCharacters(text, kMaxShownCharacters);
    if (cut < 0)
        return text.toString();
    return text.left(cut).toString() + QChar(0x2026);
}

} // namespace

QString WithFullStop(const QString& message) {
    if (message.isEmpty() || message.endsWith(u'.'))
        return message;
    return message + u'.';
}

QString ErrorBoxText(const QString& message) {
    // One pass of arg(): a "%2" typed into a field stays as it is.
    return QStringLiteral("%1%2Press OK to ignore and risk data corruption.%3"
                          "Press Cancel to kill the program.")
        .arg(message, QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n"));
}

QString BoundedForDisplay(const QString& message) {
    // The quoted text may itself hold quote marks: it runs from the first to the last one.
    const qsizetype open = message.indexOf(u'"');
    const qsizetype close = message.lastIndexOf(u'"');
    if (open < 0 || close == open)
        return Bounded(message);
    const QStringView view(message);
    return view.left(open + 1).toString() + Bounded(view.mid(open + 1, close - open - 1)) +
           view.mid(close).toString();
}

QString BreakableForDisplay(const QString& text) {
    QString result;
    result.reserve(text.size() + text.size() / kMaxUnbrokenRun);
    int run = 0;
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype length = StartsPair(text, index) ? 2 : 1;
        run = text[index].isSpace() ? 0 : run + 1;
        result += QStringView(text).mid(index, length);
        index += length;
        if (run == kMaxUnbrokenRun) {
            result += kZeroWidthSpace;
            run = 0;
        }
    }
    return result;
}

} // namespace shell
