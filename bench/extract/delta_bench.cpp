// The delta comparison of a release profile of 8 000 objects with its
// unchanged live database on an embedded server: procedures, views,
// triggers, tables with keys and indexes. The peer, run beside it, builds the
// database image of the same objects (the details the comparison loads as
// well, without reading or comparing the stored side); the ratio is printed
// at the end, with the comparison alone over a live list in another order.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_database.h"
#include "extract/delta/delta_options.h"
#include "extract/delta/delta_run.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/checked_file.h"
#include "foundation/profiles/release_profile.h"
#include "sqlbridge/embedded/embedded.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompt.h"

namespace {

constexpr int kGroups = 1000;  // each: 2 procedures, 2 views, a table with its key, index and trigger
// 8 objects in each of 1000 groups, so 8000. The in-memory comparison of one kind uses the same
// number of records.
constexpr int kObjects = kObjectsPerGroup * kGroups;
constexpr uint16_t kOptions = delta_option::kAnyDrop | delta_option::kAlterTables | delta_option::kAnyCreate |
                              delta_option::kMatchOwners | delta_option::kDatesIncremental |
                              delta_option::kServerNameComparison | delta_option::kCompareStructure;

std::string Folder() {
    static const testsupport::ScratchFolder folder("gantry-delta-bench");
    return folder.root();
}

// Builds the server on the first call; later calls do nothing. The fixture is never deleted, so it
// outlives every Session that connects to it.
void Server() {
    static sqlbridge::embedded::Fixture* fx = [] {
        auto* f = new sqlbridge::embedded::Fixture("BENCHD");
        BuildBenchDatabase(f->Database("bench"), kGroups);
        return f;
    }();
    (void)fx;
}

// The environment of one benchmark: a fake clock, answers for every box, a login.
struct Session {
    // The members are initialised in the order they are declared: each scope follows the object it
    // refers to, and the layer exists before the connection. Server() runs in the body, before
    // Connect needs a server to log in to.
    Session() : promptScope(prompt), clockScope(clock), connection("BENCHD", "sa", "") {
        Server();
        // UseDatabase is tried only after a successful login. A failure leaves ok false, and the
        // benchmarks then skip with an error.
        ok = connection.Connect() == 1 && connection.UseDatabase("bench") == 1;
    }
    winapi::ScriptedPrompt prompt{1};
    winapi::PromptScope promptScope;
    winapi::FakeClock clock;
    winapi::ClockScope clockScope;
    CConnectivityLayer layer;
    CServerConnection connection;
    bool ok = false;
};

const std::string& ProfilePath(CServerConnection& connection) {
    // The profile is built and saved once, through the first caller's connection. Later calls
    // return the same path and ignore their argument.
    static const std::string path = [&] {
        std::filesystem::create_directories(Folder());
        CReleaseProfile profile;
        profile.SetFromDatabase(connection, nullptr, false);
        // Selection comes before the image is built, with the same steps as in
        // DatabaseImageOfTheSameObjects, so both benchmarks cover the same objects.
        for (int32_t kind = 0; kind < kListedKindCount; ++kind)
            profile.GetSelection().GetKindList(kind)->SetSelected(-1, 1);
        profile.BuildDatabaseImage(connection, false);
        const std::string file = Folder() + "/bench.rpf";
        profile.Save(file);
        return file;
    }();
    return path;
}

// Each benchmark stores the seconds of its last pass here for main to print. 0 means that it did
// not run or could not log in.
double g_deltaSeconds = 0, g_imageSeconds = 0, g_inOrderSeconds = 0, g_reversedSeconds = 0;

void DeltaOfAnUnchangedDatabase(benchmark::State& state) {
    Session s;
    if (!s.ok) {
        state.SkipWithError("no login");
        return;
    }
    // Called before the loop, so building and saving the stored profile is not timed.
    const std::string& path = ProfilePath(s.connection);
    int64_t objects = 0;
    for (auto _ : state) {
        CReleaseProfile opened, dropped, created;
        CCheckedFile file;
        // ReadHeader must come first: RunDelta continues with the file it opened and needs the
        // version it returns.
        const uint16_t version = opened.ReadHeader(path, file, false);
        DeltaComparison delta;
        delta.options = kOptions;
        delta.names = &s.connection;
        // This clock covers RunDelta alone, while the benchmark's own time also includes reading
        // the header. The printed ratio uses this one.
        const auto start = std::chrono::steady_clock::now();
        const int result = RunDelta(opened.GetSelection(), file, version, s.connection, delta,
                                    &dropped.GetSelection(), &created.GetSelection());
        g_deltaSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The database has not changed since the profile was saved, so nothing may be selected for
        // creation. Otherwise the time would be that of a different job.
        if (result != 1 || created.GetSelection().GetOverallState() != CObjectSelection::kNone)
            state.SkipWithError("the comparison failed or found differences");
        // Summed over the passes, because kIsRate divides the total by the whole time.
        objects += kObjects;
    }
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
}

// The peer: the details of the same objects, as a database image loads them.
void DatabaseImageOfTheSameObjects(benchmark::State& state) {
    Session s;
    if (!s.ok) {
        state.SkipWithError("no login");
        return;
    }
    int64_t objects = 0;
    for (auto _ : state) {
        // Listing and selecting the objects is left out of the time; only loading their details
        // counts.
        state.PauseTiming();
        CReleaseProfile profile;
        profile.SetFromDatabase(s.connection, nullptr, false);
        for (int32_t kind = 0; kind < kListedKindCount; ++kind)
            profile.GetSelection().GetKindList(kind)->SetSelected(-1, 1);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (profile.BuildDatabaseImage(s.connection, false) != 1) state.SkipWithError("no image");
        g_imageSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        objects += kObjects;
    }
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
}

// The comparison of one kind alone, over live records in memory: in the
// stored order, and reversed (each stored object is looked up among every
// unmatched live one).
void CompareOneKind(benchmark::State& state, bool reversed, double& seconds) {
    const std::string path = Folder() + "/kind.bin";
    std::filesystem::create_directories(Folder());
    CKindObjectList stored(ObjectKind::Procedure, 0);
    for (int i = 0; i < kObjects; ++i) {
        CDbObjectInfo* r = stored.AddObject("p_" + std::to_string(i), "dbo", 1000, 1);
        // Sizes run from 100 to 106 and each checksum is unique: record 8 gets size 101 and
        // checksum 8.
        r->textSize = 100 + i % 7;
        r->checksum = i;
    }
    {
        // The inner block destroys `out` before the loop opens the same path for reading.
        CCheckedFile out;
        out.Open(path, CCheckedFile::modeCreate | CCheckedFile::modeWrite);
        stored.Write(out);
    }
    int64_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy for each pass, equal to the stored list, so no pass starts from the results
        // of the one before.
        CKindObjectList live(stored);
        if (reversed) {
            // Only the order of the pointers changes, not the records. The first stored record,
            // p_0, is now the last of 8000 live ones, and p_7999 the first.
            std::vector<CDbObjectInfo*> order = live.GetOrder();
            std::reverse(order.begin(), order.end());
            live.SetOrder(order);
        }
        CCheckedFile file;
        file.Open(path, CCheckedFile::modeRead);
        CKindObjectList scratch(ObjectKind::Procedure, 0);
        // Reads the part of the file that precedes the records, so that CompareWithStored starts
        // at the right position. `scratch` only takes up what was read. Both calls must get the
        // same version value.
        scratch.ReadFilter(file, 0x3603);
        DeltaComparison delta;
        // The server name comparison is switched off because no connection is given in delta.names
        // here, unlike in DeltaOfAnUnchangedDatabase.
        delta.options = kOptions & ~delta_option::kServerNameComparison;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // Both lists hold the same records, so newCount must stay 0 in either order.
        if (CompareWithStored(live, file, 0x3603, delta, nullptr, nullptr) != 1 || live.newCount != 0)
            state.SkipWithError("the comparison failed or found differences");
        // `seconds` refers to the global of the chosen order, so the last of the three passes is
        // the one printed.
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        objects += kObjects;
    }
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
}

void CompareOneKindInOrder(benchmark::State& state) {
    CompareOneKind(state, false, g_inOrderSeconds);
}
void CompareOneKindReversed(benchmark::State& state) {
    CompareOneKind(state, true, g_reversedSeconds);
}

// A single pass, as each works through all 8000 objects on the server. The in-memory comparisons
// below take three.
BENCHMARK(DeltaOfAnUnchangedDatabase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DatabaseImageOfTheSameObjects)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CompareOneKindInOrder)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CompareOneKindReversed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both times are needed, and neither may be 0 as a divisor. With 4.0 s for the delta and 3.2 s
    // for the image it prints 2000 objects/s and a ratio of 1.25.
    if (g_imageSeconds > 0 && g_deltaSeconds > 0)
        std::printf(
            "delta of %d unchanged objects: %.2f s (%.0f objects/s); their database image alone: %.2f s; "
            "ratio %.2f\n",
            kObjects, g_deltaSeconds, kObjects / g_deltaSeconds, g_imageSeconds,
            g_deltaSeconds / g_imageSeconds);
    // A ratio near 1 means that the order of the live list hardly matters; 0.004 s in order and
    // 0.006 s reversed give 1.50.
    if (g_inOrderSeconds > 0 && g_reversedSeconds > 0)
        std::printf(
            "one kind of %d objects compared in memory: %.4f s in order, %.4f s reversed; ratio %.2f\n",
            kObjects, g_inOrderSeconds, g_reversedSeconds, g_reversedSeconds / g_inOrderSeconds);
    return 0;
}
