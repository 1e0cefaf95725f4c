// Throughput of parsing procedure text with the m60 grammar into a tree
// (lexing, leaves, nodes), against its peer in the same run: the same text
// lexed into the same leaves without a grammar. Prints the ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/ratio_reporter.h"
#include "grammar/grammar_exports.h"
#include "kernel/nucleus.h"
#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"
#include "tree/arbor_elements.h"
#include "tree/arbor_handlers.h"

// Builds about 4 MB of procedure text once and sends it through RunOnce, which sets up memory
// handlers, a symbol table, the scanner and the kernel, then either runs the parser or pulls
// tokens one by one, and releases its handlers at the end. Measure turns repeated passes into a
// byte rate, and main divides one rate by the other. The scanner, kernel and parser calls take no
// context object, so passes must run one after another, each with its own setup.
GANTRY_GRAMMAR_EXPORTS(m60);

namespace {

// About `bytes` of stored procedures, each in its batch.
std::string ProcedureText(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 2048);
    // The size is tested before each append, so the text ends on a whole batch and overshoots
    // `bytes` by less than one procedure. A procedure stays well below the 2048 spare bytes
    // reserved above, so the string never reallocates while it grows.
    for (int i = 0; text.size() < bytes; ++i) {
        std::string n = std::to_string(i);
        text += "CREATE PROCEDURE dbo.order_report_" + n +
                " @cust int, @since datetime = NULL, @total money OUTPUT AS\r\n"
                "BEGIN\r\n"
                "    /* orders of one customer */\r\n"
                "    DECLARE @n int, @name varchar(40)\r\n"
                "    SELECT @name = c.name FROM customers c WHERE c.id = @cust\r\n"
                "    IF @since IS NULL SELECT @since = dateadd(month, -1, getdate())\r\n"
                "    SELECT o.id, o.amount * 1.5 'gross', upper(c.name)\r\n"
                "      FROM orders o, customers c\r\n"
                "     WHERE o.cust_id = c.id AND c.id = @cust AND o.placed >= @since\r\n"
                "       AND o.state IN ('open', 'held') AND c.name LIKE 'A%'\r\n"
                "     ORDER BY o.placed DESC\r\n"
                "    SELECT @total = sum(o.amount) FROM orders o WHERE o.cust_id = @cust\r\n"
                "    UPDATE orders SET state = 'seen' WHERE cust_id = @cust AND state = 'open'\r\n"
                "    IF @@rowcount = 0 RETURN 1 ELSE EXEC audit_log @cust, 'report'\r\n"
                "    RETURN 0\r\n"
                "END\r\n"
                "go\r\n";
    }
    return text;
}

const std::string& Text() {
    static const std::string text = ProcedureText(4 << 20);
    return text;
}

// Lexes (and with `parse`, parses) the text once into leaves and a tree.
bool RunOnce(bool parse) {
    const std::string& text = Text();
    int hNodes = HeapwardDLL_AllocMemoryHandler(48);
    int hTokens = HeapwardDLL_AllocMemoryHandler(64);
    int hTables = HeapwardDLL_AllocMemoryHandler(20);
    tbl_symb* symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
    Lex_m60_DLL_PrepareToScan(nullptr, text.data(), static_cast<unsigned long>(text.size()));
    Lex_m60_DLL_EnableGoMatching(1);
    bool ok;
    if (parse) {
        NucleusDLL_Init(TSQL_M60_FULL, 0, 1, 1, 0, 0, hNodes, hTokens);
        // The order matters: the kernel is initialised with the two handlers, the parser is
        // prepared for the same version, and the token fetch gets its symbol table last, just
        // before yyparse starts asking for tokens. yyparse gives 0 when it accepts the text.
        Parse_m60_DLL_PrepareToParse(3, 1, 1, 0, 0, TSQL_M60_FULL, 0);
        NucleusDLL_FetchTokenInit(nullptr, symbols);
        ok = Parse_m60_DLL_yyparse() == 0;
    } else {
        NucleusDLL_Init(TSQL_M60_FULL, 1, 0, 1, 0, 0, hNodes, hTokens);
        NucleusDLL_FetchTokenInit(nullptr, symbols);
        int code;
        // Stops at -1, the end of the text, or at a code of 32000 or more, which ends the pass as
        // a failure. Without the second test such a code could not end the loop.
        do {
            code = NucleusDLL_FetchToken();
        } while (code != -1 && code < 32000);
        ok = code == -1;
    }
    Lex_m60_DLL_EnableGoMatching(0);
    if (parse) {
        int handler = ArborDLL_GetTsqlTreeId();
        // The trees go first, then their handler, while the node and token memory handed to the
        // kernel still exists; the memory handlers are freed below.
        ArborDLL_DelListOfTrees(handler, ArborDLL_GetListOfTrees(handler));
        ArborDLL_FreeTreeHandler(handler);
    }
    HeapwardDLL_FreeMemoryHandler(hNodes);
    HeapwardDLL_FreeMemoryHandler(hTokens);
    HeapwardDLL_FreeMemoryHandler(hTables);
    return ok;
}

void Measure(benchmark::State& state, bool parse) {
    for (auto _ : state)
        if (!RunOnce(parse)) state.SkipWithError(parse ? "the text did not parse" : "the text did not lex");
    // Passes times text size makes the library publish bytes_per_second, the counter main looks up
    // by name.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Text().size()));
}

void BM_Lex(benchmark::State& state) {
    Measure(state, false);
}
void BM_LexAndParse(benchmark::State& state) {
    Measure(state, true);
}

BENCHMARK(BM_Lex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexAndParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double lex = reporter.Counter("BM_Lex", "bytes_per_second"),
                 parse = reporter.Counter("BM_LexAndParse", "bytes_per_second");
    // Both rates must be above zero, which also keeps the division valid. At 40 MB/s parsing and
    // 100 MB/s lexing the ratio is 0.40, so a higher ratio means the grammar and tree cost less.
    if (lex > 0 && parse > 0)
        std::printf("lex + parse with a tree: %.1f MB/s; lex alone: %.1f MB/s; ratio %.2f\n", parse / 1e6,
                    lex / 1e6, parse / lex);
    benchmark::Shutdown();
    return 0;
}
