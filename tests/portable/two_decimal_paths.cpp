// SPDX-License-Identifier: MIT
// The two-decimal texts through the compiler's 128-bit integers and through the portable
// ones, compared byte for byte: over a sweep of single-precision patterns, the fuzz seeds and
// the edge values. Usage: two_decimal_paths [--sample N] [--threads N] [seed folder...]
#include "calculation/scaled_decimal.h"
#include "number_inputs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using calculation::NativeUnsigned128;
using calculation::PortableUnsigned128;
using calculation::TFormatSettings;

// Each value is turned into text once per 128-bit type and separator setting, and one shared
// Comparison counts and prints the differences. The main thread checks the edge values and seeds
// first; worker threads then claim the sweep in chunks through an atomic index. Comparison is used
// by all workers at once, so its counters are atomic and a mutex guards the output. The totals are
// read after the workers have been joined, and they decide the exit code.
const TFormatSettings kGerman{",", "."};
// This thousand separator takes three bytes in UTF-8, so grouping with more than a single byte is
// compared too.
const TFormatSettings kSwiss{".", "\u2019"};
constexpr std::uint64_t kChunk = 1 << 16;

// Rounds the magnitude and passes the sign on separately. signbit also reports -0.0 as negative,
// which a test for value < 0 would miss.
template <class Wide> std::optional<std::string> Text(double value, const TFormatSettings& settings) {
    const auto rounded = calculation::RoundToTwoDecimals<Wide>(std::fabs(value));
    if (!rounded)
        return std::nullopt;
    return calculation::TwoDecimalText(*rounded, std::signbit(value), settings);
}

class Comparison {
public:
    void Check(double value) {
        for (const TFormatSettings* settings : {&kGerman, &kSwiss}) {
            const auto native = Text<NativeUnsigned128>(value, *settings);
            const auto portable = Text<PortableUnsigned128>(value, *settings);
            // Two empty results count as equal; a text on one side and nothing on the other is a
            // difference.
            if (native == portable)
                continue;
            // The atomic increment hands each difference its own number, so 20 are printed however
            // many threads find them at once. Later ones are only counted.
            if (++differences_ > 20)
                return;
            const std::lock_guard lock(output_);
            std::printf("DIFFERENT %a: \"%s\" native, \"%s\" portable\n", value,
                        native ? native->c_str() : "(none)", portable ? portable->c_str() : "(none)");
        }
    }
    void CheckAll(const std::vector<double>& values) {
        for (const double value : values)
            Check(value);
        compared_ += values.size();
    }
    std::uint64_t Compared() const { return compared_; }
    std::uint64_t Differences() const { return differences_; }

private:
    std::atomic<std::uint64_t> compared_{0};
    std::atomic<std::uint64_t> differences_{0};
    std::mutex output_;
};

} // namespace

int main(int argc, char** argv) {
    std::uint32_t sample = 4096;
    // hardware_concurrency may return 0 when the number is unknown, and without a worker the sweep
    // would not run at all.
    unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::vector<const char*> seedFolders;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sample") == 0 && i + 1 < argc)
            sample = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = std::max(1U, static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10)));
        else
            seedFolders.push_back(argv[i]);
    }
    const auto start = std::chrono::steady_clock::now();
    Comparison comparison;
    comparison.CheckAll(portable::EdgeValues());
    for (const char* folder : seedFolders) {
        const std::vector<double> seeds = portable::SeedValues(folder);
        // A folder without values ends the run as a failure, so that a wrong path can't pass as a
        // comparison without differences.
        if (seeds.empty()) {
            std::printf("No seed values in %s\n", folder);
            return EXIT_FAILURE;
        }
        comparison.CheckAll(seeds);
    }
    const std::uint64_t count = portable::SweepCount(sample);
    std::atomic<std::uint64_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back([&] {
            // fetch_add returns the old index, so no two workers get the same chunk. With a count
            // of 100000 the chunks are [0, 65536) and [65536, 100000); the next claim, 131072,
            // ends its worker. The index is 64 bits wide and can run past a count of 2^32 without
            // wrapping.
            for (std::uint64_t begin; (begin = next.fetch_add(kChunk)) < count;)
                comparison.CheckAll(portable::SweepValues(sample, begin, std::min(count, begin + kChunk)));
        });
    // The workers hold references to next, count and comparison, so they must finish before these
    // go away and before the totals are read.
    for (std::thread& worker : workers)
        worker.join();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("Two-decimal texts, native and portable 128-bit integers, sweep 1 in %u: %llu values "
                "compared in %.1f s, %llu different\n",
                sample, static_cast<unsigned long long>(comparison.Compared()), elapsed.count(),
                static_cast<unsigned long long>(comparison.Differences()));
    return comparison.Differences() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
