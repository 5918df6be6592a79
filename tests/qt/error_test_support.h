// SPDX-License-Identifier: MIT
// Helpers for the error report's tests: reaching the error box from inside its modal loop.
#pragma once

#include "qt/error_box.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace error_test {

// Hands the next error box to `answer` as soon as it is up. Keeps looking until `context`
// is destroyed, so a box that never comes leaves nothing behind for later tests.
inline void WhenBoxUp(QObject* context, const std::function<void(qt::ErrorBox&)>& answer) {
    QTimer::singleShot(5, context, [context, answer] {
        auto* box = qobject_cast<qt::ErrorBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible())
            answer(*box);
        else
            WhenBoxUp(context, answer);
    });
}

// The first line of a box text: the message as the box quotes it.
inline QString FirstLine(const QString& text) {
    return text.left(text.indexOf(QStringLiteral("\r\n")));
}

} // namespace error_test
