// Tests of the benchmarks' ratio reporter over recorded rows.
#include "ratio_reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BenchRun = benchmark::BenchmarkReporter::Run;

// A row as the library reports it: `seconds` of real time over `iterations`.
BenchRun Row(const std::string& function, const std::string& args, double seconds, int64_t repetitions = 1,
             const std::string& aggregate = "", int64_t iterations = 10) {
    BenchRun run;
    run.run_name.function_name = function;
    run.run_name.args = args;
    run.run_name.min_time = "min_time:0.500";  // not part of the names kept
    run.run_type = aggregate.empty() ? BenchRun::RT_Iteration : BenchRun::RT_Aggregate;
    run.aggregate_name = aggregate;
    if (aggregate == "cv") run.aggregate_unit = benchmark::kPercentage;
    run.iterations = iterations;
    run.repetitions = repetitions;
    run.time_unit = benchmark::kSecond;
    run.real_accumulated_time = seconds * static_cast<double>(iterations);
    return run;
}

// The rows of one benchmark under --benchmark_repetitions=3: the repetitions,
// then the aggregates (mean 4, median 2, a large spread).
std::vector<BenchRun> Repeated(const std::string& function, const std::string& args = "") {
    return {Row(function, args, 1, 3),           Row(function, args, 2, 3),
            Row(function, args, 9, 3),           Row(function, args, 4, 3, "mean"),
            Row(function, args, 2, 3, "median"), Row(function, args, 4.36, 3, "stddev"),
            Row(function, args, 1.09, 3, "cv")};
}

TEST(RatioReporter, KeepsEachRunTimeAndTheMedianOfRepetitions) {
    struct Case {
        const char* what;
        std::vector<std::vector<BenchRun>> reports;  // one ReportRuns call each
        std::map<std::string, double> times;
        std::map<std::string, double> byArguments;
    };
    BenchRun failed = Row("BM_Failed", "", 7);
    failed.error_occurred = true;
    const std::vector<Case> cases = {
        {"single runs",
         {{Row("BM_Ours", "", 3)}, {Row("BM_Peer", "", 1.5)}},
         {{"BM_Ours", 3}, {"BM_Peer", 1.5}},
         {{"BM_Ours", 3}, {"BM_Peer", 1.5}}},
        {"repetitions",
         {Repeated("BM_Ours"), {Row("BM_Peer", "", 1)}},
         {{"BM_Ours", 2}, {"BM_Peer", 1}},
         {{"BM_Ours", 2}, {"BM_Peer", 1}}},
        {"only the aggregates reported",
         {{Row("BM_Ours", "", 4, 3, "mean"), Row("BM_Ours", "", 2, 3, "median"),
           Row("BM_Ours", "", 4.36, 3, "stddev")}},
         {{"BM_Ours", 2}},
         {{"BM_Ours", 2}}},
        {"arguments, repeated",
         {Repeated("BM_Ours", "1000"), {Row("BM_Ours", "10000", 20, 1)}},
         {{"BM_Ours", 20}},
         {{"BM_Ours/1000", 2}, {"BM_Ours/10000", 20}}},
        {"a failed run", {{failed, Row("BM_Peer", "", 1)}}, {{"BM_Peer", 1}}, {{"BM_Peer", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RatioReporter reporter;
        for (const auto& runs : c.reports) reporter.Record(runs);
        EXPECT_EQ(reporter.times, c.times);
        EXPECT_EQ(reporter.byArguments, c.byArguments);
    }
}

// The counters kept are those of the row whose time is kept: under
// repetitions, the median row's, not the last repetition's or the mean's.
TEST(RatioReporter, KeepsTheCountersOfTheRowItTimes) {
    std::vector<BenchRun> runs = Repeated("BM_Ours", "1000");
    const double shares[] = {0.1, 0.2, 0.9, 0.4, 0.2, 0.3, 0.5};  // median row: 0.2
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i].counters["sys_share"] = shares[i];
    BenchRun single = Row("BM_Peer", "1000", 1);
    single.counters["sys_share"] = 0.05;
    runs.push_back(single);

    RatioReporter reporter;
    reporter.Record(runs);
    ASSERT_EQ(reporter.countersByArguments.size(), 2u);
    EXPECT_EQ(reporter.countersByArguments["BM_Ours/1000"]["sys_share"].value, 0.2);
    EXPECT_EQ(reporter.countersByArguments["BM_Peer/1000"]["sys_share"].value, 0.05);
    EXPECT_EQ(reporter.Counter("BM_Ours/1000", "sys_share"), 0.2);
    EXPECT_EQ(reporter.Counter("BM_Ours/1000", "peak_MB"), 0);
    EXPECT_EQ(reporter.Counter("BM_Absent", "sys_share"), 0);
}

}  // namespace
