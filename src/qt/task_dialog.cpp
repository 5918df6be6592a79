// SPDX-License-Identifier: MIT
// The dialog's widgets: each turns its signal into a call of the model, and shows what the
// model then holds.
#include "qt/task_dialog.h"

#include "calculation/format_settings.h"
#include "qt/announcement.h"
#include "qt/field_edit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qt {
namespace {

using calculation::Quantity;

// The length is passed along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The main window's fields: black on yellow, whatever the theme.
void PaintAsField(QWidget* field) {
    // The palette is a copy, so nothing changes on the widget until setPalette. All three groups
    // are set; otherwise the field would fall back to theme colours when its window is inactive or
    // the field is disabled.
    QPalette palette = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(255, 255, 0));
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
}

} // namespace

// Builds the widgets from the model's first state. Each choice and check box gets its starting
// value before its signal is connected, so filling it does not call back into the model. The
// member pointers do not own anything: the widgets belong to their Qt parents and are freed with
// the dialog.
TaskDialog::TaskDialog(QWidget* parent, shell::LengthUnit unit) : QDialog(parent), model_(unit) {
    setObjectName(QStringLiteral("TaskDialog"));
    setWindowTitle(FromUtf8(shell::kTaskDialogTitle));
    setAccessibleName(FromUtf8(shell::kTaskDialogTitle));
    setModal(true);
    announcement_ = new Announcement(this);

    auto* layout = new QVBoxLayout(this);
    auto* givens = new QGridLayout;
    // The row number is the key shared by the model, choices_ and fields_.
    for (std::size_t row = 0; row < 2; ++row) {
        auto* label = new QLabel(FromUtf8(shell::GivenRowLabel(row)), this);
        auto* choice = new QComboBox(this);
        choice->setObjectName(QStringLiteral("choice%1").arg(row + 1));
        choice->setAccessibleName(FromUtf8(shell::GivenChoiceName(row)));
        // Items are added in quantity order, so an item's position is the quantity's index. The
        // handler below relies on this when it turns the position back with QuantityAt.
        for (std::size_t i = 0; i < calculation::kQuantityCount; ++i)
            choice->addItem(FromUtf8(shell::ChoiceText(calculation::QuantityAt(i))));
        choice->setCurrentIndex(static_cast<int>(calculation::IndexOf(model_.Given(row))));
        auto* field = new FieldEdit(this);
        field->setObjectName(QStringLiteral("value%1").arg(row + 1));
        PaintAsField(field);
        field->setAccessibleName(FromUtf8(shell::GivenValueName(model_.Given(row))));
        // On Linux a choice is named by the label it is the buddy of (its own name is its
        // current item), so the label carries the choice's name for screen readers.
        label->setBuddy(choice);
        label->setAccessibleName(choice->accessibleName());
        givens->addWidget(label, static_cast<int>(row), 0);
        givens->addWidget(choice, static_cast<int>(row), 1);
        givens->addWidget(field, static_cast<int>(row), 2);
        choices_[row] = choice;
        fields_[row] = field;
        // The model must take the new quantity first, because ShowSoughtChoices reads both givens
        // from it. The row is captured by value, as the loop variable is gone when the signal
        // arrives.
        connect(choice, &QComboBox::currentIndexChanged, this, [this, row, field](int index) {
            const Quantity q = calculation::QuantityAt(static_cast<std::size_t>(index));
            model_.SetGiven(row, q);
            field->setAccessibleName(FromUtf8(shell::GivenValueName(q)));
            ShowSoughtChoices();
        });
        connect(field, &QLineEdit::textChanged, this,
                [this, row](const QString& text) { model_.SetText(row, text.toStdString()); });
    }
    auto* unitLabel = new QLabel(FromUtf8(shell::kUnitLabel), this);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("unit"));
    unit_->setAccessibleName(FromUtf8(shell::kUnitName));
    // The positions follow kLengthUnits, which the handler below indexes directly. The item just
    // added is the last one, so a match on the second unit finds a count of 2 and selects position
    // 1.
    for (shell::LengthUnit u : shell::kLengthUnits) {
        unit_->addItem(FromUtf8(shell::UnitChoiceText(u)));
        if (u == unit)
            unit_->setCurrentIndex(unit_->count() - 1);
    }
    unitLabel->setBuddy(unit_);
    givens->addWidget(unitLabel, 2, 0);
    givens->addWidget(unit_, 2, 1);
    connect(unit_, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_.SetUnit(shell::kLengthUnits[index]); });
    layout->addLayout(givens);

    auto* soughtBox = new QGroupBox(FromUtf8(shell::kSoughtLabel), this);
    auto* soughtGrid = new QGridLayout(soughtBox);
    // There is one box for every quantity, in index order, so sought_[i] belongs to QuantityAt(i).
    // The boxes get no grid cell here; ShowSoughtChoices places those on offer.
    for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
        const Quantity q = calculation::QuantityAt(i);
        auto* box = new QCheckBox(FromUtf8(shell::SoughtText(q)), soughtBox);
        box->setObjectName(QStringLiteral("sought_%1").arg(QString::fromUtf8(shell::AsciiNameOf(q).data())));
        box->setChecked(model_.IsSought(q));
        connect(box, &QCheckBox::toggled, this, [this, q](bool on) { model_.SetSought(q, on); });
        sought_.push_back(box);
    }
    static_cast<void>(soughtGrid);
    layout->addWidget(soughtBox);

    auto* buttons = new QDialogButtonBox(this);
    // The action role leaves the dialog open after a click. Only the reject role of the close
    // button leads to the rejected signal, and so to QDialog::reject.
    compute_ = buttons->addButton(FromUtf8(shell::kComputeButton), QDialogButtonBox::ActionRole);
    copy_ = buttons->addButton(FromUtf8(shell::kCopyButton), QDialogButtonBox::ActionRole);
    close_ = buttons->addButton(FromUtf8(shell::kCloseButton), QDialogButtonBox::RejectRole);
    compute_->setObjectName(QStringLiteral("compute"));
    copy_->setObjectName(QStringLiteral("copy"));
    close_->setObjectName(QStringLiteral("close"));
    compute_->setDefault(true);
    compute_->setAutoDefault(true);
    // An auto-default button becomes the default while it has the focus. With this off, Enter
    // still means compute when the focus is on copy or close.
    copy_->setAutoDefault(false);
    close_->setAutoDefault(false);
    copy_->setEnabled(false);
    connect(compute_, &QPushButton::clicked, this, &TaskDialog::Compute);
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(FromUtf8(model_.CopyText())); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setAccessibleName(FromUtf8(shell::kMessageName));
    message_->setWordWrap(true);
    // Without this QLabel would guess the format and could read markup characters in a message as
    // rich text.
    message_->setTextFormat(Qt::PlainText);
    layout->addWidget(message_);

    results_ = new QTableWidget(this);
    results_->setObjectName(QStringLiteral("results"));
    results_->setAccessibleName(FromUtf8(shell::kResultsName));
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    results_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    results_->installEventFilter(this);
    // Qt's corner button draws no text; it heads the row headers' column as «Größe».
    corner_ = results_->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    // If no button is found, corner_ stays null and PaintCorner is never reached: the event filter
    // compares corner_ with a watched object, which is not null.
    if (corner_ != nullptr)
        corner_->installEventFilter(this);
    layout->addWidget(results_, 1);

    for (FieldEdit* field : fields_)
        field->installEventFilter(this);
    // Both calls need the finished widgets: the first all of sought_, the second message_, copy_
    // and results_.
    ShowSoughtChoices();
    ShowResults();
    // Reading order: the rows, the unit, the check boxes, the buttons, the results.
    QWidget* previous = choices_[0];
    // Puts the next widget right after the previous one and moves on, so the order of the calls is
    // the Tab order. Check boxes hidden at the moment are chained too and have their place when
    // they are shown later.
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    chain(fields_[0]);
    chain(choices_[1]);
    chain(fields_[1]);
    chain(unit_);
    for (QCheckBox* box : sought_)
        chain(box);
    chain(compute_);
    chain(copy_);
    chain(close_);
    chain(results_);
    choices_[0]->setFocus(Qt::OtherFocusReason);
    resize(560, 620);
}

// Lays the offered boxes out again without gaps, two to a row. All boxes leave the grid first,
// since a box may move to a cell that another one held. Needs a non-empty sought_ whose parent has
// a grid layout, because the cast is unchecked.
void TaskDialog::ShowSoughtChoices() {
    auto* grid = static_cast<QGridLayout*>(sought_.front()->parentWidget()->layout());
    for (QCheckBox* box : sought_)
        grid->removeWidget(box);
    int place = 0;
    for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
        const Quantity q = calculation::QuantityAt(i);
        // A quantity already given is not offered as sought. Hiding its box keeps the check mark
        // and emits no toggled signal, so the model is not told.
        const bool offered = q != model_.Given(0) && q != model_.Given(1);
        QCheckBox* box = sought_[i];
        box->setVisible(offered);
        if (offered) {
            // Places count offered boxes only: the third has place 2 and goes to row 1, column 0.
            grid->addWidget(box, place / 2, place % 2);
            ++place;
        }
    }
}

// The results are shown before the message is announced, so a screen reader user finds the new
// table already there. An empty message is not announced.
void TaskDialog::Compute() {
    model_.Compute(calculation::DefaultFormatSettings);
    ShowResults();
    if (!model_.Message().empty())
        announcement_->Say(FromUtf8(model_.Message()));
}

// Rebuilds the message and the whole table from the model, also when there is no result yet. The
// model's first column header belongs to the row headers and is left to PaintCorner, so four
// headers give three table columns. At least one header is needed even without rows.
void TaskDialog::ShowResults() {
    message_->setText(FromUtf8(model_.Message()));
    message_->setVisible(!model_.Message().empty());
    copy_->setEnabled(model_.HasResult());
    const std::vector<std::string> headers = model_.ColumnHeaders();
    const std::vector<Quantity> rows = model_.ResultRows();
    // Drops the old items, headers and selection. The new sizes must be set before the labels,
    // because labels beyond the current columns or rows are ignored.
    results_->clear();
    results_->setColumnCount(static_cast<int>(headers.size()) - 1);
    results_->setRowCount(static_cast<int>(rows.size()));
    QStringList columnHeaders;
    for (std::size_t i = 1; i < headers.size(); ++i)
        columnHeaders << FromUtf8(headers[i]);
    results_->setHorizontalHeaderLabels(columnHeaders);
    results_->setCornerButtonEnabled(false);
    QStringList rowHeaders;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rowHeaders << FromUtf8(model_.RowHeader(row));
        const QString tip = FromUtf8(model_.ToolTip(row));
        // Written as a sum because the size is unsigned and subtracting from zero would wrap. Cell
        // counts columns without the row headers, unlike CopyCells.
        for (std::size_t column = 0; column + 1 < headers.size(); ++column) {
            auto* item = new QTableWidgetItem(FromUtf8(model_.Cell(row, column)));
            item->setToolTip(tip);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item.
            results_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    results_->setVerticalHeaderLabels(rowHeaders);
    // Gives the keyboard a cell to start from but selects nothing, so a copy right after computing
    // leaves the clipboard alone.
    if (!rows.empty())
        results_->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
}

// Copies the first selected range; both ends are inclusive. Table rows 0 to 1 and columns 0 to 1
// become model rows 0 to 1 and columns 1 to 2. Without a selection the clipboard keeps its
// content.
void TaskDialog::CopySelectedCells() {
    const QList<QTableWidgetSelectionRange> ranges = results_->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& range = ranges.front();
    // Column 0 of the model's copy holds the row headers.
    QGuiApplication::clipboard()->setText(FromUtf8(model_.CopyCells(
        static_cast<std::size_t>(range.topRow()), static_cast<std::size_t>(range.bottomRow()),
        static_cast<std::size_t>(range.leftColumn()) + 1, static_cast<std::size_t>(range.rightColumn()) + 1)));
}

// Must run only while corner_ is handling a paint event, as Qt allows painting on a widget only
// then.
void TaskDialog::PaintCorner() const {
    QStyleOptionHeader option;
    // Drawn as a section of the column headers, which are enabled where the corner button is not.
    option.initFrom(results_->horizontalHeader());
    // The option took over the header's own rectangle, so it is replaced by the button's.
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = FromUtf8(model_.ColumnHeaders().front());
    option.textAlignment = results_->verticalHeader()->defaultAlignment();
    QStylePainter painter(corner_);
    painter.drawControl(QStyle::CE_Header, option);
}

// Sees the events of the corner button, both fields and the table before they do. Returning true
// ends an event here; anything not handled goes on to QDialog.
bool TaskDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCorner();
        // The button's own painting must not follow, or it would cover the text.
        return true;
    }
    // Enter in a field computes: the dialog's default button, which the main window's fields
    // keep to themselves.
    if (event->type() == QEvent::KeyPress && (watched == fields_[0] || watched == fields_[1])) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Enter is the key on the numeric keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            compute_->click();
            return true;
        }
    }
    if (watched == results_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Taken from the table because Qt's own copy would put only the current cell on the
        // clipboard.
        CopySelectedCells();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qt
