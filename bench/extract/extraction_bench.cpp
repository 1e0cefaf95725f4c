// One full create run over a stored (file-backed) embedded server of 10 000
// objects: procedures, views, triggers, tables with keys and indexes. The
// peer loads the texts of the same procedures, views and triggers through
// sqlbridge alone, as bench/sqlbridge does; the ratio is printed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/catalogue/object_kinds.h"
#include "app/catalogue/object_selection.h"
#include "app/connection/connectivity_layer.h"
#include "app/connection/server_connection.h"
#include "extract/profiles/release_profile.h"
#include "extract/session/extraction_session.h"
#include "bench_database.h"
#include "sqlbridge/embedded/embedded.h"
#include "winapi/clock.h"
#include "winapi/prompt.h"

namespace {

constexpr int kGroups = 1000;  // each: 2 procedures, 2 views, a table with its key, index and trigger: 10 objects

std::string Folder() {
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("gantry-extract-bench-" + std::to_string(getpid()))).string();
    return folder;
}

sqlbridge::embedded::Fixture& Server() {
    static sqlbridge::embedded::Fixture* fx = [] {
        auto* f = new sqlbridge::embedded::Fixture("BENCHX", sqlbridge::embedded::kVersion1000, Folder() + "/server");
        BuildBenchDatabase(f->Database("bench"), kGroups);
        return f;
    }();
    return *fx;
}

double g_extractSeconds = 0, g_dropSeconds = 0, g_loadSeconds = 0;

// One full run over every object; with `drops` the drop section comes first.
void FullRun(benchmark::State& state, bool drops, double& seconds) {
    Server();
    winapi::ScriptedPrompt prompt(1);
    winapi::PromptScope promptScope(prompt);
    winapi::FakeClock clock;  // the run's closing pause of 1000 ms costs nothing here
    winapi::ClockScope clockScope(clock);
    CConnectivityLayer layer;
    CServerConnection connection("BENCHX", "sa", "");
    if (connection.Connect() != 1 || connection.UseDatabase("bench") != 1) {
        state.SkipWithError("no login");
        return;
    }
    int64_t objects = 0, bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CExtractionSession session(&connection, nullptr);
        CReleaseProfile& profile = *session.GetProfile();
        profile.SetFromDatabase(connection, nullptr, false);
        for (int32_t kind = 0; kind < kListedKindCount; ++kind) profile.GetSelection().GetKindList(kind)->SetSelected(-1, 1);
        profile.GetFileOptions().baseDirectory = Folder() + "/";
        profile.GetFileOptions().SetDefaultNames();
        profile.GetFileOptions().dropFlag = drops ? 1 : 0;
        int32_t answer = 3;
        session.WriteFileBanners(answer, true);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (session.Run(true) != 1) state.SkipWithError("the run failed");
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        objects += 10 * kGroups;
        bytes += static_cast<int64_t>(std::filesystem::file_size(profile.GetFileOptions().singleOutputFile));
    }
    state.counters["objects/s"] = benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
}

void FullCreateRun(benchmark::State& state) { FullRun(state, false, g_extractSeconds); }
void DropAndCreateRun(benchmark::State& state) { FullRun(state, true, g_dropSeconds); }

// The peer: the texts of the same procedures, views and triggers, listed and
// loaded through sqlbridge with nothing written.
void LoadTextsThroughSqlbridge(benchmark::State& state) {
    Server();
    dbinitopenclient(0, 0);
    DBHANDLE h = dbconnect("BENCHX", "sa", "", "", "bench", 0, 1, 0);
    dbusedb(h, "bench", 0);
    int64_t objects = 0, bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& [kind, procedure] :
             std::vector<std::pair<int, const char*>>{{7, "sp_a_spinfo"}, {6, "sp_a_viewinfo"}, {8, "sp_a_triggerinfo"}}) {
            std::vector<std::string> names;
            dbcallrequest(h, ("sp_a_getobjectlist " + std::to_string(kind)).c_str());
            char name[128], owner[128];
            SQLB_DATE date;
            while (dbscanf(h, nullptr, "%s128%s128%dt", name, owner, &date)) names.push_back(std::string(owner) + "." + name);
            for (const std::string& n : names) {
                dbcallrequest(h, (std::string(procedure) + " '" + n + "'").c_str());
                char piece[512];
                int32_t length = 0;
                while (dbscanf(h, nullptr, "%s512%d", piece, &length)) bytes += length;
            }
            objects += static_cast<int64_t>(names.size());
        }
        g_loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["objects/s"] = benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
    dbdisconnect(h);
}

BENCHMARK(FullCreateRun)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DropAndCreateRun)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LoadTextsThroughSqlbridge)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_loadSeconds > 0)
        std::printf("full create run of %d objects: %.2f s; loading the %d texts alone: %.2f s; ratio %.2f\n",
                    10 * kGroups, g_extractSeconds, 7 * kGroups, g_loadSeconds, g_extractSeconds / g_loadSeconds);
    if (g_loadSeconds > 0 && g_dropSeconds > 0)
        std::printf("drop and create run of %d objects: %.2f s; ratio to loading the texts alone %.2f\n", 10 * kGroups,
                    g_dropSeconds, g_dropSeconds / g_loadSeconds);
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}
