// SPDX-License-Identifier: MIT
// The "Berechnen" command: base area as the Measure square, and the other four solutions.
#include "calculation/base_area_command.h"

#include "calculation/fp_policy.h"
#include "calculation/number_text.h"

#include <array>
#include <cmath>
#include <string>

namespace calculation {
namespace {

constexpr int kPrecision = 8;
constexpr int kDecimals = 2;

// In double precision: with lengths below 2^128 nothing here can overflow. A negative length
// is taken by its size, as the base area already squares it.
PyramidValues SolvePyramid(Measure KANTE, Measure HOEHE, Measure GRUNDFLAECHE) {
    const double a = std::fabs(static_cast<double>(KANTE));
    const double h = std::fabs(static_cast<double>(HOEHE));
    const double G = GRUNDFLAECHE;
    PyramidValues s{KANTE, HOEHE, GRUNDFLAECHE, 0, 0, 0, 0, 0};
    s.slantHeight = std::sqrt(h * h + (a / 2) * (a / 2));
    s.faceArea = a * s.slantHeight / 2;
    s.lateralArea = 4 * s.faceArea;
    s.surfaceArea = G + s.lateralArea;
    s.volume = G * h / 3;
    return s;
}

} // namespace

std::string SolutionText(double value, const TFormatSettings& settings) {
    return FloatToStrF(value, ffNumber, kPrecision, kDecimals, settings);
}

Measure AG(Measure A) {
    // volatile keeps the multiplication between the flag reset and the flag test.
    volatile Measure factor = A;
    ClearFloatingPointErrors();
    volatile Measure area = factor * factor;
    RaisePendingFloatingPointError();
    // Where the unit keeps no flags (WebAssembly), the range tells.
    if (std::isinf(area) && !std::isinf(factor))
        RaiseOverflow();
    return area;
}

PyramidValues RunBaseAreaCommand(std::string_view edgeText, std::string_view heightText, CellWriter& table,
                                 const TFormatSettings& settings) {
    const Measure KANTE = NarrowToMeasure(StrToFloat(edgeText, settings));
    const Measure HOEHE = NarrowToMeasure(StrToFloat(heightText, settings));
    const Measure GRUNDFLAECHE = AG(KANTE);
    const PyramidValues s = SolvePyramid(KANTE, HOEHE, GRUNDFLAECHE);
    const std::array<std::string, 5> texts = {
        SolutionText(GRUNDFLAECHE, settings), SolutionText(s.faceArea, settings),
        SolutionText(s.lateralArea, settings), SolutionText(s.surfaceArea, settings),
        SolutionText(s.volume, settings)};
    for (int row = kRowBaseArea; row <= kRowVolume; ++row)
        table.SetCell({kSolutionColumn, row}, texts[static_cast<std::size_t>(row - kRowBaseArea)]);
    return s;
}

PyramidValues RunBaseAreaCommand(std::string_view edgeText, std::string_view heightText, CellWriter& table) {
    return RunBaseAreaCommand(edgeText, heightText, table, DefaultFormatSettings);
}

} // namespace calculation
