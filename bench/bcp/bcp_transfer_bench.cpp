// Text export and import of 1 000 000 rows (int identity, varchar(40),
// char(10), datetime, money, float, an int NULL one time in ten) through a
// BCP session on an embedded server kept in files, beside the sqlite3 shell
// on an SQLite file of the same table: `sqlite3 -csv <file> "select * from
// t"` for the export and `.import` of that CSV into an empty table for the
// import. Prints rows/s, then the export's time as a multiple of sqlite3's
// export and the import's as a multiple of sqlite3's import.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bcp/bcp_job.h"
#include "bcp/bcp_session.h"
#include "bench/ratio_reporter.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "sqlbridge/embedded/embedded.h"
#include "tests/support/scratch_folder.h"

// Four benchmarks share one Setup, which holds the same generated rows in a server table and in an
// SQLite file. The session benchmarks run CBcpJob objects through a fresh CBcpSession per
// iteration, while the peers start the sqlite3 shell as a child process, which needs the
// environment declared here. Each export leaves a file that the matching import reads, and each
// import makes that file itself if it may be absent. main() runs them all with a reporter that
// collects times, then divides those of each pair.
extern char** environ;

namespace {

constexpr int kRows = 1000000;
namespace emb = sqlbridge::embedded;

const std::vector<std::string> kColumns = {"id int identity", "name varchar(40)", "code char(10)",
                                           "day datetime",    "price money",      "ratio float",
                                           "spare int null"};

// Values depend only on the row number, so both databases get identical data without keeping a
// copy. Days stay within 1 to 28 and are valid in every month. Row 0, for example, has id 1,
// "customer 0", "C0" and an empty last value, which stands for null in every tenth row.
std::vector<std::string> RowValues(int i) {
    char day[32], price[32], ratio[32];
    std::snprintf(day, sizeof day, "1997-%02d-%02d %02d:%02d:00", i % 12 + 1, i % 28 + 1, i % 24, i % 60);
    std::snprintf(price, sizeof price, "%d.%04d", i % 100000, i % 10000);
    std::snprintf(ratio, sizeof ratio, "%.6f", i / 7.0);
    return {std::to_string(i + 1),
            "customer " + std::to_string(i % 977),
            "C" + std::to_string(i % 1000),
            day,
            price,
            ratio,
            i % 10 == 0 ? "" : std::to_string(i)};
}

// The scratch folder and the server are declared before the layer and the connection, so they are
// destroyed after them; the server's files must stay in place as long as anything uses them.
struct Setup {
    testsupport::ScratchFolder scratch{"gantry-bcp-transfer"};
    std::string folder;
    std::unique_ptr<emb::Fixture> server;
    std::unique_ptr<CConnectivityLayer> layer;
    std::unique_ptr<CServerConnection> connection;
    std::string sqliteFile;

    Setup() {
        if (!scratch.Made()) return;
        folder = scratch.root() + "/";
        std::filesystem::create_directory(folder + "server");
        server = std::make_unique<emb::Fixture>("BCPBENCH", emb::kVersion1000, folder + "server");
        std::vector<emb::RowSpec> rows;
        rows.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            std::vector<std::string> v = RowValues(i);
            emb::RowSpec row(v.begin(), v.end());
            // RowValues() can only return text, so its empty string is turned into a real null
            // here. Otherwise the column would receive an empty value instead.
            if (v[6].empty()) row[6] = emb::kNull;
            rows.push_back(std::move(row));
        }
        server->Database("bench").Table("rows", kColumns).Table("copy", kColumns).Rows("rows", rows);
        layer = std::make_unique<CConnectivityLayer>();
        connection = std::make_unique<CServerConnection>("BCPBENCH", "sa", "");
        connection->Connect();
        connection->UseDatabase("bench");
        // The same table in an SQLite file for the peer.
        sqliteFile = folder + "rows.sqlite";
        sqlite3* db = nullptr;
        sqlite3_open(sqliteFile.c_str(), &db);
        // The closing "begin" puts all inserts into one transaction; without it SQLite would
        // commit a million times.
        sqlite3_exec(
            db,
            "create table t(id integer, name text, code text, day text, price real, ratio real, spare "
            "integer); begin",
            nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "insert into t values (?1, ?2, ?3, ?4, ?5, ?6, ?7)", -1, &st, nullptr);
        for (int i = 0; i < kRows; ++i) {
            std::vector<std::string> v = RowValues(i);
            // Parameters count from 1 and the vector from 0, hence c + 1. All values are bound as
            // text, and the column types of the table turn them into integers and reals when
            // stored. A reset keeps old bindings, so each of the seven is bound again for every
            // row.
            for (int c = 0; c < 7; ++c) {
                if (c == 6 && v[6].empty())
                    sqlite3_bind_null(st, c + 1);
                else
                    sqlite3_bind_text(st, c + 1, v[c].c_str(), -1, SQLITE_TRANSIENT);
            }
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // The connection goes before the layer it was made under, and the server follows when the
    // members are destroyed.
    ~Setup() {
        connection.reset();
        layer.reset();
    }

    // Exports and imports name the same "rows.txt", so an import reads what the last export wrote.
    // The columns come from the server, so the connection must already be open.
    std::unique_ptr<CBcpJob> Job(int16_t type, const std::string& table) {
        auto job = std::make_unique<CBcpJob>(type, "bench", table, kRows, folder, "rows.txt", 0, 3, 0);
        connection->GetTableColumns("bench.." + table, job->Columns());
        job->GetTextOptions()->fieldCount = static_cast<int16_t>(job->Columns().size());
        job->AssignDefaultFields();
        return job;
    }
};

// The static is built on first use and kept until the program ends. Benchmarks call this before
// their timing loop, so filling the tables is never measured.
Setup& TheSetup() {
    static Setup setup;
    return setup;
}

void TextExport(benchmark::State& state) {
    Setup& s = TheSetup();
    auto job = s.Job(CBcpJob::kTextExport, "rows");
    for (auto _ : state) {
        CBcpSession session(s.connection.get(), nullptr);
        // The count is compared as well as the result, so a run that stops early can't pass as a
        // fast one.
        if (session.RunTextExport(*job) != 1 || session.GetDone() != kRows)
            state.SkipWithError("export failed");
    }
    // The invariant rate multiplies by the iterations before dividing by the time: 3 iterations in
    // 6 seconds give 3000000 / 6 = 500000 rows/s.
    state.counters["rows/s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

void TextImport(benchmark::State& state) {
    Setup& s = TheSetup();
    {
        // This untimed export provides the input even when a filter selects the import alone.
        CBcpSession session(s.connection.get(), nullptr);
        auto out = s.Job(CBcpJob::kTextExport, "rows");
        session.RunTextExport(*out);
    }
    auto job = s.Job(CBcpJob::kTextImport, "copy");
    for (auto _ : state) {
        // Emptying the table is kept out of the time, and it gives each iteration the same
        // starting point instead of a table that grows.
        state.PauseTiming();
        dbcallrequest(s.connection->GetHandle(), "truncate table bench..copy");
        dbendrequest(s.connection->GetHandle());
        state.ResumeTiming();
        CBcpSession session(s.connection.get(), nullptr);
        if (session.RunTextImport(*job) != 1 || session.GetDone() != kRows)
            state.SkipWithError("import failed");
    }
    state.counters["rows/s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// Runs the sqlite3 shell with an argument vector, its output into `out`
// ("" keeps it); false when it fails.
bool RunSqlite3(std::vector<std::string> args, const std::string& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!out.empty())
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    args.insert(args.begin(), "sqlite3");
    // The pointers are taken after the program name is inserted, because the insert may move the
    // strings. The list must end with a null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    // The child is only waited for if it started. One that is ended by a signal or exits with
    // another status than 0 counts as failed.
    const bool ok = posix_spawnp(&pid, "sqlite3", &actions, nullptr, argv.data(), environ) == 0 &&
                    waitpid(pid, &status, 0) >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return ok;
}

// sqlite3 -csv <file> "select * from t" > out.
void Sqlite3Csv(benchmark::State& state) {
    Setup& s = TheSetup();
    const std::string out = s.folder + "sqlite.csv";
    for (auto _ : state)
        if (!RunSqlite3({"-csv", s.sqliteFile, "select * from t"}, out))
            state.SkipWithError("sqlite3 failed");
    state.counters["rows/s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// sqlite3 <file> ".import --csv <that CSV> copy" into an empty table.
void Sqlite3Import(benchmark::State& state) {
    Setup& s = TheSetup();
    const std::string csv = s.folder + "sqlite.csv";
    // The CSV is normally left by Sqlite3Csv, which is registered earlier; it is made here,
    // outside the timing, when that benchmark was filtered out.
    if (!std::filesystem::exists(csv)) RunSqlite3({"-csv", s.sqliteFile, "select * from t"}, csv);
    for (auto _ : state) {
        state.PauseTiming();
        // The table is created beforehand because .import would otherwise take the first row for
        // column names. The CSV has no header line, so that would lose a row.
        RunSqlite3(
            {s.sqliteFile, "drop table if exists copy",
             "create table copy(id integer, name text, code text, day text, price real, ratio real, spare "
             "integer)"},
            "");
        state.ResumeTiming();
        if (!RunSqlite3({s.sqliteFile, ".import --csv " + csv + " copy"}, ""))
            state.SkipWithError("sqlite3 failed");
    }
    state.counters["rows/s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// Real time is needed because the sqlite3 work happens in a child process, whose CPU time would
// not be counted for this one.
BENCHMARK(Sqlite3Csv)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(TextExport)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Sqlite3Import)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(TextImport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A ratio is printed only if both benchmarks ran and the peer's time is above 0, which avoids
    // dividing by zero. An export of 900 ms against 600 ms prints 1.50.
    const auto ratio = [&](const char* name, const char* peer, const char* label) {
        const auto it = reporter.times.find(name), base = reporter.times.find(peer);
        if (it != reporter.times.end() && base != reporter.times.end() && base->second > 0)
            std::printf("%-12s %.2f x %s\n", name, it->second / base->second, label);
    };
    ratio("TextExport", "Sqlite3Csv", "sqlite3 -csv");
    ratio("TextImport", "Sqlite3Import", "sqlite3 .import");
    benchmark::Shutdown();
    return 0;
}
