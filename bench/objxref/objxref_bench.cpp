// Throughput of the reference search of procedures and views (lexing,
// parsing into a tree, the pattern searches of the object's kind), on a
// generated corpus of 1 000 objects of 5 to 200 lines, beside sqlglot
// parsing the same texts in its T-SQL dialect, errors raised, one statement
// of a procedure body at a time, and listing their tables. Prints MB/s and
// objects/s of both, and the ratio beside the statements sqlglot parsed and
// refused.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "errorhub/errorhub.h"
#include "objxref/objxref.h"
#include "objxref/objxref_module.h"
#include "objxref/objxref_state.h"
#include "ratio_reporter.h"
#include "tests/support/scratch_folder.h"

namespace {

// Generates one fixed corpus of procedures and views, times the reference search over it, and then
// has a Python script parse the same texts as a peer. Corpus is built on first use from a seeded
// generator and shared by the benchmark, the size figures and the file written for the peer.
// BM_ReferenceSearch registers gList with the search module and reads its count after each object.
// main runs the benchmark first and the peer once afterwards, and compares the seconds each needs
// for the whole corpus.
constexpr int kDialectM60 = 5;

struct Object {
    unsigned char kind;
    std::string name;
    std::string text;
};

// A small deterministic generator, so that every run measures the same corpus.
struct Lcg {
    uint32_t state = 12345;
    // Returns a value from 0 to bound - 1; bound must not be 0. The unsigned product wraps at 32
    // bits by definition, and the shift drops the low bits, which repeat with short periods. From
    // the seed, the first state is 3554416254, shifted 13884438, so Next(196) gives 190 and the
    // first object gets 195 lines.
    uint32_t Next(uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    }
};

std::string Statement(Lcg& r, int i) {
    // Both table names are drawn before the kind of statement, even where they go unused. Adding,
    // removing or moving a draw changes every later object, and results are then no longer
    // comparable with earlier runs.
    const std::string t = "t_" + std::to_string(r.Next(300)), u = "t_" + std::to_string(r.Next(300));
    switch (r.Next(8)) {
        case 0:
            return "    exec p_step_" + std::to_string(r.Next(500)) + " @id, 'text value'\n";
        case 1:
            return "    select @n = count(*) from " + t + " a, " + u + " b where a.id = b.id and a.qty > " +
                   std::to_string(i) + "\n";
        case 2:
            return "    insert into " + t + " (id, note) select id, note from " + u + " where id = @id\n";
        case 3:
            return "    update " + t + " set qty = qty + 1, moved = getdate() where id = @id\n";
        case 4:
            return "    delete from " + t + " where id = @id and note like 'ab%'\n";
        case 5:
            return "    if @n > 0 select @n = @n - 1 else select @n = 0\n";
        case 6:
            return "    grant select on " + t + " to public\n";
        default:
            return "    -- a remark of the author about line " + std::to_string(i) + "\n";
    }
}

const std::vector<Object>& Corpus() {
    static const std::vector<Object> corpus = [] {
        std::vector<Object> objects;
        Lcg r;
        for (int o = 0; o < 1000; ++o) {
            // 196 possible values from 5 up, so 5 to 200 lines.
            const int lines = 5 + static_cast<int>(r.Next(196));
            Object obj;
            // Every fourth object is a view, which makes 250 views and 750 procedures.
            if (o % 4 == 3) {
                obj.kind = 'V';
                obj.name = "v_" + std::to_string(o);
                obj.text = "create view " + obj.name + " as\nselect a.id, a.note, b.qty\n  from t_" +
                           std::to_string(r.Next(300)) + " a, t_" + std::to_string(r.Next(300)) + " b\n";
                // The header above has three lines, so counting from 3 gives exactly `lines` in
                // total. With 5 lines the view ends in a where on c3 and an and on c4.
                for (int l = 3; l < lines; ++l)
                    obj.text += (l == 3 ? " where " : "   and ") + std::string("a.c") + std::to_string(l) +
                                " = b.c" + std::to_string(l) + "\n";
            } else {
                obj.kind = 'P';
                obj.name = "p_" + std::to_string(o);
                obj.text = "create procedure " + obj.name + " @id int, @note varchar(40) = null\nas\n" +
                           "    declare @n int\n";
                // Starts at 3 for the same reason: the create, as and declare lines are already
                // there, and Statement returns one line per call.
                for (int l = 3; l < lines; ++l) obj.text += Statement(r, l);
            }
            objects.push_back(std::move(obj));
        }
        return objects;
    }();
    return corpus;
}

std::size_t CorpusBytes() {
    std::size_t bytes = 0;
    for (const Object& o : Corpus()) bytes += o.text.size();
    return bytes;
}

// Stays at file scope because the search module is given its address and fills it during the run.
st_ObjXref_List gList{nullptr, 0};

void BM_ReferenceSearch(benchmark::State& state) {
    ObjXref_InitObjDictMngr(&gList);
    int64_t references = 0;
    for (auto _ : state) {
        for (const Object& o : Corpus()) {
            // Clears the references of the previous object, so that the count added below belongs
            // to the current one.
            objxref::FreeRefList();
            if (objxref::ParseObjText(o.kind, o.name.c_str(), o.text.c_str(), kDialectM60) != 1) {
                state.SkipWithError(("not analysed: " + o.name).c_str());
                return;
            }
            references += gList.count;
        }
    }
    ObjXref_ReinitObjDictMngr();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * CorpusBytes()));
    // kIsRate divides the total number of objects by the elapsed time, while refs/iter is a plain
    // average per pass over the corpus.
    state.counters["objects/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * Corpus().size()), benchmark::Counter::kIsRate);
    state.counters["refs/iter"] = static_cast<double>(references) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReferenceSearch)->Unit(benchmark::kMillisecond);

struct PeerRun {
    // Stays -1 until the script has reported, which main reads as no peer available.
    double seconds = -1;
    long tables = 0, parsed = 0, refused = 0;
};

// sqlglot on the same texts (Debian's python3-sqlglot, so the system
// interpreter): its own measure of the seconds spent parsing.
PeerRun Peer() {
    const testsupport::ScratchFolder folder("gantry-objxref-bench");
    if (!folder.Made()) return {};
    const std::string corpus = folder.Path("corpus.sql");
    {
        // The inner block closes the stream, so the corpus is completely on disk before the script
        // opens it. A line holding only the byte 1 separates the objects; these separators are not
        // part of CorpusBytes.
        std::ofstream out(corpus, std::ios::binary);
        for (std::size_t i = 0; i < Corpus().size(); ++i) out << (i ? "\n\x01\n" : "") << Corpus()[i].text;
    }
    const std::string command = "/usr/bin/python3 " GANTRY_OBJXREF_PEER_SCRIPT " " + corpus;
    FILE* pipe = popen(command.c_str(), "r");
    PeerRun run;
    if (pipe != nullptr) {
        // All four numbers must be read. If the script is missing or stops early, seconds goes
        // back to -1 so that a partial result is not used.
        if (std::fscanf(pipe, "%lf %ld %ld %ld", &run.seconds, &run.tables, &run.parsed, &run.refused) != 4)
            run.seconds = -1;
        pclose(pipe);
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double mb = static_cast<double>(CorpusBytes()) / 1e6;
    // A benchmark that was filtered out reads as 0 here, and the lines that divide by it are
    // skipped. A pass of 500 ms becomes 0.5 s, or 2000 objects/s.
    const double ours = reporter.times["BM_ReferenceSearch"] / 1e3;  // milliseconds per corpus
    std::printf("corpus: %zu objects, %.2f MB\n", Corpus().size(), mb);
    if (ours > 0) std::printf("objectxref: %.1f MB/s, %.0f objects/s\n", mb / ours, Corpus().size() / ours);
    const PeerRun peer = Peer();
    if (peer.seconds <= 0) {
        std::printf("sqlglot: not available (python3-sqlglot)\n");
        return 0;
    }
    std::printf("sqlglot: %.2f MB/s, %.0f objects/s, %ld tables found\n", mb / peer.seconds,
                Corpus().size() / peer.seconds, peer.tables);
    // Both times cover the same corpus, so their quotient is the speed ratio: 10 s against 0.5 s
    // prints 20.0 x.
    if (ours > 0)
        std::printf("ratio objectxref / sqlglot: %.1f x (sqlglot parsed %ld statements, refused %ld)\n",
                    peer.seconds / ours, peer.parsed, peer.refused);
    return 0;
}
