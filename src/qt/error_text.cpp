// SPDX-License-Identifier: MIT
// The wording of the error box.
#include "qt/error_text.h"

#include <QList>
#include <QStringView>

namespace qt {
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

bool IsExplicitDirectionalFormat(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool TakesRightToLeft(QStringView text) {
    for (const char32_t c : text.toUcs4()) {
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirR || direction == QChar::DirAL || IsExplicitDirectionalFormat(c))
            return true;
    }
    return false;
}

// A quote with right-to-left text or direction controls in it is shown isolated, so that it
// can neither reverse nor turn round the sentence it stands in: the controls, which draw
// nothing, are left out, and the rest stands between FIRST STRONG ISOLATE and POP
// DIRECTIONAL ISOLATE.
QString Isolated(const QString& quote) {
    QString isolated(QChar(0x2068));
    for (const char32_t c : quote.toUcs4())
        if (!IsExplicitDirectionalFormat(c))
            isolated += QString::fromUcs4(&c, 1);
    return isolated + QChar(0x2069);
}

// Qt takes a paragraph's direction from its first strong character even inside an isolate:
// a LEFT-TO-RIGHT MARK in front keeps the sentence left to right.
constexpr QChar kLeftToRightMark(0x200E);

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
    const QString quote = Bounded(view.mid(open + 1, close - open - 1));
    if (!TakesRightToLeft(quote))
        return view.left(open + 1).toString() + quote + view.mid(close).toString();
    return kLeftToRightMark + view.left(open + 1).toString() + Isolated(quote) + view.mid(close).toString();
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

} // namespace qt
