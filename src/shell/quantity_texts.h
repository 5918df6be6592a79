// SPDX-License-Identifier: MIT
// How the quantities and the unit of a task are written: symbols, German names, units.
#pragma once

#include "calculation/pyramid_quantity.h"

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The symbol as schoolbooks write it ("hₐ", "α").
std::string_view SymbolOf(calculation::Quantity q);
// The German name ("Seitenhöhe").
std::string_view NameOf(calculation::Quantity q);
// The name with its article, as a sentence starts with it ("Die Seitenhöhe").
std::string_view NameWithArticle(calculation::Quantity q);
// The name for a command line in ASCII ("ha", "alpha").
std::string_view AsciiNameOf(calculation::Quantity q);
// "V – Volumen": begins with the symbol, so that typing it picks the item in a choice.
std::string ChoiceText(calculation::Quantity q);
// The quantity named by its ASCII name or its symbol; nothing for any other text.
std::optional<calculation::Quantity> QuantityNamed(std::string_view name);

// One unit for the lengths of a task; areas and the volume take its square and cube.
enum class LengthUnit : std::uint8_t { None, Millimetre, Centimetre, Decimetre, Metre };
inline constexpr LengthUnit kLengthUnits[] = {LengthUnit::None, LengthUnit::Millimetre, LengthUnit::Centimetre,
                                              LengthUnit::Decimetre, LengthUnit::Metre};

// "ohne", "mm", "cm", "dm", "m": the choice's texts.
std::string_view UnitChoiceText(LengthUnit unit);
// The unit named by its symbol ("cm"); nothing for any other text.
std::optional<LengthUnit> UnitNamed(std::string_view name);
// What follows a number of this kind: " cm", " cm²", " cm³"; nothing without a unit, and
// nothing for an angle, whose "°" belongs to its number text.
std::string UnitSuffix(LengthUnit unit, calculation::QuantityKind kind);

// A result with its unit: `number` and UnitSuffix, and for a volume in dm³ the same in
// litres beside it ("48,00 dm³ = 48,00 l").
std::string WithUnit(calculation::Quantity q, const std::string& number, LengthUnit unit);

} // namespace shell
