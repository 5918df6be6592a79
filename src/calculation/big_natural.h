// SPDX-License-Identifier: MIT
// Non-negative integers beyond 64 bits, exact: decimal questions about binary values (which
// shortest text reads back, whether shown numbers give a shown result) decided without rounding.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calculation {

// Up to 2048 bits, kept in place (no allocation): far more than a single's or a double's
// exact decimal value and the products of a few of them need. Going beyond throws
// std::length_error.
class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);
    // Decimal digits '0'-'9' only; leading zeros are allowed.
    static BigNatural FromDigits(std::string_view digits);

    bool IsZero() const { return size_ == 0; }
    bool IsOdd() const { return size_ != 0 && (limbs_[0] & 1u) != 0; }
    // The lowest 64 bits.
    std::uint64_t Low64() const {
        return (size_ > 0 ? limbs_[0] : 0u) | (size_ > 1 ? static_cast<std::uint64_t>(limbs_[1]) << 32 : 0u);
    }
    // Bits up to and including the highest set bit; 0 for zero.
    int BitLength() const;

    BigNatural& Add(const BigNatural& other);
    // `other` must not exceed this number.
    BigNatural& Subtract(const BigNatural& other);
    BigNatural& MultiplyBy(std::uint32_t factor);
    BigNatural& MultiplyByPowerOfTen(int exponent);
    BigNatural& MultiplyByPowerOfFive(int exponent);
    BigNatural& ShiftLeft(int bits);
    // Drops the lowest `bits` bits; returns whether any of them was set.
    bool ShiftRight(int bits);
    // Divides in place and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor);

    friend BigNatural operator*(const BigNatural& left, const BigNatural& right);
    friend std::strong_ordering operator<=>(const BigNatural& left, const BigNatural& right);
    friend bool operator==(const BigNatural& left, const BigNatural& right) {
        return (left <=> right) == std::strong_ordering::equal;
    }

    // Decimal digits without leading zeros; "0" for zero.
    std::string ToDigits() const;

private:
    static constexpr std::size_t kLimbs = 64;
    void Grow(std::uint32_t carry);
    void Trim();

    std::array<std::uint32_t, kLimbs> limbs_{};
    std::size_t size_ = 0; // limbs in use; the highest is never zero
};

} // namespace calculation
