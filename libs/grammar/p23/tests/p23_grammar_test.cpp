// The p23 grammar through the real pllexer and token kernel: which texts it
// accepts, the text written back from its trees, and the generated parser's
// rule table (the shapes of its trees are case files, see cases_test.cpp).

#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "p23_fixture.h"
#include "roundtrip_fixture.h"
#include "winapi/module.h"

namespace {

// ---------------------------------------------------------------------------
// Accepted and rejected texts.

struct AcceptCase {
    const char* name;
    const char* text;
    int expected;  // the parse's result
    // Cases that leave it out get 0, which Parse takes as no jump. The two that set it reuse
    // NullBlock's text, so their result of 1 comes from the jump and not from the text.
    int jump = 0;  // a parser-jump code queued ahead of the text
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show a parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const AcceptCase& c, std::ostream* os) {
    *os << c.name;
}

// Many cases are near twins that pin down one point. NullBlock gives 0, and the same text without
// its last semicolon gives 1; START WITH before CONNECT BY gives 0, the other order 1; COUNT(*)
// gives 0, SUM(*) gives 1. Clause order after FROM is otherwise loose: a second WHERE, or HAVING
// before WHERE, is accepted. In ControlCharacter the blank after \x01 matters to C++, since a hex
// escape takes in every hex digit that follows it.
const AcceptCase kAcceptCases[] = {
    {"NullBlock", "BEGIN NULL; END;", 0},
    {"TwoBlocks", "BEGIN NULL; END; BEGIN NULL; END;", 1},
    {"BlockWithoutSemicolon", "BEGIN NULL; END", 1},
    {"EmptyText", "", 1},
    {"CommentOnly", "-- nothing here\n", 1},
    {"AfterExpressionJump", "BEGIN NULL; END;", 1, TOKEN_JUMP_EXPRESSION},
    {"AfterSelectJump", "BEGIN NULL; END;", 1, TOKEN_JUMP_SELECT},
    {"EmptyStatementList", "BEGIN END;", 1},
    {"ClausesInAnyOrderAndRepeated", "BEGIN SELECT a INTO b FROM t WHERE x = 1 GROUP BY a WHERE y = 2; END;",
     0},
    {"HavingBeforeWhere", "BEGIN SELECT a INTO b FROM t HAVING COUNT(*) > 1 WHERE x = 1; END;", 0},
    {"DeleteFromSubquery", "BEGIN DELETE (SELECT a FROM t) WHERE x = 1; END;", 0},
    {"DeleteCurrentOf", "BEGIN DELETE FROM t WHERE CURRENT OF c; END;", 0},
    {"InsertSelect", "BEGIN INSERT INTO t SELECT a FROM u; END;", 0},
    {"InsertColumnsValues", "BEGIN INSERT INTO t (a, b) VALUES (1, 'x'); END;", 0},
    {"InsertParenthesisedSelect", "BEGIN INSERT INTO t (SELECT a FROM u); END;", 0},
    {"UpdateRowSubquery", "BEGIN UPDATE t SET (a, b) = (SELECT c, d FROM u) WHERE e = 1; END;", 0},
    {"SetTransactionReadWrite", "BEGIN SET TRANSACTION READ WRITE; END;", 0},
    {"SetTransactionWrite", "BEGIN SET TRANSACTION WRITE; END;", 1},
    {"SetTransactionSerializable", "BEGIN SET TRANSACTION ISOLATION LEVEL SERIALIZABLE; END;", 0},
    {"StartWithThenConnectBy", "BEGIN SELECT a INTO b FROM t START WITH a = 1 CONNECT BY PRIOR a = b; END;",
     0},
    {"ConnectByThenStartWith", "BEGIN SELECT a INTO b FROM t CONNECT BY PRIOR a = b START WITH a = 1; END;",
     1},
    {"IndexedAssignment", "BEGIN x(1) := 2; END;", 0},
    {"NamedArguments", "BEGIN p(a => 1, b => 2); END;", 0},
    {"ReverseRangeLoop", "BEGIN FOR i IN REVERSE 1..10 LOOP NULL; END LOOP; END;", 0},
    {"CursorLoop", "BEGIN FOR r IN (SELECT a FROM t) LOOP NULL; END LOOP; END;", 0},
    {"ExitWhenInLoop", "BEGIN LOOP EXIT WHEN x > 1; END LOOP; END;", 0},
    {"WhileLoop", "BEGIN WHILE x < 10 LOOP x := x + 1; END LOOP; END;", 0},
    {"BareRaise", "BEGIN RAISE; END;", 0},
    {"OuterJoinMark", "BEGIN SELECT x INTO y FROM t, u WHERE a(+) = b; END;", 0},
    {"CollectionExists", "BEGIN IF t.EXISTS(1) THEN NULL; END IF; END;", 0},
    {"CountForms", "BEGIN SELECT COUNT(*), COUNT(DISTINCT a), COUNT INTO x, y, z FROM t; END;", 0},
    {"CountStarInsideOtherAggregate", "BEGIN SELECT SUM(*) INTO x FROM t; END;", 1},
    {"KeywordsAsNames", "DECLARE number NUMBER; BEGIN number := date + 1; END;", 0},
    {"ReservedWordAsName", "DECLARE select NUMBER; BEGIN NULL; END;", 1},
    {"LabelledBlockAndGoto", "<<outer>> BEGIN GOTO done; <<done>> NULL; END outer;", 0},
    {"NestedBlock", "BEGIN BEGIN NULL; END; END;", 0},
    {"ElsifWithoutIf", "BEGIN ELSIF a THEN NULL; END;", 1},
    {"IfWithoutEndIf", "BEGIN IF a THEN NULL; END; END;", 1},
    {"NotPredicates",
     "BEGIN IF NOT a IS NULL AND NOT b LIKE 'x%' ESCAPE '\\' AND c NOT IN (1, 2) THEN NULL; END IF; END;", 0},
    {"QuantifiedSubquery",
     "BEGIN IF a >= ALL (SELECT b FROM t UNION SELECT c FROM u) THEN NULL; END IF; END;", 0},
    {"BetweenAndExists", "BEGIN IF a NOT BETWEEN 1 AND 2 OR EXISTS (SELECT 1 FROM t) THEN NULL; END IF; END;",
     0},
    {"LockTable", "BEGIN LOCK TABLE t, s.u@link IN SHARE ROW EXCLUSIVE MODE; END;", 0},
    {"LockModeMissing", "BEGIN LOCK TABLE t IN MODE; END;", 1},
    {"TransactionControl",
     "BEGIN SAVEPOINT s; ROLLBACK WORK TO SAVEPOINT s; ROLLBACK COMMENT 'x'; COMMIT WORK; END;", 0},
    {"CursorStatements", "BEGIN OPEN c(1); FETCH c INTO a, b; CLOSE c; OPEN v FOR SELECT a FROM t; END;", 0},
    {"SelectForUpdate", "BEGIN SELECT a INTO b FROM t FOR UPDATE OF t.a, t.b NOWAIT; END;", 0},
    {"OrderByAfterUnion", "BEGIN SELECT a INTO b FROM t MINUS SELECT c FROM u ORDER BY 1 DESC; END;", 0},
    {"SqlAttribute", "BEGIN IF SQL%NOTFOUND THEN RETURN; END IF; END;", 0},
    {"RowtypeAndTypeAttributes", "DECLARE r t%ROWTYPE; v t.c%TYPE NOT NULL := 0; BEGIN NULL; END;", 0},
    {"PackageSpecificationAndBody",
     "DECLARE PACKAGE p IS x NUMBER; FUNCTION f (a IN OUT NUMBER) RETURN NUMBER; END p; "
     "PACKAGE BODY p IS FUNCTION f (a IN OUT NUMBER) RETURN NUMBER IS BEGIN RETURN a; END f; "
     "BEGIN x := 0; END p; BEGIN NULL; END;",
     0},
    {"TypesAndPragma",
     "DECLARE TYPE r IS RECORD (a NUMBER(5, -2), b VARCHAR2(30) DEFAULT 'x'); TYPE c IS REF CURSOR RETURN r; "
     "SUBTYPE s IS INTEGER RANGE 1..9; e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -60); BEGIN NULL; END;",
     0},
    {"DeclarationAfterBegin", "BEGIN NULL; x NUMBER; END;", 1},
    {"UnterminatedString", "BEGIN x := 'abc; END;", 1},
    {"ControlCharacter", "BEGIN x := 1 \x01 2; END;", 1},
    {"UnknownCharacter", "BEGIN x := 1 ? 2; END;", 1},
};

// Each case runs in a fixture of its own, so the balance checks of TearDown apply to every text,
// and a rejected one must leave nothing allocated either.
class P23AcceptTest : public P23Test, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(P23AcceptTest, ParsesOrRejects) {
    const AcceptCase& c = GetParam();
    // The table expects only 0 or 1, so the 99 and 98 that Parse returns when the kernel or
    // grammar is not ready fail here and are not mistaken for a rejected text.
    EXPECT_EQ(Parse(c.text, true, c.jump), c.expected);
    if (c.expected == 0) {
        EXPECT_NE(Root(), nullptr);
    } else {
        EXPECT_EQ(Root(), nullptr) << "a rejected text leaves no root";
    }
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, P23AcceptTest, ::testing::ValuesIn(kAcceptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(P23Test, KeywordsStandWhereANameMay) {
    // The keywords that may name a variable, in any letter case; other
    // keywords may not.
    const char* const names[] = {"ABORT",       "ACCEPT",
                                 "ADD",         "ARRAY",
                                 "ARRAYLEN",    "ASSERT",
                                 "ASSIGN",      "AUTHORIZATION",
                                 "BASE_TABLE",  "BINARY_INTEGER",
                                 "BODY",        "BOOLEAN",
                                 "CHAR",        "COLUMN",
                                 "COMMENT",     "CHAR_BASE",
                                 "CONSTANT",    "DATE",
                                 "DECIMAL",     "DATABASE",
                                 "DATA_BASE",   "DBA",
                                 "DEBUGOFF",    "DEBUGON",
                                 "DEFINITION",  "DELAY",
                                 "DELTA",       "DIGITS",
                                 "DISPOSE",     "DO",
                                 "ENTRY",       "EXCEPTION_INIT",
                                 "FILE",        "FLOAT",
                                 "GENERIC",     "INDICATOR",
                                 "INTEGER",     "INTERFACE",
                                 "IMMEDIATE",   "INCREMENT",
                                 "INITIAL",     "LONG",
                                 "LIMITED",     "MLSLABEL",
                                 "MAXEXTENTS",  "MODIFY",
                                 "NOAUDIT",     "NUMBER",
                                 "NATURAL",     "NATURALN",
                                 "NEW",         "NUMBER_BASE",
                                 "OTHERS",      "OFFLINE",
                                 "ONLINE",      "PARTITION",
                                 "PLS_INTEGER", "POSITIVE",
                                 "POSITIVEN",   "PRIVATE",
                                 "RAW",         "RENAME",
                                 "ROW",         "ROWLABEL",
                                 "ROWS",        "REAL",
                                 "RECORD",      "REF",
                                 "RELEASE",     "REMR",
                                 "ROWTYPE",     "RUN",
                                 "SCHEMA",      "SEPARATE",
                                 "SPACE",       "SQLCODE",
                                 "SQLERRM",     "STATEMENT",
                                 "SESSION",     "SMALLINT",
                                 "SUCCESSFUL",  "SYNONYM",
                                 "TRIGGER",     "TABLES",
                                 "TASK",        "TERMINATE",
                                 "VALIDATE",    "VARCHAR",
                                 "VARCHAR2",    "WORK",
                                 "WRITE",       "WHENEVER",
                                 "XOR",         "Xor",
                                 "plain_name",  "\"Quoted Name\""};
    // Each name is tried in three places: declared, assigned to and read. DATE, for example, gives
    // "DECLARE DATE NUMBER; BEGIN DATE := DATE + 1; END;".
    for (const char* name : names) {
        const std::string n = name;
        EXPECT_EQ(Parse("DECLARE " + n + " NUMBER; BEGIN " + n + " := " + n + " + 1; END;"), 0) << name;
    }
    // These words are tried only as the declared name. The body is the plain NULL block that is
    // accepted elsewhere, so the result of 1 points to the declaration.
    for (const char* name :
         {"BEGIN", "SELECT", "LOOP", "SQL", "RANGE", "EXCEPTION", "LEVEL", "PRIOR", "user"})
        EXPECT_EQ(Parse(std::string("DECLARE ") + name + " NUMBER; BEGIN NULL; END;"), 1) << name;
}

// ---------------------------------------------------------------------------
// Tree shapes.

TEST_F(P23Test, EveryNodeIsAbstract) {
    // The text mixes a declaration with a query and two statements, so that the walk below meets
    // both nodes and lists. The assertion stops the test before a missing root is walked.
    ASSERT_EQ(Parse("DECLARE CURSOR c IS SELECT a FROM t; BEGIN OPEN c; FETCH c INTO x; END;"), 0);
    // Elements still to be visited. An explicit stack replaces recursion; the order of the visits
    // does not matter, because each element is checked on its own.
    std::vector<const void*> pending{Root()};
    int nodes = 0;
    while (!pending.empty()) {
        const auto* element = static_cast<const TreeElt*>(pending.back());
        pending.pop_back();
        // Sons may be null and are pushed unchecked, so they are dropped here, before the kind is
        // read.
        if (element == nullptr) continue;
        // The kind decides which struct the element really is, so it must be tested before the
        // cast. Elements that are neither a node nor a list have no sons to follow here and are
        // passed over.
        if (element->kind == NODE) {
            const auto* node = reinterpret_cast<const Node*>(element);
            EXPECT_EQ(node->label, ABSTRACT);
            ++nodes;
            for (int32_t i = 0; i < node->nSons; ++i) pending.push_back(node->sons[i]);
        } else if (element->kind == LIST) {
            const auto* list = reinterpret_cast<const ListHead*>(element);
            EXPECT_EQ(list->label, ABSTRACT);
            // A list keeps its sons in linked cells; the cells themselves carry no kind, so only
            // the son of each is pushed.
            for (const ListElt* e = list->first; e != nullptr; e = e->next) pending.push_back(e->son);
        }
    }
    // Guards against an empty pass: a walk that reached almost nothing would otherwise satisfy the
    // label checks.
    EXPECT_GT(nodes, 10);
}

// ---------------------------------------------------------------------------
// The root and the build flag.

TEST_F(P23Test, WithoutTheBuildFlagAnAcceptedTextHasNoRoot) {
    // The result still tells whether the text is accepted; only the tree is left out. Parse takes
    // no tree handler in this mode, so Finish has nothing to release.
    EXPECT_EQ(Parse("BEGIN x := a + 1; END;", false), 0);
    EXPECT_EQ(Root(), nullptr);
    // The missing expression shows that the grammar is checked in full without the build flag, and
    // that 0 above is not simply the answer to any text.
    EXPECT_EQ(Parse("BEGIN x := ; END;", false), 1);
    EXPECT_EQ(Root(), nullptr);
}

TEST_F(P23Test, ARejectedTextDropsTheRootOfTheParseBefore) {
    ASSERT_EQ(Parse("BEGIN NULL; END;"), 0);
    // Makes sure there is a root to drop; if there were none, the last check would hold without
    // proving anything.
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(Parse("BEGIN NULL; END"), 1);
    // Parse released the first tree before it read this text, so a root kept from then would point
    // to released nodes.
    EXPECT_EQ(Root(), nullptr);
}

// ---------------------------------------------------------------------------
// The text written back from the tree.

TEST_F(P23Test, DeepNestingGrowsTheStacksAndComesBack) {
    // Each nested block holds a few entries of the parser's stacks: far more
    // than the 400 entries in the frame.
    std::string text;
    // The text comes to 1000 * 6 + 5 + 1000 * 5 = 11005 characters, with a thousand blocks open at
    // the innermost NULL.
    for (int i = 0; i < 1000; ++i) text += "BEGIN ";
    text += "NULL;";
    for (int i = 0; i < 1000; ++i) text += " END;";
    ASSERT_EQ(Parse(text), 0);
    // The text has no tabs, so it must come back unchanged. That the grown stacks are released is
    // checked by TearDown, which compares the global block counts.
    EXPECT_EQ(RootText(), text);
}

struct RoundTripCase {
    const char* name;
    const char* text;  // rows joined with LF; parsed with CR LF
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

// The line breaks and tabs inside the raw string belong to the test: they pass through Crlf and
// ExpandTabs, so reindenting these rows changes the input. ProcedureBlock ends with a comment
// after the last token, and CommentsEverywhere has one before the first token, between tokens and
// at the end. OneRow has neither tabs nor line breaks and puts operators directly against their
// operands, so no blanks may be added around them.
const RoundTripCase kRoundTripCases[] = {
    {"ProcedureBlock", R"(<<main>>
DECLARE
	v_total NUMBER(10, 2) := 0;   -- running total
	CURSOR c (p_id IN INTEGER) IS SELECT amount, "Order Id" FROM orders o
		WHERE o.status != 'N' AND o.id <> p_id;
	TYPE t_tab IS TABLE OF NUMBER INDEX BY BINARY_INTEGER;
	e_none EXCEPTION;
	PROCEDURE log_it (p_msg VARCHAR2) IS BEGIN NULL; END log_it;
BEGIN
	/* a loop
           over a range (the rows of a comment are kept as they stand) */
	FOR i IN 1..10 LOOP
		v_total := v_total + i ** 2 || 'it''s';
		EXIT WHEN v_total >= 1.5e2 OR v_total <= -1 OR v_total ^= 5 OR v_total ~= 6;
	END LOOP;
	log_it(p_msg => 'done');
	SELECT emp INTO v_total FROM staff START WITH mgr IS NULL CONNECT BY PRIOR emp = mgr;
	GOTO finish;
	<<finish>>
	NULL;
EXCEPTION
	WHEN e_none OR no_data_found THEN RAISE;
	WHEN OTHERS THEN ROLLBACK;
END main;
-- trailing comment
)"},
    {"OneRow", "BEGIN x := a/b-c*d; IF x>0 AND x<9 AND x=1 THEN NULL; END IF; END;"},
    {"CommentsEverywhere", "/* head */ BEGIN -- one\n  NULL; /* two */ END /* three */ ; /* tail */"},
};

class P23RoundTripTest : public P23Test, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(P23RoundTripTest, WritesTheTextBack) {
    // The expected text is derived from this same converted string, so input and expectation agree
    // on their line ends.
    const std::string text = Crlf(GetParam().text);
    ASSERT_EQ(Parse(text), 0);
    // The kernel writes tabs as blanks, so the source is expanded before it is compared;
    // everything else, comments included, must match character for character.
    EXPECT_EQ(RootText(), ExpandTabs(text));
}

INSTANTIATE_TEST_SUITE_P(Texts, P23RoundTripTest, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The library and its generated parser.

TEST(P23Library, ExportsItsSixFunctionsByName) {
    // GetModuleHandleA only finds a module that is already loaded, so this also checks that the
    // library is present under that name.
    HMODULE module = GetModuleHandleA("plgrammar");
    ASSERT_NE(module, nullptr);
    // Each name is paired with the address the test itself was linked to; a lookup by name must
    // lead to the same function.
    const std::pair<const char*, void*> exports[] = {
        {"Parse_p23_DLL_PrepareToParse", reinterpret_cast<void*>(&Parse_p23_DLL_PrepareToParse)},
        {"Parse_p23_DLL_yyparse", reinterpret_cast<void*>(&Parse_p23_DLL_yyparse)},
        {"Parse_p23_DLL_GetRoot", reinterpret_cast<void*>(&Parse_p23_DLL_GetRoot)},
        {"Parse_p23_DLL_yyLVal", reinterpret_cast<void*>(&Parse_p23_DLL_yyLVal)},
        {"Parse_p23_DLL_yyReducedQty", reinterpret_cast<void*>(&Parse_p23_DLL_yyReducedQty)},
        {"Parse_p23_DLL_yyAddrElt", reinterpret_cast<void*>(&Parse_p23_DLL_yyAddrElt)},
    };
    for (const auto& [name, function] : exports)
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, name)), function) << name;
}

// Provokes an error in the preparation step and checks how the filed record names its origin.
TEST_F(P23Test, RecordsNameTheLibrarysModuleAndTag) {
    // Parse is bypassed on purpose: with the tree id at -1 and the build flag set, the direct call
    // below must return 0, where Parse counts on 1. The fixture's treeHandler stays -1, so Finish
    // releases nothing.
    ArborDLL_SetTsqlTreeId(-1);
    EXPECT_EQ(Parse_p23_DLL_PrepareToParse(3, 1, 1, 0, 0, TSQL_P23, 0), 0);
    const CErrorDescription* records[16];
    // The loop below is bounded by both the returned count and the array size, so it stays inside
    // the array even if the count is larger than 16.
    const int n = FaultlogDLL_Test_ListErrors(records, 16);
    const CErrorDescription* mine = nullptr;
    for (int i = 0; i < n && i < 16; ++i)
        if (records[i] != nullptr && std::strstr(records[i]->GetHostFile(), "YAC_PL23.") != nullptr)
            mine = records[i];
    // Must stop the test on failure, since the record is dereferenced from here on.
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetMsgNo(), 109);
    ASSERT_NE(mine->GetErrorMsg(), nullptr);
    EXPECT_NE(std::strstr(mine->GetErrorMsg(), "Parse_p23_DLL_PrepareToParse()"), nullptr)
        << mine->GetErrorMsg();
    // TearDown expects no filed errors, so the one provoked here has to be cleared first.
    FaultlogDLL_Test_Clear();
}

// A file that cannot be opened gives an empty string and no error, so a caller that needs the file
// has to check for that.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The numbers of a table of the generated parser ("yyr1", "yyr2").
std::vector<int> ParserTable(const std::string& source, const std::string& name) {
    std::smatch m;
    // Takes the text between the braces that follow the name, so "yyr2[] = { 0, 2, 3 }" yields the
    // items 0, 2 and 3. The word boundary keeps a longer name that merely ends in this one from
    // matching.
    const std::regex table("\\b" + name + "\\[\\] =\\s*\\{([^}]*)\\}");
    // A table that is not found gives an empty vector, which the size checks of the caller then
    // report.
    if (!std::regex_search(source, m, table)) return {};
    std::vector<int> values;
    std::stringstream items(m[1].str());
    // std::stoi skips the blanks and line breaks before a number, so the rows of the table need no
    // trimming. An item without a digit, such as the rest after a trailing comma, would throw.
    std::string item;
    while (std::getline(items, item, ',')) values.push_back(std::stoi(item));
    return values;
}

TEST(P23Parser, HasTheRulesOfTheGrammar) {
    const std::string source = ReadFile(P23_PARSER_SOURCE);
    ASSERT_FALSE(source.empty()) << P23_PARSER_SOURCE;
    // In a Bison parser yyr1 holds the left-hand symbol of each rule and yyr2 the number of
    // symbols on its right-hand side, both under the same index.
    const std::vector<int> lhs = ParserTable(source, "yyr1");
    const std::vector<int> length = ParserTable(source, "yyr2");
    // Rule n of the report is entry n + 1; entry 0 is unused and entry 1 the
    // parser's own accepting rule.
    ASSERT_EQ(lhs.size(), 523u);
    // Both sizes are asserted because the iterators and indexes below reach past the first
    // entries. 523 entries are 521 grammar rules and the two leading ones.
    ASSERT_EQ(length.size(), 523u);
    // A symbol with several alternatives stands in yyr1 once for each, so the set counts it once.
    const std::set<int> nonterminals(lhs.begin() + 2, lhs.end());
    EXPECT_EQ(nonterminals.size(), 184u);
    // Exactly two rules have an empty right-hand side. The next two checks name them, as entries 3
    // and 346, so no other rule can be empty.
    EXPECT_EQ(std::count(length.begin() + 2, length.end(), 0), 2);
    EXPECT_EQ(length[2 + 1], 0) << "empty";
    EXPECT_EQ(length[345 + 1], 0) << "start_with_marker";
    // The longest right-hand side has ten symbols.
    EXPECT_EQ(*std::max_element(length.begin() + 2, length.end()), 10);
}

TEST(P23Parser, GrammarCommentsNumberTheRulesInOrder) {
    // Each production of the grammar file carries its rule number; the
    // parser numbers the rules in the order they are written.
    const std::string grammar = ReadFile(P23_GRAMMAR_SOURCE);
    // The rules start at the first line that holds only the section mark; what comes before it is
    // not searched. Without such a line find returns npos and substr throws, so a missing file
    // also fails the test.
    const std::string rules = grammar.substr(grammar.find("\n%%\n"));
    // A production is a line with four blanks, a colon or bar, a blank and, later on the same
    // line, its number in a comment. If a line has several such comments, the last one counts. The
    // match starts at the line break before the production and stops short of the next one, so
    // neighbouring lines are both found.
    const std::regex production("\\n    [:|] [^\\n]*/\\* (\\d+) \\*/");
    // Goes up with each match, so a number that is skipped, repeated or out of place fails at the
    // first production concerned.
    int expected = 1;
    for (auto it = std::sregex_iterator(rules.begin(), rules.end(), production); it != std::sregex_iterator();
         ++it, ++expected)
        ASSERT_EQ(std::stoi((*it)[1].str()), expected);
    // The counter ends one past the last number. The total of 521 agrees with the parser table,
    // whose 523 entries include two that are not grammar rules.
    EXPECT_EQ(expected - 1, 521);
}

}  // namespace
