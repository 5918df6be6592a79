// SPDX-License-Identifier: MIT
// The quantities of a right square pyramid that a task can give or ask for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace calculation {

// In the order the results list them: the lengths, the areas, the volume, the angles.
enum class Quantity : std::uint8_t {
    a,     // Grundkante
    h,     // Höhe
    ha,    // Seitenhöhe: the height of one face
    s,     // Seitenkante
    d,     // Diagonale der Grundfläche
    G,     // Grundfläche
    S,     // Seitenfläche: one face
    M,     // Mantelfläche
    O,     // Oberfläche
    V,     // Volumen
    alpha, // face against base
    beta,  // lateral edge against base
    gamma, // apex angle of one face
};

inline constexpr std::size_t kQuantityCount = 13;

enum class QuantityKind : std::uint8_t { Length, Area, Volume, Angle };

constexpr QuantityKind KindOf(Quantity q) {
    switch (q) {
    case Quantity::a:
    case Quantity::h:
    case Quantity::ha:
    case Quantity::s:
    case Quantity::d:
        return QuantityKind::Length;
    case Quantity::G:
    case Quantity::S:
    case Quantity::M:
    case Quantity::O:
        return QuantityKind::Area;
    case Quantity::V:
        return QuantityKind::Volume;
    default:
        return QuantityKind::Angle;
    }
}

// The quantity's place in the order above, for arrays indexed by quantity.
constexpr std::size_t IndexOf(Quantity q) {
    return static_cast<std::size_t>(q);
}

constexpr Quantity QuantityAt(std::size_t index) {
    return static_cast<Quantity>(index);
}

// Every value of one pyramid, indexed by IndexOf; angles in degrees.
using PyramidValuesByQuantity = std::array<double, kQuantityCount>;

// A set of quantities, one bit each.
class QuantitySet {
public:
    constexpr QuantitySet() = default;
    static constexpr QuantitySet All() { return QuantitySet((1u << kQuantityCount) - 1u); }
    constexpr bool Has(Quantity q) const { return (bits_ >> IndexOf(q)) & 1u; }
    constexpr QuantitySet With(Quantity q) const { return QuantitySet(bits_ | (1u << IndexOf(q))); }
    constexpr QuantitySet Without(Quantity q) const { return QuantitySet(bits_ & ~(1u << IndexOf(q))); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool Contains(QuantitySet other) const { return (bits_ & other.bits_) == other.bits_; }
    constexpr std::uint32_t Bits() const { return bits_; }
    friend constexpr bool operator==(QuantitySet, QuantitySet) = default;

private:
    constexpr explicit QuantitySet(std::uint32_t bits) : bits_(bits) {}
    std::uint32_t bits_ = 0;
};

} // namespace calculation
