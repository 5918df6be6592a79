// SPDX-License-Identifier: MIT
// The dialog «Pyramide aus zwei Angaben» in Qt's own widgets, over shell::TaskDialogModel.
#pragma once

#include "shell/task_dialog.h"

#include <QDialog>

#include <array>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace qt {

class Announcement;
class FieldEdit;

// Modal over the main window; what it computes never reaches the main window.
class TaskDialog : public QDialog {
    Q_OBJECT
public:
    TaskDialog(QWidget* parent, shell::LengthUnit unit);

    const shell::TaskDialogModel& Model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Compute();
    void ShowSoughtChoices();
    void ShowResults();
    void CopySelectedCells();
    void PaintCorner() const;

    shell::TaskDialogModel model_;
    std::array<QComboBox*, 2> choices_{};
    std::array<FieldEdit*, 2> fields_{};
    QComboBox* unit_ = nullptr;
    std::vector<QCheckBox*> sought_;
    QPushButton* compute_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* message_ = nullptr;
    QTableWidget* results_ = nullptr;
    QAbstractButton* corner_ = nullptr;
    Announcement* announcement_ = nullptr;
};

} // namespace qt
