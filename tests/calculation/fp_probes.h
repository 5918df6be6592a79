// SPDX-License-Identifier: MIT
// What each part of the floating-point policy does, seen in results rather than in the
// control words that the policy's own check reads.
#pragma once

#include <cfloat>

namespace calculation::testing {

inline bool RoundsToNearest() {
    volatile double one = 1.0;
    volatile double tiny = 0x1p-60;
    // Upward gives the next double above 1, downward and toward zero 1 - 2^-53 below.
    return one + tiny == 1.0 && one - tiny == 1.0;
}

inline bool KeepsDenormals() {
    volatile double smallest = DBL_MIN;
    volatile double halved = smallest / 2; // flush-to-zero would give 0
    volatile float denormal = FLT_MIN / 4;
    volatile float doubled = denormal * 2.0f; // denormals-are-zero would give 0
    // Scaled back up before comparing: denormals-are-zero reads a denormal operand as 0.
    return halved * 0x1p1023 == 1.0 && doubled * 0x1p127f == 1.0f;
}

#if defined(__x86_64__) || defined(__i386__)
// 64-bit significands: 2^-63 is the last bit of one; with 53 bits it is rounded away.
inline bool X87HasItsFullSignificand() {
    volatile long double one = 1.0L;
    volatile long double last = 0x1p-63L;
    return one + last != 1.0L;
}
#endif

// The whole policy, by its effects.
inline bool PolicyWorks() {
#if defined(__x86_64__) || defined(__i386__)
    if (!X87HasItsFullSignificand())
        return false;
#endif
    return RoundsToNearest() && KeepsDenormals();
}

} // namespace calculation::testing
