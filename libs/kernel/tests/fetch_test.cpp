// Token fetching in list mode and parser mode over the scripted lexer.

#include <cstdlib>

#include "hugetext/hugetext.h"
#include "kernel_fixture.h"

namespace {

// The table test turns these into the list and tree arguments of Init: List gives 1 and 0,
// ParserTree 0 and 1, ParserNoTree 0 and 0.
enum class Mode { List, ParserTree, ParserNoTree };

struct FetchCase {
    const char* name;
    Mode mode;
    std::vector<ScriptToken> script;
    // The code that ends the fetching is included: -1 at the end of the text, or the code of the
    // error.
    std::vector<int> codes;                      // what the fetches return, in order
    std::string kinds;                           // the leaf chain afterwards
    std::vector<std::string> firstLeafComments;  // comments hanging on the first leaf
    std::vector<std::string> pending;            // comments still pending
    // Comments and the end of the text count too, so an empty text gives 1. A token refused for
    // its code is counted, a lexer error is not.
    long tokens;
    int lexerError;
    std::vector<int> messages;  // kernel messages filed
};

// Googletest finds this by its name and prints the case's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const FetchCase& c, std::ostream* os) {
    *os << c.name;
}

// In CommentBeforeKeyword the comment, SELECT, the identifier and the end of the text make 4
// tokens, and the comment hangs on the first leaf. A comment with no token after it stays pending,
// but a lexer error or a refused code leaves none. Codes 266 and 637 are refused with 32004 in
// list mode and 32003 in parser mode with a tree, each time with message 30; without a tree they
// are handed on unchanged.
const FetchCase kFetchCases[] = {
    {"EmptyTextList", Mode::List, {}, {-1}, "", {}, {}, 1, 0, {}},
    {"EmptyTextParser", Mode::ParserTree, {}, {-1}, "", {}, {}, 1, 0, {}},
    {"CommentsOnly",
     Mode::List,
     {Tok(411, "/* a */", 1, 1), Tok(411, "-- b", 2, 1)},
     {-1},
     "",
     {},
     {"/* a */", "-- b"},
     3,
     0,
     {}},
    {"CommentBeforeKeyword",
     Mode::List,
     {Tok(411, "-- x", 1, 1), Tok(374, "SELECT", 2, 1), Tok(274, "a", 2, 8)},
     {374, 274, -1},
     "KI",
     {"-- x"},
     {},
     4,
     0,
     {}},
    {"CommentBeforeKeywordParser",
     Mode::ParserTree,
     {Tok(411, "-- x", 1, 1), Tok(374, "SELECT", 2, 1), Tok(411, "/* t */", 2, 8)},
     {374, -1},
     "K",
     {"-- x"},
     {"/* t */"},
     4,
     0,
     {}},
    {"LexerErrorWithPendingComments",
     Mode::List,
     {Tok(274, "a", 1, 1), Tok(411, "/* c */", 1, 3), Tok(32002, "", 1, 10)},
     {274, 32002},
     "I",
     {},
     {},
     2,
     32002,
     {}},
    {"LexerErrorParser",
     Mode::ParserTree,
     {Tok(411, "/* c */", 1, 1), Tok(32000, "", 1, 9)},
     {32000},
     "",
     {},
     {},
     1,
     32000,
     {}},
    {"Code266List",
     Mode::List,
     {Tok(374, "SELECT", 1, 1), Tok(266, "x", 1, 8)},
     {374, 32004},
     "K",
     {},
     {},
     2,
     0,
     {30}},
    {"Code637List", Mode::List, {Tok(637, "x", 1, 1)}, {32004}, "", {}, {}, 1, 0, {30}},
    {"Code266ParserTree", Mode::ParserTree, {Tok(266, "x", 1, 1)}, {32003}, "", {}, {}, 1, 0, {30}},
    {"Code637ParserTree",
     Mode::ParserTree,
     {Tok(411, "-- c", 1, 1), Tok(637, "x", 2, 1)},
     {32003},
     "",
     {},
     {},
     2,
     0,
     {30}},
    {"Code266ParserNoTree", Mode::ParserNoTree, {Tok(266, "x", 1, 1)}, {266, -1}, "", {}, {}, 2, 0, {}},
    {"Code637ParserNoTree", Mode::ParserNoTree, {Tok(637, "x", 1, 1)}, {637, -1}, "", {}, {}, 2, 0, {}},
    {"JumpCodeFromLexerRefused", Mode::List, {Tok(407, "", 1, 1)}, {32004}, "", {}, {}, 1, 0, {30}},
    {"NoLeafCodeReturned",
     Mode::List,
     {Tok(256, "", 1, 1), Tok(59, ";", 1, 2)},
     {256, 59, -1},
     "X",
     {},
     {},
     3,
     0,
     {}},
    {"EveryLeafKind",
     Mode::List,
     {Tok(374, "select", 1, 1), Tok(418, "@v", 1, 8), Tok(61, "=", 1, 10), Tok(417, "'it''s'", 1, 11),
      Tok(43, "+", 1, 18), Tok(413, "12", 1, 19)},
     {374, 418, 61, 417, 43, 413, -1},
     "KIXCXC",
     {},
     {},
     7,
     0,
     {}},
};

// KernelTest's setup and balance check run for each row, so a row that leaks a leaf or a comment
// fails even if its codes are right.
class FetchTable : public KernelTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchTable, CodesLeavesAndComments) {
    const FetchCase& c = GetParam();
    Init(c.mode == Mode::List ? 1 : 0, c.mode == Mode::ParserTree ? 1 : 0);
    Start(c.script);
    EXPECT_EQ(FetchAll(), c.codes);
    EXPECT_EQ(ChainKinds(), c.kinds);
    void* first = NucleusDLL_GetListOfLeaves();
    // Rows that end without a leaf have nothing to hang comments on, so their firstLeafComments
    // are not compared.
    if (first != nullptr) {
        EXPECT_EQ(CommentTexts(LeafComments(first)), c.firstLeafComments);
    }
    EXPECT_EQ(CommentTexts(NucleusDLL_GetCommentList()), c.pending);
    EXPECT_EQ(NucleusDLL_GetTokensCount(), c.tokens);
    EXPECT_EQ(NucleusDLL_GetLexerError(), c.lexerError);
    EXPECT_EQ(KernelMessages(), c.messages);
    // The teardown expects a balance of zero, so the leaves and pending comments must be freed
    // before the test ends.
    FreeProducts();
}

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kernel, FetchTable, ::testing::ValuesIn(kFetchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KernelTest, ParserModeHandsEachLeafThroughYylval) {
    // List and tree are both on here. The fetch then behaves as in parser mode, yet the leaves are
    // still chained.
    Init(1, 1);
    Start({Tok(374, "SELECT", 1, 1), Tok(42, "*", 1, 8)});
    EXPECT_EQ(NucleusDLL_FetchToken(), 374);
    void* keyword = NucleusDLL_Get_yylval_ptr()->leaf;
    EXPECT_EQ(keyword, NucleusDLL_GetListOfLeaves());
    EXPECT_EQ(NucleusDLL_FetchToken(), 42);
    void* star = NucleusDLL_Get_yylval_ptr()->leaf;
    // The leaf handed to the parser is the very record in the chain, not a copy.
    EXPECT_EQ(static_cast<TreeElt*>(keyword)->next, star);
    EXPECT_EQ(static_cast<SglCh*>(star)->character, '*');
    EXPECT_EQ(NucleusDLL_FetchToken(), -1);
    // Checked at compile time: the parser's value type must have room for a leaf pointer.
    static_assert(sizeof(YYSTYPE) >= sizeof(void*));
    FreeProducts();
}

TEST_F(KernelTest, QueuedJumpsComeFirstWithoutLexing) {
    Init(1, 1);
    Start({Tok(374, "SELECT", 1, 1)});
    ASSERT_EQ(NucleusDLL_AddParserJump(TOKEN_JUMP_EXPRESSION), 1);
    ASSERT_EQ(NucleusDLL_AddParserJump(TOKEN_JUMP_SELECT), 1);
    int sentinel = 0;
    // A jump has no leaf. The sentinel shows that serving one leaves the parser's value untouched,
    // where a cleared value would fail the check below.
    NucleusDLL_Get_yylval_ptr()->leaf = &sentinel;
    EXPECT_EQ(NucleusDLL_FetchToken(), TOKEN_JUMP_EXPRESSION);
    EXPECT_EQ(NucleusDLL_FetchToken(), TOKEN_JUMP_SELECT);
    EXPECT_EQ(scripted_lexer::Calls(), 0);
    EXPECT_EQ(NucleusDLL_Get_yylval_ptr()->leaf, &sentinel);
    // Jumps are not counted as tokens. The later total of 2 is SELECT and the end of the text.
    EXPECT_EQ(NucleusDLL_GetTokensCount(), 0);
    EXPECT_EQ(NucleusDLL_FetchToken(), 374);
    EXPECT_EQ(NucleusDLL_FetchToken(), -1);
    EXPECT_EQ(NucleusDLL_GetTokensCount(), 2);
    FreeProducts();
}

TEST_F(KernelTest, ListModeIgnoresTheJumpQueue) {
    Init(1, 0);
    Start({Tok(374, "SELECT", 1, 1)});
    // The jump is accepted although list mode is on; the fetches just pass it by.
    ASSERT_EQ(NucleusDLL_AddParserJump(TOKEN_JUMP_CONDITION), 1);
    EXPECT_EQ(FetchAll(), (std::vector<int>{374, -1}));
    // The jump is still queued after the whole text has been read, so list mode neither serves nor
    // drops it.
    EXPECT_EQ(NucleusDLL_GetParserJump(), TOKEN_JUMP_CONDITION);
    FreeProducts();
}

TEST_F(KernelTest, EleventhJumpIsRefused) {
    // Fills the queue to its limit, using NUCLEUS_MAX_PARSER_JUMPS so that the test follows a
    // change of the constant.
    for (int i = 0; i < NUCLEUS_MAX_PARSER_JUMPS; ++i) ASSERT_EQ(NucleusDLL_AddParserJump(400 + i), 1);
    EXPECT_EQ(NucleusDLL_AddParserJump(407), 0);
    // The refused 407 must not have overwritten an entry: the accepted codes come back in the
    // order they were added.
    for (int i = 0; i < NUCLEUS_MAX_PARSER_JUMPS; ++i) EXPECT_EQ(NucleusDLL_GetParserJump(), 400 + i);
    // 0 means that the queue is empty, so 0 itself cannot serve as a jump code.
    EXPECT_EQ(NucleusDLL_GetParserJump(), 0);
    // The queue wraps around.
    ASSERT_EQ(NucleusDLL_AddParserJump(408), 1);
    EXPECT_EQ(NucleusDLL_GetParserJump(), 408);
    NucleusDLL_AddParserJump(409);
    // Cleaning drops the waiting 409, so the next read finds an empty queue.
    NucleusDLL_CleanParserJumps();
    EXPECT_EQ(NucleusDLL_GetParserJump(), 0);
}

// Two texts are read in turn. The first leaves a leaf and a pending comment, and the second, read
// with list and tree off, must not touch either of them.
TEST_F(KernelTest, ParserModeWithoutTreeKeepsTheProductsAndStillRecordsIdentifiers) {
    Init(1, 0);
    Start({Tok(411, "-- kept", 1, 1), Tok(274, "old", 2, 1), Tok(411, "-- trailing", 2, 5)});
    FetchAll();
    void* leaves = NucleusDLL_GetListOfLeaves();
    Comment* pending = NucleusDLL_GetCommentList();
    ASSERT_NE(leaves, nullptr);
    ASSERT_NE(pending, nullptr);

    Init(0, 0);
    Start({Tok(274, "a", 1, 1), Tok(411, "/* skipped */", 1, 3), Tok(274, "b", 1, 17)});
    // The comment between the two identifiers is skipped without becoming pending.
    EXPECT_EQ(FetchAll(), (std::vector<int>{274, 274, -1}));
    EXPECT_EQ(NucleusDLL_GetListOfLeaves(), leaves);
    EXPECT_EQ(NucleusDLL_GetCommentList(), pending);
    // Init is called with its default for tables, so the identifiers reach the symbol table even
    // though no leaves are built.
    EXPECT_NE(LexiconDLL_Symbol_Exists("a", symbols), nullptr);
    EXPECT_NE(LexiconDLL_Symbol_Exists("b", symbols), nullptr);
    // The products freed here are still those of the first text.
    FreeProducts();
}

TEST_F(KernelTest, HeldErrorRecordStopsTheParserFetch) {
    Init(1, 1);
    Start({Tok(411, "-- c", 1, 1), Tok(374, "SELECT", 2, 1)});
    // The record is made with new and handed over; the test does not delete it. Its host file does
    // not contain NUCLEUS, so KernelMessages leaves it out and shows the kernel's own message
    // alone.
    FaultlogDLL_AddError(new CErrorDescription(7, "/src/OTHER.cpp", "<unknown>", 3, "elsewhere", 1));
    EXPECT_EQ(NucleusDLL_FetchToken(), NUCLEUS_PARSER_FETCH_FAILED);
    EXPECT_EQ(KernelMessages(), std::vector<int>{31});
    // The comment read before the failure must not stay pending.
    EXPECT_EQ(NucleusDLL_GetCommentList(), nullptr);
    FreeProducts();
}

// With a first argument of 0 the value is ignored; otherwise it is or-ed in, so 4 and then 1 give
// 5. A queued jump is still served, since it needs no lexing, and the next fetch fails without a
// message. The child reports through its exit status, so all checks are folded into 0 or 1.
TEST_F(KernelTest, ParserErrorAccumulatorFailsEveryLexingFetch) {
    // The accumulator is never cleared, so the check runs in a child process.
    EXPECT_EXIT(
        {
            Init(1, 1);
            Start({Tok(374, "SELECT", 1, 1)});
            NucleusDLL_HandleParserErrors(0, 4);
            bool ignoredWithoutFlag = NucleusDLL_HandleParserErrors(0, 0) == 0;
            bool ored = NucleusDLL_HandleParserErrors(1, 4) == 4 && NucleusDLL_HandleParserErrors(1, 1) == 5;
            NucleusDLL_AddParserJump(407);
            bool jumpServed = NucleusDLL_FetchToken() == 407;
            bool failed = NucleusDLL_FetchToken() == NUCLEUS_PARSER_FETCH_FAILED;
            bool silent = KernelMessages().empty();
            std::exit(ignoredWithoutFlag && ored && jumpServed && failed && silent ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(KernelTest, KeywordCaseIsKeptInListModeOnly) {
    char text[32] = "";
    Init(1, 0);
    Start({Tok(374, "Select", 1, 1)});
    FetchAll();
    auto* listLeaf = static_cast<Keyword*>(NucleusDLL_GetListOfLeaves());
    ASSERT_NE(listLeaf, nullptr);
    // List mode stores how the keyword was typed as a case pattern, from which the appended text
    // gets its "Select" back.
    EXPECT_EQ(listLeaf->casePattern, _hstrcase2val("Select"));
    NucleusDLL_Append_Keyword(text, listLeaf);
    EXPECT_STREQ(text, "Select");
    FreeProducts();

    Init(1, 1);
    Start({Tok(374, "Select", 1, 1)});
    FetchAll();
    auto* parserLeaf = static_cast<Keyword*>(NucleusDLL_GetListOfLeaves());
    ASSERT_NE(parserLeaf, nullptr);
    // In parser mode the pattern is 0, and the keyword is written as the table spells it, in upper
    // case.
    EXPECT_EQ(parserLeaf->casePattern, 0u);
    // Emptied so that the second keyword is compared alone.
    text[0] = '\0';
    NucleusDLL_Append_Keyword(text, parserLeaf);
    EXPECT_STREQ(text, "SELECT");
    FreeProducts();
}

TEST_F(KernelTest, OneIdentifierThreeTimesSharesOneSymbol) {
    Init(1, 0);
    Start({Tok(274, "col", 1, 1), Tok(44, ",", 1, 4), Tok(274, "col", 1, 5), Tok(44, ",", 1, 8),
           Tok(274, "col", 1, 9)});
    FetchAll();
    ASSERT_EQ(ChainKinds(), "IXIXI");
    symbol_elt* element = LexiconDLL_Symbol_Exists("col", symbols);
    ASSERT_NE(element, nullptr);
    for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr; leaf = static_cast<TreeElt*>(leaf)->next)
        if (static_cast<TreeElt*>(leaf)->kind == LEAF_SGLID) {
            // The addresses are compared, not the names: the three leaves must point to the one
            // element in the table.
            EXPECT_EQ(static_cast<SglId*>(leaf)->element, element);
        }
    FreeProducts();
}

TEST_F(KernelTest, LeavesKeepTheLexerPositions) {
    Init(1, 0);
    // Tok places a token on a single row, so this one is spelled out. It starts at row 2, column
    // 3; after its line break the last two characters fill columns 1 and 2 of row 3, which makes
    // the next position row 3, column 3.
    Start({ScriptToken{417, "'a\nb'", 2, 3, 3, 3}});
    FetchAll();
    auto* cst = static_cast<Cst*>(NucleusDLL_GetListOfLeaves());
    ASSERT_NE(cst, nullptr);
    EXPECT_STREQ(cst->szCst, "'a\nb'");
    EXPECT_EQ(cst->code, 417);
    EXPECT_EQ(cst->pos.firstRow, 2);
    EXPECT_EQ(cst->pos.firstCol, 3);
    EXPECT_EQ(cst->pos.nextRow, 3);
    EXPECT_EQ(cst->pos.nextCol, 3);
    FreeProducts();
}

// Without a lexer the fetch fails in both modes: ending the text instead
// would let a grammar accept a script that was never read.
TEST_F(KernelTest, FetchWithoutALexerFailsWithAMessage) {
    // Each case switches off the lexer in one of two ways: by a dialect number that has none, or
    // by unregistering the scripted library.
    struct Case {
        const char* name;
        int list, tree, dialect;
        bool unregister;
        int expected;
    } cases[] = {
        {"unknown dialect, list mode", 1, 0, 7, false, NUCLEUS_LIST_FETCH_FAILED},
        {"unknown dialect, parser mode", 0, 0, 7, false, NUCLEUS_PARSER_FETCH_FAILED},
        {"unknown dialect, parser mode with a tree", 0, 1, 7, false, NUCLEUS_PARSER_FETCH_FAILED},
        {"no lexer library, parser mode", 0, 0, TSQL_P23, true, NUCLEUS_PARSER_FETCH_FAILED},
        {"no lexer library, list mode", 1, 0, TSQL_P23, true, NUCLEUS_LIST_FETCH_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test and so one message store. Without this the second case would
        // see the first one's message 34 as well.
        FaultlogDLL_Test_Clear();
        // Done before Init and Start, so the kernel finds no library at any step of the case.
        if (c.unregister) scripted_lexer::Unregister();
        Init(c.list, c.tree, 1, c.dialect);
        Start({Tok(374, "SELECT", 1, 1)});
        EXPECT_EQ(NucleusDLL_FetchToken(), c.expected);
        // A script is loaded, so zero calls shows that the failure came before any lexing.
        EXPECT_EQ(scripted_lexer::Calls(), 0);
        EXPECT_EQ(KernelMessages(), std::vector<int>{34});
        // Registered again so that the next case starts from the state the fixture set up.
        if (c.unregister) scripted_lexer::Register();
        FreeProducts();
    }
}

TEST_F(KernelTest, FetchInitForgetsTheParserValueOfThePreviousText) {
    Init(1, 1);
    Start({Tok(374, "SELECT", 1, 1)});
    EXPECT_EQ(NucleusDLL_FetchToken(), 374);
    EXPECT_NE(NucleusDLL_Get_yylval_ptr()->leaf, nullptr);
    FreeProducts();
    // Init is not repeated, so it must be the fetch init that clears the old leaf.
    Start({Tok(374, "SELECT", 1, 1)});
    ASSERT_EQ(NucleusDLL_AddParserJump(TOKEN_JUMP_SELECT), 1);
    // Serving a jump does not write the parser's value, so the null seen next was there before
    // this fetch.
    EXPECT_EQ(NucleusDLL_FetchToken(), TOKEN_JUMP_SELECT);
    EXPECT_EQ(NucleusDLL_Get_yylval_ptr()->leaf, nullptr);
    FreeProducts();
}

TEST_F(KernelTest, EveryDialectReachesItsLexer) {
    for (int dialect : {TSQL_49X, TSQL_S10, TSQL_M60, TSQL_S10_FULL, TSQL_M60_FULL, TSQL_P23}) {
        // List and tree are off, so no leaves are made and nothing has to be freed between
        // dialects.
        Init(0, 0, 1, dialect);
        Start({Tok(374, "SELECT", 1, 1)});
        EXPECT_EQ(NucleusDLL_FetchToken(), 374) << dialect;
    }
}

TEST_F(KernelTest, FailedAllocationFreesThePendingComments) {
    Init(1, 0);
    Start({Tok(411, "-- c", 1, 1), Tok(413, "12", 2, 1)});
    // The comment takes two blocks; the constant's record is the third.
    HeapwardDLL_Test_FailNthAlloc(3);
    EXPECT_EQ(NucleusDLL_FetchToken(), NUCLEUS_LIST_FETCH_FAILED);
    // The failed allocation files its own message 4 first, then the fetch files 31.
    EXPECT_EQ(KernelMessages(), (std::vector<int>{4, 31}));
    EXPECT_EQ(NucleusDLL_GetCommentList(), nullptr);
    EXPECT_EQ(NucleusDLL_GetListOfLeaves(), nullptr);
}

TEST_F(KernelTest, FailedIdentifierSetsTheLexiconError) {
    Init(1, 0);
    Start({Tok(274, "name", 1, 1)});
    // The symbol's element is allocated before the leaf, so no leaf may be left behind when it
    // fails.
    HeapwardDLL_Test_FailNthAlloc(1);  // the symbol table's element
    EXPECT_EQ(NucleusDLL_FetchToken(), NUCLEUS_LIST_FETCH_FAILED);
    EXPECT_EQ(NucleusDLL_GetLexiconError(), 1);
    // The kernel files 31 alone; the cause is told by the lexicon error flag.
    EXPECT_EQ(KernelMessages(), std::vector<int>{31});
}

}  // namespace
