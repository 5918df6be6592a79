// SPDX-License-Identifier: MIT
// The quantities' texts, in the order of calculation::Quantity.
#include "shell/quantity_texts.h"

#include <array>

namespace shell {
namespace {

using calculation::Quantity;
using calculation::QuantityKind;

// Holds the German wording of the pyramid quantities in one constant table and translates between
// texts and values in both directions. The symbol and name functions read a row through WordsOf,
// and QuantityNamed searches the same rows backwards, so a spelling that is written out is also
// understood when read. UnitNamed mirrors UnitChoiceText in the same way. UnitSuffix and WithUnit
// complete a number that has already been formatted; they never calculate with it.
struct QuantityWords {
    std::string_view symbol;
    std::string_view ascii;
    std::string_view name;
    std::string_view withArticle;
};

// Rows are found by position alone, so each must stand at the IndexOf of its quantity; swapping
// two still compiles but mislabels both. A missing row compiles too and leaves empty texts at the
// end.
constexpr std::array<QuantityWords, calculation::kQuantityCount> kWords = {{
    {"a", "a", "Grundkante", "Die Grundkante"},
    {"h", "h", "Höhe", "Die Höhe"},
    {"hₐ", "ha", "Seitenhöhe", "Die Seitenhöhe"},
    {"s", "s", "Seitenkante", "Die Seitenkante"},
    {"d", "d", "Diagonale der Grundfläche", "Die Diagonale der Grundfläche"},
    {"G", "G", "Grundfläche", "Die Grundfläche"},
    {"S", "S", "Seitenfläche", "Die Seitenfläche"},
    {"M", "M", "Mantelfläche", "Die Mantelfläche"},
    {"O", "O", "Oberfläche", "Die Oberfläche"},
    {"V", "V", "Volumen", "Das Volumen"},
    {"α", "alpha", "Neigungswinkel der Seitenflächen", "Der Neigungswinkel der Seitenflächen"},
    {"β", "beta", "Neigungswinkel der Seitenkanten", "Der Neigungswinkel der Seitenkanten"},
    {"γ", "gamma", "Winkel an der Spitze einer Seitenfläche", "Der Winkel an der Spitze einer Seitenfläche"},
}};

const QuantityWords& WordsOf(Quantity q) {
    return kWords[(calculation::IndexOf(q))];
}

} // namespace

std::string_view SymbolOf(Quantity q) {
    return WordsOf(q).symbol;
}
std::string_view NameOf(Quantity q) {
    return WordsOf(q).name;
}
std::string_view NameWithArticle(Quantity q) {
    return WordsOf(q).withArticle;
}
std::string_view AsciiNameOf(Quantity q) {
    return WordsOf(q).ascii;
}

std::string ChoiceText(Quantity q) {
    return std::string(SymbolOf(q)) + " – " + std::string(NameOf(q));
}

// The comparison is exact, case included, because case alone separates "s" (Seitenkante) from "S"
// (Seitenfläche).
std::optional<Quantity> QuantityNamed(std::string_view name) {
    for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
        const Quantity q = calculation::QuantityAt(i);
        if (name == SymbolOf(q) || name == AsciiNameOf(q))
            return q;
    }
    return std::nullopt;
}

std::string_view UnitChoiceText(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Millimetre:
        return "mm";
    case LengthUnit::Centimetre:
        return "cm";
    case LengthUnit::Decimetre:
        return "dm";
    case LengthUnit::Metre:
        return "m";
    default:
        return "ohne";
    }
}

// None is skipped because its text "ohne" is a menu choice and no unit symbol, so "ohne" yields
// nothing here.
std::optional<LengthUnit> UnitNamed(std::string_view name) {
    for (LengthUnit unit : kLengthUnits)
        if (unit != LengthUnit::None && name == UnitChoiceText(unit))
            return unit;
    return std::nullopt;
}

std::string UnitSuffix(LengthUnit unit, QuantityKind kind) {
    if (kind == QuantityKind::Angle || unit == LengthUnit::None)
        return {};
    const std::string symbol(UnitChoiceText(unit));
    switch (kind) {
    case QuantityKind::Area:
        return " " + symbol + "²";
    case QuantityKind::Volume:
        return " " + symbol + "³";
    default:
        return " " + symbol;
    }
}

std::string WithUnit(Quantity q, const std::string& number, LengthUnit unit) {
    std::string text = number + UnitSuffix(unit, calculation::KindOf(q));
    // One cubic decimetre is one litre, so the same number text serves for both without
    // conversion.
    if (q == Quantity::V && unit == LengthUnit::Decimetre)
        text += " = " + number + " l";
    return text;
}

} // namespace shell
