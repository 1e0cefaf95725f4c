/*
 * Gives each s10 test a clean run of the lexer, kernel and parser and reads back the tree. Setup
 * empties the error log, the kernel's jump queue and the recorded meta-command calls before the
 * heaps open. Each parse first releases the previous one, then prepares the scanner, the kernel
 * and the parser in that order; the tree readers start from the parser's current root. Teardown
 * releases the parse while its heaps are still open, and fails the test if anything was filed.
 */
#include "s10_fixture.h"

#include "errorhub/errorhub.h"
#include "grammar/grammar_exports.h"
#include "lexers/lexer_api.h"
#include "metacommand/metacommand.h"
#include "s10_son_counts.h"
#include "tree/arbor_elements.h"

GANTRY_GRAMMAR_EXPORTS(s10);

void S10Test::SetUp() {
    FaultlogDLL_Test_Clear();
    NucleusDLL_CleanParserJumps();
    NucleusDLL_HandleParserErrors(0, 0);
    metacommand::ClearCalls();
    OpenHeaps();
}

void S10Test::TearDown() {
    ReleaseParse();
    CloseHeaps();
    EXPECT_EQ(Records(), 0) << "records filed";
    FaultlogDLL_Test_Clear();
}

int S10Test::Parse(const std::string& source, S10Options options) {
    ReleaseParse();
    // The scanner gets a pointer into this member, so it does not depend on the caller's string,
    // which may be a temporary.
    text = source;
    NucleusDLL_CleanParserJumps();
    NucleusDLL_HandleParserErrors(0, 0);
    Lex_s10_DLL_PrepareToScan(nullptr, text.data(), static_cast<unsigned long>(text.size()));
    Lex_s10_DLL_EnableGoMatching(1);
    // 99 and 98 mark a failed setup of the kernel or the parser, apart from the parser's own
    // results.
    if (NucleusDLL_Init(options.dialect, 0, options.build, 1, 0, 0, hNodes, hTokens) != 1) return 99;
    if (options.build) treeHandler = ArborDLL_GetTsqlTreeId();
    if (Parse_s10_DLL_PrepareToParse(3, options.build, 1, 0, options.sarg, options.dialect, 0) != 1)
        return 98;
    NucleusDLL_FetchTokenInit(nullptr, symbols);
    // Queued only after the cleanup above, which would otherwise remove it.
    if (options.jump != 0) NucleusDLL_AddParserJump(options.jump);
    const int result = Parse_s10_DLL_yyparse();
    Lex_s10_DLL_EnableGoMatching(0);
    // Without the build flag there is no tree to check. A mismatch fails the test but still lets
    // the caller see the result.
    if (result == 0 && options.build) {
        EXPECT_EQ(SonCountFaults(), std::vector<std::string>{}) << source;
    }
    return result;
}

Node* S10Test::Root() const {
    return Parse_s10_DLL_GetRoot();
}

const void* S10Test::FirstStatement() const {
    // root (A meta separators batches separators) -> batch -> 3001 list or
    // node -> statement node -> its tree.
    const void* batches = tree_walk::Son(Root(), 2);
    if (batches == nullptr) return nullptr;
    if (static_cast<const TreeElt*>(batches)->kind == LIST)
        batches = static_cast<const ListHead*>(batches)->first->son;
    const void* statements = tree_walk::Son(batches, 0);
    if (statements != nullptr && static_cast<const TreeElt*>(statements)->kind == LIST)
        statements = static_cast<const ListHead*>(statements)->first->son;
    return tree_walk::Son(tree_walk::Son(statements, 0), 0);
}

std::vector<std::string> S10Test::SonCountFaults() const {
    return tree_walk::SonCountFaults(Root(), S10SonCounts(), tree_walk::Unlisted::Fault);
}

int S10Test::Records() {
    const CErrorDescription* records[64];
    return FaultlogDLL_Test_ListErrors(records, 64);
}
