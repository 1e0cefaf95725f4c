/*
 * Runs a text through lexer, token kernel and parser, and leaves the tree in place for the test to
 * inspect. The heaps are opened once per test, while each parse first releases the tree of the one
 * before, so node pointers must not be kept across calls to Parse. The end of a test releases the
 * last tree, closes the heaps and then fails if any error record was filed.
 */
#include "m60_fixture.h"

#include "errorhub/errorhub.h"
#include "kernel/nucleus_fetch.h"
#include "lexers/lexer_api.h"
#include "metacommand/metacommand.h"
#include "tree/arbor_elements.h"

std::string FiledRecords() {
    const CErrorDescription* records[64];
    // The loop below stops at 64 whatever count comes back, so it stays inside the array.
    int n = FaultlogDLL_Test_ListErrors(records, 64);
    std::string out;
    for (int i = 0; i < n && i < 64; ++i)
        if (records[i] != nullptr)
            out +=
                std::string(records[i]->GetHostFile()) + "#" + std::to_string(records[i]->GetMsgNo()) + " ";
    return out;
}

void M60Test::SetUp() {
    FaultlogDLL_Test_Clear();
    NucleusDLL_CleanParserJumps();
    NucleusDLL_HandleParserErrors(0, 0);
    metacommand::ClearCalls();
    OpenHeaps();
}

void M60Test::TearDown() {
    // The tree has to be released while its heaps are still open.
    Finish();
    CloseHeaps();
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 0) << "records filed: " << FiledRecords();
    FaultlogDLL_Test_Clear();
}

int M60Test::Parse(const std::string& text, M60Options options) {
    Finish();
    NucleusDLL_CleanParserJumps();
    text_ = text;
    Lex_m60_DLL_PrepareToScan(nullptr, text_.data(), static_cast<unsigned long>(text_.size()));
    Lex_m60_DLL_EnableGoMatching(1);
    if (NucleusDLL_Init(options.dialect, 0, options.build, 1, 0, 0, hNodes, hTokens) != 1) return 99;
    if (options.build) treeHandler = ArborDLL_GetTsqlTreeId();
    if (Parse_m60_DLL_PrepareToParse(3, options.build, 1, 0, options.sarg, options.dialect, 0) != 1)
        return 99;
    NucleusDLL_FetchTokenInit(nullptr, symbols);
    // The jump is queued after the fetch state is set up and before parsing starts.
    if (options.jump != 0) NucleusDLL_AddParserJump(options.jump);
    int result = Parse_m60_DLL_yyparse();
    Lex_m60_DLL_EnableGoMatching(0);
    if (result == 0 && options.build) {
        // Every node of every accepted tree has a son count of its kind.
        EXPECT_EQ(tree_walk::SonCountFaults(Root(), M60SonCounts(), tree_walk::Unlisted::Free),
                  std::vector<std::string>{})
            << "in: " << text;
    }
    return result;
}

std::string M60Test::Tree(bool sarg) const {
    if (Root() == nullptr) return "<no root>";
    return tree_dump::Dump(Root(), {.sarg = sarg});
}

const void* M60Test::FirstStatement() const {
    const void* batch = Son(Root(), 2);
    if (LabelOf(batch) == ABSTRACT) batch = Element(batch, 0);  // a list of batches
    const void* first = Element(Son(batch, 0), 0);              // the 3001 node of the first statement
    // Goes from the 3001 node to the statement node, and from there to its only son.
    return Son(Son(first, 0), 0);
}

void M60Test::Finish() {
    ReleaseParse();
}
