// SPDX-License-Identifier: MIT
// The result table's context menu as a QMenu.
#pragma once

#include "shell/table_menu.h"

#include <QPoint>

#include <functional>

class QMenu;
class QWidget;

namespace qt {

// Pops up the table's menu at `globalPosition` over `owner`, its items and their state as the
// window rules give them; a chosen item puts its text on the clipboard. The menu deletes
// itself when it closes. Returns it, already shown.
// `extras` adds the window's own items after them.
QMenu* OpenTableMenu(QWidget* owner, QPoint globalPosition, const shell::TableMenuState& state,
                     const std::function<void(QMenu&)>& extras = {});

} // namespace qt
