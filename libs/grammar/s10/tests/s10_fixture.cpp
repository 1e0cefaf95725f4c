#include "s10_fixture.h"

#include "errorhub/errorhub.h"
#include "grammar/grammar_exports.h"
#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"
#include "metacommand/metacommand.h"
#include "s10_son_counts.h"
#include "tree/arbor_elements.h"

GANTRY_GRAMMAR_EXPORTS(s10);

void S10Test::SetUp() {
    FaultlogDLL_Test_Clear();
    NucleusDLL_CleanParserJumps();
    NucleusDLL_HandleParserErrors(0, 0);
    metacommand::ClearCalls();
    hNodes = HeapwardDLL_AllocMemoryHandler(48);
    hTokens = HeapwardDLL_AllocMemoryHandler(64);
    hTables = HeapwardDLL_AllocMemoryHandler(20);
    ASSERT_GE(hNodes, 0);
    ASSERT_GE(hTokens, 0);
    ASSERT_GE(hTables, 0);
    symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
    ASSERT_NE(symbols, nullptr);
}

void S10Test::TearDown() {
    Finish();
    EXPECT_EQ(LexiconDLL_Delete(symbols), 1);
    EXPECT_EQ(HeapwardDLL_GetBalance(hTokens), 0) << "leaves or comments left allocated";
    EXPECT_EQ(HeapwardDLL_GetBalance(hNodes), 0) << "nodes or lists left allocated";
    EXPECT_EQ(HeapwardDLL_GetBalance(hTables), 0) << "symbols left allocated";
    HeapwardDLL_FreeMemoryHandler(hNodes);
    HeapwardDLL_FreeMemoryHandler(hTokens);
    HeapwardDLL_FreeMemoryHandler(hTables);
    FaultlogDLL_Test_Clear();
}

int S10Test::Parse(const std::string& source, S10Options options) {
    Finish();
    text = source;
    NucleusDLL_CleanParserJumps();
    NucleusDLL_HandleParserErrors(0, 0);
    Lex_s10_DLL_PrepareToScan(nullptr, text.data(), static_cast<unsigned long>(text.size()));
    Lex_s10_DLL_EnableGoMatching(1);
    if (NucleusDLL_Init(options.dialect, 0, options.build, 1, 0, 0, hNodes, hTokens) != 1) return 99;
    if (options.build) treeHandler = ArborDLL_GetTsqlTreeId();
    if (Parse_s10_DLL_PrepareToParse(3, options.build, 1, 0, options.sarg, options.dialect, 0) != 1)
        return 98;
    NucleusDLL_FetchTokenInit(nullptr, symbols);
    if (options.jump != 0) NucleusDLL_AddParserJump(options.jump);
    const int result = Parse_s10_DLL_yyparse();
    Lex_s10_DLL_EnableGoMatching(0);
    return result;
}

void S10Test::Finish() {
    if (treeHandler >= 0) {
        EXPECT_EQ(ArborDLL_DelListOfTrees(treeHandler, ArborDLL_GetListOfTrees(treeHandler)), 1);
        EXPECT_EQ(NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves()), 1);
        EXPECT_EQ(NucleusDLL_DelCommentList(NucleusDLL_GetCommentList()), 1);
        EXPECT_EQ(ArborDLL_FreeTreeHandler(treeHandler), 1);
        treeHandler = -1;
    }
}

Node* S10Test::Root() const {
    return Parse_s10_DLL_GetRoot();
}

const void* S10Test::FirstStatement() const {
    // root (A meta separators batches separators) -> batch -> 3001 list or
    // node -> statement node -> its tree.
    const void* batches = tree_dump::Son(Root(), 2);
    if (batches == nullptr) return nullptr;
    if (static_cast<const TreeElt*>(batches)->kind == LIST)
        batches = static_cast<const ListHead*>(batches)->first->son;
    const void* statements = tree_dump::Son(batches, 0);
    if (statements != nullptr && static_cast<const TreeElt*>(statements)->kind == LIST)
        statements = static_cast<const ListHead*>(statements)->first->son;
    return tree_dump::Son(tree_dump::Son(statements, 0), 0);
}

std::vector<std::string> S10Test::SonCountFaults() const {
    return tree_dump::SonCountFaults(Root(), S10SonCounts());
}

int S10Test::Records() {
    const CErrorDescription* records[64];
    return FaultlogDLL_Test_ListErrors(records, 64);
}
