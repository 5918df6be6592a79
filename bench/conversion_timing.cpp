// SPDX-License-Identifier: MIT
// StrToFloat and FloatToStrF throughput without a benchmark library, so that the same program
// runs natively and as WebAssembly under node. Prints one line per set: name and M/s.
#include "bench_inputs.h"

#include "calculation/number_text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRepetitions = 9;
constexpr double kSecondsPerRepetition = 0.2;

const calculation::TFormatSettings kGerman{",", "."};

// What the loops produce, printed at the end so that no conversion can be left out.
double sink = 0;

template <typename Pass> double MedianRate(std::size_t perPass, Pass pass) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> rates;
    for (int r = 0; r < kRepetitions; ++r) {
        std::size_t done = 0;
        const auto start = Clock::now();
        double seconds = 0;
        while (seconds < kSecondsPerRepetition) {
            pass();
            done += perPass;
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        rates.push_back(static_cast<double>(done) / seconds / 1e6);
    }
    std::nth_element(rates.begin(), rates.begin() + kRepetitions / 2, rates.end());
    return rates[kRepetitions / 2];
}

void TimeReading(const char* name, const bench::Texts& texts) {
    const double rate = MedianRate(texts.comma.size(), [&] {
        for (const std::string& text : texts.comma)
            sink += calculation::StrToFloat(text, kGerman);
    });
    std::printf("StrToFloat %s %.2f\n", name, rate);
}

void TimeWriting(const char* name, const std::vector<double>& values) {
    const double rate = MedianRate(values.size(), [&] {
        for (const double value : values)
            sink += static_cast<double>(calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, kGerman).size());
    });
    std::printf("FloatToStrF %s %.2f\n", name, rate);
}

} // namespace

int main() {
    TimeReading("short", bench::ShortTexts());
    TimeReading("17-digits", bench::SeventeenDigits());
    TimeReading("exponent", bench::ExponentTexts());
    TimeWriting("base-areas", bench::BaseAreas());
    TimeWriting("whole-single-range", bench::WideSingles());
    std::fprintf(stderr, "(sink %g)\n", sink);
}
