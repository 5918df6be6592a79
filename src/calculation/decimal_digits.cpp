// SPDX-License-Identifier: MIT
// Exact decimal digits of a double, rounded half up for the number format.
#include "calculation/decimal_digits.h"

#include "calculation/double_charconv.h"
#include "calculation/number_format_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace calculation {
namespace {

// Below this every number format rounds to zero, even with 15 decimals.
constexpr double kNegligible = 1e-16;

struct ExactDecimal {
    std::string integer;  // without leading zeros, empty below 1
    std::string fraction; // every digit of the exact binary fraction
};

// A double is m * 2^e; with m odd, its exact decimal form has max(0, -e) decimals.
int ExactFractionDigits(double magnitude) {
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent);
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    exponent -= 53;
    while (bits != 0 && (bits & 1U) == 0) {
        bits >>= 1U;
        ++exponent;
    }
    return std::max(0, -exponent);
}

ExactDecimal ExactDigits(double magnitude) {
    std::array<char, 512> buffer{};
    const auto result =
        WriteFixed(buffer.data(), buffer.data() + buffer.size(), magnitude, ExactFractionDigits(magnitude));
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t point = std::min(text.find('.'), text.size());
    ExactDecimal exact;
    exact.integer = text.substr(0, point);
    if (exact.integer == "0")
        exact.integer.clear();
    if (point < text.size())
        exact.fraction = text.substr(point + 1);
    return exact;
}

bool IsExactHalf(std::string_view dropped) {
    return !dropped.empty() && dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string_view::npos;
}

// Adds one unit in the last place; returns true when a digit was added in front.
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// How many digits of integer + fraction are kept, and how many of those are decimals.
struct Cut {
    std::size_t kept;
    int keptDecimals;
};

Cut CutFor(const ExactDecimal& exact, int decimals) {
    const auto n = static_cast<int>(exact.integer.size());
    if (n > kSignificantDigits)
        return {static_cast<std::size_t>(kSignificantDigits), 0};
    int keptDecimals = 0;
    if (n > 0) {
        keptDecimals = std::min(decimals, kSignificantDigits - n);
    } else {
        const auto zeros = static_cast<int>(std::min(exact.fraction.find_first_not_of('0'), exact.fraction.size()));
        keptDecimals = std::min(decimals, zeros + kSignificantDigits);
    }
    return {static_cast<std::size_t>(n + keptDecimals), keptDecimals};
}

} // namespace

bool RoundedDecimal::IsZero() const {
    return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
}

RoundedDecimal RoundForNumberFormat(double magnitude, int decimals) {
    RoundedDecimal rounded;
    rounded.fraction.assign(static_cast<std::size_t>(decimals), '0');
    if (magnitude < kNegligible)
        return rounded;
    const ExactDecimal exact = ExactDigits(magnitude);
    const Cut cut = CutFor(exact, decimals);
    std::string all = exact.integer + exact.fraction;
    all.resize(std::max(all.size(), cut.kept), '0');
    std::string kept = all.substr(0, cut.kept);
    const std::string_view dropped = std::string_view(all).substr(cut.kept);
    bool roundUp = !dropped.empty() && dropped[0] >= '5';
    if (cut.keptDecimals == 2 && IsExactHalf(dropped))
        roundUp = TwoDecimalHalfRoundsUp(static_cast<unsigned>((kept[kept.size() - 2] - '0') * 10 + (kept.back() - '0')));
    std::size_t point = exact.integer.size();
    if (roundUp && Increment(kept))
        ++point;
    kept.resize(std::max(kept.size(), point), '0');
    rounded.integer = kept.substr(0, point);
    rounded.integer.erase(0, std::min(rounded.integer.find_first_not_of('0'), rounded.integer.size()));
    const std::string decimalsKept = kept.substr(point);
    std::copy(decimalsKept.begin(), decimalsKept.end(), rounded.fraction.begin());
    return rounded;
}

std::string ExponentText(const RoundedDecimal& rounded, const TFormatSettings& settings) {
    std::string text;
    AppendExponentForm(text, rounded.integer, rounded.integer.size() - 1, settings);
    return text;
}

std::string FixedText(const RoundedDecimal& rounded, int decimals, const TFormatSettings& settings) {
    std::string text;
    AppendGrouped(text, rounded.integer.empty() ? "0" : rounded.integer, settings.ThousandSeparator);
    if (decimals > 0)
        text += settings.DecimalSeparator + rounded.fraction;
    return text;
}

} // namespace calculation
