// SPDX-License-Identifier: MIT
// Exact integers beyond 64 bits, against values worked out apart (Python's integers).
#include "calculation/big_natural.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace calculation {
namespace {

// Checks exact integer arithmetic past 64 bits: numbers grow from small ones by shifts, powers of
// ten or repeated multiplication and are then compared as decimal digits or with each other.
// Adding, subtracting, scaling and dividing change the object in place, so a result feeds the next
// step. The helper starts from 1, so exponent 0 gives 1.
BigNatural PowerOf(std::uint32_t base, int exponent) {
    BigNatural power(1);
    for (int i = 0; i < exponent; ++i)
        power.MultiplyBy(base);
    return power;
}

TEST(BigNatural, ArithmeticAcrossLimbs) {
    const BigNatural max64(~std::uint64_t{0});
    EXPECT_EQ((max64 * max64).ToDigits(), "340282366920938463426481119284349108225");

    BigNatural sum = BigNatural(1).MultiplyByPowerOfTen(40);
    sum.Add(BigNatural(1).ShiftLeft(100));
    EXPECT_EQ(sum.ToDigits(), "10000000001267650600228229401496703205376");

    BigNatural difference = BigNatural(1).ShiftLeft(200);
    difference.Subtract(BigNatural(1).MultiplyByPowerOfTen(50));
    EXPECT_EQ(difference.ToDigits(), "1606938044158990275541962092341162602522202993782792835301376");

    BigNatural scaled = BigNatural::FromDigits("0012345678901234567890123");
    scaled.MultiplyByPowerOfFive(13).MultiplyByPowerOfTen(20);
    EXPECT_EQ(scaled.ToDigits(), "1507040881498360338149780273437500000000000000000000");

    // DivideBy leaves the quotient in the object and returns the remainder. 10^6 leaves 1 when
    // divided by 7, so its tenth power, 10^60, does too.
    BigNatural quotient = BigNatural(1).MultiplyByPowerOfTen(60);
    EXPECT_EQ(quotient.DivideBy(7), 1u);
    EXPECT_EQ(quotient.ToDigits(), "142857142857142857142857142857142857142857142857142857142857");
}

TEST(BigNatural, ShiftRightTellsWhetherBitsWereLost) {
    // 3^80 is odd, so its lowest set bit is among those shifted out.
    BigNatural value = PowerOf(3, 80);
    EXPECT_TRUE(value.ShiftRight(37));
    EXPECT_EQ(value.ToDigits(), "1075450777820849349635560139");
    BigNatural even = BigNatural(5).ShiftLeft(70);
    // Only zeros leave here, since 5 was first moved up by the same 70 places.
    EXPECT_FALSE(even.ShiftRight(70));
    EXPECT_EQ(even, BigNatural(5));
    EXPECT_TRUE(even.ShiftRight(300));
    EXPECT_TRUE(even.IsZero());
}

TEST(BigNatural, OrdersByValue) {
    // 2^100 is about 1.27 times 10^30, so it lies between these two powers of ten.
    EXPECT_LT(PowerOf(10, 30), BigNatural(1).ShiftLeft(100));
    EXPECT_GT(PowerOf(10, 31), BigNatural(1).ShiftLeft(100));
    EXPECT_EQ(BigNatural::FromDigits("1267650600228229401496703205376"), BigNatural(1).ShiftLeft(100));
    EXPECT_EQ(BigNatural().ToDigits(), "0");
}

TEST(BigNatural, RefusesWhatItCannotHold) {
    EXPECT_THROW(BigNatural(1).ShiftLeft(2048), std::length_error);
    BigNatural small(3);
    EXPECT_THROW(small.Subtract(BigNatural(4)), std::domain_error);
}

} // namespace
} // namespace calculation
