// One full create run over a stored (file-backed) embedded server of 1 000,
// 10 000 and 50 000 objects: procedures, views, triggers, tables with keys
// and indexes. The peer loads the texts of the same procedures, views and
// triggers through sqlbridge alone, as bench/sqlbridge does. The objects
// counted are those the run's own report says it wrote; at the end the time
// per object of each size, its growth over the smallest, and the ratio to
// the peer are printed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_database.h"
#include "extract/session/extraction_session.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/report_session.h"
#include "foundation/profiles/release_profile.h"
#include "sqlbridge/embedded/embedded.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompt.h"

namespace {

const std::vector<int> kSizes = {1000, 10000, 50000};  // objects

std::string Folder() {
    static const testsupport::ScratchFolder folder("gantry-extract-bench");
    return folder.root();
}

std::string ServerName(int objects) {
    return "BENCHX" + std::to_string(objects);
}

// The stored server of `objects` objects, built on first use.
void Server(int objects) {
    static std::map<int, std::unique_ptr<sqlbridge::embedded::Fixture>> servers;
    auto& fx = servers[objects];
    if (fx) return;
    fx = std::make_unique<sqlbridge::embedded::Fixture>(
        ServerName(objects), sqlbridge::embedded::kVersion1000, Folder() + "/" + ServerName(objects));
    BuildBenchDatabase(fx->Database("bench"), objects / kObjectsPerGroup);
}

// The report of a run: the objects it says it wrote, the sum of its
// "... found : n" lines (bound rules and defaults are bindings, and the
// unique and clustered indexes are among the total).
class CountingReport : public ReportSink {
public:
    void AppendLine(const std::string& text) override {
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            Count(text.substr(start, end - start));
            start = end + 2;
        }
        empty_ = false;
    }
    bool IsEmpty() const override { return empty_; }
    int64_t objects = 0;

private:
    void Count(const std::string& line) {
        const size_t colon = line.find(" : ");
        if (colon == std::string::npos || line.find(" found") == std::string::npos) return;
        if (line.rfind("Bound ", 0) == 0) return;
        objects += std::atoll(line.c_str() + colon + 3);
    }
    bool empty_ = true;
};

struct Seconds {
    double extract = 0, drop = 0, load = 0;
    int64_t written = 0, loaded = 0;
};
std::map<int, Seconds> g_seconds;

// One full run over every object; with `drops` the drop section comes first.
void FullRun(benchmark::State& state, bool drops) {
    const int size = static_cast<int>(state.range(0));
    Server(size);
    winapi::ScriptedPrompt prompt(1);
    winapi::PromptScope promptScope(prompt);
    winapi::FakeClock clock;  // the run's closing pause of 1000 ms costs nothing here
    winapi::ClockScope clockScope(clock);
    CConnectivityLayer layer;
    CServerConnection connection(ServerName(size), "sa", "");
    if (connection.Connect() != 1 || connection.UseDatabase("bench") != 1) {
        state.SkipWithError("no login");
        return;
    }
    int64_t objects = 0, bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CountingReport report;
        CExtractionSession session(&connection, &report);
        CReleaseProfile& profile = *session.GetProfile();
        profile.SetFromDatabase(connection, nullptr, false);
        for (int32_t kind = 0; kind < kListedKindCount; ++kind)
            profile.GetSelection().GetKindList(kind)->SetSelected(-1, 1);
        profile.GetFileOptions().baseDirectory = Folder() + "/";
        profile.GetFileOptions().SetDefaultNames();
        profile.GetFileOptions().dropFlag = drops ? 1 : 0;
        int32_t answer = 3;
        session.WriteFileBanners(answer, true);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (session.Run(true) != 1) state.SkipWithError("the run failed");
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        (drops ? g_seconds[size].drop : g_seconds[size].extract) = seconds;
        g_seconds[size].written = report.objects;
        objects += report.objects;
        bytes += static_cast<int64_t>(std::filesystem::file_size(profile.GetFileOptions().singleOutputFile));
    }
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
}

void FullCreateRun(benchmark::State& state) {
    FullRun(state, false);
}
void DropAndCreateRun(benchmark::State& state) {
    FullRun(state, true);
}

// The peer: the texts of the same procedures, views and triggers, listed and
// loaded through sqlbridge with nothing written.
void LoadTextsThroughSqlbridge(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Server(size);
    dbinitopenclient(0, 0);
    DBHANDLE h = dbconnect(ServerName(size).c_str(), "sa", "", "", "bench", 0, 1, 0);
    dbusedb(h, "bench", 0);
    int64_t objects = 0, bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        int64_t loaded = 0;
        for (const auto& [kind, procedure] : std::vector<std::pair<int, const char*>>{
                 {7, "sp_a_spinfo"}, {6, "sp_a_viewinfo"}, {8, "sp_a_triggerinfo"}}) {
            std::vector<std::string> names;
            dbcallrequest(h, ("sp_a_getobjectlist " + std::to_string(kind)).c_str());
            char name[128], owner[128];
            SQLB_DATE date;
            while (dbscanf(h, nullptr, "%s128%s128%dt", name, owner, &date))
                names.push_back(std::string(owner) + "." + name);
            for (const std::string& n : names) {
                dbcallrequest(h, (std::string(procedure) + " '" + n + "'").c_str());
                char piece[512];
                int32_t length = 0;
                bool any = false;
                while (dbscanf(h, nullptr, "%s512%d", piece, &length)) {
                    bytes += length;
                    any = true;
                }
                loaded += any ? 1 : 0;
            }
        }
        g_seconds[size].load =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        g_seconds[size].loaded = loaded;
        objects += loaded;
    }
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
    dbdisconnect(h);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int size : kSizes) b->Arg(size);
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(FullCreateRun)->Apply(Sizes);
BENCHMARK(DropAndCreateRun)->Apply(Sizes);
BENCHMARK(LoadTextsThroughSqlbridge)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double firstPerObject = 0;
    for (const auto& [size, s] : g_seconds) {
        if (s.written == 0 || s.extract <= 0) continue;
        const double perObject = s.extract / static_cast<double>(s.written) * 1e6;
        if (firstPerObject == 0) firstPerObject = perObject;
        std::printf(
            "%6d objects: full create run wrote %lld objects in %.2f s, %.1f us per object (%.2fx the "
            "smallest size's)",
            size, static_cast<long long>(s.written), s.extract, perObject, perObject / firstPerObject);
        if (s.load > 0)
            std::printf("; loading the %lld texts alone %.2f s, ratio %.2f", static_cast<long long>(s.loaded),
                        s.load, s.extract / s.load);
        if (s.load > 0 && s.drop > 0)
            std::printf("; drop and create run %.2f s, ratio %.2f", s.drop, s.drop / s.load);
        std::printf("\n");
    }
    return 0;
}
