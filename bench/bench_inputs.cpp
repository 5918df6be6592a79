// SPDX-License-Identifier: MIT
// Fixed, reproducible benchmark inputs.
#include "bench_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace bench {
namespace {

constexpr std::size_t kCount = 1024;

Texts FromPointTexts(std::vector<std::string> point) {
    Texts texts{{}, point};
    for (std::string text : point) {
        std::replace(text.begin(), text.end(), '.', ',');
        texts.comma.push_back(text);
    }
    return texts;
}

// 10^x alike on every platform: the C libraries' pow differ in the last bit, while
// powl's extra precision hides that.
double PowerOfTen(double x) { return static_cast<double>(std::pow(10.0L, static_cast<long double>(x))); }

// `kCount` texts, each printed by `print` from a number spread evenly over 10^low to 10^high.
template <typename Print> Texts RandomTexts(double low, double high, Print print) {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> logScale(low, high);
    std::vector<std::string> point;
    char buffer[64];
    for (std::size_t i = 0; i < kCount; ++i) {
        print(buffer, sizeof buffer, PowerOfTen(logScale(random)), random);
        point.emplace_back(buffer);
    }
    return FromPointTexts(point);
}

std::vector<double> LogSpread(double low, double high, bool square) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> logScale(std::log10(low), std::log10(high));
    std::vector<double> values;
    for (std::size_t i = 0; i < kCount; ++i) {
        const auto single = static_cast<float>(PowerOfTen(logScale(random)));
        values.push_back(static_cast<double>(square ? single * single : single));
    }
    return values;
}

} // namespace

Texts ShortTexts() {
    return RandomTexts(-1, 3, [](char* out, std::size_t size, double value, auto&) {
        std::snprintf(out, size, "%.1f", value);
    });
}

Texts SeventeenDigits() {
    return RandomTexts(-2, 5, [](char* out, std::size_t size, double value, auto&) {
        std::snprintf(out, size, "%.17g", value);
    });
}

Texts ExponentTexts() {
    return RandomTexts(0, 1, [](char* out, std::size_t size, double value, auto& random) {
        std::snprintf(out, size, "%.2fe%d", value, std::uniform_int_distribution<int>(-60, 38)(random));
    });
}

std::vector<double> BaseAreas() {
    return LogSpread(0.01, 1e5, true);
}
std::vector<double> WideSingles() {
    return LogSpread(1e-3, 3e38, false);
}

} // namespace bench
