// SPDX-License-Identifier: MIT
// Exact integers beyond 64 bits, against values worked out apart (Python's integers).
#include "calculation/big_natural.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace calculation {
namespace {

// Checks big-integer arithmetic against known decimal digits, then the order of values, the
// refusals and the 2048-bit limit. PowerOf and AllOnes build operands out of the class's own
// operations, so a fault in those can show up in several tests. The last test runs a table of
// deferred calculations, each expecting either a bit length with its low 64 bits or
// std::length_error.
BigNatural PowerOf(std::uint32_t base, int exponent) {
    BigNatural power(1);
    for (int i = 0; i < exponent; ++i)
        power.MultiplyBy(base);
    return power;
}

TEST(BigNatural, ArithmeticAcrossLimbs) {
    // All 64 bits set, so the square is 2^128 - 2^65 + 1.
    const BigNatural max64(~std::uint64_t{0});
    EXPECT_EQ((max64 * max64).ToDigits(), "340282366920938463426481119284349108225");

    BigNatural sum = BigNatural(1).MultiplyByPowerOfTen(40);
    sum.Add(BigNatural(1).ShiftLeft(100));
    EXPECT_EQ(sum.ToDigits(), "10000000001267650600228229401496703205376");

    // 2^200 has a single set bit, so subtracting 10^50 has to borrow across a long run of zeros.
    BigNatural difference = BigNatural(1).ShiftLeft(200);
    difference.Subtract(BigNatural(1).MultiplyByPowerOfTen(50));
    EXPECT_EQ(difference.ToDigits(), "1606938044158990275541962092341162602522202993782792835301376");

    // The leading zeros must not count. 5^13 = 1220703125 still fits into 32 bits, while 5^14 does
    // not.
    BigNatural scaled = BigNatural::FromDigits("0012345678901234567890123");
    scaled.MultiplyByPowerOfFive(13).MultiplyByPowerOfTen(20);
    EXPECT_EQ(scaled.ToDigits(), "1507040881498360338149780273437500000000000000000000");

    BigNatural quotient = BigNatural(1).MultiplyByPowerOfTen(60);
    // DivideBy returns the remainder and leaves the quotient in the object. 10^6 leaves 1 when
    // divided by 7, hence so does 10^60, and the digits repeat 142857.
    EXPECT_EQ(quotient.DivideBy(7), 1u);
    EXPECT_EQ(quotient.ToDigits(), "142857142857142857142857142857142857142857142857142857142857");
}

TEST(BigNatural, ShiftRightTellsWhetherBitsWereLost) {
    // A power of 3 is odd, so shifting it right by at least one bit must report a loss.
    BigNatural value = PowerOf(3, 80);
    EXPECT_TRUE(value.ShiftRight(37));
    EXPECT_EQ(value.ToDigits(), "1075450777820849349635560139");
    BigNatural even = BigNatural(5).ShiftLeft(70);
    // 5 * 2^70 ends in 70 zero bits, so this shift drops nothing but zeros and gives 5 back. The
    // shift by 300 then goes far beyond the number's length and must leave zero.
    EXPECT_FALSE(even.ShiftRight(70));
    EXPECT_EQ(even, BigNatural(5));
    EXPECT_TRUE(even.ShiftRight(300));
    EXPECT_TRUE(even.IsZero());
}

TEST(BigNatural, OrdersByValue) {
    // 2^100 is about 1.27 * 10^30, so it lies between the two powers of ten compared here.
    EXPECT_LT(PowerOf(10, 30), BigNatural(1).ShiftLeft(100));
    EXPECT_GT(PowerOf(10, 31), BigNatural(1).ShiftLeft(100));
    EXPECT_EQ(BigNatural::FromDigits("1267650600228229401496703205376"), BigNatural(1).ShiftLeft(100));
    EXPECT_EQ(BigNatural().ToDigits(), "0");
}

TEST(BigNatural, RefusesWhatItCannotHold) {
    // 2^2048 needs 2049 bits, one more than the limit.
    EXPECT_THROW(BigNatural(1).ShiftLeft(2048), std::length_error);
    BigNatural small(3);
    // 3 - 4 would be negative, which a natural number cannot express.
    EXPECT_THROW(small.Subtract(BigNatural(4)), std::domain_error);
}

// 2^bits - 1, made without passing 2^bits.
BigNatural AllOnes(int bits) {
    // For 4 bits: 8 - 1 = 7, doubled to 14, plus 1 gives 15. `bits` must be at least 1.
    BigNatural value = BigNatural(1).ShiftLeft(bits - 1);
    value.Subtract(BigNatural(1)).ShiftLeft(1).Add(BigNatural(1));
    return value;
}

// Each way past 2048 bits, on both sides of the bound: a carry out of the top limb (a sum, a
// small factor), a shift, a product of two numbers (where the operands' limbs add up to one
// more than the limit, on both sides too).
TEST(BigNatural, HoldsUpTo2048BitsAndThrowsBeyond) {
    struct Case {
        const char* operation;
        // A function pointer and not a value, so the calculation runs inside the loop, where its
        // exception can be caught, and not while the table is built.
        BigNatural (*result)();
        int bits; // of the result; 0: throws std::length_error
        std::uint64_t low64;
    };
    constexpr std::uint64_t kOnes = ~std::uint64_t{0};
    // 15 * 2^2044 stays below 2^2048 and fits, while 16 * 2^2044 equals it and must throw. (2^1024
    // - 1)^2 is 2^2048 - 2^1025 + 1, which has 2048 bits and 1 in its low 64.
    const Case cases[] = {
        {"(2^2048 - 1) + 0", [] { return AllOnes(2048).Add(BigNatural()); }, 2048, kOnes},
        {"(2^2048 - 2) + 1", [] { return AllOnes(2048).Subtract(BigNatural(1)).Add(BigNatural(1)); }, 2048,
         kOnes},
        {"(2^2048 - 1) + 1", [] { return AllOnes(2048).Add(BigNatural(1)); }, 0, 0},
        {"(2^2016 - 1) + 1: a carry into the last limb", [] { return AllOnes(2016).Add(BigNatural(1)); },
         2017, 0},
        {"2^2015 * 2", [] { return BigNatural(1).ShiftLeft(2015).MultiplyBy(2); }, 2017, 0},
        {"2^2044 * 15", [] { return BigNatural(1).ShiftLeft(2044).MultiplyBy(15); }, 2048, 0},
        {"2^2044 * 16", [] { return BigNatural(1).ShiftLeft(2044).MultiplyBy(16); }, 0, 0},
        {"(2^2048 - 1) * 1", [] { return AllOnes(2048).MultiplyBy(1); }, 2048, kOnes},
        {"2^2044 * 10", [] { return BigNatural(1).ShiftLeft(2044).MultiplyByPowerOfTen(1); }, 2048, 0},
        {"2^2045 * 10", [] { return BigNatural(1).ShiftLeft(2045).MultiplyByPowerOfTen(1); }, 0, 0},
        {"1 << 2047", [] { return BigNatural(1).ShiftLeft(2047); }, 2048, 0},
        {"2^31 << 1985: bits shifted into the last limb",
         [] { return BigNatural(1).ShiftLeft(31).ShiftLeft(1985); }, 2017, 0},
        {"2^32 << 2015", [] { return BigNatural(1).ShiftLeft(32).ShiftLeft(2015); }, 2048, 0},
        {"2^32 << 2016", [] { return BigNatural(1).ShiftLeft(32).ShiftLeft(2016); }, 0, 0},
        {"3 << 2046", [] { return BigNatural(3).ShiftLeft(2046); }, 2048, 0},
        {"3 << 2047", [] { return BigNatural(3).ShiftLeft(2047); }, 0, 0},
        {"(2^2048 - 1) * BigNatural(1)", [] { return AllOnes(2048) * BigNatural(1); }, 2048, kOnes},
        {"2^1024 * 2^1023", [] { return BigNatural(1).ShiftLeft(1024) * BigNatural(1).ShiftLeft(1023); },
         2048, 0},
        {"2^1024 * (2^1024 - 1)", [] { return BigNatural(1).ShiftLeft(1024) * AllOnes(1024); }, 2048, 0},
        {"2^1025 * 2^1023", [] { return BigNatural(1).ShiftLeft(1025) * BigNatural(1).ShiftLeft(1023); }, 0,
         0},
        {"(2^1024 - 1) * (2^1024 - 1)", [] { return AllOnes(1024) * AllOnes(1024); }, 2048, 1},
        {"2^1024 * 2^1024", [] { return BigNatural(1).ShiftLeft(1024) * BigNatural(1).ShiftLeft(1024); }, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        if (c.bits == 0) {
            EXPECT_THROW(c.result(), std::length_error);
            continue;
        }
        BigNatural result;
        // Caught here so that an unexpected refusal is recorded for its own case and the remaining
        // cases still run.
        try {
            result = c.result();
        } catch (const std::length_error&) {
            ADD_FAILURE() << "threw std::length_error";
            continue;
        }
        EXPECT_EQ(result.BitLength(), c.bits);
        // The length alone would not notice wrong lower bits, so the low 64 are compared as well.
        EXPECT_EQ(result.Low64(), c.low64);
    }
}

} // namespace
} // namespace calculation
