/*
 * Readies the handlers, symbol table, lexer, kernel and grammar for one parse at a time, and
 * checks afterwards that everything was given back. Parse begins with Finish, so a test may parse
 * several texts in a row, and TearDown calls Finish once more before it reads the balances.
 * treeHandler carries the state between them: it is -1 unless a parse with the build flag took a
 * tree.
 */
#include "p23_fixture.h"

#include <vector>

#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"
#include "winapi/globalmem.h"

void P23Test::SetUp() {
    FaultlogDLL_Test_Clear();
    NucleusDLL_CleanParserJumps();
    hNodes = HeapwardDLL_AllocMemoryHandler(48);
    hTokens = HeapwardDLL_AllocMemoryHandler(64);
    hTables = HeapwardDLL_AllocMemoryHandler(20);
    ASSERT_GE(hNodes, 0);
    ASSERT_GE(hTokens, 0);
    ASSERT_GE(hTables, 0);
    symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
    ASSERT_NE(symbols, nullptr);
    // TearDown compares this for equality, so a parse that made its stacks grow must have released
    // each block by then.
    globalBlocksAtStart = winapi::GlobalBlockCount();
}

void P23Test::TearDown() {
    Finish();
    // The table was created on hTables, so it goes before that balance is read; the handlers are
    // freed only after their balances.
    EXPECT_EQ(LexiconDLL_Delete(symbols), 1);
    EXPECT_EQ(HeapwardDLL_GetBalance(hTokens), 0) << "leaves or comments left allocated";
    EXPECT_EQ(HeapwardDLL_GetBalance(hNodes), 0) << "nodes or lists left allocated";
    EXPECT_EQ(HeapwardDLL_GetBalance(hTables), 0) << "symbols left allocated";
    HeapwardDLL_FreeMemoryHandler(hNodes);
    HeapwardDLL_FreeMemoryHandler(hTokens);
    HeapwardDLL_FreeMemoryHandler(hTables);
    EXPECT_EQ(winapi::GlobalBlockCount(), globalBlocksAtStart) << "stack blocks left";
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 0) << "errors filed";
    FaultlogDLL_Test_Clear();
}

int P23Test::Parse(const std::string& text, bool build, int jump) {
    Finish();
    NucleusDLL_CleanParserJumps();
    text_ = text;
    Lex_p23_DLL_PrepareToScan(nullptr, text_.data(), static_cast<unsigned long>(text_.size()));
    if (NucleusDLL_Init(TSQL_P23, 0, build ? 1 : 0, 1, 0, 0, hNodes, hTokens) != 1) return 99;
    // Taken before the grammar is prepared, so that Finish still releases the tree when 98 is
    // returned.
    if (build) treeHandler = ArborDLL_GetTsqlTreeId();
    if (Parse_p23_DLL_PrepareToParse(3, build ? 1 : 0, 1, 0, 0, TSQL_P23, 0) != 1) return 98;
    NucleusDLL_FetchTokenInit(nullptr, symbols);
    // Queued after the earlier jumps were cleared, so no code from a previous parse is mixed in.
    if (jump != 0) NucleusDLL_AddParserJump(jump);
    return Parse_p23_DLL_yyparse();
}

void P23Test::Finish() {
    NucleusDLL_CleanParserJumps();
    if (treeHandler >= 0) {
        // The trees are looked up through the handler, which is therefore freed last.
        EXPECT_EQ(ArborDLL_DelListOfTrees(treeHandler, ArborDLL_GetListOfTrees(treeHandler)), 1);
        EXPECT_EQ(NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves()), 1);
        EXPECT_EQ(NucleusDLL_DelCommentList(NucleusDLL_GetCommentList()), 1);
        EXPECT_EQ(ArborDLL_FreeTreeHandler(treeHandler), 1);
        treeHandler = -1;
    }
}

const Node* P23Test::Block() const {
    const Node* root = Root();
    if (root == nullptr || root->nSons != 1) return nullptr;
    const auto* unit = static_cast<const Node*>(root->sons[0]);
    if (unit == nullptr || unit->kind != NODE || unit->nSons != 2) return nullptr;
    const auto* block = static_cast<const Node*>(unit->sons[0]);
    return block != nullptr && block->kind == NODE ? block : nullptr;
}

const void* P23Test::OnlyStatement() const {
    const Node* block = Block();
    if (block == nullptr) return nullptr;
    // BEGIN is son 2 without DECLARE, son 4 with it; the statement list follows.
    const int list = block->nSons == 6 ? 2 : 4;
    // The index counts from zero: six sons put the list at sons[2], any other number at sons[4].
    const auto* item = static_cast<const Node*>(block->sons[list]);
    if (item == nullptr || item->kind != NODE || item->nSons != 2) return nullptr;
    const auto* labeled = static_cast<const Node*>(item->sons[0]);
    if (labeled == nullptr || labeled->kind != NODE || labeled->nSons != 2) return nullptr;
    return labeled->sons[1];
}

std::string P23Test::RootText() const {
    // A text of 16 characters gets 16 * 8 + 1024 = 1152 bytes, an empty one 1024.
    std::vector<char> out(text_.size() * 8 + 1024);  // room for tabs written as blanks
    EXPECT_EQ(NucleusDLL_Tree_2_Text(treeHandler, out.data(), Root(), NucleusDLL_GetCommentList()), 1);
    return std::string(out.data());
}
