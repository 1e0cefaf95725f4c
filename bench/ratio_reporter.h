// A console reporter that also keeps each benchmark's real time per
// iteration and its counters, so that a benchmark program can print the
// ratios of its benchmarks to their peer after the run.
//
// Under --benchmark_repetitions the time kept is the median of the
// repetitions of the same run; the other aggregate rows (mean, standard
// deviation, coefficient of variation) never replace it.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        Record(runs);
        ConsoleReporter::ReportRuns(runs);
    }

    // Keeps the times of these rows, as ReportRuns does before printing.
    void Record(const std::vector<Run>& runs) {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") continue;
            } else if (run.repetitions > 1 && byArguments.count(name) != 0) {
                continue;  // a later repetition: the median of them all follows
            }
            byArguments[name] = run.GetAdjustedRealTime();
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
            countersByArguments[name] = run.counters;
        }
    }

    // The counter `counter` of the row kept under `name` (function name and
    // arguments), or 0 when there is none.
    double Counter(const std::string& name, const std::string& counter) const {
        const auto row = countersByArguments.find(name);
        if (row == countersByArguments.end()) return 0;
        const auto found = row->second.find(counter);
        return found != row->second.end() ? found->second.value : 0;
    }

    std::map<std::string, double> times;  // by the benchmark's function name
    // By the function name and the arguments ("BM_List/1000", "BM_Lex/corpus:0/MB:1"),
    // without the options of the run (min_time, iterations ...).
    std::map<std::string, double> byArguments;
    // The user counters of the same rows (under repetitions, the medians).
    std::map<std::string, benchmark::UserCounters> countersByArguments;
};
