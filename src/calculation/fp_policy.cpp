// SPDX-License-Identifier: MIT
// The floating-point policy over <cfenv> and, on x86, the SSE control register.
#include "calculation/fp_policy.h"

#include "calculation/errors.h"

#include <cfenv>
#include <stdexcept>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#include <xmmintrin.h>
#define PYRAMIDE_HAS_MXCSR 1
#endif

namespace calculation {
namespace {

// WebAssembly keeps no status flags: there the checked steps test their results' range.
#if defined(FE_OVERFLOW) && defined(FE_DIVBYZERO) && defined(FE_INVALID)
#define PYRAMIDE_HAS_FP_FLAGS 1
constexpr int kCheckedFlags = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
#endif

#ifdef PYRAMIDE_HAS_MXCSR
// All exceptions masked (bits 7..12), round to nearest, flush-to-zero (bit 15) and
// denormals-are-zero (bit 6) off, status flags clear.
constexpr unsigned kPolicyMxcsr = 0x1F80;
constexpr unsigned kMxcsrControlBits = 0xFFC0;
// x87: all exceptions masked, round to nearest, 64-bit significands (long double reads
// rely on the precision).
constexpr fpu_control_t kPolicyX87 = 0x037F;
constexpr fpu_control_t kX87ControlBits = 0x0F3F;
#endif

} // namespace

void SetFloatingPointPolicy() {
    std::fesetround(FE_TONEAREST);
#ifdef PYRAMIDE_HAS_MXCSR
    _mm_setcsr(kPolicyMxcsr);
    fpu_control_t x87 = kPolicyX87;
    _FPU_SETCW(x87);
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
    if (!FloatingPointPolicyHolds())
        throw std::runtime_error("The floating-point unit refuses round-to-nearest with gradual underflow");
}

bool FloatingPointPolicyHolds() {
    if (std::fegetround() != FE_TONEAREST)
        return false;
#ifdef PYRAMIDE_HAS_MXCSR
    if ((_mm_getcsr() & kMxcsrControlBits) != (kPolicyMxcsr & kMxcsrControlBits))
        return false;
    fpu_control_t x87 = 0;
    _FPU_GETCW(x87);
    if ((x87 & kX87ControlBits) != (kPolicyX87 & kX87ControlBits))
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
