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

// A negative length is taken by its size, as the base area already squares it.
struct Solutions {
    double slantHeight;
    double faceArea;
    double lateralArea;
    double surfaceArea;
    double volume;
};

// In double precision: with lengths below 2^128 nothing here can overflow.
Solutions SolvePyramid(Measure KANTE, Measure HOEHE, Measure GRUNDFLAECHE) {
    const double a = std::fabs(static_cast<double>(KANTE));
    const double h = std::fabs(static_cast<double>(HOEHE));
    const double G = GRUNDFLAECHE;
    Solutions s{};
    s.slantHeight = std::sqrt(h * h + (a / 2) * (a / 2));
    s.faceArea = a * s.slantHeight / 2;
    s.lateralArea = 4 * s.faceArea;
    s.surfaceArea = G + s.lateralArea;
    s.volume = G * h / 3;
    return s;
}

std::string Format(double value, const TFormatSettings& settings) {
    return FloatToStrF(value, ffNumber, kPrecision, kDecimals, settings);
}

} // namespace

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

void RunBaseAreaCommand(std::string_view edgeText, std::string_view heightText, CellWriter& table,
                        const TFormatSettings& settings) {
    const Measure KANTE = NarrowToMeasure(StrToFloat(edgeText, settings));
    const Measure HOEHE = NarrowToMeasure(StrToFloat(heightText, settings));
    const Measure GRUNDFLAECHE = AG(KANTE);
    const Solutions s = SolvePyramid(KANTE, HOEHE, GRUNDFLAECHE);
    const std::array<std::string, 5> texts = {
        Format(GRUNDFLAECHE, settings), Format(s.faceArea, settings), Format(s.lateralArea, settings),
        Format(s.surfaceArea, settings), Format(s.volume, settings)};
    const std::string slantHint = "hₐ = " + Format(s.slantHeight, settings);
    for (int row = kRowBaseArea; row <= kRowVolume; ++row)
        table.SetCell({kSolutionColumn, row}, texts[static_cast<std::size_t>(row - kRowBaseArea)]);
    table.SetCellToolTip({kSolutionColumn, kRowFaceArea}, slantHint);
}

void RunBaseAreaCommand(std::string_view edgeText, std::string_view heightText, CellWriter& table) {
    RunBaseAreaCommand(edgeText, heightText, table, DefaultFormatSettings);
}

} // namespace calculation
