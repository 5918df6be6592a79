// SPDX-License-Identifier: MIT
// The main window.
#include "qt/tfpyramide.h"

#include "calculation/format_settings.h"
#include "qt/accessible_factory.h"
#include "qt/announcement.h"
#include "qt/application_title.h"
#include "qt/error_report.h"
#include "qt/resources.h"
#include "qt/task_dialog.h"
#include "qt/window_keys.h"
#include "shell/accessible_texts.h"
#include "shell/task_dialog.h"
#include "shell/text_contrast.h"
#include "shell/worked_command.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QMenu>

#include <algorithm>

namespace qt {

Tfpyramide* fpyramide = nullptr;

namespace {

// The client area's place on the screen; the window manager adds its frame around it.
constexpr QPoint kClientOrigin(383, 168);

shell::Colour ColourOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

QColor QColorOf(shell::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetAccessibleText(QWidget* control, const shell::AccessibleText& text) {
    control->setAccessibleName(FromUtf8(text.name));
    control->setAccessibleDescription(FromUtf8(text.description));
}

} // namespace

Tfpyramide::Tfpyramide(QWidget* parent) : QWidget(parent) {
    fpyramide = this;
    InstallAccessibleFactory();
    LoadResources();
    setupUi(this);
    NameControls();
    announcement_ = new Announcement(this);
    // A glyph of rendered sizes, which the layout file cannot hold; the window shows the
    // application's icon.
    BitBtn1->setIcon(DoorGlyph());
    setGeometry(QRect(kClientOrigin, size()));
    // The headline keeps to one line: it widens if its text needs more in the font found.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
    // Some task bars label a window by its icon name; it names the program, like WM_CLASS.
    setWindowIconText(ApplicationTitle());
    FollowPalette();
    ConnectControls();
    // A failing set-up is reported, and the window is still built.
    Guarded([this] { FormCreate(); });
    e_hoehe->TakeFocusAtStart();
}

Tfpyramide::~Tfpyramide() {
    if (fpyramide == this)
        fpyramide = nullptr;
}

void Tfpyramide::FormCreate() {
    calculation::SetUpResultTable(*t_ausgabe);
}

void Tfpyramide::b_berechnenClick() {
    t_ausgabe->SetWorkedSolution(shell::RunWorkedCommand(e_kante->text().toStdString(),
                                                         e_hoehe->text().toStdString(), *t_ausgabe,
                                                         calculation::DefaultFormatSettings, unit_));
    // Reached only when the command succeeded; the focus stays on the button.
    announcement_->Say(FromUtf8(shell::ComputedAnnouncement(t_ausgabe->Content())));
}

void Tfpyramide::SetUnit(shell::LengthUnit unit) {
    unit_ = unit;
    // The worked solution of what the table shows, in the new unit.
    if (const auto& worked = t_ausgabe->Worked())
        t_ausgabe->SetWorkedSolution(shell::RewriteInUnit(*worked, unit, *t_ausgabe));
}

TaskDialog* Tfpyramide::OpenTaskDialog() {
    // Modal without a loop of its own: the window's loop goes on, the dialog deletes itself.
    auto* dialog = new TaskDialog(this, unit_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void Tfpyramide::AddMenuItems(QMenu& menu) {
    menu.addSeparator();
    QAction* task = menu.addAction(FromUtf8(shell::kOpenTaskDialogItem));
    connect(task, &QAction::triggered, this, [this] { OpenTaskDialog(); });
    QMenu* units = menu.addMenu(FromUtf8(shell::kUnitMenu));
    auto* group = new QActionGroup(units);
    for (shell::LengthUnit unit : shell::kLengthUnits) {
        QAction* item = units->addAction(FromUtf8(shell::UnitMenuItem(unit)));
        item->setCheckable(true);
        item->setChecked(unit == unit_);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, unit] { SetUnit(unit); });
    }
}

void Tfpyramide::NameControls() {
    SetAccessibleText(e_hoehe, shell::kHeightFieldText);
    SetAccessibleText(e_kante, shell::kEdgeFieldText);
    SetAccessibleText(b_berechnen, shell::kComputeButtonText);
    SetAccessibleText(BitBtn1, shell::kCloseButtonText);
    SetAccessibleText(t_ausgabe, shell::kResultTableText);
    SetAccessibleText(Image1, shell::kDrawingText);
}

void Tfpyramide::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A theme switched while the program runs.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        FollowPalette();
}

void Tfpyramide::FollowPalette() {
    // From the application's palette each time, with only the selection's colour set on the
    // window: every other role keeps following the theme.
    QPalette window = QApplication::palette(this);
    window.setResolveMask(0);
    QPalette headline = Label1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const shell::Colour face = ColourOf(window.color(group, QPalette::Window));
        headline.setColor(group, QPalette::WindowText, QColorOf(shell::ReadableColour(shell::kHeadlineBlue, face)));
        const shell::Colour selected = ColourOf(window.color(group, QPalette::HighlightedText));
        window.setColor(group, QPalette::Highlight,
                        QColorOf(shell::ReadableColour(ColourOf(window.color(group, QPalette::Highlight)), selected)));
    }
    if (window != palette() || window.resolveMask() != palette().resolveMask())
        setPalette(window);
    if (headline != Label1->palette())
        Label1->setPalette(headline);
}

void Tfpyramide::ConnectControls() {
    connect(b_berechnen, &QPushButton::clicked, this, [this] { Guarded([this] { b_berechnenClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    // "&Close" shows its Alt+C; the window's keys press it, with the plain C, so Qt's own
    // shortcut for the underlined letter must not press it a second time.
    BitBtn1->setShortcut(QKeySequence());
    new WindowKeys(this, {e_hoehe, e_kante, b_berechnen, BitBtn1, t_ausgabe}, BitBtn1);
    t_ausgabe->SetMenuExtras([this](QMenu& menu) { AddMenuItems(menu); });
}

} // namespace qt
