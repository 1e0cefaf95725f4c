// Lists the procedures of an embedded server and loads the text of each, as
// the catalogue readers do, at 1 000, 10 000 and 100 000 procedures. Its peer
// asks the same queries straight of SQLite with statements prepared once,
// over a database of the same tables and rows. One benchmark per size runs
// both sides in the same process, each listed and loaded once before it is
// timed; then the passes alternate, ours and the peer's (which goes first
// alternates too), each timed on its own, so that load on the machine falls
// on both alike. The ratio printed is the median of our passes over the
// median of the peer's. peak_MB is what one list of a side (its database
// built, then listed and loaded once) adds at its peak to the resident memory
// of a process of its own, so that neither side carries the other's figure.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/sqlbridge.h"

namespace {

std::string ProcedureName(int i) {
    return "p_" + std::to_string(i);
}

std::string ProcedureText(int i) {
    std::string text = "create procedure " + ProcedureName(i) + " @id int as\r\n";
    for (int k = 0; k < 6; ++k)
        text += "select name, value from settings where id = @id and part = " + std::to_string(k) + "\r\n";
    return text;
}

// A field of /proc/self/status in MB ("VmRSS:" resident now, "VmHWM:" its peak).
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
    return 0;
}

// `--peak=side:procedures` (side "embedded" or "sqlite") runs one list of
// that side in a fresh process and prints what it added to the resident
// memory at its peak, in MB: the benchmark runs itself again to measure it.
double PeakMegabytesOwnProcess(const char* side, int procedures) {
    char command[256];
    std::snprintf(command, sizeof command, "/proc/%d/exe --peak=%s:%d", static_cast<int>(getpid()), side,
                  procedures);
    FILE* pipe = popen(command, "r");
    if (pipe == nullptr) return -1;
    double megabytes = -1;
    if (std::fscanf(pipe, "%lf", &megabytes) != 1) megabytes = -1;
    pclose(pipe);
    return megabytes;
}

// One server per size, built on first use and kept for the run.
const std::string& Server(int procedures) {
    static std::map<int, std::pair<std::string, sqlbridge::embedded::Fixture*>> servers;
    auto it = servers.find(procedures);
    if (it == servers.end()) {
        std::string name = "BENCH" + std::to_string(procedures);
        auto* f = new sqlbridge::embedded::Fixture(name);
        auto db = f->Database("bench");
        for (int i = 0; i < procedures; ++i) db.Procedure(ProcedureName(i), ProcedureText(i));
        it = servers.emplace(procedures, std::make_pair(name, f)).first;
    }
    return it->second.first;
}

// Lists the procedures through sqlbridge and loads their texts; the count.
size_t ListAndLoad(DBHANDLE h, size_t& bytes) {
    std::vector<std::string> names;
    dbcallrequest(h, "sp_a_getobjectlist 7");
    char name[128], owner[128];
    SQLB_DATE date;
    while (dbscanf(h, nullptr, "%s128%s128%dt", name, owner, &date))
        names.push_back(std::string(owner) + "." + name);
    for (const std::string& n : names) {
        dbcallrequest(h, ("sp_a_spinfo '" + n + "'").c_str());
        char piece[512];
        int32_t length = 0;
        while (dbscanf(h, nullptr, "%s512%d", piece, &length)) bytes += static_cast<size_t>(length);
    }
    return names.size();
}

DBHANDLE Connect(int procedures) {
    const std::string& server = Server(procedures);
    dbinitopenclient(0, 0);
    DBHANDLE h = dbconnect(server.c_str(), "sa", "", "", "bench", 0, 1, 0);
    dbusedb(h, "bench", 0);
    return h;
}

// The peer: the catalogue tables the two requests read, the same rows, and
// the same queries prepared once.
class PreparedPeer {
public:
    explicit PreparedPeer(int procedures) {
        sqlite3_open(":memory:", &db_);
        Exec(R"SQL(
create table objects(id integer primary key, name text not null, uid integer not null,
    type text not null, crdate text not null, parent integer not null default 0,
    trigtype integer not null default 0, segment text not null default 'default');
create index objects_name_nocase on objects(name collate nocase);
create index objects_name on objects(name);
create table comments(id integer, colid integer, text text, primary key(id, colid));
create table users(uid integer primary key, suid integer, gid integer, name text not null);
insert into users values (0, -2, 0, 'public'), (1, 1, 0, 'dbo');
begin;
)SQL");
        sqlite3_stmt* object =
            Prepare("insert into objects(name, uid, type, crdate) values (?1, 1, 'P', ?2)");
        sqlite3_stmt* piece = Prepare("insert into comments(id, colid, text) values (?1, ?2, ?3)");
        for (int i = 0; i < procedures; ++i) {
            std::string name = ProcedureName(i), text = ProcedureText(i);
            sqlite3_bind_text(object, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(object, 2, "2026-01-01 00:00:00.000", -1, SQLITE_STATIC);
            Run(object);
            int64_t id = sqlite3_last_insert_rowid(db_);
            for (size_t at = 0, colid = 1; at < text.size(); at += 255, ++colid) {
                std::string part = text.substr(at, 255);
                sqlite3_bind_int64(piece, 1, id);
                sqlite3_bind_int64(piece, 2, static_cast<sqlite3_int64>(colid));
                sqlite3_bind_text(piece, 3, part.data(), static_cast<int>(part.size()), SQLITE_TRANSIENT);
                Run(piece);
            }
        }
        sqlite3_finalize(object);
        sqlite3_finalize(piece);
        Exec("commit");
        list_ = Prepare(
            "select o.name, u.name, o.crdate from objects o join users u on u.uid = o.uid where o.type = ?1");
        find_ = Prepare(
            "select o.id, o.uid, o.type from objects o join users u on u.uid = o.uid where o.name = ?1 "
            "collate nocase "
            "and u.name = ?2 collate nocase");
        text_ = Prepare("select text from comments where id = ?1 order by colid");
    }
    ~PreparedPeer() {
        for (sqlite3_stmt* st : {list_, find_, text_}) sqlite3_finalize(st);
        sqlite3_close(db_);
    }

    // Lists the procedures in name order and loads their texts; the count.
    size_t ListAndLoad(size_t& bytes) {
        struct Item {
            std::string key, name, owner;
        };
        std::vector<Item> items;
        sqlite3_bind_text(list_, 1, "P", 1, SQLITE_STATIC);
        while (sqlite3_step(list_) == SQLITE_ROW) {
            std::string name = Column(list_, 0), key = name;
            for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            items.push_back({key, name, Column(list_, 1)});
        }
        sqlite3_reset(list_);
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.key != b.key ? a.key < b.key : a.owner < b.owner;
        });
        for (const Item& it : items) {
            sqlite3_bind_text(find_, 1, it.name.data(), static_cast<int>(it.name.size()), SQLITE_STATIC);
            sqlite3_bind_text(find_, 2, it.owner.data(), static_cast<int>(it.owner.size()), SQLITE_STATIC);
            // The procedure of the name, the dbo's first, then the oldest.
            int64_t id = 0;
            bool dbo = false;
            while (sqlite3_step(find_) == SQLITE_ROW) {
                if (Column(find_, 2) != "P") continue;
                const int64_t found = sqlite3_column_int64(find_, 0);
                const bool foundDbo = sqlite3_column_int64(find_, 1) == 1;
                if (id == 0 || (foundDbo && !dbo) || (foundDbo == dbo && found < id))
                    id = found, dbo = foundDbo;
            }
            sqlite3_reset(find_);
            sqlite3_bind_int64(text_, 1, id);
            while (sqlite3_step(text_) == SQLITE_ROW) bytes += Column(text_, 0).size();
            sqlite3_reset(text_);
        }
        return items.size();
    }

private:
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return st;
    }
    void Run(sqlite3_stmt* st) {
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    static std::string Column(sqlite3_stmt* st, int c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        return t ? std::string(reinterpret_cast<const char*>(t),
                               static_cast<size_t>(sqlite3_column_bytes(st, c)))
                 : "";
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* list_ = nullptr;
    sqlite3_stmt* find_ = nullptr;
    sqlite3_stmt* text_ = nullptr;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Both sides at one size, their passes alternating; the benchmark's time is
// ours (manual time), the peer's is a counter beside it.
void ListAndLoadBesideSqlite(benchmark::State& state) {
    const int procedures = static_cast<int>(state.range(0));
    DBHANDLE h = Connect(procedures);
    PreparedPeer peer(procedures);
    // One list of each side first, untimed: the peer prepares its statements
    // before it is timed, the server's first request sets up its repertoire.
    // Both must list every procedure: a short list would only look fast.
    size_t warm = 0;
    if (ListAndLoad(h, warm) != static_cast<size_t>(procedures) ||
        peer.ListAndLoad(warm) != static_cast<size_t>(procedures)) {
        dbdisconnect(h);
        state.SkipWithError("a side did not list every procedure");
        return;
    }
    std::vector<double> ours, theirs;
    const auto timed = [](auto&& pass) {
        const auto start = std::chrono::steady_clock::now();
        size_t bytes = 0;
        pass(bytes);
        benchmark::DoNotOptimize(bytes);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto oursPass = [&](size_t& bytes) { ListAndLoad(h, bytes); };
    const auto peerPass = [&](size_t& bytes) { peer.ListAndLoad(bytes); };
    int64_t objects = 0;
    for (auto _ : state) {
        if (ours.size() % 2 == 0) {
            ours.push_back(timed(oursPass));
            theirs.push_back(timed(peerPass));
        } else {
            theirs.push_back(timed(peerPass));
            ours.push_back(timed(oursPass));
        }
        state.SetIterationTime(ours.back());
        objects += procedures;
    }
    dbdisconnect(h);
    const double oursMedian = Median(ours), peerMedian = Median(theirs);
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
    state.counters["median_ms"] = oursMedian * 1e3;
    state.counters["sqlite_median_ms"] = peerMedian * 1e3;
    state.counters["x_sqlite"] = peerMedian > 0 ? oursMedian / peerMedian : 0;
    state.counters["peak_MB"] = PeakMegabytesOwnProcess("embedded", procedures);
    state.counters["sqlite_peak_MB"] = PeakMegabytesOwnProcess("sqlite", procedures);
}

// Passes per size: a pass at 1 000 takes a few milliseconds, so it needs the
// most of them for a steady median.
BENCHMARK(ListAndLoadBesideSqlite)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Arg(1000)
    ->Iterations(301);
BENCHMARK(ListAndLoadBesideSqlite)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Arg(10000)
    ->Iterations(41);
BENCHMARK(ListAndLoadBesideSqlite)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Arg(100000)
    ->Iterations(9);

}  // namespace

int main(int argc, char** argv) {
    char side[16];
    int procedures = 0;
    if (argc == 2 && std::sscanf(argv[1], "--peak=%15[a-z]:%d", side, &procedures) == 2) {
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts here
        const double start = StatusMegabytes("VmRSS:");
        size_t bytes = 0;
        if (std::string(side) == "sqlite") {
            PreparedPeer peer(procedures);
            peer.ListAndLoad(bytes);
        } else {
            DBHANDLE h = Connect(procedures);
            ListAndLoad(h, bytes);
            dbdisconnect(h);
        }
        std::printf("%.1f\n", StatusMegabytes("VmHWM:") - start);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [name, counters] : reporter.countersByArguments) {
        const double ours = reporter.Counter(name, "median_ms"),
                     peer = reporter.Counter(name, "sqlite_median_ms");
        if (peer > 0)
            std::printf(
                "%6s procedures: list and load %.2fx SQLite prepared once (medians %.2f ms / %.2f ms)\n",
                name.substr(name.find('/') + 1).c_str(), ours / peer, ours, peer);
    }
    return 0;
}
