// Throughput of lexing a T-SQL text into leaves through the token kernel
// (list mode) and writing it back with the layout-preserving writer.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kernel/nucleus.h"
#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"

namespace {

// About `bytes` of procedures, views and batches with comments, strings,
// variables and temp tables, lines ended by CR LF.
std::string GenerateText(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 1024);
    for (int i = 0; text.size() < bytes; ++i) {
        std::string n = std::to_string(i % 97);
        text += "/* procedure " + std::to_string(i) +
                " */\r\n"
                "create procedure p_orders_" +
                n +
                "\r\n"
                "    @cust int, @since datetime = null\r\n"
                "as\r\n"
                "begin\r\n"
                "    -- recent orders of the customer\r\n"
                "    select o.id, o.amount * 1.5, 'it''s', 0x1F, $12.50\r\n"
                "      into #recent_" +
                n +
                "\r\n"
                "      from orders o, customers c\r\n"
                "     where o.cust_id *= c.id and c.id = @cust\r\n"
                "    if @@rowcount = 0 return 1\r\n"
                "end\r\n"
                "go\r\n";
    }
    return text;
}

void BM_LexAndRestitute(benchmark::State& state) {
    const std::string text = GenerateText(static_cast<std::size_t>(state.range(0)));
    std::vector<char> output(text.size() * 2 + 1024);
    for (auto _ : state) {
        int hTokens = HeapwardDLL_AllocMemoryHandler(64);
        int hTables = HeapwardDLL_AllocMemoryHandler(20);
        tbl_symb* symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
        Lex_m60_DLL_PrepareToScan(nullptr, text.data(), static_cast<unsigned long>(text.size()));
        Lex_m60_DLL_EnableGoMatching(1);
        NucleusDLL_Init(TSQL_M60_FULL, 1, 0, 1, 0, 0, -1, hTokens);
        NucleusDLL_FetchTokenInit(nullptr, symbols);
        int code;
        do {
            code = NucleusDLL_FetchToken();
        } while (code != -1 && code < 32000);
        if (code != -1) state.SkipWithError("the text did not lex");
        NucleusDLL_Append_Token(nullptr, nullptr);
        for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr;
             leaf = static_cast<TreeElt*>(leaf)->next)
            NucleusDLL_Append_Token(output.data(), leaf);
        benchmark::DoNotOptimize(output.data());
        Lex_m60_DLL_EnableGoMatching(0);
        HeapwardDLL_FreeMemoryHandler(hTokens);
        HeapwardDLL_FreeMemoryHandler(hTables);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_LexAndRestitute)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
