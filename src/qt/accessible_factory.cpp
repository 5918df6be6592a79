// SPDX-License-Identifier: MIT
// The program's accessible interfaces.
#include "qt/accessible_factory.h"

#include "qt/accessible_grid.h"
#include "qt/accessible_text.h"
#include "qt/error_box.h"
#include "qt/result_grid.h"
#include "qt/task_dialog.h"
#include "shell/accessible_texts.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace qt {
namespace {

QString Language(std::string_view tag) {
    // The size goes along because a string_view need not end in a null character.
    return QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size()));
}

QAccessibleInterface* CreateAccessible(const QString& key, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (key == QLatin1String("qt::ResultGrid"))
        return new AccessibleGrid(static_cast<ResultGrid*>(widget));
    // The task dialog's results, whose row headers Qt's own interface leaves out of a row. Qt
    // asks for it while the table is being built, before it has a name.
    if (key == QLatin1String("QTableWidget")) {
        if (const auto* dialog = qobject_cast<TaskDialog*>(widget->window()))
            return new AccessibleGrid(static_cast<QTableWidget*>(widget),
                                      QString::fromStdString(dialog->Model().ColumnHeaders().front()));
    }
    if (key == QLatin1String("qt::FieldEdit"))
        return new AccessibleField(static_cast<QLineEdit*>(widget), Language(shell::kWindowLanguage));
    if (key == QLatin1String("qt::Tfpyramide"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (key == QLatin1String("qt::SvgPicture"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (key == QLatin1String("qt::Announcement"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // The message box's text; its name is Qt's own.
    if (key == QLatin1String("QLabel") && widget->objectName() == QLatin1String("qt_msgbox_label") &&
        qobject_cast<ErrorBox*>(widget->window()) != nullptr)
        return new AccessibleLabel(static_cast<QLabel*>(widget), Language(shell::kErrorTextLanguage));
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    // The static's initialiser runs on the first call only, so the factory is registered once.
    static const bool installed = [] {
        QAccessible::installFactory(CreateAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace qt
