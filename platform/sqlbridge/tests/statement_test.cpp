// Reading statements: normalisation, templates, and that foreign text never
// reaches the storage.
#include "sqlbridge/embedded/statement.h"

#include <cctype>

#include "bridge_test.h"

using namespace bridgetest;
using namespace sqlbridge::embedded;

namespace {

// Runs of white space become one space and the ends are trimmed, but the three spaces inside 'a
// b' stay. A line comment ends at its line break, so the "from x" after it survives, and a block
// comment between two spaces leaves a single space.
TEST(Statements, NormalizeKeepsLiteralsAndDropsComments) {
    EXPECT_EQ(Normalize("  select\t 1\r\n  from  x  "), "select 1 from x");
    EXPECT_EQ(Normalize("select 'a   b' -- note\n from x"), "select 'a   b' from x");
    EXPECT_EQ(Normalize("select /* c */ 1"), "select 1");
}

// A pattern and a statement are compared token by token. In the patterns ?n stands for an object
// name, ?s for a quoted text and ?i for a whole number, and what each one took is handed back as a
// capture.
TEST(Statements, TemplatesCaptureCheckedParts) {
    struct Case {
        const char* pattern;
        const char* statement;
        bool matches;
        std::string capture;
    };
    // The words match in any case and spacing does not count, so name='it''s' fits "name = ?s".
    // The pattern must cover the whole statement: a trailing "where 1=1" or a second statement
    // fails. A captured text comes without its outer quotes and with doubled ones undone, and a
    // number keeps its sign.
    const Case cases[] = {
        {"select count(1) from ?n", "SELECT COUNT(1)  FROM db..orders", true, "db..orders"},
        {"select count(1) from ?n", "select count(1) from dbo.orders; drop table x", false, ""},
        {"select count(1) from ?n", "select count(1) from orders where 1=1", false, ""},
        {"select count(1) from ?n", "select count(1) from [odd name]", false, ""},
        {"select 1 where name = ?s", "select 1 where name='it''s'", true, "it's"},
        {"select 1 where name = ?s", "select 1 where name=x", false, ""},
        {"sp_x ?i", "sp_x -12", true, "-12"},
        {"sp_x ?i", "sp_x 1.5", false, ""},
    };
    for (const Case& c : cases) {
        std::vector<Token> p, s;
        // The third argument is given for the pattern alone; the statement is read without it, as
        // foreign text would be.
        ASSERT_TRUE(Tokenize(c.pattern, p, true));
        ASSERT_TRUE(Tokenize(c.statement, s));
        std::vector<Capture> caps;
        EXPECT_EQ(Match(p, s, caps), c.matches) << c.statement;
        // Captures are compared only for a match. With at(), a match that captured nothing throws
        // and fails the test instead of reading past the end.
        if (c.matches) {
            EXPECT_EQ(caps.at(0).text, c.capture) << c.statement;
        }
    }
}

// A leading "exec" does not become part of the name. Numbers and bare words both arrive as text, a
// named argument keeps its "@", and null sets a flag of its own, so it differs from a quoted
// 'null'.
TEST(Statements, ProcedureCallsTakeNamedAndBareArguments) {
    std::vector<Token> t;
    ASSERT_TRUE(Tokenize("exec sp_a_indexinfo 'dbo.t', 2, @x= 'a', dbo, null", t));
    ProcedureCall call;
    ASSERT_TRUE(ParseProcedureCall(t, call));
    EXPECT_EQ(call.name, "sp_a_indexinfo");
    ASSERT_EQ(call.args.size(), 5u);
    EXPECT_EQ(call.args[1].value, "2");
    EXPECT_EQ(call.args[2].param, "@x");
    EXPECT_EQ(call.args[3].value, "dbo");
    EXPECT_TRUE(call.args[4].isNull);
    // Two values with no comma between them still make tokens but no call, while a quote left open
    // already fails in Tokenize.
    ASSERT_TRUE(Tokenize("sp_a_spinfo 'x' 'y'", t));
    EXPECT_FALSE(ParseProcedureCall(t, call));
    EXPECT_FALSE(Tokenize("select 'open", t));
}

// The call read straight from the text is the call the tokens give, or the
// text is left to the tokens; the plain calls are read straight.
TEST(Statements, ProcedureCallReadFromTextAgreesWithTheTokens) {
    // False for direct means only that the straight reader passes the text on. It does not say
    // whether the tokens would accept it, since the loop goes to the next case without asking
    // them.
    struct Case {
        const char* text;
        bool direct;
    };
    // Some pairs differ by one character: "p - 1" is a negative number with a space after the
    // sign, whereas "p --1" opens a comment. A closing quote ends its value, so "out" may follow
    // it with no space.
    const Case cases[] = {
        {"sp_a_spinfo 'x'", true},
        {"  EXEC  dbo.sp_a_spinfo 'it''s' , -12 , @x = null out,@y=ab  ", true},
        {"execute db..p 1, 'a', @p = @q output", true},
        {"sp_a_getobjectlist 7", true},
        {"p", true},
        {"p 0x1f", false},
        {"p 1.5", false},
        {"p 1e3", false},
        {"p 1 -- note", false},
        {"p /* note */ 1", false},
        {"p - 1", true},
        {"p --1", false},
        {"p \"x\"", false},
        {"[p] 1", false},
        {"p 'open", false},
        {"p 1,", false},
        {"p,1", false},
        {"p 'x' 'y'", false},
        {"p 1 out out", false},
        {"p 12abc", false},
        {"p @x <= 1", false},
        {"p @x == 1", false},
        {"a...b 1", false},
        {"a . b", false},
        {"exec", false},
        {"exec.p", false},
        {"p 1; drop table t", false},
        {"p 'a'out, 2", true},
        {"p 1$", false},
    };
    for (const Case& c : cases) {
        ProcedureCall direct;
        std::string first;
        const bool read = ReadProcedureCall(c.text, direct, first);
        EXPECT_EQ(read, c.direct) << c.text;
        if (!read) continue;
        std::vector<Token> t;
        ProcedureCall call;
        ASSERT_TRUE(Tokenize(c.text, t) && ParseProcedureCall(t, call)) << c.text;
        // The word handed back in first is the text's first token in lower case: "exec" for "
        // EXEC  dbo.sp_a_spinfo", but the procedure's own name when no such word leads. The cast
        // to unsigned char is needed because tolower is undefined for negative values.
        std::string lower = t[0].text;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(first, lower) << c.text;
        EXPECT_EQ(direct.name, call.name) << c.text;
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(direct.args.size(), call.args.size()) << c.text;
        for (size_t i = 0; i < call.args.size(); ++i) {
            EXPECT_EQ(direct.args[i].param, call.args[i].param) << c.text;
            EXPECT_EQ(direct.args[i].isNull, call.args[i].isNull) << c.text;
            EXPECT_EQ(direct.args[i].value, call.args[i].value) << c.text;
        }
    }
}

class Injection : public BridgeTest {};

// Each text must be turned down by the request itself, with a note left behind, and the table is
// counted at the end to show that nothing in them ran.
TEST_F(Injection, ForeignTextIsRefusedAndTablesStayWhole) {
    fx->Database("shop").Table("dbo.t", {"id int"}).Rows("dbo.t", {{"1"}});
    DBHANDLE h = Login();
    dbusedb(h, "shop", 0);
    // The list mixes second statements, conditions, a union hidden behind a comment, SQLite's own
    // schema table and names that were never made in the fixture.
    for (const char* text : {"select * from t; delete from t", "select * from t where id = 1",
                             "select count(1) from t--x\n union select 1", "sp_a_spinfo 'x'; drop table t",
                             "select * from sqlite_master", "select * from t1", "select * from objects"}) {
        // Clearing in each round ties the note checked below to this text and not to an earlier
        // one.
        Notes().clear();
        EXPECT_EQ(dbcallrequest(h, text), 0) << text;
        EXPECT_FALSE(Notes().empty()) << text;
    }
    // The one row of the fixture must still be there: a delete that had run would give 0, and a
    // drop would leave nothing to count.
    EXPECT_EQ(Scan(h, "select count(1) from t", 1), (Table{{"1"}}));
}

}  // namespace
