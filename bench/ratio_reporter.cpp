// SPDX-License-Identifier: MIT
// Collecting throughputs and printing them side by side.
#include "ratio_reporter.h"

#include <cstdio>

namespace bench {
namespace {

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// "StrToFloat/short" gives "short".
std::string InputSet(const std::string& name) {
    return name.substr(name.find('/') + 1);
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const auto items = run.counters.find("items_per_second");
        if (items == run.counters.end() || items->second.value <= 0)
            continue;
        itemsPerSecond_[run.benchmark_name()] = items->second.value;
        nanosecondsPerItem_[run.benchmark_name()] = 1e9 / items->second.value;
    }
}

void RatioReporter::PrintTable(std::ostream& out, const std::vector<Comparison>& comparisons,
                               const std::string& timed) const {
    out << "\n| Benchmark | Inputs | Ours (M/s) | Peer (M/s) | Ratio | Goal | Met |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const Comparison& c : comparisons) {
        for (const auto& [name, ours] : itemsPerSecond_) {
            if (name.rfind(c.ours + "/", 0) != 0)
                continue;
            const auto peer = itemsPerSecond_.find(c.peer + "/" + InputSet(name));
            if (peer == itemsPerSecond_.end())
                continue;
            const double ratio = ours / peer->second;
            out << "| " << c.ours << " vs " << c.peer << " | " << InputSet(name) << " | "
                << Format("%.2f", ours / 1e6) << " | " << Format("%.2f", peer->second / 1e6) << " | "
                << Format("%.2f", ratio) << "x | >= " << Format("%.1f", c.goal) << "x | "
                << (ratio >= c.goal ? "yes" : "no") << " |\n";
        }
    }
    if (const auto run = nanosecondsPerItem_.find(timed); run != nanosecondsPerItem_.end())
        out << "| " << timed << " | \"12,5\", \"7,25\" | " << Format("%.0f ns per run", run->second)
            << " | | | | |\n";
}

} // namespace bench
