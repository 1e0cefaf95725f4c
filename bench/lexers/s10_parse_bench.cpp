// Throughput of parsing System 10 procedure texts into trees with
// sybgrammar, beside the same texts only lexed into leaves through the token
// kernel (the parse's floor) and, when msgrammar is built, parsed by the m60
// grammar. Prints MB/s per run and the ratios to the lexing at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/ratio_reporter.h"
#include "grammar/grammar_exports.h"
#include "kernel/nucleus.h"
#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"
#include "tree/arbor.h"

// Runs generated procedure texts of 1 and 10 MB through one shared pass, Once, for each dialect. A
// Dialect holds the version and entry points of one grammar, so the same code drives either of
// them, and Run adds the timing loop and the byte rate. With parse false, Once pulls tokens from
// the kernel itself; with parse true, the parser drives the reading. main then picks the rates out
// of the reporter by benchmark name and size. The modules keep their state between calls without a
// context argument, so each pass sets up and tears down everything in a fixed order.
GANTRY_GRAMMAR_EXPORTS(s10);
#ifdef GANTRY_BENCH_M60
GANTRY_GRAMMAR_EXPORTS(m60);
#endif

namespace {

// About `bytes` of procedures in the constructs both dialects know, one
// batch each.
std::string ProcedureTexts(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 2048);
    for (int i = 0; text.size() < bytes; ++i) {
        // The suffix wraps after 100, so procedure 101 is p_stock_0 again. However long the text
        // grows, it holds at most 101 different names of each numbered kind.
        const std::string n = std::to_string(i % 101);
        text += "create procedure p_stock_" + n +
                " @item int, @since datetime = null, @total money output\n"
                "as\n"
                "begin\n"
                "    declare @n int\n"
                "    select @n = count(*) from stock s, items i\n"
                "     where s.item_id = i.id and i.id = @item and s.moved >= @since\n"
                "       and (i.kind like 'ab%' or i.kind in (1, 2, 3)) and s.qty between 1 and 100\n"
                "    if @n = 0\n"
                "        return 1\n"
                "    else\n"
                "        update stock set qty = qty - 1, moved = getdate() where item_id = @item\n"
                "    insert into history_" +
                n +
                " (item_id, qty) select item_id, sum(qty) from stock group by item_id having sum(qty) > 0\n"
                "    select @total = sum(price * qty) from stock where item_id = @item\n"
                "    exec p_log_" +
                n +
                " @item, 'stock', @total\n"
                "end\n"
                "go\n";
    }
    return text;
}

const std::string& Corpus(int64_t megabytes) {
    static std::map<int64_t, std::string> corpora;
    // Creates an empty entry on the first request for a size, which the next line fills; later
    // calls find it filled. Adding another size does not move existing map entries, so references
    // returned earlier stay valid.
    std::string& text = corpora[megabytes];
    // The shift turns megabytes into bytes: 1 gives 1,048,576 and 10 gives 10,485,760.
    if (text.empty()) text = ProcedureTexts(static_cast<std::size_t>(megabytes) << 20);
    return text;
}

using Prepare = void (*)(HWND, const char*, unsigned long);
using GoMatching = void (*)(int);

// The entry points of one grammar with the version they belong to. Once passes that version to
// both the kernel and the parser, so the two cannot disagree. The constants below fill the fields
// by position, so reordering the fields means reordering the initialisers; prepareToParse and
// parse have different types, but the compiler does not check that the entries come from one
// grammar.
struct Dialect {
    int32_t version;
    Prepare prepare;
    GoMatching goMatching;
    int32_t (*prepareToParse)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    int32_t (*parse)();
};

const Dialect kS10 = {TSQL_S10_FULL, Lex_s10_DLL_PrepareToScan, Lex_s10_DLL_EnableGoMatching,
                      Parse_s10_DLL_PrepareToParse, Parse_s10_DLL_yyparse};
#ifdef GANTRY_BENCH_M60
const Dialect kM60 = {TSQL_M60_FULL, Lex_m60_DLL_PrepareToScan, Lex_m60_DLL_EnableGoMatching,
                      Parse_m60_DLL_PrepareToParse, Parse_m60_DLL_yyparse};
#endif

// One pass over the text: only its tokens as leaves (parse false), or the
// whole parse into a tree. False when the text was not read to its end.
bool Once(const Dialect& d, const std::string& text, bool parse) {
    const int hNodes = HeapwardDLL_AllocMemoryHandler(48);
    const int hTokens = HeapwardDLL_AllocMemoryHandler(64);
    const int hTables = HeapwardDLL_AllocMemoryHandler(20);
    tbl_symb* symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
    d.prepare(nullptr, text.data(), static_cast<unsigned long>(text.size()));
    d.goMatching(1);
    // Both modes use the same kernel settings, so the lexing run does the same leaf work as the
    // parse and can serve as its floor.
    NucleusDLL_Init(d.version, 0, 1, 1, 0, 0, hNodes, hTokens);
    const int tree = ArborDLL_GetTsqlTreeId();
    bool ok;
    if (parse) {
        // The parser is prepared after the kernel and before the token fetch is given its symbol
        // table; only then may parse start reading. A result of 0 means the text was accepted.
        d.prepareToParse(3, 1, 1, 0, 1, d.version, 0);
        NucleusDLL_FetchTokenInit(nullptr, symbols);
        ok = d.parse() == 0;
    } else {
        NucleusDLL_FetchTokenInit(nullptr, symbols);
        int32_t code;
        // Ends at -1, the end of the text, or at a code of 32000 or more. Only -1 counts as
        // success, so a scan that stops early is reported and not timed as a fast one.
        do {
            code = NucleusDLL_FetchToken();
        } while (code != -1 && code < 32000);
        ok = code == -1;
    }
    d.goMatching(0);
    // The teardown goes from contents to containers: trees, leaves and comments first, then the
    // tree handler and symbol table, and last the memory handlers that were given to the kernel
    // and the table. Both modes run all of it, so its cost is in both rates.
    ArborDLL_DelListOfTrees(tree, ArborDLL_GetListOfTrees(tree));
    NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves());
    NucleusDLL_DelCommentList(NucleusDLL_GetCommentList());
    ArborDLL_FreeTreeHandler(tree);
    LexiconDLL_Delete(symbols);
    HeapwardDLL_FreeMemoryHandler(hNodes);
    HeapwardDLL_FreeMemoryHandler(hTokens);
    HeapwardDLL_FreeMemoryHandler(hTables);
    return ok;
}

void Run(benchmark::State& state, const Dialect& d, bool parse) {
    // Fetched before the timing loop, so generating the text is not measured.
    const std::string& text = Corpus(state.range(0));
    for (auto _ : state)
        if (!Once(d, text, parse)) state.SkipWithError("the text was not read to its end");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_S10Lex(benchmark::State& state) {
    Run(state, kS10, false);
}
void BM_S10Parse(benchmark::State& state) {
    Run(state, kS10, true);
}
#ifdef GANTRY_BENCH_M60
void BM_M60Lex(benchmark::State& state) {
    Run(state, kM60, false);
}
void BM_M60Parse(benchmark::State& state) {
    Run(state, kM60, true);
}
#endif

// Gives each benchmark the arguments 1 and 10 under the name MB. main builds its lookup suffix
// from the same name and values, so a size added here is not summarised until it is added there
// too.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10)->ArgName("MB")->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

BENCHMARK(BM_S10Lex)->Apply(Sizes);
BENCHMARK(BM_S10Parse)->Apply(Sizes);
#ifdef GANTRY_BENCH_M60
BENCHMARK(BM_M60Lex)->Apply(Sizes);
BENCHMARK(BM_M60Parse)->Apply(Sizes);
#endif

}  // namespace

int main(int argc, char** argv) {
    ::benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    ::benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* size : {"1", "10"}) {
        const std::string suffix = std::string("/MB:") + size;
        auto rate = [&](const char* name) { return reporter.Counter(name + suffix, "bytes_per_second"); };
        // The second figure is the parse rate over the lexing rate: 30 MB/s against 100 MB/s
        // prints 0.30.
        if (rate("BM_S10Lex") > 0 && rate("BM_S10Parse") > 0)
            std::printf("%s MB: s10 parse %.1f MB/s, %.2f of its lexing\n", size, rate("BM_S10Parse") / 1e6,
                        rate("BM_S10Parse") / rate("BM_S10Lex"));
        // Without GANTRY_BENCH_M60 no m60 benchmark is registered, and this test, not the macro,
        // decides whether the line is printed. With s10 at 20 MB/s and m60 at 25 MB/s it shows
        // 0.80.
        if (rate("BM_M60Parse") > 0 && rate("BM_S10Parse") > 0)
            std::printf("%s MB: m60 parse %.1f MB/s; s10 at %.2f of m60\n", size, rate("BM_M60Parse") / 1e6,
                        rate("BM_S10Parse") / rate("BM_M60Parse"));
    }
    ::benchmark::Shutdown();
    return 0;
}
