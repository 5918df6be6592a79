// SPDX-License-Identifier: MIT
// Collecting throughputs and printing them side by side.
#include "ratio_reporter.h"

#include <charconv>
#include <unistd.h>

namespace bench {
namespace {

// Independent of the locale, which the snprintf benchmark changes.
std::string Format(double value, int decimals) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    // to_chars writes no terminating NUL, so the text is cut at the returned end.
    return std::string(buffer, end);
}

// "StrToFloat/short" gives "short".
std::string InputSet(const std::string& name) {
    // Without a slash find gives npos, and npos + 1 wraps to 0: the whole name comes back.
    return name.substr(name.find('/') + 1);
}

} // namespace

RatioReporter::RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}

// With repetitions the table takes the median of them, otherwise the one run.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Of the aggregates only the median is kept; mean and deviation are dropped.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        const auto items = run.counters.find("items_per_second");
        // Rejecting rates of zero keeps the divisions below and in PrintTable well defined.
        if (items == run.counters.end() || items->second.value <= 0)
            continue;
        // The run name has no aggregate suffix, so a median is stored under the plain
        // "StrToFloat/short" that PrintTable looks up.
        const std::string name = run.run_name.str();
        // With five repetitions the five single runs end here, and only their median is stored.
        if (run.repetitions > 1 && !median)
            continue;
        itemsPerSecond_[name] = items->second.value;
        nanosecondsPerItem_[name] = 1e9 / items->second.value;
    }
}

void RatioReporter::PrintTable(std::ostream& out, const std::vector<Comparison>& comparisons,
                               const std::string& timed) const {
    out << "\n| Benchmark | Inputs | Ours (M/s) | Peer (M/s) | Ratio | Goal | Met |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const Comparison& c : comparisons) {
        for (const auto& [name, ours] : itemsPerSecond_) {
            // Searching backwards from position 0 is a test for the prefix. The slash keeps out
            // longer function names that begin alike.
            if (name.rfind(c.ours + "/", 0) != 0)
                continue;
            // "StrToFloat/17 digits" looks for "from_chars/17 digits". If the peer did not run,
            // for instance because of a filter, the row is left out.
            const auto peer = itemsPerSecond_.find(c.peer + "/" + InputSet(name));
            if (peer == itemsPerSecond_.end())
                continue;
            const double ratio = ours / peer->second;
            out << "| " << c.ours << " vs " << c.peer << " | " << InputSet(name) << " | "
                << Format(ours / 1e6, 2) << " | " << Format(peer->second / 1e6, 2) << " | "
                << Format(ratio, 2) << "x | >= " << Format(c.goal, 1) << "x | "
                << (ratio >= c.goal ? "yes" : "no") << " |\n";
        }
    }
    // A rate of 2 million per second shows as 500 ns. The inputs in this row are fixed text and
    // must match those the timed benchmark passes.
    if (const auto run = nanosecondsPerItem_.find(timed); run != nanosecondsPerItem_.end())
        out << "| " << timed << " | \"12,5\", \"7,25\" | " << Format(run->second, 0) + " ns per run"
            << " | | | | |\n";
}

} // namespace bench
