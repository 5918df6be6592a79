// SPDX-License-Identifier: MIT
// A console reporter that also keeps each benchmark's throughput for a table of ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// "StrToFloat/short" against "from_chars/short": ours over the peer's items per second.
struct Comparison {
    std::string ours;
    std::string peer;
    double goal; // the ratio to reach at least
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that the table pastes clean from a file.
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;

    // A Markdown table: one row per input set of each comparison, then the time per run
    // of `timed`.
    void PrintTable(std::ostream& out, const std::vector<Comparison>& comparisons,
                    const std::string& timed) const;

private:
    std::map<std::string, double> itemsPerSecond_;
    std::map<std::string, double> nanosecondsPerItem_;
};

} // namespace bench
