// SPDX-License-Identifier: MIT
// The worked solution's lines.
#include "shell/worked_solution.h"

#include "calculation/measure_text.h"
#include "calculation/number_text.h"
#include "calculation/result_table.h"

#include <cmath>

namespace shell {
namespace {

using calculation::Measure;
using calculation::TFormatSettings;

// A number as it is put into a formula: its text, whether the text is rounded from the value
// computed with, and the value the text itself stands for.
struct Number {
    std::string text;
    bool rounded = false;
    double shown = 0;
};

const TFormatSettings& Plain() {
    static const TFormatSettings plain{".", std::string(1, '\0')};
    return plain;
}

Number Shown(double value, const TFormatSettings& settings) {
    const double shown = calculation::StrToFloat(calculation::SolutionText(value, Plain()), Plain());
    return {calculation::SolutionText(value, settings), shown != value, shown};
}

// A length as given, by its size: the formulas work with the size of a negative length.
Number Length(Measure value, const TFormatSettings& settings) {
    const Measure size = std::fabs(value);
    return {calculation::ShortestMeasureText(size, settings), false,
            calculation::StrToFloat(calculation::ShortestMeasureText(size, Plain()), Plain())};
}

// Half a length; halving a single is exact unless it falls among the denormals, and then the
// halving is written out.
Number HalfLength(Measure value, const TFormatSettings& settings) {
    const Measure size = std::fabs(value);
    const Measure half = size / 2;
    if (static_cast<double>(half) * 2 == static_cast<double>(size))
        return Length(half, settings);
    const Number whole = Length(size, settings);
    return {"(" + whole.text + "/2)", false, whole.shown / 2};
}

// Whether the numbers as shown give the result as shown. Where they do not, "=" would be false:
// the base area is rounded to a single, and the shortest text of a large given value is only
// near the single it stands for, which shows among the ten digits of a result.
bool Reproduces(double fromShown, const Number& result, const TFormatSettings& settings) {
    return calculation::SolutionText(fromShown, settings) == result.text;
}

std::string Squared(const Number& number) {
    // "1E+20²" would square only the exponent.
    if (number.text.find('E') != std::string::npos)
        return "(" + number.text + ")²";
    return number.text + "²";
}

std::string Given(const char* name, Measure value, const TFormatSettings& settings) {
    const std::string size = Length(value, settings).text;
    if (value < 0)
        return std::string(name) + " = −" + size + " (Länge " + size + ")";
    return std::string(name) + " = " + size;
}

// "Name: formula = numbers = result", with "≈" where a number put in was rounded.
std::string Step(const char* name, const char* formula, const std::string& numbers, bool rounded,
                 const std::string& result) {
    return std::string(name) + ": " + formula + " = " + numbers + (rounded ? " ≈ " : " = ") + result;
}

} // namespace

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
    // "≈" where a number put in was rounded, or where the numbers shown do not give the result.
    const auto approximate = [&settings](bool rounded, double fromShown, const Number& result) {
        return rounded || !Reproduces(fromShown, result, settings);
    };
    lines_ = {
        "Gegeben: " + Given("a", v.KANTE, settings) + "; " + Given("h", v.HOEHE, settings),
        Step("Grundfläche", "G = a²", Squared(a), approximate(false, a.shown * a.shown, G), G.text),
        Step("Seitenhöhe", "hₐ = √(h² + (a/2)²)", "√(" + Squared(h) + " + " + Squared(halfA) + ")",
             approximate(false, std::sqrt(h.shown * h.shown + halfA.shown * halfA.shown), ha), ha.text),
        Step("Seitenfläche", "S = ½ · a · hₐ", "½ · " + a.text + " · " + ha.text,
             approximate(ha.rounded, 0.5 * a.shown * ha.shown, S), S.text),
        Step("Mantelfläche", "M = 4 · S", "4 · " + S.text, approximate(S.rounded, 4 * S.shown, M), M.text),
        Step("Oberfläche", "O = G + M", G.text + " + " + M.text,
             approximate(G.rounded || M.rounded, G.shown + M.shown, O), O.text),
        Step("Volumen", "V = ⅓ · G · h", "⅓ · " + G.text + " · " + h.text,
             approximate(G.rounded, G.shown * h.shown / 3, V), V.text),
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
