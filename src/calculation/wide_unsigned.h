// SPDX-License-Identifier: MIT
// Unsigned 128-bit integers for the two-decimal rounding (internal to the core): the
// compiler's own type where it has one, otherwise two 64-bit halves. Both offer the same few
// operations, so the rounding is written once and gives the same digits on every target.
#pragma once

#include <cstdint>

namespace calculation {

// Two 64-bit halves; divides by at most 32-bit divisors, in 32-bit steps that every target's
// 64-bit division can take.
class PortableUnsigned128 {
public:
    // Digits taken off per division when writing or counting digits.
    static constexpr int kChunkDigits = 9;
    static constexpr std::uint64_t kChunk = 1'000'000'000;

    constexpr PortableUnsigned128() = default;
    constexpr explicit PortableUnsigned128(std::uint64_t low) : low_(low) {}

    // value * 2^shift, for 0 <= shift < 128 and a result below 2^128.
    static constexpr PortableUnsigned128 Shifted(std::uint64_t value, int shift) {
        PortableUnsigned128 out;
        if (shift == 0) {
            out.low_ = value;
        } else if (shift < 64) {
            out.high_ = value >> (64 - shift);
            out.low_ = value << shift;
        } else {
            out.high_ = value << (shift - 64);
        }
        return out;
    }

    constexpr bool IsZero() const { return high_ == 0 && low_ == 0; }
    constexpr bool FitsIn64() const { return high_ == 0; }
    constexpr std::uint64_t Low64() const { return low_; }

    constexpr void Add(std::uint64_t value) {
        low_ += value;
        if (low_ < value)
            ++high_;
    }

    // Divides by `divisor` (1 .. 2^32 - 1) and returns the remainder.
    constexpr std::uint64_t DivideInPlace(std::uint64_t divisor) {
        std::uint64_t remainder = 0;
        high_ = DivideHalf(high_, divisor, remainder);
        low_ = DivideHalf(low_, divisor, remainder);
        return remainder;
    }

    friend constexpr bool operator==(const PortableUnsigned128&, const PortableUnsigned128&) = default;

private:
    // (remainder * 2^64 + half) / divisor, one 32-bit digit at a time; the remainder stays
    // below the divisor, so each step fits in 64 bits.
    static constexpr std::uint64_t DivideHalf(std::uint64_t half, std::uint64_t divisor,
                                              std::uint64_t& remainder) {
        const std::uint64_t upper = remainder << 32 | half >> 32;
        remainder = upper % divisor;
        const std::uint64_t lower = remainder << 32 | (half & 0xFFFF'FFFF);
        remainder = lower % divisor;
        return (upper / divisor) << 32 | lower / divisor;
    }

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

#ifdef __SIZEOF_INT128__
// The compiler's 128-bit type (64-bit GCC and Clang): one division per 19 digits.
class NativeUnsigned128 {
public:
    __extension__ typedef unsigned __int128 Value;

    static constexpr int kChunkDigits = 19;
    static constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000ULL;

    constexpr NativeUnsigned128() = default;
    constexpr explicit NativeUnsigned128(std::uint64_t low) : value_(low) {}

    static constexpr NativeUnsigned128 Shifted(std::uint64_t value, int shift) {
        NativeUnsigned128 out;
        out.value_ = static_cast<Value>(value) << shift;
        return out;
    }

    constexpr bool IsZero() const { return value_ == 0; }
    constexpr bool FitsIn64() const { return value_ >> 64 == 0; }
    constexpr std::uint64_t Low64() const { return static_cast<std::uint64_t>(value_); }
    constexpr void Add(std::uint64_t value) { value_ += value; }

    // Divides by `divisor` (>= 1) and returns the remainder.
    constexpr std::uint64_t DivideInPlace(std::uint64_t divisor) {
        const auto remainder = static_cast<std::uint64_t>(value_ % divisor);
        value_ /= divisor;
        return remainder;
    }

    friend constexpr bool operator==(const NativeUnsigned128&, const NativeUnsigned128&) = default;

private:
    Value value_ = 0;
};
#endif

// The fast path where the compiler has the type; PYRAMIDE_PORTABLE_UNSIGNED128 forces the
// other, so that a build on x86-64 can run the suites as a 32-bit target computes.
#if defined(__SIZEOF_INT128__) && !defined(PYRAMIDE_PORTABLE_UNSIGNED128)
using Unsigned128 = NativeUnsigned128;
#else
using Unsigned128 = PortableUnsigned128;
#endif

} // namespace calculation
