// The analysis of small texts in every dialect and with every combination
// of build flags; lexer and syntax errors with their statuses and the
// position of the token where the run stopped; the argument checks and the
// refusal while records of the driver are held; the memory handlers.

#include <string>
#include <string_view>

#include "analyst_fixture.h"
#include "errorhub/errorhub.h"
#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"
#include "tests/support/grammar/tree_dump.h"
#include "tests/support/string_edit_sink.h"
#include "tree/arbor_elements.h"

namespace {

using namespace std::string_view_literals;

struct DialectText {
    int dialect;
    const char* text;  // a complete sentence of the dialect's grammar
    bool parses;       // the dialect's grammar is part of this build
};

const DialectText kDialects[] = {
    {TSQL_M60_FULL, "select a, b\n  from t -- all\n where c = 1\n/* end */", true},
    {TSQL_M60, "select a, b\n  from t -- all\n where c = 1\n/* end */", true},
    {TSQL_P23, "BEGIN\n  x := 1; -- one\nEND;\n/* end */", true},
    {TSQL_S10_FULL, "select a, b\n  from t -- all\n where c = 1\n/* end */", GANTRY_TEST_S10},
    {TSQL_S10, "select a, b\n  from t -- all\n where c = 1\n/* end */", GANTRY_TEST_S10},
    {TSQL_49X, "select a, b\n  from t -- all\n where c = 1\n/* end */", GANTRY_TEST_49X},
};

// What a run with these flags leaves in the record, for a text that lexes
// and parses.
struct FlagCase {
    const char* name;
    Flags flags;
    bool symbols, leaves, root, trees;
    int parseStatus, action3Status, tablesStatus;
    bool tokensCounted;  // nTokensCount is the number of tokens (else -1)
    bool tablesHandler, nodesHandler, tokensHandler;
};

const FlagCase kFlagCases[] = {
    // name               action list tree tables   sym  leaf  root  trees parse a3  tab  count  hT     hN hK
    {"LexOnly", {1, 0, 0, 0}, false, false, false, false, -1, -1, -1, false, false, false, false},
    {"LexTables", {1, 0, 0, 1}, true, false, false, false, -1, -1, 0, false, true, false, false},
    {"LexList", {1, 1, 0, 1}, true, true, false, false, -1, -1, 0, true, true, false, true},
    {"ParseOnly", {2, 0, 0, 0}, false, false, false, false, 0, -1, -1, true, false, false, false},
    {"ParseTables", {2, 0, 0, 1}, true, false, false, false, 0, -1, 0, true, true, false, false},
    {"ParseListNoTree", {2, 1, 0, 1}, true, true, false, false, 0, -1, 0, true, true, false, true},
    {"ParseTree", {2, 1, 1, 1}, true, true, true, true, 0, -1, 0, true, true, true, true},
    {"ParseTreeAction3", {3, 1, 1, 1}, true, true, true, true, 0, 0, 0, true, true, true, true},
    {"ParseTreeSargKeys", {2, 1, 1, 1, 1, 1, 1}, true, true, true, true, 0, -1, 0, true, true, true, true},
};

void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.name;
}

class Analysis : public AnalystTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(Analysis, EveryDialectFillsTheRecordAsTheFlagsAsk) {
    const FlagCase& c = GetParam();
    for (const DialectText& d : kDialects) {
        SCOPED_TRACE("dialect " + std::to_string(d.dialect));
        Analyze(d.dialect, d.text, c.flags);
        if (c.flags.action > 1 && !d.parses) {
            // Without its grammar library a dialect lexes but does not parse.
            EXPECT_EQ(TakeRecords(), d.dialect == TSQL_49X ? "ANALYST#14" : "ANALYST#15");
            continue;
        }
        EXPECT_EQ(HeldRecords(), "");
        EXPECT_EQ(info_.nLexStatus, 0);
        EXPECT_EQ(info_.nParseStatus, c.parseStatus);
        EXPECT_EQ(info_.nAction3Status, c.action3Status);
        EXPECT_EQ(info_.nTablesStatus, c.tablesStatus);
        EXPECT_EQ(info_.lpSymbolTable != nullptr, c.symbols);
        EXPECT_EQ(info_.lpLeaves != nullptr, c.leaves);
        EXPECT_EQ(info_.lpRoot != nullptr, c.root);
        EXPECT_EQ(info_.lpTrees != nullptr, c.trees);
        // The comment after the last token is the trailing comment list
        // whenever leaves or a tree were built.
        EXPECT_EQ(info_.lpComments != nullptr, c.leaves);
        if (info_.lpComments != nullptr) {
            EXPECT_STREQ(info_.lpComments->lpComTxt, "/* end */");
        }
        if (c.tokensCounted)
            EXPECT_GT(info_.nTokensCount, 0);
        else
            EXPECT_EQ(info_.nTokensCount, -1);
        EXPECT_EQ(HeapwardDLL_GoodMemHandlerNo(info_.hMemTables), c.tablesHandler ? 1 : 0);
        EXPECT_EQ(HeapwardDLL_GoodMemHandlerNo(info_.hMemNodes), c.nodesHandler ? 1 : 0);
        EXPECT_EQ(HeapwardDLL_GoodMemHandlerNo(info_.hMemTokens), c.tokensHandler ? 1 : 0);
        if (c.root) {
            // Father links are built from the root down.
            const auto* root = info_.lpRoot;
            ASSERT_GT(root->nSons, 0);
            for (int i = 0; i < root->nSons; ++i)
                if (root->sons[i] != nullptr) {
                    EXPECT_EQ(static_cast<TreeElt*>(root->sons[i])->father, root);
                }
        }
        if (c.symbols && d.dialect != TSQL_P23) {
            EXPECT_NE(LexiconDLL_Symbol_Exists("t", info_.lpSymbolTable), nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Analyzer, Analysis, ::testing::ValuesIn(kFlagCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lexer errors and syntax errors: statuses and the token where it stopped.
struct StopCase {
    const char* name;
    int dialect;
    std::string_view text;
    Flags flags;
    int lexStatus, parseStatus;
    int row, col, len;
};

constexpr Flags kLexNothing{1, 0, 0, 0};
constexpr Flags kLexLeaves{1, 1, 0, 1};
constexpr Flags kParseNothing{2, 0, 0, 0};
constexpr Flags kParseTree{2, 1, 1, 1};

const StopCase kStopCases[] = {
    // Lexing without leaves keeps the last good token; with leaves, the
    // token that stopped it.
    {"LexNothingUnclosedString", TSQL_M60_FULL, "select 'abc", kLexNothing, 32002, -1, 1, 1, 6},
    {"LexLeavesUnclosedString", TSQL_M60_FULL, "select 'abc", kLexLeaves, 32002, -1, 1, 8, 4},
    {"LexNothingBadByte", TSQL_M60_FULL, "select a\n  from \x01 t", kLexNothing, 32001, -1, 2, 3, 4},
    {"LexLeavesBadByte", TSQL_M60_FULL, "select a\n  from \x01 t", kLexLeaves, 32001, -1, 2, 8, 1},
    {"LexLeavesNulByte", TSQL_P23, "BEGIN \0 END;"sv, kLexLeaves, 32000, -1, 1, 7, 1},
    {"LexNothingToTheEnd", TSQL_M60_FULL, "select a\n  from tab", kLexNothing, 0, -1, 2, 8, 3},
    {"LexLeavesToTheEnd", TSQL_M60_FULL, "select a\n  from tab", kLexLeaves, 0, -1, -1, -1, -1},
    // A parse keeps the token at which it ended.
    {"ParseUnclosedString", TSQL_M60_FULL, "select 'abc", kParseTree, 32002, -5, 1, 8, 4},
    {"ParseUnclosedComment", TSQL_M60, "select a\nfrom t /* open", kParseNothing, 32002, -5, 2, 8, 7},
    {"ParseBadByte", TSQL_M60_FULL, "select a\n  from \x01 t", kParseTree, 32001, -5, 2, 8, 1},
    {"ParseSyntaxError", TSQL_M60_FULL, "select a\nfrom t\nwhere where", kParseTree, 0, -5, 3, 7, 5},
    {"ParseSyntaxErrorNothingBuilt", TSQL_M60_FULL, "select a\nfrom t\nwhere where", kParseNothing, 0, -5, 3,
     7, 5},
    {"ParseTextEndsTooSoon", TSQL_M60_FULL, "select a from", kParseTree, 0, -5, 1, 14, 0},
    {"ParseP23SyntaxError", TSQL_P23, "BEGIN\n  x := ;\nEND;", kParseTree, 0, -5, 2, 8, 1},
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class Stops : public AnalystTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stops, StatusAndPositionOfTheLastToken) {
    const StopCase& c = GetParam();
    Analyze(c.dialect, std::string(c.text), c.flags);
    EXPECT_EQ(info_.nLexStatus, c.lexStatus);
    EXPECT_EQ(info_.nParseStatus, c.parseStatus);
    EXPECT_EQ(info_.nTokRow, c.row);
    EXPECT_EQ(info_.nTokCol, c.col);
    EXPECT_EQ(info_.nTokLen, c.len);
    EXPECT_EQ(info_.lpRoot, nullptr);
    // What was built is handed over, to be freed (the fixture checks it).
    EXPECT_EQ(info_.lpLeaves != nullptr, c.flags.list == 1);
    EXPECT_EQ(HeldRecords(), "") << "lexer and syntax errors are told by the statuses only";
}

INSTANTIATE_TEST_SUITE_P(Analyzer, Stops, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Argument checks: one message for every check that fails, in order, and
// nothing done.
struct ArgumentCase {
    const char* name;
    int dialect;
    Flags flags;
    bool nullText;
    const char* records;
};

const ArgumentCase kArgumentCases[] = {
    {"UnknownDialect", 7, {}, false, "ANALYST#0"},
    {"UnknownDialectAndAction", 0, {4}, false, "ANALYST#0 ANALYST#1"},
    {"ActionZero", TSQL_M60_FULL, {0, 0, 0, 0}, false, "ANALYST#1"},
    {"FlagsNotZeroOrOne",
     TSQL_M60_FULL,
     {2, 2, 3, 4, 5, -1},
     false,
     "ANALYST#2 ANALYST#3 ANALYST#4 ANALYST#5 ANALYST#6"},
    {"ListWithoutTables", TSQL_P23, {1, 1, 0, 0}, false, "ANALYST#8"},
    {"TreeWhenLexingOnly", TSQL_M60, {1, 1, 1, 1}, false, "ANALYST#7"},
    {"TreeAlone", TSQL_M60, {1, 0, 1, 0}, false, "ANALYST#7 ANALYST#9 ANALYST#10"},
    {"TreeWithoutList", TSQL_M60, {2, 0, 1, 1}, false, "ANALYST#10"},
    {"NullText", TSQL_M60, {}, true, "ANALYST#11"},
};

void PrintTo(const ArgumentCase& c, std::ostream* os) {
    *os << c.name;
}

class Arguments : public AnalystTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(Arguments, AreRefusedWithTheirMessages) {
    const ArgumentCase& c = GetParam();
    const Flags& f = c.flags;
    AnalystDLL_AnalyzeTSQL(c.dialect, &info_, nullptr, -1, c.nullText ? nullptr : "select 1", 8, f.action,
                           f.list, f.tree, f.tables, f.recordKeywords, f.matchGo, f.sarg);
    EXPECT_EQ(TakeRecords(), c.records);
    // Nothing run, nothing created.
    EXPECT_EQ(info_.nLexStatus, -1);
    EXPECT_EQ(info_.nParseStatus, -1);
    EXPECT_EQ(info_.nTablesStatus, -1);
    EXPECT_EQ(info_.nTokRow, -1);
    EXPECT_EQ(info_.nTokensCount, -1);
    EXPECT_EQ(info_.lpSymbolTable, nullptr);
    EXPECT_EQ(info_.hMemTables, -1);
    EXPECT_EQ(info_.hMemNodes, -1);
    EXPECT_EQ(info_.hMemTokens, -1);
}

INSTANTIATE_TEST_SUITE_P(Analyzer, Arguments, ::testing::ValuesIn(kArgumentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalystTest, NullRecordFilesNothing) {
    AnalystDLL_AnalyzeTSQL(7, nullptr, nullptr, -1, nullptr, 0, 9, 9, 9, 9, 9, 9, 9);
    EXPECT_EQ(HeldRecords(), "");
}

TEST_F(AnalystTest, RefusedWhileRecordsOfTheDriverAreHeld) {
    Analyze(TSQL_M60_FULL, "select 1", {9});
    ASSERT_EQ(HeldRecords(), "ANALYST#1");
    Analyze(TSQL_M60_FULL, "select 1");
    EXPECT_EQ(info_.nLexStatus, -1);
    EXPECT_EQ(info_.nParseStatus, -1);
    EXPECT_EQ(info_.hMemTokens, -1) << "no handler is made for a refused analysis";
    EXPECT_EQ(TakeRecords(), "ANALYST#1");
    // Records of other modules do not make it refuse; they stop a parse at
    // its first token, which the record tells from a syntax error.
    FaultlogDLL_AddError(new CErrorDescription(1, "elsewhere.cpp", "<unknown>", 1, "x", 1));
    Analyze(TSQL_M60_FULL, "select 1", {1, 1, 0, 1});
    EXPECT_EQ(info_.nLexStatus, 0);
    EXPECT_GT(info_.nTokensCount, 0);
    Analyze(TSQL_M60_FULL, "select 1");
    EXPECT_EQ(info_.nParseStatus, -4);
    EXPECT_EQ(TakeRecords(), "elsewhere#1 NUCLEUS#31");
    Analyze(TSQL_M60_FULL, "select 1");
    EXPECT_EQ(info_.nParseStatus, 0);
}

TEST_F(AnalystTest, ValidHandlersAreUsedAndKept) {
    const int tables = HeapwardDLL_AllocMemoryHandler(20);
    info_.hMemTables = tables;
    AnalystDLL_AnalyzeTSQL(TSQL_M60_FULL, &info_, nullptr, -1, "select a from t", 15, 2, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ(info_.nParseStatus, 0);
    EXPECT_EQ(info_.hMemTables, tables);
    EXPECT_GT(HeapwardDLL_GetBalance(tables), 0) << "the symbol table lives in the caller's handler";
    EXPECT_EQ(HeapwardDLL_GoodMemHandlerNo(info_.hMemNodes), 1);
    EXPECT_NE(info_.hMemNodes, tables);
}

// A handler that cannot be made files its message; the analysis stops with
// the handlers made so far left in the record for the caller to free.
struct HandlerFailure {
    int nth;
    const char* records;
};

class HandlerFailures : public AnalystTest, public ::testing::WithParamInterface<HandlerFailure> {};

TEST_P(HandlerFailures, FileTheirMessageAndStop) {
    HeapwardDLL_Test_FailNthHandler(GetParam().nth);
    Analyze(TSQL_M60_FULL, "select a from t");
    HeapwardDLL_Test_FailNthHandler(0);
    EXPECT_EQ(TakeRecords(), GetParam().records);
    EXPECT_EQ(info_.nLexStatus, -1);
    EXPECT_EQ(info_.nParseStatus, -1);
    EXPECT_EQ(info_.lpSymbolTable, nullptr);
}

// The handlers are made in the order symbols, leaves, nodes.
INSTANTIATE_TEST_SUITE_P(Analyzer, HandlerFailures,
                         ::testing::Values(HandlerFailure{1, "ANALYST#19"}, HandlerFailure{2, "ANALYST#21"},
                                           HandlerFailure{3, "ANALYST#20"}));

TEST_F(AnalystTest, LeafThatCannotBeMadeEndsTheParseWithMinus4) {
    // The kernel files its failure; the grammar rejects; the driver tells a
    // build failure from a syntax error by the kernel's records.
    HeapwardDLL_Test_FailNthAlloc(8);
    Analyze(TSQL_M60_FULL, "select a, b, c from t where x = 1");
    HeapwardDLL_Test_FailNthAlloc(0);
    EXPECT_EQ(info_.nParseStatus, -4);
    EXPECT_EQ(info_.lpRoot, nullptr);
    EXPECT_NE(TakeRecords().find("NUCLEUS#"), std::string::npos);
}

TEST_F(AnalystTest, GoMatchingIsOnOnlyForTheText) {
    const std::string text = "select 1\ngo\nselect 2\n";
    Analyze(TSQL_M60_FULL, text, {1, 1, 0, 1, 0, 1});
    EXPECT_EQ(info_.nLexStatus, 0);
    int codes = 0, gos = 0;
    for (void* leaf = info_.lpLeaves; leaf != nullptr; leaf = static_cast<TreeElt*>(leaf)->next, ++codes)
        if (static_cast<TreeElt*>(leaf)->kind == LEAF_KEYWORD && static_cast<Keyword*>(leaf)->code == KW_GO)
            ++gos;
    EXPECT_EQ(gos, 1);
    // Afterwards the lexer reads "go" as a name again.
    Lex_m60_DLL_PrepareToScan(nullptr, text.c_str(), text.size());
    int code, go = 0;
    while ((code = Lex_m60_DLL_yylex()) > 0)
        if (code == KW_GO) ++go;
    EXPECT_EQ(go, 0);
}

TEST_F(AnalystTest, GoMatchingWithP23IsAccepted) {
    Analyze(TSQL_P23, "BEGIN NULL; END;", {2, 1, 1, 1, 0, 1});
    EXPECT_EQ(info_.nParseStatus, 0);
}

TEST_F(AnalystTest, TraceWindowReceivesTheTokens) {
    winapi::StringEditSink trace;
    Analyze(TSQL_M60_FULL, "select a,\n  b from t", {1, 0, 0, 0}, &trace);
    EXPECT_EQ(info_.nLexStatus, 0);
    EXPECT_EQ(trace.GetText(), "select a,\r\n  b from t");
}

TEST_F(AnalystTest, SeveralBatchesMakeOneTree) {
    Analyze(TSQL_M60_FULL, "select 1\ngo\nselect 2\ngo\n", {2, 1, 1, 1, 0, 1});
    ASSERT_EQ(info_.nParseStatus, 0);
    int batches = 0;
    tree_dump::ForEachNode(info_.lpRoot, [&](const Node* node) { batches += node->label == 30002 ? 1 : 0; });
    EXPECT_EQ(batches, 2) << tree_dump::Dump(info_.lpRoot);
}

}  // namespace
