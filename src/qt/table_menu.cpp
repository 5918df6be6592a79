// SPDX-License-Identifier: MIT
// The result table's context menu.
#include "qt/table_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace qt {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QMenu* OpenTableMenu(QWidget* owner, QPoint globalPosition, const shell::TableMenuState& state,
                     const std::function<void(QMenu&)>& extras) {
    auto* menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const shell::TableMenuItem& item : shell::TableMenuItems(state)) {
        // The text after a tab is the menu's shortcut column; the key itself is the table's.
        QString text = FromUtf8(item.text);
        if (!item.shortcut.empty())
            text += QLatin1Char('\t') + FromUtf8(item.shortcut);
        QAction* action = menu->addAction(text);
        action->setEnabled(item.enabled);
        // Nothing can change the table while the popup holds the input.
        const QString copy = FromUtf8(shell::TableMenuCopyText(item.command, state));
        QObject::connect(action, &QAction::triggered, menu,
                         [copy] { QGuiApplication::clipboard()->setText(copy); });
    }
    if (extras)
        extras(*menu);
    menu->popup(globalPosition);
    return menu;
}

} // namespace qt
