// Placing 10 000 procedures by their references, fed by the scripted
// cross-reference library of the extraction tests: a chain listed from its
// head (every pass places one object) and a random graph of cycles of three
// hanging on each other. Reports objects/s; there is no peer to compare with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "extract/session/extraction_session.h"
#include "extract/session/tests/scripted_xref.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/profiles/release_profile.h"
#include "sqlbridge/embedded/embedded.h"
#include "tests/support/scripted_prompt.h"

namespace {

// Both benchmarks build a map from procedure to the names it executes and pass it to one shared
// routine. That routine connects to an embedded server, loads the map into the scripted library
// and times ReorderObjects on a new session per iteration. The library registration and the
// session settings are shared by the whole process, so they are set before the loop and undone
// after it.
constexpr int kProcedures = 10000;

std::string Name(int i) {
    return "p_" + std::to_string(i);
}

using Texts = std::map<std::string, std::vector<std::string>>;

Texts Chain() {
    Texts texts;
    // p_0 names p_1, p_1 names p_2, up to p_9998, which names p_9999. The last one still gets an
    // entry, with an empty list.
    for (int i = 0; i < kProcedures; ++i)
        texts["dbo." + Name(i)] =
            i + 1 < kProcedures ? std::vector<std::string>{Name(i + 1)} : std::vector<std::string>{};
    return texts;
}

// Objects in random order; each triple is a cycle, and every object of a
// triple also executes one object of an earlier triple.
Texts CyclesOfThree() {
    std::vector<int> ids(kProcedures);
    for (int i = 0; i < kProcedures; ++i) ids[i] = i;
    // The fixed seed repeats the same graph on every run, though shuffle and the distribution may
    // give another one under a different standard library.
    std::mt19937 random(23);
    std::shuffle(ids.begin(), ids.end(), random);
    Texts texts;
    for (int i = 0; i < kProcedures; ++i) {
        const int triple = i / 3, first = triple * 3;
        // At i = 7 first is 6 and next is 8; at i = 8 next wraps to 6. The leftover i = 9999 gets
        // itself as next, so the test below adds no self-reference.
        const int next = i + 1 < std::min(first + 3, kProcedures) ? i + 1 : first;
        std::vector<std::string>& refs = texts["dbo." + Name(ids[i])];
        if (next != i) refs.push_back(Name(ids[next]));
        // The upper bound first - 1 reaches earlier triples only, so links between triples never
        // close a longer cycle. Triple 0 has nothing before it and would give an empty range.
        if (triple > 0) refs.push_back(Name(ids[std::uniform_int_distribution<int>(0, first - 1)(random)]));
    }
    return texts;
}

void Place(benchmark::State& state, const Texts& texts) {
    static sqlbridge::embedded::Fixture server("BENCHR", sqlbridge::embedded::kVersion1000);
    server.Database("bench");
    winapi::ScriptedPrompt prompt(1);
    winapi::PromptScope promptScope(prompt);
    CConnectivityLayer layer;
    CServerConnection connection("BENCHR", "sa", "");
    if (connection.Connect() != 1 || connection.UseDatabase("bench") != 1) {
        state.SkipWithError("no login");
        return;
    }
    ReverseProcessSettings settings;
    settings.procedureOrder = 0;
    settings.showReorderFailure = 0;
    // This is the address of a local, hence the call with null before it goes out of scope.
    CExtractionSession::SetSessionSettings(&settings);
    scripted_xref::Register();
    scripted_xref::Load(texts);
    int64_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CExtractionSession session(&connection, nullptr);
        auto selection = std::make_unique<CObjectSelection>(0);
        selection->ClearAll(false);
        selection->UpdateKindState(ObjectKind::Procedure, CObjectSelection::kPartial);
        CKindObjectList& list = *selection->GetKindList(ObjectKind::Procedure);
        // The list is filled before the selection is moved into the profile.
        for (int i = 0; i < kProcedures; ++i) list.AddObject(Name(i), "dbo", 0, 1);
        session.GetProfile()->AdoptSelection(std::move(selection));
        session.GetFileOptions().createFlag = 1;
        state.ResumeTiming();
        if (session.ReorderObjects() != 1) state.SkipWithError("the reordering failed");
        objects += kProcedures;
    }
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
    scripted_xref::Unregister();
    CExtractionSession::SetSessionSettings(nullptr);
}

void ChainFromItsHead(benchmark::State& state) {
    Place(state, Chain());
}
void RandomCyclesOfThree(benchmark::State& state) {
    Place(state, CyclesOfThree());
}

BENCHMARK(ChainFromItsHead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RandomCyclesOfThree)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
