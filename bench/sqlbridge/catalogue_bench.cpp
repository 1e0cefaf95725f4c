// Lists 10 000 procedures of an embedded server and loads the text of each,
// as the catalogue readers do; reports objects per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/sqlbridge.h"

namespace {

constexpr int kProcedures = 10000;

sqlbridge::embedded::Fixture& Server() {
    static sqlbridge::embedded::Fixture* fx = [] {
        auto* f = new sqlbridge::embedded::Fixture("BENCHSRV");
        auto db = f->Database("bench");
        for (int i = 0; i < kProcedures; ++i) {
            std::string name = "p_" + std::to_string(i);
            std::string text = "create procedure " + name + " @id int as\r\n";
            for (int k = 0; k < 6; ++k)
                text += "select name, value from settings where id = @id and part = " + std::to_string(k) + "\r\n";
            db.Procedure(name, text);
        }
        return f;
    }();
    return *fx;
}

void ListAndLoadProcedures(benchmark::State& state) {
    Server();
    dbinitopenclient(0, 0);
    DBHANDLE h = dbconnect("BENCHSRV", "sa", "", "", "bench", 0, 1, 0);
    dbusedb(h, "bench", 0);
    int64_t objects = 0;
    for (auto _ : state) {
        std::vector<std::string> names;
        dbcallrequest(h, "sp_a_getobjectlist 7");
        char name[128], owner[128];
        SQLB_DATE date;
        while (dbscanf(h, nullptr, "%s128%s128%dt", name, owner, &date)) names.push_back(std::string(owner) + "." + name);
        size_t bytes = 0;
        for (const std::string& n : names) {
            dbcallrequest(h, ("sp_a_spinfo '" + n + "'").c_str());
            char piece[512];
            int32_t length = 0;
            while (dbscanf(h, nullptr, "%s512%d", piece, &length)) bytes += static_cast<size_t>(length);
        }
        benchmark::DoNotOptimize(bytes);
        objects += static_cast<int64_t>(names.size());
    }
    state.counters["objects/s"] = benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsRate);
    dbdisconnect(h);
}

BENCHMARK(ListAndLoadProcedures)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
