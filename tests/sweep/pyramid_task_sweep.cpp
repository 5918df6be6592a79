// SPDX-License-Identifier: MIT
// Random tasks as exercises print them, through the task solver, against the MPFR reference
// and the exact check of the worked solution: a and h typed with 0-2 decimals up to 1000, any
// two of the thirteen quantities, the derived ones rounded to 2-4 significant digits, under
// German, English and equal separators, with a unit or none; and one task in eight with its
// second value within a few units in the last place of a bound.
// Usage: pyramid_task_sweep [--tasks N] [--threads N] [--seed N] [--strict-halves 1]
// (--strict-halves 1: an exact binary half that the program shows on the other side, an ulp
// off, fails; by default it is counted.)
#include "calculation/number_text.h"
#include "properties/pyramid_reference.h"
#include "properties/reference_comparison.h"
#include "properties/task_worked_check.h"
#include "shell/pyramid_task.h"
#include "shell/quantity_texts.h"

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

using calculation::Quantity;
using calculation::TFormatSettings;

const TFormatSettings kSettings[] = {{",", "."}, {".", ","}, {",", ","}};
constexpr std::uint64_t kReportedFailures = 20;

std::atomic<std::uint64_t> next{0};
std::atomic<std::uint64_t> checked{0};
std::atomic<std::uint64_t> failures{0};
std::atomic<std::uint64_t> exactSteps{0};
std::atomic<std::uint64_t> neighbourTexts{0};
std::atomic<std::uint64_t> exactHalves{0};
bool strictHalves = false;
std::atomic<std::uint64_t> countsOpen{0};
std::atomic<std::uint64_t> outcomes[4];
std::mutex output;

// A number from 0,01 to 1000 with up to two decimals, as typed: "37", "4,5", "0,25".
std::string PupilNumber(std::mt19937_64& random, const std::string& separator) {
    const int places = std::uniform_int_distribution<int>(0, 2)(random);
    const long scale = places == 0 ? 1 : (places == 1 ? 10 : 100);
    const long value = std::uniform_int_distribution<long>(1, 1000 * scale)(random);
    std::string text = std::to_string(value / scale);
    if (places > 0) {
        const std::string fraction = std::to_string(value % scale);
        text += separator + std::string(static_cast<std::size_t>(places) - fraction.size(), '0') + fraction;
    }
    return text;
}

// `value` rounded to `digits` significant digits and written out plainly: "0,0352", "48100".
std::string Rounded(double value, int digits, const std::string& separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    std::string mantissa;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            mantissa += *p;
    const int exponent = std::atoi(p + 1);
    const int point = exponent + 1; // digits before the decimal point
    std::string text;
    if (point <= 0) {
        text = "0" + separator + std::string(static_cast<std::size_t>(-point), '0') + mantissa;
    } else if (point >= static_cast<int>(mantissa.size())) {
        text = mantissa + std::string(static_cast<std::size_t>(point) - mantissa.size(), '0');
    } else {
        text = mantissa.substr(0, static_cast<std::size_t>(point)) + separator +
               mantissa.substr(static_cast<std::size_t>(point));
    }
    // No trailing zeros after the separator, as an exercise prints it.
    if (text.find(separator) != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.size() >= separator.size() && text.substr(text.size() - separator.size()) == separator)
            text.resize(text.size() - separator.size());
    }
    return text;
}

int DegreeOf(Quantity q) {
    switch (calculation::KindOf(q)) {
    case calculation::QuantityKind::Length:
        return 1;
    case calculation::QuantityKind::Area:
        return 2;
    case calculation::QuantityKind::Volume:
        return 3;
    default:
        return 0;
    }
}

// The value of q that the pyramid with `given` of quantity p has with 2h/a = e^u.
double ValueAtShape(Quantity p, double given, Quantity q, double u) {
    const auto unit = properties::PyramidValuesOf(1, std::exp(u) / 2);
    const double x = unit[static_cast<std::size_t>(calculation::IndexOf(q))];
    if (DegreeOf(q) == 0)
        return x;
    const double scale = std::pow(given / unit[static_cast<std::size_t>(calculation::IndexOf(p))], 1.0 / DegreeOf(p));
    return x * std::pow(scale, DegreeOf(q));
}

// The value of q that pyramid tends to as it gets flat (end -1) or pointed (end 1), where it
// tends to a bound other than 0 or infinity; NaN where it does not.
double BoundOf(Quantity p, double given, Quantity q, int end) {
    const double far = ValueAtShape(p, given, q, 60.0 * end);
    const double near = ValueAtShape(p, given, q, 45.0 * end);
    return std::fabs(far - near) <= 1e-14 * std::fabs(far) ? far : NAN;
}

// A double written out so that it reads back as itself.
std::string Exactly(double value, const std::string& separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    std::string text;
    for (const char* p = buffer; *p != '\0'; ++p)
        text += *p == '.' ? separator : std::string(1, *p);
    return text;
}

void Report(const shell::Task& task, const TFormatSettings& settings, const std::string& problem,
            const shell::TaskAnswer& answer) {
    if (++failures > kReportedFailures)
        return;
    const std::lock_guard lock(output);
    std::printf("FAIL %s=%s %s=%s (decimal \"%s\", thousands \"%s\"): %s\n",
                std::string(shell::AsciiNameOf(task.first.quantity)).c_str(), task.first.text.c_str(),
                std::string(shell::AsciiNameOf(task.second.quantity)).c_str(), task.second.text.c_str(),
                settings.DecimalSeparator.c_str(), settings.ThousandSeparator.c_str(), problem.c_str());
    for (const std::string& line : answer.workedLines)
        std::printf("  %s\n", line.c_str());
}

void Check(const shell::Task& task, const TFormatSettings& settings) {
    const shell::TaskAnswer answer = shell::SolveTask(task, settings);
    const double first = calculation::StrToFloat(task.first.text, settings);
    const double second = calculation::StrToFloat(task.second.text, settings);
    const properties::Reference reference =
        properties::ReferencePyramids(task.first.quantity, first, task.second.quantity, second, settings);
    ++outcomes[static_cast<int>(reference.outcome)];
    countsOpen += reference.countUndecided ? 1 : 0;
    properties::ComparisonCounts counts;
    std::string problem = properties::CompareWithReference(reference, answer, &counts, strictHalves);
    neighbourTexts += counts.neighbours;
    exactHalves += counts.exactHalves;
    std::size_t steps = 0;
    if (problem.empty())
        problem = properties::CheckTaskWorkedSolution(task, answer, settings, &steps);
    exactSteps += steps;
    ++checked;
    if (!problem.empty())
        Report(task, settings, problem, answer);
}

void Work(std::uint64_t tasks, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    for (std::uint64_t i; (i = next.fetch_add(1)) < tasks;) {
        const TFormatSettings& settings = kSettings[i % 3];
        const std::string& separator = settings.DecimalSeparator;
        const std::string a = PupilNumber(random, separator);
        const std::string h = PupilNumber(random, separator);
        const auto values = properties::PyramidValuesOf(calculation::StrToFloat(a, settings),
                                                        calculation::StrToFloat(h, settings));
        std::size_t p = std::uniform_int_distribution<std::size_t>(0, calculation::kQuantityCount - 1)(random);
        std::size_t q = std::uniform_int_distribution<std::size_t>(0, calculation::kQuantityCount - 2)(random);
        q += q >= p ? 1 : 0;
        const auto text = [&](std::size_t index) {
            const Quantity quantity = calculation::QuantityAt(index);
            if (quantity == Quantity::a)
                return a;
            if (quantity == Quantity::h)
                return h;
            return Rounded(values[index], std::uniform_int_distribution<int>(2, 4)(random),
                           separator);
        };
        shell::Task task;
        task.unit = shell::kLengthUnits[random() % std::size(shell::kLengthUnits)];
        task.first = {calculation::QuantityAt(p), text(p)};
        task.second = {calculation::QuantityAt(q), text(q)};
        // One task in eight tries the bound where the pyramid gets flat or pointed: the second
        // value within two units in the last place of it.
        const Quantity first = task.first.quantity;
        if (random() % 8 == 0 && DegreeOf(first) > 0) {
            const double bound = BoundOf(first, calculation::StrToFloat(task.first.text, settings),
                                         task.second.quantity, (random() & 1) != 0 ? 1 : -1);
            if (std::isfinite(bound) && bound > 0) {
                double value = bound;
                for (int steps = static_cast<int>(random() % 5) - 2; steps != 0; steps += steps > 0 ? -1 : 1)
                    value = std::nextafter(value, steps > 0 ? INFINITY : 0.0);
                task.second.text = Exactly(value, separator);
            }
        }
        Check(task, settings);
    }
    properties::ReleaseReferenceCaches();
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t tasks = 1'000'000;
    unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::uint64_t seed = std::random_device{}();
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--tasks") == 0)
            tasks = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::max(1U, static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10)));
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--strict-halves") == 0)
            strictHalves = std::strcmp(argv[i + 1], "1") == 0;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back([tasks, seed, i] { Work(tasks, seed + i); });
    for (std::thread& worker : workers)
        worker.join();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("Task sweep, seed %llu, %u threads: %llu tasks in %.1f s (%llu with pyramids, %llu without, "
                "%llu dependent, %llu out of range; %llu with the count open), %llu texts right only as the "
                "neighbour (%llu of them exact binary halves shown on the other side), %llu steps with \"=\" "
                "checked exactly, %llu failures\n",
                static_cast<unsigned long long>(seed), threads, static_cast<unsigned long long>(checked.load()),
                elapsed.count(), static_cast<unsigned long long>(outcomes[0].load()),
                static_cast<unsigned long long>(outcomes[1].load()), static_cast<unsigned long long>(outcomes[2].load()),
                static_cast<unsigned long long>(outcomes[3].load()), static_cast<unsigned long long>(countsOpen.load()),
                static_cast<unsigned long long>(neighbourTexts.load()), static_cast<unsigned long long>(exactHalves.load()),
                static_cast<unsigned long long>(exactSteps.load()),
                static_cast<unsigned long long>(failures.load()));
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
