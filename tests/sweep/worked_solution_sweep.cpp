// SPDX-License-Identifier: MIT
// Random pyramids through the worked solution, each checked exactly as a teacher would: short
// decimals as pupils type them and log-uniform values of both signs, under a decimal comma
// with a thousands point, a decimal point with a thousands comma, and a narrow no-break space.
// Usage: worked_solution_sweep [--pairs N] [--threads N]
#include "calculation/errors.h"
#include "calculation/result_table.h"
#include "properties/worked_solution_check.h"
#include "shell/worked_command.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using calculation::TFormatSettings;

// Each worker takes the next pair number from a shared counter, draws an edge and a height as
// text, runs them through the worked command and has the copied text checked. The pair number
// picks the separators and the kind of number, while the digits come from a generator of the
// worker's own. Pairs whose edge overflows are left out of the count. The shared totals give the
// summary and the exit code once all threads are joined.
const TFormatSettings kSettings[] = {{",", "."}, {".", ","}, {",", "\u202F"}};
constexpr std::uint64_t kReportedFailures = 10;

std::atomic<std::uint64_t> next{0};
std::atomic<std::uint64_t> checked{0};
std::atomic<std::uint64_t> failures{0};
std::mutex output;

// A whole number below `limit` with up to `decimals` decimals, as typed: "37", "4,5", "0,125".
std::string PupilNumber(std::mt19937_64& random, int limit, int decimals, const std::string& separator) {
    // `decimals` may be 3 at most, as the scale below stops at 1000.
    const int places = std::uniform_int_distribution<int>(0, decimals)(random);
    const long scale = places == 0 ? 1 : (places == 1 ? 10 : (places == 2 ? 100 : 1000));
    // Both ends are included, so 0 and `limit` itself occur.
    const long value = std::uniform_int_distribution<long>(0, limit * scale)(random);
    std::string text = std::to_string(value / scale);
    if (places > 0) {
        std::string fraction = std::to_string(value % scale);
        // Puts back the zeros that the remainder loses: with two places, 405 gives 4 and "5",
        // which is padded to "4,05".
        text += separator + std::string(static_cast<std::size_t>(places) - fraction.size(), '0') + fraction;
    }
    return text;
}

// Sign and magnitude drawn log-uniformly from 1e-46 to `largest`, in nine significant digits.
std::string AnyNumber(std::mt19937_64& random, double largestPower, const std::string& separator) {
    // Drawing the power rather than the value gives each power of ten the same share. The callers
    // stop at 19.3, a little past 2^64 (about 10^19.27), and at 38.5, about 3.16e38 and so just
    // below the largest single, 3.40e38.
    const double power = std::uniform_real_distribution<double>(-46, largestPower)(random);
    const bool negative = (random() & 1) != 0;
    char buffer[64];
    // A precision of 0 to 8 gives one to nine significant digits. The loop below then swaps the
    // point, so "-1.25e+07" becomes "-1,25e+07" under a decimal comma.
    std::snprintf(buffer, sizeof buffer, "%s%.*e", negative ? "-" : "", static_cast<int>(random() % 9),
                  std::pow(10.0, power));
    std::string text;
    for (const char* p = buffer; *p != '\0'; ++p)
        text += *p == '.' ? separator : std::string(1, *p);
    return text;
}

void Check(const std::string& edge, const std::string& height, const TFormatSettings& settings) {
    calculation::ResultTable table;
    calculation::SetUpResultTable(table);
    std::string copy;
    try {
        copy = shell::RunWorkedCommand(edge, height, table, settings).CopyText();
    } catch (const calculation::EOverflow&) {
        return; // an edge from 2^64 on has no square
    }
    // Comes after the try block, so that an overflowing pair is not counted as checked. Another
    // kind of exception would leave the thread and end the program.
    ++checked;
    const std::string problem = properties::CheckWorkedSolution(copy, settings);
    if (!problem.empty() && ++failures <= kReportedFailures) {
        const std::lock_guard lock(output);
        std::printf("FAIL a = %s, h = %s: %s\n%s\n", edge.c_str(), height.c_str(), problem.c_str(), copy.c_str());
    }
}

void Work(std::uint64_t pairs, unsigned seed) {
    std::mt19937_64 random(seed);
    for (std::uint64_t i; (i = next.fetch_add(1)) < pairs;) {
        // The choice repeats every six pairs: 0 to 2 are typed numbers under each of the three
        // settings, 3 to 5 log-uniform ones. Pair 4 has 4 % 3 = 1, the decimal point, and 4 / 3 =
        // 1, the log-uniform kind.
        const TFormatSettings& settings = kSettings[i % 3];
        if ((i / 3) % 2 == 0)
            Check(PupilNumber(random, 100, 1, settings.DecimalSeparator),
                  PupilNumber(random, 100, 3, settings.DecimalSeparator), settings);
        else
            Check(AnyNumber(random, 19.3, settings.DecimalSeparator), AnyNumber(random, 38.5, settings.DecimalSeparator),
                  settings);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t pairs = 1'000'000;
    unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--pairs") == 0)
            pairs = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::max(1U, static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10)));
    }
    const auto start = std::chrono::steady_clock::now();
    const unsigned seed = std::random_device{}();
    std::vector<std::thread> workers;
    // Seeds that differ by thread keep the workers from drawing the same pairs.
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back([pairs, seed, i] { Work(pairs, seed + i); });
    for (std::thread& worker : workers)
        worker.join();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("Worked solution sweep, seed %u, %u threads: %llu pyramids checked exactly in %.1f s, %llu failures\n",
                seed, threads, static_cast<unsigned long long>(checked.load()), elapsed.count(),
                static_cast<unsigned long long>(failures.load()));
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
