// SPDX-License-Identifier: MIT
// The floating-point policy: flags turn into typed errors, denormals survive.
#include "calculation/arm_control.h"
#include "calculation/base_area_command.h"
#include "calculation/errors.h"
#include "calculation/fp_policy.h"
#include "calculation/x87_control.h"
#include "fp_probes.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>

#ifdef PYRAMIDE_HAS_X87
#include <xmmintrin.h>
#endif

namespace calculation {
namespace {

using testing::KeepsDenormals;
using testing::RoundsToNearest;
#ifdef PYRAMIDE_HAS_X87
using testing::X87HasItsFullSignificand;
#endif

class FloatingPointPolicy : public ::testing::Test {
protected:
    void SetUp() override { SetFloatingPointPolicy(); }
};

TEST_F(FloatingPointPolicy, SettingRepairsEveryPart) {
    EXPECT_TRUE(RoundsToNearest());
    std::fesetround(FE_UPWARD);
    if (std::fegetround() != FE_UPWARD)
        GTEST_SKIP() << "this unit only rounds to nearest";
    EXPECT_FALSE(RoundsToNearest());  // shows the unit took the setting
    EXPECT_FALSE(FloatingPointPolicyHolds());
#ifdef PYRAMIDE_HAS_X87
    SetFloatingPointPolicy();
    EXPECT_TRUE(RoundsToNearest());
    EXPECT_TRUE(KeepsDenormals());
    EXPECT_TRUE(X87HasItsFullSignificand());
    _mm_setcsr(_mm_getcsr() | 0x8040);  // flush-to-zero and denormals-are-zero
    EXPECT_FALSE(KeepsDenormals());
    EXPECT_FALSE(FloatingPointPolicyHolds());
    SetFloatingPointPolicy();
    EXPECT_TRUE(KeepsDenormals());
    WriteX87ControlWord(0x027F);  // 53-bit precision, as a new Windows thread starts
    EXPECT_FALSE(X87HasItsFullSignificand());
    EXPECT_FALSE(FloatingPointPolicyHolds());
#endif
    SetFloatingPointPolicy();
    EXPECT_TRUE(FloatingPointPolicyHolds());
    EXPECT_TRUE(RoundsToNearest());
    EXPECT_TRUE(KeepsDenormals());
#ifdef PYRAMIDE_HAS_X87
    EXPECT_TRUE(X87HasItsFullSignificand());
#endif
}

#ifdef PYRAMIDE_HAS_ARM_FP_CONTROL
// The trap enables read as zero on cores without traps; flush-to-zero exists on every one.
TEST_F(FloatingPointPolicy, FlushToZeroIsSeenAndUndone) {
    WriteArmFloatingPointControl(ReadArmFloatingPointControl() | kArmFlushToZero);
    EXPECT_FALSE(FloatingPointPolicyHolds());
    volatile double smallest = DBL_MIN;
    EXPECT_EQ(smallest / 2, 0.0);  // shows the unit took the setting
    EXPECT_FALSE(KeepsDenormals());
    SetFloatingPointPolicy();
    EXPECT_TRUE(FloatingPointPolicyHolds());
    EXPECT_EQ(ReadArmFloatingPointControl() & kArmPolicyBits, 0U);
    EXPECT_GT(smallest / 2, 0.0);
    EXPECT_TRUE(KeepsDenormals());
}
#endif

TEST_F(FloatingPointPolicy, DenormalsAreNeitherFlushedNorTreatedAsZero) {
    volatile double smallest = DBL_MIN;
    volatile double halved = smallest / 2;  // flush-to-zero would give 0
    EXPECT_GT(halved, 0.0);
    volatile float denormal = FLT_MIN / 4;
    EXPECT_NE(denormal * 2.0f, 0.0f);  // denormals-are-zero would give 0
    EXPECT_TRUE(KeepsDenormals());
}

// WebAssembly has no status flags; there the square and the narrowing test their range,
// which the overflow tests of both check.
#ifdef FE_OVERFLOW
TEST_F(FloatingPointPolicy, RaisedFlagsBecomeTypedErrors) {
    ClearFloatingPointErrors();
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_THROW(RaisePendingFloatingPointError(), EOverflow);
    std::feraiseexcept(FE_DIVBYZERO);
    EXPECT_THROW(RaisePendingFloatingPointError(), EDivByZero);
    std::feraiseexcept(FE_INVALID);
    EXPECT_THROW(RaisePendingFloatingPointError(), EInvalidOp);
    // Underflow and inexact results stay silent.
    std::feraiseexcept(FE_UNDERFLOW | FE_INEXACT);
    EXPECT_NO_THROW(RaisePendingFloatingPointError());
}

TEST_F(FloatingPointPolicy, ErrorRestoresThePolicy) {
    std::fesetround(FE_UPWARD);
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_THROW(RaisePendingFloatingPointError(), EOverflow);
    EXPECT_TRUE(FloatingPointPolicyHolds());
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_TRUE(RoundsToNearest());
}
#endif

TEST_F(FloatingPointPolicy, SquareOverflowsExactlyFromTwoToThe64) {
    EXPECT_THROW(AG(0x1p64f), EOverflow);
    EXPECT_THROW(AG(-0x1p64f), EOverflow);
    const float below = std::nextafter(0x1p64f, 0.0f);
    EXPECT_EQ(below, 0x1.fffffep63f);
    // (2^64 - 2^40)^2 = 2^128 - 2^105 + 2^80, rounded to the nearest single.
    EXPECT_EQ(AG(below), 0x1.fffffcp127f);
    EXPECT_EQ(AG(below), below * below);
    EXPECT_FALSE(std::isinf(AG(below)));
}

TEST_F(FloatingPointPolicy, ErrorMessages) {
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
    EXPECT_STREQ(EDivByZero().what(), "Division by zero");
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
}

} // namespace
} // namespace calculation
