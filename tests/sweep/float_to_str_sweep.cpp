// SPDX-License-Identifier: MIT
// Sweeps FloatToStrF over single-precision values under a decimal comma and a thousands
// point: each text must pass the number-format check, and a larger value never gives a
// smaller text. Usage: float_to_str_sweep [--sample N] [--threads N]
#include "calculation/number_text.h"
#include "properties/format_check.h"
#include "sweep_options.h"
#include "sweep_range.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Worker threads take chunks of 65,536 indices from a shared counter, turn each index into a bit
// pattern and that into a float, and format it with FloatToStrF. The text goes to the format
// check, and what the check reads from it is compared with the value before. Chunks run side by
// side, so each one first formats the pattern just before its own. The totals are atomic and are
// read once all workers have been joined.
const calculation::TFormatSettings kGerman{",", "."};
constexpr std::uint64_t kChunk = 1 << 16;
constexpr std::uint64_t kReportedFailures = 20;

class Sweep {
public:
    explicit Sweep(const sweep::Options& options) : range_(options.sample), threads_(options.threads) {}

    void Run() {
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < threads_; ++i)
            workers.emplace_back([this] { Work(); });
        for (std::thread& worker : workers)
            worker.join();
    }
    std::uint64_t Checked() const { return checked_; }
    std::uint64_t Failures() const { return failures_; }

private:
    // The text of one pattern, or nothing for infinities and NaNs.
    struct Visit {
        float value;
        // Empty as well when the text failed the format check, so that a malformed text takes no
        // part in the order comparison.
        std::optional<properties::ShownNumber> shown;
    };

    void Work() {
        std::uint64_t checked = 0;
        // fetch_add gives each chunk to one worker. With --sample 1000 there are 4,294,967
        // indices: the last chunk starts at 4,259,840, and std::min ends it after 35,127.
        for (std::uint64_t start; (start = next_.fetch_add(kChunk)) < range_.Count();)
            checked += CheckChunk(start, std::min(range_.Count(), start + kChunk));
        checked_ += checked;
    }

    std::uint64_t CheckChunk(std::uint64_t begin, std::uint64_t end) {
        std::uint64_t checked = 0;
        // Without this look back, a drop between the last pattern of one chunk and the first of
        // the next would go unseen. The extra pattern is not added to the count.
        Visit previous = begin == 0 ? Visit{0.0f, std::nullopt} : Check(range_.Pattern(begin - 1));
        for (std::uint64_t i = begin; i < end; ++i) {
            Visit current = Check(range_.Pattern(i));
            if (!current.shown)
                continue;
            ++checked;
            CheckOrder(previous, current);
            // A skipped pattern leaves `previous` alone, so the next value is compared with the
            // last one that has a usable text.
            previous = std::move(current);
        }
        return checked;
    }

    Visit Check(std::uint32_t pattern) {
        const auto value = std::bit_cast<float>(pattern);
        if (!std::isfinite(value))
            return {value, std::nullopt};
        const std::string text = calculation::FloatToStrF(value, calculation::ffNumber, 8, 2, kGerman);
        properties::ShownNumber shown;
        if (const auto problem = properties::CheckFormattedNumber(value, text, kGerman, &shown)) {
            Report(value, text, problem->c_str());
            return {value, std::nullopt};
        }
        return {value, std::move(shown)};
    }

    // Within one sign the patterns run away from zero, so the texts must not turn back.
    void CheckOrder(const Visit& previous, const Visit& current) {
        if (!previous.shown || std::signbit(previous.value) != std::signbit(current.value))
            return;
        const int order = properties::CompareShown(*previous.shown, *current.shown);
        // Positive values must not fall and negative ones must not rise: 1,00 then 2,00 is fine,
        // and so is -1,00 then -2,00. Equal texts pass, since many neighbouring floats share their
        // two decimals.
        if (std::signbit(current.value) ? order < 0 : order > 0)
            Report(current.value,
                   calculation::FloatToStrF(current.value, calculation::ffNumber, 8, 2, kGerman),
                   "smaller than the text of the next smaller value");
    }

    void Report(float value, const std::string& text, const char* problem) {
        // Counts every failure but prints the first 20 only; the increment is atomic, so two
        // threads cannot both take the last place.
        if (++failures_ > kReportedFailures)
            return;
        const std::lock_guard lock(output_);
        std::printf("FAIL %a (%.9g): \"%s\": %s\n", static_cast<double>(value), static_cast<double>(value),
                    text.c_str(), problem);
    }

    sweep::SweepRange range_;
    unsigned threads_;
    std::atomic<std::uint64_t> next_{0};
    std::atomic<std::uint64_t> checked_{0};
    std::atomic<std::uint64_t> failures_{0};
    std::mutex output_;
};

} // namespace

int main(int argc, char** argv) {
    const sweep::Options options = sweep::ParseOptions(argc, argv);
    const auto start = std::chrono::steady_clock::now();
    Sweep sweep(options);
    sweep.Run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("FloatToStrF sweep, 1 in %u patterns, %u threads: %llu finite values checked in %.1f s, "
                "%llu failures\n",
                options.sample, options.threads, static_cast<unsigned long long>(sweep.Checked()),
                elapsed.count(), static_cast<unsigned long long>(sweep.Failures()));
    return sweep.Failures() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
