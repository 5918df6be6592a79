// SPDX-License-Identifier: MIT
// The ARM floating-point control register: FPCR on AArch64, FPSCR on 32-bit ARM with VFP.
// Both keep flush-to-zero, the rounding mode and the trap enables at the same bits
// (internal to the core).
#pragma once

#include <cstdint>

#if defined(__aarch64__) || (defined(__arm__) && defined(__ARM_FP))
#define PYRAMIDE_HAS_ARM_FP_CONTROL 1

namespace calculation {

// Flush-to-zero (bit 24), the rounding mode (bits 22-23) and the trap enables for invalid
// operation, division by zero, overflow, underflow, inexact (bits 8-12) and input
// denormal (bit 15); the policy wants all of them clear.
constexpr std::uint32_t kArmFlushToZero = std::uint32_t{1} << 24;
constexpr std::uint32_t kArmPolicyBits = kArmFlushToZero | std::uint32_t{3} << 22 |
                                         std::uint32_t{0x1F} << 8 | std::uint32_t{1} << 15;

inline std::uint32_t ReadArmFloatingPointControl() {
#ifdef __aarch64__
    std::uint64_t value = 0;
    __asm__ volatile("mrs %0, fpcr" : "=r"(value));
    return static_cast<std::uint32_t>(value);
#else
    std::uint32_t value = 0;
    __asm__ volatile("vmrs %0, fpscr" : "=r"(value));
    return value;
#endif
}

inline void WriteArmFloatingPointControl(std::uint32_t value) {
#ifdef __aarch64__
    __asm__ volatile("msr fpcr, %0" : : "r"(static_cast<std::uint64_t>(value)));
#else
    __asm__ volatile("vmsr fpscr, %0" : : "r"(value));
#endif
}

} // namespace calculation
#endif
