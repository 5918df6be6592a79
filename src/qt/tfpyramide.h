// SPDX-License-Identifier: MIT
// The main window: the drawing with the two input fields, the command and the result table.
#pragma once

#include "shell/quantity_texts.h"
#include "ui_tfpyramide.h"

#include <QWidget>

class QMenu;

namespace qt {

class Announcement;
class TaskDialog;

// The program's only window. Its controls come from its layout file; creating it runs
// FormCreate before it is first shown.
class Tfpyramide : public QWidget, private Ui::Tfpyramide {
    Q_OBJECT
public:
    explicit Tfpyramide(QWidget* parent = nullptr);
    ~Tfpyramide() override;

    // Sizes the result table and writes its headings and labels.
    void FormCreate();
    // Reads the edge and height fields and writes the solutions into the table.
    void b_berechnenClick();

    // The unit of the worked solution (its copy and the cells' tooltips); "ohne" at start.
    shell::LengthUnit Unit() const { return unit_; }
    void SetUnit(shell::LengthUnit unit);
    // Opens the dialog for a task with other given quantities, modal, and returns it shown.
    TaskDialog* OpenTaskDialog();

protected:
    void changeEvent(QEvent* event) override;

private:
    void NameControls();
    void ConnectControls();
    // The theme's colours, with the headline's blue and the selection's colour where they read
    // and else what the contrast rule picks.
    void FollowPalette();
    void AddMenuItems(QMenu& menu);

    Announcement* announcement_ = nullptr;
    shell::LengthUnit unit_ = shell::LengthUnit::None;
};

// The one main window while it exists.
extern Tfpyramide* fpyramide;

} // namespace qt
