// SPDX-License-Identifier: MIT
// Schoolbook arithmetic on 32-bit limbs, lowest limb first.
#include "calculation/big_natural.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace calculation {

// Splits the value into its low and then its high 32 bits. Zero never enters the loop, so it is
// held as no limbs at all, the form IsZero and the comparison rely on.
BigNatural::BigNatural(std::uint64_t value) {
    while (value != 0) {
        limbs_[size_++] = static_cast<std::uint32_t>(value);
        value >>= 32;
    }
}

BigNatural BigNatural::FromDigits(std::string_view digits) {
    BigNatural number;
    // Nine digits at a time fit one limb.
    while (!digits.empty()) {
        const std::size_t n = std::min<std::size_t>(digits.size(), 9);
        // Nine digits reach at most 999999999 and scale at most 10^9, both below 2^32; a tenth
        // digit could overflow the chunk.
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t i = 0; i < n; ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        // Makes room for the chunk, then adds it. "1234567890123" gives 123456789 first, then
        // "0123" with scale 10000: 123456789 * 10000 + 123. Leading zeros leave the number at zero
        // without limbs.
        number.MultiplyBy(scale);
        number.Add(BigNatural(chunk));
        digits.remove_prefix(n);
    }
    return number;
}

int BigNatural::BitLength() const {
    if (size_ == 0)
        return 0;
    // All limbs below the top one count in full: 2^32 is held as {0, 1} and gives 32 + 1 = 33.
    return static_cast<int>(32 * (size_ - 1)) + static_cast<int>(std::bit_width(limbs_[size_ - 1]));
}

// Appends what a calculation carried out of the top limb. A zero carry must not be stored, since
// the highest limb in use may not be zero.
void BigNatural::Grow(std::uint32_t carry) {
    if (carry == 0)
        return;
    if (size_ == kLimbs)
        throw std::length_error("BigNatural: too large");
    limbs_[size_++] = carry;
}

void BigNatural::Trim() {
    while (size_ != 0 && limbs_[size_ - 1] == 0)
        --size_;
}

BigNatural& BigNatural::Add(const BigNatural& other) {
    const std::size_t n = std::max(size_, other.size_);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t sum = carry + (i < size_ ? limbs_[i] : 0u) + (i < other.size_ ? other.limbs_[i] : 0u);
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    // No Trim is needed: if the top limb wraps to zero, the carry is 1 and Grow puts it on top.
    size_ = n;
    Grow(static_cast<std::uint32_t>(carry));
    return *this;
}

BigNatural& BigNatural::Subtract(const BigNatural& other) {
    // Checked before any limb changes, so a throw leaves the number intact. It also ensures that
    // no borrow is left after the top limb.
    if (*this < other)
        throw std::domain_error("BigNatural: negative difference");
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                                  static_cast<std::int64_t>(i < other.size_ ? other.limbs_[i] : 0u);
        borrow = difference < 0 ? 1 : 0;
        // Adding 2^32 on a borrow brings the limb back into range: 0 - 1 becomes 0xFFFFFFFF with
        // borrow 1.
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
    return *this;
}

BigNatural& BigNatural::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 still fits 64 bits.
        const std::uint64_t product = static_cast<std::uint64_t>(limbs_[i]) * factor + carry;
        limbs_[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    Grow(static_cast<std::uint32_t>(carry));
    // Only a factor of zero makes this necessary, as it leaves nothing but zero limbs.
    Trim();
    return *this;
}

BigNatural& BigNatural::MultiplyByPowerOfTen(int exponent) {
    for (; exponent >= 9; exponent -= 9)
        MultiplyBy(1'000'000'000u);
    static constexpr std::uint32_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    // The loop leaves 0 to 8, which picks the table entry: 10^20 is two steps of 10^9 and then
    // 100. A negative exponent multiplies by 1.
    return MultiplyBy(kPowers[std::max(exponent, 0)]);
}

BigNatural& BigNatural::MultiplyByPowerOfFive(int exponent) {
    // 5^13 is the largest power of five that fits 32 bits.
    for (; exponent >= 13; exponent -= 13)
        MultiplyBy(1'220'703'125u); // 5^13
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    return MultiplyBy(rest);
}

BigNatural& BigNatural::ShiftLeft(int bits) {
    if (size_ == 0 || bits <= 0)
        return *this;
    const auto limbs = static_cast<std::size_t>(bits / 32);
    const int rest = bits % 32;
    if (size_ + limbs > kLimbs)
        throw std::length_error("BigNatural: too large");
    std::uint32_t high = 0;
    // A shift by 32 - rest would be undefined for rest 0, so whole-limb shifts skip this. The bits
    // pushed out of the top limb are saved first, and the loop runs downwards so that each lower
    // neighbour is still unshifted when read.
    if (rest != 0) {
        high = limbs_[size_ - 1] >> (32 - rest);
        for (std::size_t i = size_ - 1; i > 0; --i)
            limbs_[i] = (limbs_[i] << rest) | (limbs_[i - 1] >> (32 - rest));
        limbs_[0] <<= rest;
    }
    // Source and destination overlap with the destination higher, so the copy has to start at the
    // top.
    std::copy_backward(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(size_),
                       limbs_.begin() + static_cast<std::ptrdiff_t>(size_ + limbs));
    std::fill(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(limbs), 0u);
    size_ += limbs;
    // Must follow the new size, so that the saved bits land above the moved limbs.
    Grow(high);
    return *this;
}

bool BigNatural::ShiftRight(int bits) {
    if (bits <= 0 || size_ == 0)
        return false;
    const auto limbs = static_cast<std::size_t>(bits / 32);
    const int rest = bits % 32;
    // Every limb is dropped, and a number other than zero has a set bit among them.
    if (limbs >= size_) {
        *this = BigNatural();
        return true;
    }
    bool lost = false;
    for (std::size_t i = 0; i < limbs; ++i)
        lost = lost || limbs_[i] != 0;
    // Besides the whole limbs dropped, the low bits of the first kept limb are lost: 5 shifted by
    // 1 gives 2 and returns true.
    if (rest != 0)
        lost = lost || (limbs_[limbs] & ((1u << rest) - 1)) != 0;
    for (std::size_t i = 0; i + limbs < size_; ++i) {
        std::uint32_t value = limbs_[i + limbs] >> rest;
        if (rest != 0 && i + limbs + 1 < size_)
            value |= limbs_[i + limbs + 1] << (32 - rest);
        limbs_[i] = value;
    }
    std::fill(limbs_.begin() + static_cast<std::ptrdiff_t>(size_ - limbs),
              limbs_.begin() + static_cast<std::ptrdiff_t>(size_), 0u);
    size_ -= limbs;
    // The shift by rest can empty the top limb.
    Trim();
    return lost;
}

// Long division from the highest limb down; the divisor must not be zero. The remainder stays
// below the divisor, so each quotient fits one limb. 2^32, held as {0, 1}, divided by 10 gives 0
// remainder 1, then 429496729 remainder 6.
std::uint32_t BigNatural::DivideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = size_; i-- > 0;) {
        const std::uint64_t value = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(value / divisor);
        remainder = value % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

BigNatural operator*(const BigNatural& left, const BigNatural& right) {
    BigNatural product;
    if (left.IsZero() || right.IsZero())
        return product;
    // A product has as many limbs as both factors together, or one fewer. A total of 65 may
    // therefore still fit, which is decided once the top limb is known.
    if (left.size_ + right.size_ > BigNatural::kLimbs + 1)
        throw std::length_error("BigNatural: too large");
    std::array<std::uint64_t, BigNatural::kLimbs + 1> sums{};
    for (std::size_t i = 0; i < left.size_; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < right.size_; ++j) {
            // The largest case, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 - 1.
            const std::uint64_t value =
                static_cast<std::uint64_t>(left.limbs_[i]) * right.limbs_[j] + sums[i + j] + carry;
            sums[i + j] = value & 0xFFFF'FFFFu;
            carry = value >> 32;
        }
        // Earlier rows have not reached this place, so it is still zero and takes the carry whole.
        sums[i + right.size_] += carry;
    }
    const std::size_t n = left.size_ + right.size_;
    if (n > BigNatural::kLimbs && sums[n - 1] != 0)
        throw std::length_error("BigNatural: too large");
    product.size_ = std::min(n, BigNatural::kLimbs);
    for (std::size_t i = 0; i < product.size_; ++i)
        product.limbs_[i] = static_cast<std::uint32_t>(sums[i]);
    product.Trim();
    return product;
}

std::strong_ordering operator<=>(const BigNatural& left, const BigNatural& right) {
    // With no zero limbs on top, more limbs always means a larger number; equal sizes are decided
    // by the highest limb that differs.
    if (left.size_ != right.size_)
        return left.size_ <=> right.size_;
    for (std::size_t i = left.size_; i-- > 0;)
        if (left.limbs_[i] != right.limbs_[i])
            return left.limbs_[i] <=> right.limbs_[i];
    return std::strong_ordering::equal;
}

std::string BigNatural::ToDigits() const {
    if (IsZero())
        return "0";
    BigNatural rest = *this;
    std::string digits;
    while (!rest.IsZero()) {
        std::uint32_t chunk = rest.DivideBy(1'000'000'000u);
        // Always nine digits, lowest first, so zeros inside the number survive. 1000000007 gives
        // "700000000" and then "100000000"; the zeros at the end, which would lead the number, are
        // removed before the text is reversed.
        for (int i = 0; i < 9; ++i) {
            digits += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {digits.rbegin(), digits.rend()};
}

} // namespace calculation
