// SPDX-License-Identifier: MIT
// StrToFloat against std::from_chars, FloatToStrF against glibc's snprintf("%'.2f") under
// de_DE.UTF-8, and the whole command; ends with a table of the throughput ratios.
#include "bench_inputs.h"
#include "ratio_reporter.h"

#include "calculation/base_area_command.h"
#include "calculation/number_text.h"
#include "calculation/result_table.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <locale.h>

namespace {

// Times our conversions and their peers on identical input sets, one conversion per iteration, and
// compares their throughput. RegisterConversions names each benchmark "function/inputs"; the
// reporter stores the rates under these names while the benchmarks run, and main then has it pair
// them up by the part before the slash. The names registered and the names passed to PrintTable
// must therefore agree.
const calculation::TFormatSettings kGerman{",", "."};

void StrToFloat(benchmark::State& state, const bench::Texts& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculation::StrToFloat(texts.comma[i], kGerman));
        // Walks the texts in a circle, so the set must not be empty: the remainder would divide by
        // zero.
        i = (i + 1) % texts.comma.size();
    }
    // One item per iteration. This yields the items_per_second counter, without which
    // RatioReporter leaves the benchmark out.
    state.SetItemsProcessed(state.iterations());
}

// Reads the texts with a point, because from_chars knows no other decimal separator.
void FromChars(benchmark::State& state, const bench::Texts& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = texts.point[i];
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
        i = (i + 1) % texts.point.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void FloatToStrF(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculation::FloatToStrF(values[i], calculation::ffNumber, 8, 2, kGerman));
        i = (i + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// snprintf's %' groups after LC_NUMERIC: this thread takes de_DE.UTF-8 while it runs.
class GermanNumbers {
public:
    // Starts from a copy of the global locale and replaces only its number category. On success
    // newlocale takes over the copy, so locale_ is the one handle to free.
    GermanNumbers() : locale_(newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", duplocale(LC_GLOBAL_LOCALE))) {
        if (locale_ == nullptr) {
            std::cerr << "The de_DE.UTF-8 locale is missing (make locales)\n";
            std::exit(EXIT_FAILURE);
        }
        previous_ = uselocale(locale_);
    }
    ~GermanNumbers() {
        // The thread must leave the locale before it is freed.
        uselocale(previous_);
        freelocale(locale_);
    }
    // A copy would free the same locale a second time.
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;

private:
    locale_t locale_;
    locale_t previous_ = nullptr;
};

// Into a std::string as well, so that both sides hand back an owned text.
void Snprintf(benchmark::State& state, const std::vector<double>& values) {
    const GermanNumbers german;
    std::size_t i = 0;
    char buffer[512];
    for (auto _ : state) {
        // The result is the full text length even if the buffer were too small. The largest
        // inputs, about 3e38, have 39 integer digits, 12 separators and two decimals, far below
        // 512, so n is what was written.
        const int n = std::snprintf(buffer, sizeof buffer, "%'.2f", values[i]);
        benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(n)));
        i = (i + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// One table serves all iterations, so its construction is not part of the measured time.
void Command(benchmark::State& state) {
    calculation::ResultTable table;
    for (auto _ : state) {
        calculation::RunBaseAreaCommand("12,5", "7,25", table, kGerman);
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(state.iterations());
}

// Each input set is generated once and goes to both sides of its comparison.
void RegisterConversions() {
    static const bench::Texts kShort = bench::ShortTexts();
    static const bench::Texts kLong = bench::SeventeenDigits();
    static const bench::Texts kExponent = bench::ExponentTexts();
    static const std::vector<double> kAreas = bench::BaseAreas();
    static const std::vector<double> kWide = bench::WideSingles();
    // Only the first entry spells out std::pair: the list's element type is deduced from it, and
    // the braced entries convert to that type.
    for (const auto& [name, texts] :
         {std::pair{"short", &kShort}, {"17 digits", &kLong}, {"exponent", &kExponent}}) {
        benchmark::RegisterBenchmark((std::string("StrToFloat/") + name).c_str(), StrToFloat, *texts);
        benchmark::RegisterBenchmark((std::string("from_chars/") + name).c_str(), FromChars, *texts);
    }
    for (const auto& [name, values] : {std::pair{"base areas", &kAreas}, {"whole single range", &kWide}}) {
        benchmark::RegisterBenchmark((std::string("FloatToStrF/") + name).c_str(), FloatToStrF, *values);
        benchmark::RegisterBenchmark((std::string("snprintf/") + name).c_str(), Snprintf, *values);
    }
    benchmark::RegisterBenchmark("command", Command);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RegisterConversions();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The numbers are the lowest ratios that count as met: StrToFloat at half the speed of
    // from_chars, FloatToStrF at twice that of snprintf. 40 against 100 M/s gives 0.40 and misses
    // the first.
    reporter.PrintTable(std::cout, {{"StrToFloat", "from_chars", 0.5}, {"FloatToStrF", "snprintf", 2.0}},
                        "command");
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
