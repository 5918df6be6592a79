// SPDX-License-Identifier: MIT
// The x87 control word, read and written the same way under glibc and MinGW (internal to the core).
#pragma once

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#define PYRAMIDE_HAS_X87 1

namespace calculation {

inline std::uint16_t ReadX87ControlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void WriteX87ControlWord(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

} // namespace calculation
#endif
