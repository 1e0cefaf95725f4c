// Throughput of parsing p23 blocks with plgrammar (pllexer, token kernel,
// tree building), beside lexing the same blocks into leaves alone (list
// mode), in one run; the ratio of the two is printed at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/ratio_reporter.h"
#include "grammar/grammar_exports.h"
#include "kernel/nucleus.h"
#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"

// Two benchmarks go through the same 2000 generated blocks, one only fetching tokens and the other
// running the parser. Each iteration creates its own memory handlers and symbol table, shares them
// among all blocks and frees them at the end, so both timings include that work. The kernel is
// prepared again for each block in a fixed order: text to scan, Init, FetchTokenInit, then the
// tokens. At the end main looks up both times by name and prints their ratio.
GANTRY_GRAMMAR_EXPORTS(p23);

namespace {

// Blocks of declarations, loops, queries, DML and handlers, about 800
// bytes each, rows ended by CR LF; '#' stands for the block's number.
const char kBlock[] =
    "<<block_#>>\r\n"
    "DECLARE\r\n"
    "    v_total NUMBER(10, 2) := 0;   -- running total\r\n"
    "    CURSOR c_# (p_id IN INTEGER) IS SELECT amount FROM orders o\r\n"
    "        WHERE o.status != 'N' AND o.id <> p_id ORDER BY amount DESC;\r\n"
    "    e_none EXCEPTION;\r\n"
    "BEGIN\r\n"
    "    /* the loop of block # */\r\n"
    "    FOR r IN c_#(#) LOOP\r\n"
    "        v_total := v_total + r.amount ** 2 - 1.5e0 * r.amount;\r\n"
    "        EXIT WHEN v_total >= 1000 OR r.amount IS NULL;\r\n"
    "    END LOOP;\r\n"
    "    UPDATE orders SET total = v_total WHERE id = #;\r\n"
    "    INSERT INTO log (id, msg) VALUES (#, 'it''s done');\r\n"
    "    SELECT COUNT(*) INTO v_total FROM staff START WITH mgr IS NULL CONNECT BY PRIOR emp = mgr;\r\n"
    "    IF v_total > 10 THEN COMMIT; ELSIF v_total > 5 THEN NULL; ELSE ROLLBACK; END IF;\r\n"
    "EXCEPTION\r\n"
    "    WHEN e_none OR no_data_found THEN RAISE;\r\n"
    "END block_#;\r\n";

const std::vector<std::string>& Blocks() {
    static const std::vector<std::string> blocks = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 2000; ++i) {
            std::string block;
            // Every '#' is replaced, so the template can't hold a literal one: in block 12
            // "c_#(#)" becomes "c_12(12)".
            for (const char* c = kBlock; *c != '\0'; ++c)
                block += *c == '#' ? std::to_string(i) : std::string(1, *c);
            out.push_back(std::move(block));
        }
        return out;
    }();
    return blocks;
}

int64_t TotalBytes() {
    int64_t bytes = 0;
    // The sizes are summed because blocks differ in length: with eight '#' in the template, block
    // 1999 is 24 bytes longer than block 7.
    for (const std::string& b : Blocks()) bytes += static_cast<int64_t>(b.size());
    return bytes;
}

// Every block lexed into leaves (list mode), then the leaves freed.
void BM_P23Lex(benchmark::State& state) {
    for (auto _ : state) {
        int hTokens = HeapwardDLL_AllocMemoryHandler(64);
        int hTables = HeapwardDLL_AllocMemoryHandler(20);
        tbl_symb* symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
        for (const std::string& block : Blocks()) {
            Lex_p23_DLL_PrepareToScan(nullptr, block.data(), static_cast<unsigned long>(block.size()));
            // List mode builds no tree, so -1 stands where the parse benchmark passes its node
            // handler.
            NucleusDLL_Init(TSQL_P23, 1, 0, 1, 0, 0, -1, hTokens);
            NucleusDLL_FetchTokenInit(nullptr, symbols);
            int code;
            do {
                // Both -1 and codes from 32000 up stop the loop, but only -1 means the whole block
                // was read.
                code = NucleusDLL_FetchToken();
            } while (code != -1 && code < 32000);
            // SkipWithError does not leave the function, so the lists and handlers below are still
            // freed.
            if (code != -1) state.SkipWithError("a block did not lex");
            NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves());
            NucleusDLL_DelCommentList(NucleusDLL_GetCommentList());
        }
        // The table goes before hTables, the handler it was created with.
        LexiconDLL_Delete(symbols);
        HeapwardDLL_FreeMemoryHandler(hTokens);
        HeapwardDLL_FreeMemoryHandler(hTables);
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

// Every block lexed and parsed into a tree, then the tree and leaves freed.
void BM_P23Parse(benchmark::State& state) {
    for (auto _ : state) {
        int hNodes = HeapwardDLL_AllocMemoryHandler(48);
        int hTokens = HeapwardDLL_AllocMemoryHandler(64);
        int hTables = HeapwardDLL_AllocMemoryHandler(20);
        tbl_symb* symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
        for (const std::string& block : Blocks()) {
            Lex_p23_DLL_PrepareToScan(nullptr, block.data(), static_cast<unsigned long>(block.size()));
            NucleusDLL_Init(TSQL_P23, 0, 1, 1, 0, 0, hNodes, hTokens);
            int handler = ArborDLL_GetTsqlTreeId();
            Parse_p23_DLL_PrepareToParse(3, 1, 1, 0, 0, TSQL_P23, 0);
            NucleusDLL_FetchTokenInit(nullptr, symbols);
            // The parser fetches the tokens itself, so there is no fetch loop here; 0 means the
            // block was accepted.
            if (Parse_p23_DLL_yyparse() != 0) state.SkipWithError("a block did not parse");
            benchmark::DoNotOptimize(Parse_p23_DLL_GetRoot());
            // The list of trees is reached through the handler, so the handler is freed last, once
            // per block.
            ArborDLL_DelListOfTrees(handler, ArborDLL_GetListOfTrees(handler));
            NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves());
            NucleusDLL_DelCommentList(NucleusDLL_GetCommentList());
            ArborDLL_FreeTreeHandler(handler);
        }
        LexiconDLL_Delete(symbols);
        HeapwardDLL_FreeMemoryHandler(hNodes);
        HeapwardDLL_FreeMemoryHandler(hTokens);
        HeapwardDLL_FreeMemoryHandler(hTables);
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

BENCHMARK(BM_P23Lex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_P23Parse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The key must equal the registered name; adding arguments to a benchmark would change its row
    // name and the lookup would miss.
    const auto lex = reporter.times.find("BM_P23Lex");
    const auto parse = reporter.times.find("BM_P23Parse");
    // A filter on the command line can leave out either benchmark, and then no ratio is printed.
    // With 40 ms for lexing and 100 ms for parsing the line shows 2.50.
    if (lex != reporter.times.end() && parse != reporter.times.end() && lex->second > 0)
        std::printf("parsing takes %.2f x the time of lexing alone (%lld bytes in %zu blocks)\n",
                    parse->second / lex->second, static_cast<long long>(TotalBytes()), Blocks().size());
    benchmark::Shutdown();
    return 0;
}
