// SPDX-License-Identifier: MIT
// The dialog's state.
#include "shell/task_dialog.h"

namespace shell {

using calculation::Quantity;
using calculation::QuantitySet;

// Keeps the dialog's inputs and its last answer side by side and derives labels, table cells, tool
// tips and copied text from them. The setters touch only the inputs; Compute makes a Task of them
// and stores the answer together with the sought set and unit it belongs to. The table functions
// read that stored state, so editing an input leaves the shown results consistent. ResultRows
// fixes the row order, and RowHeader, Cell, ToolTip and CopyCells all count rows by it.
std::string GivenRowLabel(std::size_t row) {
    return std::to_string(row + 1) + ". Angabe";
}

std::string GivenChoiceName(std::size_t row) {
    return GivenRowLabel(row) + ": Größe";
}

std::string GivenValueName(Quantity q) {
    return "Wert von " + std::string(SymbolOf(q));
}

std::string SoughtText(Quantity q) {
    return ChoiceText(q);
}

std::string_view UnitMenuItem(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Millimetre:
        return "m&m";
    case LengthUnit::Centimetre:
        return "&cm";
    case LengthUnit::Decimetre:
        return "&dm";
    case LengthUnit::Metre:
        return "&m";
    default:
        return "&ohne";
    }
}

TaskDialogModel::TaskDialogModel(LengthUnit unit)
    : rows_{{Quantity::a, {}}, {Quantity::h, {}}}, unit_(unit), sought_(QuantitySet::All()) {}

// `row` must be 0 or 1, as the array access is unchecked. `sought_` is left alone: a quantity that
// stops being given reappears among the choices with its earlier check mark.
void TaskDialogModel::SetGiven(std::size_t row, Quantity q) {
    rows_[row].quantity = q;
}

void TaskDialogModel::SetText(std::size_t row, std::string text) {
    rows_[row].text = std::move(text);
}

void TaskDialogModel::SetUnit(LengthUnit unit) {
    unit_ = unit;
}

void TaskDialogModel::SetSought(Quantity q, bool sought) {
    sought_ = sought ? sought_.With(q) : sought_.Without(q);
}

std::vector<Quantity> TaskDialogModel::SoughtChoices() const {
    std::vector<Quantity> choices;
    for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
        const Quantity q = calculation::QuantityAt(i);
        if (q != rows_[0].quantity && q != rows_[1].quantity)
            choices.push_back(q);
    }
    return choices;
}

void TaskDialogModel::Compute(const calculation::TFormatSettings& settings) {
    QuantitySet sought;
    // Goes through the choices because `sought_` may still hold the two given quantities.
    for (Quantity q : SoughtChoices())
        if (sought_.Has(q))
            sought = sought.With(q);
    const Task task{{rows_[0].quantity, rows_[0].text}, {rows_[1].quantity, rows_[1].text}, unit_, sought};
    answer_ = SolveTask(task, settings);
    message_ = answer_.message;
    // Nothing checked asks for everything, as the worked solution does.
    shownSought_ = sought.Empty() ? QuantitySet::All() : sought;
    // Needed for the All() case, which contains the given quantities: with a and h given and
    // nothing checked, both drop out of the table.
    shownSought_ = shownSought_.Without(rows_[0].quantity).Without(rows_[1].quantity);
    shownUnit_ = unit_;
}

std::string TaskDialogModel::CopyText() const {
    return HasResult() ? answer_.WorkedText() : std::string();
}

std::vector<std::string> TaskDialogModel::ColumnHeaders() const {
    if (answer_.pyramids.size() > 1)
        return {"Größe", "1. Lösung", "2. Lösung"};
    return {"Größe", "Lösung"};
}

std::vector<Quantity> TaskDialogModel::ResultRows() const {
    std::vector<Quantity> rows;
    if (!HasResult())
        return rows;
    for (std::size_t i = 0; i < calculation::kQuantityCount; ++i)
        if (shownSought_.Has(calculation::QuantityAt(i)))
            rows.push_back(calculation::QuantityAt(i));
    return rows;
}

std::string TaskDialogModel::RowHeader(std::size_t row) const {
    // at() throws std::out_of_range for a row outside the table, and so for any row while there is
    // no result.
    return ChoiceText(ResultRows().at(row));
}

std::string TaskDialogModel::Cell(std::size_t row, std::size_t column) const {
    const Quantity q = ResultRows().at(row);
    // `column` counts pyramids from 0, without the header column.
    return WithUnit(q, answer_.texts.at(column)[calculation::IndexOf(q)], shownUnit_);
}

std::string TaskDialogModel::ToolTip(std::size_t row) const {
    const Quantity q = ResultRows().at(row);
    std::string tip;
    // One quantity may have several steps; each gets its own line, in the order of the worked
    // solution. Without a matching step the tip stays empty.
    for (const WorkedStep& step : answer_.workedSteps) {
        if (step.quantity != q)
            continue;
        if (!tip.empty())
            tip += "\n";
        if (answer_.pyramids.size() > 1)
            tip += std::to_string(step.pyramid + 1) + ". Lösung: ";
        tip += answer_.workedLines[step.line];
    }
    return tip;
}

std::string TaskDialogModel::CopyCells(std::size_t firstRow, std::size_t lastRow, std::size_t firstColumn,
                                       std::size_t lastColumn) const {
    std::string text;
    const std::size_t rows = ResultRows().size();
    const std::size_t columns = answer_.pyramids.size() + 1;
    // Both loops stop at the table's edge, so a range reaching too far is cut off instead of
    // making at() throw. Without a result there are no rows and the text is empty.
    for (std::size_t row = firstRow; row <= lastRow && row < rows; ++row) {
        for (std::size_t column = firstColumn; column <= lastColumn && column < columns; ++column) {
            if (column > firstColumn)
                text += '\t';
            // Here column 0 is the row header, so column 1 becomes Cell's column 0, the first
            // pyramid.
            text += column == 0 ? RowHeader(row) : Cell(row, column - 1);
        }
        text += "\r\n";
    }
    return text;
}

} // namespace shell
