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
using calculation::QuantityKind;
using calculation::TFormatSettings;

// A number as it is put into a formula: its text, the value that text stands for, read
// exactly as written, and whether the text is rounded from the value computed with.
struct Number {
    std::string text;
    ExactDecimal exact;
    bool rounded = false;
};

Number Read(std::string text, const TFormatSettings& settings, double computed) {
    std::optional<ExactDecimal> exact = ReadShownDecimal(text, settings);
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
    const std::string text = PlainTextOf(exactHalf);
    if (calculation::NarrowToMeasure(calculation::StrToFloat(text, plain)) == half)
        return {calculation::MeasureTextFromPlain(text, settings), exactHalf, false};
    return Length(half, settings);
}

// A number with the unit of its kind: "6 cm", "36,00 cm²".
struct Units {
    LengthUnit unit;
    std::string operator()(const Number& number, QuantityKind kind) const {
        return number.text + UnitSuffix(unit, kind);
    }
    std::string Length(const Number& number) const { return (*this)(number, QuantityKind::Length); }
    std::string Area(const Number& number) const { return (*this)(number, QuantityKind::Area); }
    // "1E+20²" would square only the exponent, "6 cm²" only the unit; a bracket needs no
    // second one.
    std::string Squared(const Number& number) const {
        const bool bracket = unit != LengthUnit::None || number.text.find('E') != std::string::npos;
        if (!bracket)
            return number.text + "²";
        // Built by appending: GCC 12's -Wrestrict misfires on "(" + std::string (bug 105329).
        std::string squared = number.text.front() == '(' ? number.text.substr(1, number.text.size() - 2) : number.text;
        squared.insert(squared.begin(), '(');
        squared.append(UnitSuffix(unit, QuantityKind::Length));
        squared.append(")²");
        return squared;
    }
};

std::string Given(const char* name, Measure value, const Units& units, const TFormatSettings& settings) {
    const std::string size = units.Length(Length(value, settings));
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
WorkedSolution::WorkedSolution(const calculation::PyramidValues& v, const TFormatSettings& settings, LengthUnit unit)
    : values_(v), settings_(settings) {
    const Units u{unit};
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
        "Gegeben: " + Given("a", v.KANTE, u, settings) + "; " + Given("h", v.HOEHE, u, settings),
        Step("Grundfläche", "G = a²", u.Squared(a), !baseArea, u.Area(G)),
        Step("Seitenhöhe", "hₐ = √(h² + (a/2)²)", "√(" + u.Squared(h) + " + " + u.Squared(halfA) + ")", !slantHeight,
             u.Length(ha)),
        Step("Seitenfläche", "S = ½ · a · hₐ", "½ · " + u.Length(a) + " · " + u.Length(ha), !faceArea, u.Area(S)),
        Step("Mantelfläche", "M = 4 · S", "4 · " + u.Area(S), !lateralArea, u.Area(M)),
        Step("Oberfläche", "O = G + M", u.Area(G) + " + " + u.Area(M), !surfaceArea, u.Area(O)),
        Step("Volumen", "V = ⅓ · G · h", "⅓ · " + u.Area(G) + " · " + u.Length(h), !volume,
             WithUnit(calculation::Quantity::V, V.text, unit)),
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
