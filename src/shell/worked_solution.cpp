// SPDX-License-Identifier: MIT
// The worked solution's lines.
#include "shell/worked_solution.h"

#include "calculation/measure_text.h"
#include "calculation/number_text.h"
#include "calculation/measure.h"
#include "calculation/result_table.h"
#include "calculation/shortest_float_text.h"
#include "shell/exact_decimal.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace shell {
namespace {

using calculation::Measure;
using calculation::TFormatSettings;

// A number as it is put into a formula: its text, the value that text stands for, read
// exactly as written, and whether the text is rounded from the value computed with.
struct Number {
    std::string text;
    ExactDecimal exact;
    bool rounded = false;
};

Number Read(std::string text, const TFormatSettings& settings, double computed) {
    std::optional<ExactDecimal> exact = ReadExactDecimal(text, settings);
    if (!exact)
        return {std::move(text), {}, true};
    const bool rounded = !IsExactly(*exact, computed);
    return {std::move(text), std::move(*exact), rounded};
}

Number Shown(double value, const TFormatSettings& settings) {
    return Read(calculation::SolutionText(value, settings), settings, value);
}

// A length as given, by its size: the formulas work with the size of a negative length. Its
// text stands for the single it reads back as, so it counts as not rounded.
Number Length(Measure value, const TFormatSettings& settings) {
    const Measure size = std::fabs(value);
    Number length = Read(calculation::ShortestMeasureText(size, settings), settings, size);
    length.rounded = false;
    return length;
}

// An exact decimal in the form a shortest text of its digits takes, with "." and "e".
std::string PlainText(const ExactDecimal& number) {
    if (number.digits.IsZero())
        return "0";
    std::string digits = number.digits.ToDigits();
    const int first = number.exponent + static_cast<int>(digits.size()) - 1;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return calculation::PlainDecimalText(digits, first);
}

// Half a length. Where the exact half of the length as shown reads back as the half the
// formulas computed with, that is shown ("0,50000005" for "1,0000001", not the half's own
// shortest text "0,50000006"). Halving a single is exact unless it falls among the
// denormals; there the halving is written out.
Number HalfLength(Measure value, const TFormatSettings& settings) {
    const Measure size = std::fabs(value);
    const Measure half = size / 2;
    const Number whole = Length(size, settings);
    const ExactDecimal exactHalf = Half(whole.exact);
    if (static_cast<double>(half) * 2 != static_cast<double>(size))
        return {"(" + whole.text + "/2)", exactHalf, false};
    static const TFormatSettings plain{".", std::string(1, '\0')};
    const std::string text = PlainText(exactHalf);
    if (calculation::NarrowToMeasure(calculation::StrToFloat(text, plain)) == half)
        return {calculation::MeasureTextFromPlain(text, settings), exactHalf, false};
    return Length(half, settings);
}

std::string Squared(const Number& number) {
    // "1E+20²" would square only the exponent; a bracket needs no second one.
    if (number.text.find('E') != std::string::npos && number.text.front() != '(')
        return "(" + number.text + ")²";
    return number.text + "²";
}

std::string Given(const char* name, Measure value, const TFormatSettings& settings) {
    const std::string size = Length(value, settings).text;
    if (value < 0)
        return std::string(name) + " = −" + size + " (Länge " + size + ")";
    return std::string(name) + " = " + size;
}

// "Name: formula = numbers = result", with "≈" where the result is not exactly what the
// numbers shown give.
std::string Step(const char* name, const char* formula, const std::string& numbers, bool approximate,
                 const std::string& result) {
    return std::string(name) + ": " + formula + " = " + numbers + (approximate ? " ≈ " : " = ") + result;
}

} // namespace

// A step says "=" only where no rounded number went in and the numbers as shown, computed
// exactly and rounded half up to the decimals of the result, give the result as shown: the
// check a teacher makes by hand. Binary doubles cannot decide that, since a decimal half
// (1,425) is never exact in them.
WorkedSolution::WorkedSolution(const calculation::PyramidValues& v, const TFormatSettings& settings) {
    const Number a = Length(v.KANTE, settings);
    const Number h = Length(v.HOEHE, settings);
    const Number G = Shown(v.GRUNDFLAECHE, settings);
    const Number ha = Shown(v.slantHeight, settings);
    const Number S = Shown(v.faceArea, settings);
    const Number M = Shown(v.lateralArea, settings);
    const Number O = Shown(v.surfaceArea, settings);
    const Number V = Shown(v.volume, settings);
    const Number halfA = HalfLength(v.KANTE, settings);
    const auto gives = [](const ExactDecimal& exact, std::uint32_t divisor, const Number& result) {
        return RoundsHalfUpTo(exact, divisor, result.exact);
    };
    const bool baseArea = gives(a.exact * a.exact, 1, G);
    const bool slantHeight = RootRoundsHalfUpTo(h.exact * h.exact + halfA.exact * halfA.exact, ha.exact);
    const bool faceArea = !ha.rounded && gives(a.exact * ha.exact, 2, S);
    const bool lateralArea = !S.rounded && gives(Times(S.exact, 4), 1, M);
    const bool surfaceArea = !G.rounded && !M.rounded && gives(G.exact + M.exact, 1, O);
    const bool volume = !G.rounded && gives(G.exact * h.exact, 3, V);
    lines_ = {
        "Gegeben: " + Given("a", v.KANTE, settings) + "; " + Given("h", v.HOEHE, settings),
        Step("Grundfläche", "G = a²", Squared(a), !baseArea, G.text),
        Step("Seitenhöhe", "hₐ = √(h² + (a/2)²)", "√(" + Squared(h) + " + " + Squared(halfA) + ")", !slantHeight,
             ha.text),
        Step("Seitenfläche", "S = ½ · a · hₐ", "½ · " + a.text + " · " + ha.text, !faceArea, S.text),
        Step("Mantelfläche", "M = 4 · S", "4 · " + S.text, !lateralArea, M.text),
        Step("Oberfläche", "O = G + M", G.text + " + " + M.text, !surfaceArea, O.text),
        Step("Volumen", "V = ⅓ · G · h", "⅓ · " + G.text + " · " + h.text, !volume, V.text),
    };
}

std::string WorkedSolution::CopyText() const {
    std::string text;
    for (const std::string& line : lines_)
        text += line + "\r\n";
    return text;
}

std::string WorkedSolution::ToolTip(int row) const {
    // Line 0 holds the given values; the slant height's line sits before the face area's.
    switch (row) {
    case calculation::kRowBaseArea:
        return lines_[1];
    case calculation::kRowFaceArea:
        return lines_[2] + "\n" + lines_[3];
    case calculation::kRowLateralArea:
    case calculation::kRowSurfaceArea:
    case calculation::kRowVolume:
        return lines_[static_cast<std::size_t>(row + 1)];
    default:
        return {};
    }
}

} // namespace shell
