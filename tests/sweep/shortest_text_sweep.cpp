// SPDX-License-Identifier: MIT
// Sweeps the portable shortest text of a single (the one the page uses) against
// std::to_chars(float) over single-precision bit patterns: the texts must be the same.
// Usage: shortest_text_sweep [--sample N] [--threads N]
#include "calculation/shortest_float_text.h"
#include "sweep_options.h"
#include "sweep_range.h"

#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Worker threads share out the index range in chunks of 65,536 and, for each finite float, compare
// the text of ShortestFloatText with that of std::to_chars, character by character. No value
// depends on its neighbour, so the chunks are independent and may finish in any order. The
// counters below are shared by all workers, and main reads them for its summary and exit code
// after joining the threads.
constexpr std::uint64_t kChunk = 1 << 16;
constexpr std::uint64_t kReportedFailures = 20;

std::atomic<std::uint64_t> next{0};
std::atomic<std::uint64_t> checked{0};
std::atomic<std::uint64_t> failures{0};
std::mutex output;

void Work(const sweep::SweepRange& range) {
    std::uint64_t count = 0;
    std::array<char, 64> buffer{};
    for (std::uint64_t start; (start = next.fetch_add(kChunk)) < range.Count();) {
        for (std::uint64_t i = start; i < std::min(range.Count(), start + kChunk); ++i) {
            const auto value = std::bit_cast<float>(range.Pattern(i));
            if (!std::isfinite(value))
                continue;
            ++count;
            // The error code is not needed: a sign, nine digits, a point and an exponent such as
            // e-38 make 15 characters, well within the 64.
            const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
            const std::string_view expected(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
            const std::string text = calculation::ShortestFloatText(value);
            // The count goes up only when the texts differ, and goes on past the 20 that are
            // printed, so the summary has the full number.
            if (text != expected && ++failures <= kReportedFailures) {
                const std::lock_guard lock(output);
                std::printf("FAIL %a: \"%s\", std::to_chars gives \"%.*s\"\n", static_cast<double>(value),
                            text.c_str(), static_cast<int>(expected.size()), expected.data());
            }
        }
    }
    // Added once per worker, which spares the threads an atomic step for each value.
    checked += count;
}

} // namespace

int main(int argc, char** argv) {
    const sweep::Options options = sweep::ParseOptions(argc, argv);
    const sweep::SweepRange range(options.sample);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < options.threads; ++i)
        workers.emplace_back([&range] { Work(range); });
    for (std::thread& worker : workers)
        worker.join();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("Shortest text sweep, 1 in %u patterns, %u threads: %llu finite values checked in %.1f s, "
                "%llu differ from std::to_chars\n",
                options.sample, options.threads, static_cast<unsigned long long>(checked.load()),
                elapsed.count(), static_cast<unsigned long long>(failures.load()));
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
