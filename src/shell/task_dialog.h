// SPDX-License-Identifier: MIT
// The dialog «Pyramide aus zwei Angaben», apart from any toolkit: its texts, what a screen
// reader is told, and its state from the inputs to the results table, the message line and
// the worked solution.
#pragma once

#include "calculation/format_settings.h"
#include "calculation/pyramid_quantity.h"
#include "shell/pyramid_task.h"
#include "shell/quantity_texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr std::string_view kTaskDialogTitle = "Pyramide aus zwei Angaben";
// The table menu's items that open the dialog and choose the unit.
// "&" marks the access key.
inline constexpr std::string_view kOpenTaskDialogItem = "&Aufgabe mit anderen Angaben…";
inline constexpr std::string_view kUnitMenu = "&Einheit";
// The unit menu's radio items: "&ohne", "m&m", "&cm", "&dm", "&m".
std::string_view UnitMenuItem(LengthUnit unit);
inline constexpr std::string_view kUnitLabel = "Einheit:";
inline constexpr std::string_view kUnitName = "Einheit"; // the unit choice's accessible name
inline constexpr std::string_view kSoughtLabel = "Gesucht:";
inline constexpr std::string_view kComputeButton = "Berechnen";
inline constexpr std::string_view kCopyButton = "Rechenweg kopieren";
inline constexpr std::string_view kCloseButton = "Schließen";
inline constexpr std::string_view kResultsName = "Ergebnisse der Aufgabe";
inline constexpr std::string_view kMessageName = "Meldung";
// Where the dialog's own code could not be loaded (a page without its network, before the
// dialog was first opened).
inline constexpr std::string_view kTaskDialogUnavailable =
    "Der Dialog braucht beim ersten Öffnen eine Verbindung zum Netz. Bitte später noch einmal versuchen.";

// "1. Angabe", "2. Angabe" for rows 0 and 1.
std::string GivenRowLabel(std::size_t row);
// The accessible name of a row's choice: "1. Angabe: Größe".
std::string GivenChoiceName(std::size_t row);
// The accessible name of a row's value field: "Wert von V".
std::string GivenValueName(calculation::Quantity q);
// A check box's text in «Gesucht»: "hₐ – Seitenhöhe".
std::string SoughtText(calculation::Quantity q);

// The state a front end shows. Rows 0 and 1 are the two given quantities; at start they are
// a and h with empty fields, the unit is the main window's, every other quantity is sought,
// and there is no result.
class TaskDialogModel {
public:
    explicit TaskDialogModel(LengthUnit unit = LengthUnit::None);

    calculation::Quantity Given(std::size_t row) const { return rows_[row].quantity; }
    const std::string& Text(std::size_t row) const { return rows_[row].text; }
    LengthUnit Unit() const { return unit_; }

    // Each choice keeps its place in the list; a change of input keeps the last result until
    // the next Compute, which the front end calls for "Berechnen".
    void SetGiven(std::size_t row, calculation::Quantity q);
    void SetText(std::size_t row, std::string text);
    void SetUnit(LengthUnit unit);
    void SetSought(calculation::Quantity q, bool sought);
    bool IsSought(calculation::Quantity q) const { return sought_.Has(q); }
    // The check boxes of «Gesucht»: every quantity but the two given, in the results' order.
    std::vector<calculation::Quantity> SoughtChoices() const;

    // Solves the task. A refusal clears the results and says why on the message line.
    void Compute(const calculation::TFormatSettings& settings);

    // The message line: empty while there is a result, or before the first Compute.
    const std::string& Message() const { return message_; }
    bool HasResult() const { return !answer_.pyramids.empty(); }
    // "Rechenweg kopieren": the whole worked solution, CR LF; empty without a result.
    std::string CopyText() const;

    // The results table: a header row ("Größe", "Lösung" or "Größe", "1. Lösung", "2. Lösung"),
    // then one row per sought quantity with its value and unit; no rows without a result.
    std::vector<std::string> ColumnHeaders() const;
    std::vector<calculation::Quantity> ResultRows() const;
    // "hₐ – Seitenhöhe"
    std::string RowHeader(std::size_t row) const;
    // Column 0 is the first pyramid's value.
    std::string Cell(std::size_t row, std::size_t column) const;
    // The step of the worked solution behind a row, each pyramid's where there are two.
    std::string ToolTip(std::size_t row) const;
    // Ctrl+C on a range of the results, as the main table copies: the cells of each row
    // between TABs, each row ended by CR LF. Column 0 holds the row headers, 1 and 2 the
    // pyramids' values.
    std::string CopyCells(std::size_t firstRow, std::size_t lastRow, std::size_t firstColumn,
                          std::size_t lastColumn) const;

private:
    struct Row {
        calculation::Quantity quantity;
        std::string text;
    };
    Row rows_[2];
    LengthUnit unit_;
    calculation::QuantitySet sought_;
    std::string message_;
    TaskAnswer answer_;
    // What the last result was computed for.
    calculation::QuantitySet shownSought_;
    LengthUnit shownUnit_ = LengthUnit::None;
};

} // namespace shell
