// SPDX-License-Identifier: MIT
// StrToFloat and FloatToStrF timed with a plain clock over the benchmark inputs, with nothing
// but the standard library: one program for the Linux, the Windows and the WebAssembly build
// alike, so that any two can be compared side by side.
// Prints one line per conversion set, TAB-separated: "Function/inputs", the median of the
// repetitions in million conversions per second, and a fingerprint of the inputs and the
// results.
#include "bench_inputs.h"

#include "calculation/fp_policy.h"
#include "calculation/number_text.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const calculation::TFormatSettings kGerman{",", "."};
constexpr int kRounds = 400; // passes over the 1024 inputs in one repetition

// FNV-1a over bytes: equal on both builds exactly when inputs and results are.
class Fingerprint {
public:
    void Add(const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001B3;
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325;
};

// One pass's work returns something that depends on every result, so nothing is dropped.
using Pass = std::function<std::uint64_t()>;

double MillionsPerSecond(const Pass& pass, std::size_t inputs) {
    std::uint64_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round)
        sink += pass();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (sink == 42) // never true in practice; keeps the sum alive
        std::puts("");
    return static_cast<double>(inputs) * kRounds / seconds.count() / 1e6;
}

struct Set {
    std::string name;
    Pass pass;
    std::size_t inputs;
    std::uint64_t fingerprint;
};

Set ReadingSet(const std::string& name, const std::vector<std::string>& texts) {
    Fingerprint fingerprint;
    for (const std::string& text : texts) {
        const double value = calculation::StrToFloat(text, kGerman);
        fingerprint.Add(text.data(), text.size());
        fingerprint.Add(&value, sizeof value);
    }
    Pass pass = [&texts] {
        std::uint64_t bits = 0;
        for (const std::string& text : texts) {
            const double value = calculation::StrToFloat(text, kGerman);
            std::uint64_t b = 0;
            std::memcpy(&b, &value, sizeof b);
            bits += b;
        }
        return bits;
    };
    return {"StrToFloat/" + name, pass, texts.size(), fingerprint.Value()};
}

Set WritingSet(const std::string& name, const std::vector<double>& values) {
    Fingerprint fingerprint;
    for (const double value : values) {
        const std::string text = calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, kGerman);
        fingerprint.Add(&value, sizeof value);
        fingerprint.Add(text.data(), text.size());
    }
    Pass pass = [&values] {
        std::uint64_t length = 0;
        for (const double value : values)
            length += calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, kGerman).size();
        return length;
    };
    return {"FloatToStrF/" + name, pass, values.size(), fingerprint.Value()};
}

} // namespace

// Usage: number_text_timing [REPETITIONS]
int main(int argc, char** argv) {
    calculation::SetFloatingPointPolicy();
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    static const bench::Texts kShort = bench::ShortTexts();
    static const bench::Texts kLong = bench::SeventeenDigits();
    static const bench::Texts kExponent = bench::ExponentTexts();
    static const std::vector<double> kAreas = bench::BaseAreas();
    static const std::vector<double> kWide = bench::WideSingles();
    const std::vector<Set> sets = {ReadingSet("short", kShort.comma), ReadingSet("17 digits", kLong.comma),
                                   ReadingSet("exponent", kExponent.comma), WritingSet("base areas", kAreas),
                                   WritingSet("whole single range", kWide)};
    std::vector<std::vector<double>> rates(sets.size());
    // Repetitions interleaved over the sets, so that a noisy moment hits them all alike.
    for (int repetition = 0; repetition < repetitions; ++repetition)
        for (std::size_t i = 0; i < sets.size(); ++i)
            rates[i].push_back(MillionsPerSecond(sets[i].pass, sets[i].inputs));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        std::vector<double>& r = rates[i];
        std::nth_element(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(r.size() / 2), r.end());
        std::printf("%s\t%.2f\t%016llx\n", sets[i].name.c_str(), r[r.size() / 2],
                    static_cast<unsigned long long>(sets[i].fingerprint));
    }
    return EXIT_SUCCESS;
}
