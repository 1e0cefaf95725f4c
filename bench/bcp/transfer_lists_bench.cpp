// The two lists of the BCP Data Transfer dialog at 10 000 entries: the table
// list of a database loaded from an embedded server and laid out as lines
// (LoadTableList + FillTableList), and the file list of a folder listed,
// filtered and laid out (FillFileList). Each runs beside its floor: the same
// catalogue query read row by row without building anything, and a bare
// readdir + stat loop over the folder. Both print entries per second and
// the ratio to their floor.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../ratio_reporter.h"
#include "bcp/bcp_profile.h"
#include "bcp/logic/tests/transfer_test_support.h"
#include "bcp/logic/transfer_logic.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/sqlbridge.h"
#include "tests/support/scratch_folder.h"
#include "winapi/prompt.h"

namespace {

constexpr int kEntries = 10000;

// One server with a database of 10 000 tables and one logged-in connection,
// made on first use and kept for the run.
struct Server {
    Server() : fixture("BENCHBCP") {
        auto db = fixture.Database("many");
        for (int i = 0; i < kEntries; ++i) db.Table("t_" + std::to_string(i), {"id int"});
        layer = std::make_unique<CConnectivityLayer>();
        layer->loginTimeout = 30;
        layer->hostName = "BENCH";
        connection = std::make_unique<CServerConnection>("BENCHBCP", "sa", "");
        if (connection->Connect() != 1 || connection->UseDatabase("many") != 1)
            throw std::runtime_error("no login");
    }
    winapi::HeadlessPrompt prompt;
    winapi::PromptScope scope{prompt};
    sqlbridge::embedded::Fixture fixture;
    std::unique_ptr<CConnectivityLayer> layer;
    std::unique_ptr<CServerConnection> connection;
};

Server& TheServer() {
    static Server server;
    return server;
}

// One folder of 10 000 data files.
const std::string& Folder() {
    static const testsupport::ScratchFolder scratch("gantry-bcp-bench");
    static const std::string folder = [] {
        if (!scratch.Made()) throw std::runtime_error("no folder");
        for (int i = 0; i < kEntries; ++i)
            scratch.Write("f_" + std::to_string(i) + ".dat", std::to_string(i));
        return scratch.root() + "/";
    }();
    return folder;
}

void Report(benchmark::State& state, int64_t entries) {
    state.counters["entries/s"] =
        benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kIsRate);
}

void BM_TableList(benchmark::State& state) {
    Server& server = TheServer();
    bcptest::FakeView view;
    int64_t tables = 0;
    for (auto _ : state) {
        bcptest::FakeSession session(*server.connection);
        BcpTransferLogic model(session, view, TransferOptions{});
        model.FillTableList();
        tables += static_cast<int64_t>(model.Tables().lines.size());
        benchmark::DoNotOptimize(model.Tables().lines.back().text);
    }
    Report(state, tables);
}

// The floor: the user tables' names read straight off the connection.
void BM_TableListFloor(benchmark::State& state) {
    Server& server = TheServer();
    int64_t tables = 0;
    for (auto _ : state) {
        std::vector<std::string> names;
        server.connection->GetUserTables(names);
        tables += static_cast<int64_t>(names.size());
        benchmark::DoNotOptimize(names.back());
    }
    Report(state, tables);
}

void BM_FileList(benchmark::State& state) {
    Server& server = TheServer();
    bcptest::FakeView view;
    bcptest::FakeSession session(*server.connection);
    session.jobList.dataDirectory = Folder();
    session.jobList.tableListLoaded = 1;
    BcpTransferLogic model(session, view, TransferOptions{});
    int64_t files = 0;
    for (auto _ : state) {
        model.FillFileList();
        files += static_cast<int64_t>(model.Files().lines.size()) - 1;
        benchmark::DoNotOptimize(model.Files().lines.back().text);
    }
    Report(state, files);
}

void BM_FileListFloor(benchmark::State& state) {
    const std::string& folder = Folder();
    int64_t files = 0;
    for (auto _ : state) {
        DIR* dir = opendir(folder.c_str());
        while (const dirent* entry = readdir(dir)) {
            struct stat status {};
            if (entry->d_name[0] != '.' && stat((folder + entry->d_name).c_str(), &status) == 0) ++files;
        }
        closedir(dir);
    }
    Report(state, files);
}

}  // namespace

BENCHMARK(BM_TableList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableListFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileListFloor)->Unit(benchmark::kMillisecond);

// Prints each list's time beside its floor's (both walk 10 000 entries).
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* list : {"BM_TableList", "BM_FileList"}) {
        const std::string floor = std::string(list) + "Floor";
        if (reporter.times.count(list) != 0 && reporter.times.count(floor) != 0 && reporter.times[list] > 0) {
            std::printf("%s: %.2f of its floor's speed\n", list,
                        reporter.times[floor] / reporter.times[list]);
        }
    }
    benchmark::Shutdown();
    return 0;
}
