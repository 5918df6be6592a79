// SPDX-License-Identifier: MIT
// Exact comparison of a shown number with a double, in GMP integers.
#include "properties/format_check.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace properties {
namespace {

constexpr int kDecimals = 2;
constexpr int kSignificantDigits = 10;

// |value| as mantissa * 2^exponent, exactly.
struct Binary {
    std::uint64_t mantissa;
    int exponent;
};

Binary Decompose(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

// Scratch integers, kept per thread so that the sweep allocates nothing per value.
class Integers {
public:
    Integers() {
        for (mpz_t& z : z_)
            mpz_init2(z, 4096);
    }
    ~Integers() {
        for (mpz_t& z : z_)
            mpz_clear(z);
    }
    Integers(const Integers&) = delete;
    Integers& operator=(const Integers&) = delete;
    mpz_t& operator[](std::size_t i) { return z_[i]; }

private:
    mpz_t z_[4];
};

Integers& Scratch() {
    thread_local Integers integers;
    return integers;
}

void SetUnsigned64(mpz_t z, std::uint64_t value) {
    mpz_set_ui(z, static_cast<unsigned long>(value));
}

// z *= 10^power * 2^twos, both >= 0.
void Scale(mpz_t z, mpz_t scratch, int power, int twos) {
    mpz_ui_pow_ui(scratch, 10, static_cast<unsigned long>(power));
    mpz_mul(z, z, scratch);
    mpz_mul_2exp(z, z, static_cast<mp_bitcnt_t>(twos));
}

// Sign of 10^power - |value|, and 2 * |shown - |value|| against 10^unit (see Fit).
struct Fit {
    int side;      // sign of shown - |value|
    int halfUnits; // sign of 2 * |shown - |value|| - 10^unit
};

int ComparePowerOfTen(const Binary& magnitude, int power) {
    Integers& z = Scratch();
    const int twos = std::max(0, -magnitude.exponent);
    const int tens = std::max(0, -power);
    mpz_set_ui(z[0], 1);
    Scale(z[0], z[2], power + tens, twos);
    SetUnsigned64(z[1], magnitude.mantissa);
    Scale(z[1], z[2], tens, magnitude.exponent + twos);
    return mpz_cmp(z[0], z[1]);
}

Fit FitOf(const ShownNumber& shown, const Binary& magnitude, int unit) {
    Integers& z = Scratch();
    const int twos = std::max(0, -magnitude.exponent);
    const int tens = std::max(0, -std::min(shown.lastExponent, unit));
    mpz_set_str(z[0], shown.digits.c_str(), 10);
    Scale(z[0], z[2], shown.lastExponent + tens, twos);
    SetUnsigned64(z[1], magnitude.mantissa);
    Scale(z[1], z[2], tens, magnitude.exponent + twos);
    mpz_sub(z[0], z[0], z[1]);
    const int side = mpz_sgn(z[0]);
    mpz_abs(z[0], z[0]);
    mpz_mul_2exp(z[0], z[0], 1);
    mpz_set_ui(z[1], 1);
    Scale(z[1], z[2], unit + tens, twos);
    return {side, mpz_cmp(z[0], z[1])};
}

// The power of ten of the last digit to be shown for |value|.
int UnitOf(const ShownNumber& shown, const Binary& magnitude) {
    if (shown.IsZero())
        return -kDecimals;
    // The shown number's first digit is the value's, or one higher after a carry.
    int first = shown.FirstExponent();
    if (ComparePowerOfTen(magnitude, first) > 0)
        --first;
    return std::max(-kDecimals, first - (kSignificantDigits - 1));
}

bool MultipleOfUnit(const ShownNumber& shown, int unit) {
    const int below = unit - shown.lastExponent;
    if (below <= 0)
        return true;
    const std::string_view digits = shown.digits;
    const std::size_t from = digits.size() - std::min(digits.size(), static_cast<std::size_t>(below));
    return digits.find_first_not_of('0', from) == std::string_view::npos;
}

// The halves .375 and .625 round down to two decimals, every other half rounds up.
bool HalfRoundsDown(double magnitude, int unit) {
    if (unit != -kDecimals)
        return false;
    const double eighths = std::fmod(magnitude * 8, 8);
    return eighths == 3 || eighths == 5;
}

std::optional<std::string> CheckSign(double value, const ShownNumber& shown) {
    const bool expectMinus = std::signbit(value) && !shown.IsZero();
    if (shown.negative == expectMinus)
        return std::nullopt;
    return expectMinus ? "no \"-\" for a negative value" : "a \"-\" where none belongs";
}

std::optional<std::string> CheckRounding(double magnitude, const ShownNumber& shown) {
    const Binary binary = Decompose(magnitude);
    const int unit = UnitOf(shown, binary);
    if (!MultipleOfUnit(shown, unit))
        return "digits shown beyond the 10th significant digit";
    const Fit fit = FitOf(shown, binary, unit);
    if (fit.halfUnits > 0)
        return "more than half a unit of the last shown digit away from the value";
    if (fit.halfUnits == 0 && fit.side != (HalfRoundsDown(magnitude, unit) ? -1 : 1))
        return "an exact half rounded the wrong way";
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckFormattedNumber(double value, std::string_view text,
                                                const calculation::TFormatSettings& settings,
                                                ShownNumber* shown) {
    if (!std::isfinite(value))
        return "not a finite value";
    ShownReading reading = ReadShownNumber(text, settings);
    if (!reading.error.empty())
        return reading.error;
    if (auto error = CheckSign(value, reading.number))
        return error;
    if (auto error = CheckRounding(std::fabs(value), reading.number))
        return error;
    if (shown != nullptr)
        *shown = std::move(reading.number);
    return std::nullopt;
}

} // namespace properties
