// BuildRevisionList over 1 000 archives of 10 revisions each (the tip, and
// the latest revision before a date, which reads every revision), beside
// `rlog -h` reading the same archives' headers in one process and a plain
// read of the archives' bytes. Prints archives/s, then each one's time as a
// multiple of rlog's.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "pvcs/revision_list.h"
#include "pvcstoolkit/config_file.h"
#include "pvcstoolkit/tool_runner.h"
#include "tests/support/scratch_folder.h"
#include "winapi/prompt.h"

namespace {

// Prepares a folder of identical archives and a logged-in toolkit once, then times four ways of
// going through them: two modes of BuildRevisionList, one rlog process, and a plain read. The
// Archives object behind Data holds the paths, toolkit entries and attributes the benchmarks
// share, and records a setup failure as text in `error`. main forces that setup before the first
// benchmark and finally prints each time relative to the rlog run.
constexpr int kArchives = 1000;
constexpr int kRevisions = 10;

struct Archives {
    testsupport::ScratchFolder scratch{"gantry-pvcs-bench"};
    std::string root;
    std::string folder;
    std::vector<std::string> paths;
    PvcsToolkitEntries toolkit;
    CRevisionAttributeSet attributes;
    std::string error;

    // Each step depends on the ones before it: scratch folder, archive, copies, toolkit,
    // configuration, login. A failing step leaves its reason in `error`, and ListRevisions refuses
    // to run when that is not empty.
    Archives() {
        if (!scratch.Made()) {
            error = "no temp folder";
            return;
        }
        root = scratch.root();
        folder = root + "/archives";
        std::filesystem::create_directories(folder);
        // One archive made by ci, copied under 1 000 names.
        const std::string work = root + "/proc.pro";
        const std::string first = root + "/proc.pro,v";
        // Checks in revisions 1.1 to 1.10, one per day at 10:00. The dates must rise, because ci
        // rejects a revision older than its predecessor, and -l keeps the lock so that the next
        // check-in is allowed.
        for (int i = 0; i < kRevisions; ++i) {
            // The temporary stream closes at the end of this statement, so ci sees the complete
            // file.
            std::ofstream(work, std::ios::binary) << "create procedure p as select " << i << "\n";
            char date[32];
            std::snprintf(date, sizeof date, "-d2026-03-%02d 10:00:00", i + 1);
            const auto r = pvcstk::RunTool(
                {"ci", "-q", "-f", "-l", date, "-mchange", "-t-description", work, first}, "alice");
            if (!r.Ok()) {
                error = r.err;
                return;
            }
        }
        for (int i = 0; i < kArchives; ++i) {
            paths.push_back(folder + "/p" + std::to_string(i) + ".pro,v");
            std::filesystem::copy_file(first, paths.back());
        }
        // Left open for the life of the process, since the entries bound into `toolkit` come from
        // this module.
        void* module = dlopen(GANTRY_REAL_TOOLKIT, RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr || !BindToolkitEntries(module, toolkit).empty()) error = "toolkit not bound";
        std::ofstream(root + "/project.cfg")
            << "VCSDIR = " << folder << "\nLOGIN = VLOGIN\nUSERFILE = users\n";
        std::string reason;
        PvcsConfiguration config{};
        // The conditions run left to right and stop at the first failure: the password must be in
        // the user file and the configuration loaded before the login can work. Nothing is tried
        // if an earlier step failed.
        if (error.empty() && (!pvcstk::SetPassword(root + "/users", "alice", "pw", reason) ||
                              toolkit.PvcsQueryConfiguration((root + "/project.cfg").c_str(), &config,
                                                             sizeof config, 8) != 0 ||
                              toolkit.PvcsLogin("alice", "pw", 0) != 0))
            error = "no login " + reason;
    }
};

Archives& Data() {
    static Archives data;
    return data;
}

void Rate(benchmark::State& state) {
    // The value is the archives per iteration; the library multiplies it by the iterations and
    // divides by the time. At 0.25 s per pass this gives 4000 archives/s.
    state.counters["archives/s"] =
        benchmark::Counter(static_cast<double>(kArchives), benchmark::Counter::kIsIterationInvariantRate);
}

void ListRevisions(benchmark::State& state, int32_t mode) {
    Archives& data = Data();
    if (!data.error.empty()) {
        state.SkipWithError(data.error.c_str());
        return;
    }
    CRevisionLister lister(data.toolkit, data.attributes, false, {});
    CRevisionFilter filter;
    filter.archiveDirectories = data.folder;
    filter.archiveMask = "*.pro,v";
    filter.revisionMode = mode;
    filter.revisionDate = {2026, 3, 5};
    // The tip is the tenth check-in. For the date mode the expected 1.5 is the one made on the
    // filter's own day, so that day counts as included.
    const char* wanted = mode == kRevisionTip ? "1.10" : "1.5";
    for (auto _ : state) {
        CRevisionList list;
        lister.BuildRevisionList(filter, list);
        // The size is compared first, so an empty list is never indexed. The archives are copies
        // of one file, so the first entry can stand for the rest.
        if (list.size() != kArchives || list[0]->revision != wanted)
            state.SkipWithError("wrong revision list");
        benchmark::DoNotOptimize(list.data());
    }
    Rate(state);
}

void BM_BuildRevisionListTip(benchmark::State& state) {
    ListRevisions(state, kRevisionTip);
}
void BM_BuildRevisionListBeforeDate(benchmark::State& state) {
    ListRevisions(state, kRevisionLatestBeforeDate);
}

void BM_RlogHeaders(benchmark::State& state) {
    Archives& data = Data();
    std::vector<std::string> args = {"rlog", "-h"};
    // All paths go to a single command, so each iteration pays for one process start and not for a
    // thousand.
    args.insert(args.end(), data.paths.begin(), data.paths.end());
    for (auto _ : state) {
        const auto r = pvcstk::RunTool(args, "alice");
        // One matching head line is enough to pass; the exit status covers the archives as a
        // whole.
        if (!r.Ok() || r.out.find("head: 1.10") == std::string::npos) state.SkipWithError("rlog failed");
    }
    Rate(state);
}

void BM_ReadArchiveBytes(benchmark::State& state) {
    Archives& data = Data();
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        // The sum is handed to DoNotOptimize so that the reading keeps a visible result. A file
        // that cannot be opened is passed over and adds nothing.
        size_t total = 0;
        for (const std::string& path : data.paths) {
            std::FILE* in = std::fopen(path.c_str(), "rb");
            if (in == nullptr) continue;
            while (const size_t n = std::fread(buffer.data(), 1, buffer.size(), in)) total += n;
            std::fclose(in);
        }
        benchmark::DoNotOptimize(total);
    }
    Rate(state);
}

// Wall-clock time is needed here because rlog works in a child process, whose work would not show
// in this process's CPU time. The others use it too, so that the ratios compare like with like.
BENCHMARK(BM_RlogHeaders)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_BuildRevisionListTip)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_BuildRevisionListBeforeDate)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_ReadArchiveBytes)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Installed before Data(), so the prompt handler is already in place during the setup and
    // stays until main returns.
    winapi::HeadlessPrompt quiet;
    winapi::PromptScope prompts(quiet);
    benchmark::Initialize(&argc, argv);
    // Builds the archives now; otherwise the first benchmark to call Data would include the
    // check-ins and copies in its run.
    Data();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto peer = reporter.times.find("BM_RlogHeaders");
    // Without an rlog time, for example when a filter left it out, there is nothing to divide by
    // and no summary is printed. A run of 300 ms against 200 ms for rlog prints 1.50, so values
    // above 1 are slower than rlog.
    if (peer != reporter.times.end() && peer->second > 0) {
        for (const auto& [name, time] : reporter.times)
            if (name != peer->first)
                std::printf("%-32s %.2f x rlog -h over the same archives\n", name.c_str(),
                            time / peer->second);
    }
    benchmark::Shutdown();
    return 0;
}
