// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What both benchmarks share: a reporter that keeps each benchmark's time
// per iteration (the runs themselves scroll by on stderr), and the Markdown
// table of measures, ratios and budgets they print on stdout.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace brevant::bench {

class Collector : public benchmark::ConsoleReporter {
public:
    Collector() { SetOutputStream(&std::cerr); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                seconds_[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    // Real time per iteration, in seconds; 0 for a benchmark that did not run.
    double seconds(const std::string& name) const
    {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> seconds_;
};

struct Row {
    std::string measure;
    std::string value;
    std::string ratio; // against the row the table compares with; may be empty
    std::string budget; // may be empty
    std::string verdict; // "pass", "MISS" or empty
};

inline std::string format(const char* pattern, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

inline std::string verdict(bool within) { return within ? "pass" : "MISS"; }

// The Ratio column only where some row has a ratio.
inline void printTable(const std::vector<Row>& rows)
{
    const bool ratios = std::any_of(rows.begin(), rows.end(), [](const Row& r) { return !r.ratio.empty(); });
    std::printf(ratios ? "| Measure | Value | Ratio | Budget | |\n|---|---:|---:|---:|---|\n"
                       : "| Measure | Value | Budget | |\n|---|---:|---:|---|\n");
    for (const Row& r : rows) {
        std::printf("| %s | %s |", r.measure.c_str(), r.value.c_str());
        if (ratios)
            std::printf(" %s |", r.ratio.c_str());
        std::printf(" %s | %s |\n", r.budget.c_str(), r.verdict.c_str());
    }
    std::fflush(stdout);
}

} // namespace brevant::bench
