// SPDX-License-Identifier: MIT
// Shortest texts decided on exact integers: the single and the bounds of the values that read
// back as it, scaled by powers of two and ten, against each candidate of a given length.
#include "calculation/shortest_float_text.h"

#include "calculation/big_natural.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdint>

namespace calculation {
namespace {

// std::bit_cast, which emscripten's libc++ lacks.
std::uint32_t BitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string FixedForm(std::string_view digits, int exponent) {
    const int length = static_cast<int>(digits.size());
    if (exponent >= length - 1)
        return std::string(digits) + std::string(static_cast<std::size_t>(exponent - length + 1), '0');
    if (exponent >= 0)
        return std::string(digits.substr(0, static_cast<std::size_t>(exponent + 1))) + "." +
               std::string(digits.substr(static_cast<std::size_t>(exponent + 1)));
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + std::string(digits);
}

std::string ExponentForm(std::string_view digits, int exponent) {
    std::string text(1, digits.front());
    // Appended piece by piece: "." + std::string trips GCC 12's -Wrestrict on 32-bit targets.
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    const int size = exponent < 0 ? -exponent : exponent;
    text += exponent < 0 ? "e-" : "e+";
    if (size < 10)
        text += '0';
    return text + std::to_string(size);
}

// A positive single m * 2^q with the bounds of the values that read back as it, all three
// divided by one power of ten, 10^unit, fine enough for every candidate text: the integer
// parts and what is left over, exactly.
class Neighbourhood {
public:
    explicit Neighbourhood(float value) {
        const auto bits = BitsOf(value) & 0x7FFF'FFFFu;
        const std::uint32_t field = bits >> 23;
        const std::uint32_t fraction = bits & 0x7F'FFFFu;
        const std::uint64_t m = field == 0 ? fraction : (fraction | 0x80'0000u);
        const int q = field == 0 ? -149 : static_cast<int>(field) - 150;
        // Halfway to the neighbours, in quarters of the last place: the one below a power of
        // two is only half as far away.
        const std::uint64_t below = (fraction == 0 && field > 1) ? 1 : 2;
        inclusive_ = (m & 1) == 0; // a tie reads back as the even one
        shift_ = q < 2 ? 2 - q : 0;
        const int up = q > 2 ? q - 2 : 0;
        const BigNatural value4 = BigNatural(4 * m).ShiftLeft(up);
        first_ = FirstExponent(value4);
        // Nine significant digits and, below 10^9, where a fixed text can be as short, as many
        // decimals as a fixed text no longer than the longest exponent form (14 characters) has.
        unit_ = first_ >= 9 ? first_ - 8 : std::min(first_ - 8, std::max(first_, 0) - 12);
        value_ = Divide(value4);
        low_ = Divide(BigNatural(4 * m - below).ShiftLeft(up));
        high_ = Divide(BigNatural(4 * m + 2).ShiftLeft(up));
        // Where the value lies between value_.whole and the next unit: compared with a half.
        BigNatural twice = value4;
        twice.ShiftLeft(1);
        halfway_ = Compare(BigNatural(2 * value_.whole + 1), unit_, twice);
    }

    int First() const { return first_; }

    // Whether digits * 10^e reads back as the value (e at or above the unit).
    bool ReadsBack(std::uint64_t digits, int e) const {
        const std::uint64_t scaled = digits * Power10(e - unit_);
        const std::uint64_t lowest = low_.whole + (low_.exact ? 0 : 1);  // ceiling of the low bound
        const std::uint64_t highest = high_.whole;                       // floor of the high bound
        if (inclusive_)
            return scaled >= lowest && scaled <= highest;
        return scaled > low_.whole && (scaled < highest || (scaled == highest && !high_.exact));
    }

    // floor(value / 10^e).
    std::uint64_t Below(int e) const { return value_.whole / Power10(e - unit_); }

    // Whether (lower + 1) * 10^e is nearer to the value than lower * 10^e; ties go to the
    // even one.
    bool UpperIsNearer(std::uint64_t lower, int e) const {
        // The midpoint between the two, in halves of the unit, against twice the value.
        const std::uint64_t midpoint = (2 * lower + 1) * Power10(e - unit_);
        const std::uint64_t twice = 2 * value_.whole;
        std::strong_ordering order = std::strong_ordering::equal; // value against midpoint
        if (midpoint == twice + 1)
            order = halfway_ < 0 ? std::strong_ordering::greater
                                 : (halfway_ > 0 ? std::strong_ordering::less : std::strong_ordering::equal);
        else if (midpoint <= twice)
            order = (midpoint == twice && value_.exact) ? std::strong_ordering::equal : std::strong_ordering::greater;
        else
            order = std::strong_ordering::less;
        if (order != 0)
            return order > 0;
        return (lower & 1) != 0;
    }

private:
    struct Quotient {
        std::uint64_t whole = 0;
        bool exact = false;
    };

    static std::uint64_t Power10(int e) {
        static constexpr std::uint64_t kPowers[] = {1ull,
                                                    10ull,
                                                    100ull,
                                                    1000ull,
                                                    10000ull,
                                                    100000ull,
                                                    1000000ull,
                                                    10000000ull,
                                                    100000000ull,
                                                    1000000000ull,
                                                    10000000000ull,
                                                    100000000000ull,
                                                    1000000000000ull,
                                                    10000000000000ull,
                                                    100000000000000ull,
                                                    1000000000000000ull,
                                                    10000000000000000ull,
                                                    100000000000000000ull,
                                                    1000000000000000000ull};
        return kPowers[e];
    }

    // Compares digits * 10^e with scaled / 2^shift.
    std::strong_ordering Compare(const BigNatural& digits, int e, const BigNatural& scaled) const {
        BigNatural left = digits;
        left.MultiplyByPowerOfTen(std::max(e, 0)).ShiftLeft(shift_);
        BigNatural right = scaled;
        right.MultiplyByPowerOfTen(std::max(-e, 0));
        return left <=> right;
    }

    // The power of ten of the first digit of scaled / 2^shift.
    int FirstExponent(const BigNatural& scaled) const {
        // log10(2) estimates it from the bits; settle it exactly.
        int e = static_cast<int>((scaled.BitLength() - 1 - shift_) * 30103L / 100000L) - 1;
        while (Compare(BigNatural(1), e + 1, scaled) <= 0)
            ++e;
        while (Compare(BigNatural(1), e, scaled) > 0)
            --e;
        return e;
    }

    Quotient Divide(const BigNatural& scaled) const {
        BigNatural quotient = scaled;
        quotient.MultiplyByPowerOfTen(std::max(-unit_, 0));
        bool lost = quotient.ShiftRight(shift_);
        for (int e = std::max(unit_, 0); e > 0; e -= 9)
            lost = quotient.DivideBy(static_cast<std::uint32_t>(Power10(std::min(e, 9)))) != 0 || lost;
        return {quotient.Low64(), !lost};
    }

    Quotient value_;
    Quotient low_;
    Quotient high_;
    std::strong_ordering halfway_ = std::strong_ordering::equal;
    int first_ = 0;
    int unit_ = 0;
    int shift_ = 0;
    bool inclusive_ = false;
};

struct Choice {
    std::string digits; // no trailing zeros
    int exponent = 0;   // of the first digit
    bool found = false;
};

// Of the two multiples of 10^e next to the value, the one that reads back, the nearer if both do.
Choice NearestAt(const Neighbourhood& around, int e) {
    const std::uint64_t lower = around.Below(e);
    const bool lowerReads = lower != 0 && around.ReadsBack(lower, e);
    const bool upperReads = around.ReadsBack(lower + 1, e);
    if (!lowerReads && !upperReads)
        return {};
    const bool upperChosen = upperReads && (!lowerReads || around.UpperIsNearer(lower, e));
    std::string digits = std::to_string(upperChosen ? lower + 1 : lower);
    const int first = e + static_cast<int>(digits.size()) - 1;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {digits, first, true};
}

std::size_t FixedLength(const Choice& choice) {
    return FixedForm(choice.digits, choice.exponent).size();
}

// Large singles are whole numbers with more digits than the unit holds: their fixed text is
// the number itself, every digit of it.
std::string WholeNumberText(float value) {
    const auto bits = BitsOf(value);
    BigNatural whole((bits & 0x7F'FFFFu) | 0x80'0000u);
    whole.ShiftLeft(static_cast<int>(bits >> 23) - 150);
    return whole.ToDigits();
}

std::string PositiveText(float value) {
    const Neighbourhood around(value);
    const int first = around.First();
    // The exponent form: the fewest significant digits; a single never needs more than nine.
    Choice scientific;
    for (int digits = 1; digits <= 9 && !scientific.found; ++digits)
        scientific = NearestAt(around, first - digits + 1);
    const std::string exponentText = ExponentForm(scientific.digits, scientific.exponent);
    const int integerDigits = first >= 0 ? first + 1 : 1;
    if (static_cast<std::size_t>(integerDigits) > exponentText.size())
        return exponentText;
    if (first >= 9)
        // Whole numbers (every single from 2^24 is one); the nearest text is the number.
        return WholeNumberText(value);
    // The fixed form, where it can be as short: one more decimal at a time, for as long as
    // the text it would make is no longer than the exponent form's.
    for (int decimals = first < 0 ? -first : 0;; ++decimals) {
        const std::size_t shortest = static_cast<std::size_t>(integerDigits) +
                                     (decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0);
        if (shortest > exponentText.size())
            break;
        const Choice fixed = NearestAt(around, -decimals);
        if (fixed.found && FixedLength(fixed) <= exponentText.size())
            return FixedForm(fixed.digits, fixed.exponent);
        if (fixed.found)
            break;
    }
    return exponentText;
}

} // namespace

std::string PlainDecimalText(std::string_view digits, int exponent) {
    std::string fixed = FixedForm(digits, exponent);
    std::string scientific = ExponentForm(digits, exponent);
    return scientific.size() < fixed.size() ? scientific : fixed;
}

std::string ShortestFloatText(float value) {
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    if (value < 0) {
        std::string text = PositiveText(-value);
        text.insert(0, 1, '-');
        return text;
    }
    return PositiveText(value);
}

} // namespace calculation
