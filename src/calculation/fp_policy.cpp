// SPDX-License-Identifier: MIT
// The floating-point policy over <cfenv> and the processor's control: on x86 the SSE and x87
// control words, on ARM the floating-point control register.
#include "calculation/fp_policy.h"

#include "calculation/arm_control.h"
#include "calculation/errors.h"
#include "calculation/x87_control.h"

#include <cfenv>
#include <stdexcept>

#ifdef PYRAMIDE_HAS_X87
#include <xmmintrin.h>
#endif

namespace calculation {
namespace {

// WebAssembly keeps no status flags: there the checked steps test their results' range.
#if defined(FE_OVERFLOW) && defined(FE_DIVBYZERO) && defined(FE_INVALID)
#define PYRAMIDE_HAS_FP_FLAGS 1
constexpr int kCheckedFlags = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
#endif

#ifdef PYRAMIDE_HAS_X87
// All exceptions masked (bits 7..12), round to nearest, flush-to-zero (bit 15) and
// denormals-are-zero (bit 6) off, status flags clear.
constexpr unsigned kPolicyMxcsr = 0x1F80;
constexpr unsigned kMxcsrControlBits = 0xFFC0;
// x87: all exceptions masked, round to nearest, 64-bit significands (long double reads
// rely on the precision; a new Windows thread starts with 53 bits).
constexpr std::uint16_t kPolicyX87 = 0x037F;
constexpr std::uint16_t kX87ControlBits = 0x0F3F;
#endif

} // namespace

void SetFloatingPointPolicy() {
    std::fesetround(FE_TONEAREST);
#ifdef PYRAMIDE_HAS_X87
    _mm_setcsr(kPolicyMxcsr);
    WriteX87ControlWord(kPolicyX87);
#endif
#ifdef PYRAMIDE_HAS_ARM_FP_CONTROL
    // <cfenv> sets the rounding but says nothing of flush-to-zero or the traps.
    WriteArmFloatingPointControl(ReadArmFloatingPointControl() & ~kArmPolicyBits);
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
    if (!FloatingPointPolicyHolds())
        throw std::runtime_error("The floating-point unit refuses round-to-nearest with gradual underflow");
}

bool FloatingPointPolicyHolds() {
    if (std::fegetround() != FE_TONEAREST)
        return false;
#ifdef PYRAMIDE_HAS_X87
    if ((_mm_getcsr() & kMxcsrControlBits) != (kPolicyMxcsr & kMxcsrControlBits))
        return false;
    if ((ReadX87ControlWord() & kX87ControlBits) != (kPolicyX87 & kX87ControlBits))
        return false;
#endif
#ifdef PYRAMIDE_HAS_ARM_FP_CONTROL
    if ((ReadArmFloatingPointControl() & kArmPolicyBits) != 0)
        return false;
#endif
    return true;
}

#ifdef PYRAMIDE_HAS_FP_FLAGS
void ClearFloatingPointErrors() { std::feclearexcept(kCheckedFlags); }

void RaisePendingFloatingPointError() {
    const int raised = std::fetestexcept(kCheckedFlags);
    if (raised == 0)
        return;
    SetFloatingPointPolicy();
    if (raised & FE_OVERFLOW)
        throw EOverflow();
    if (raised & FE_DIVBYZERO)
        throw EDivByZero();
    throw EInvalidOp();
}
#else
void ClearFloatingPointErrors() {}
void RaisePendingFloatingPointError() {}
#endif

void RaiseOverflow() {
    SetFloatingPointPolicy();
    throw EOverflow();
}

} // namespace calculation
