// Whole objects on the embedded server, analysed in each dialect: what
// each statement form adds to the list, the failures the caller is told
// of, and texts longer than the pieces the server sends.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "objxref_fixture.h"
#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/sqlbridge.h"

namespace xreftest {
namespace {

using sqlbridge::embedded::Fixture;
using Names_ = std::vector<std::string>;

// Runs the library's entry points against an embedded server and compares the return value, the
// names on list_ and the boxes caught by prompt_. Each test defines its objects in the shop
// database, logs in, then loads or parses them. The fixture registers list_ before each test and
// clears the error records before and after, because a record left under ANALYST would make the
// next analysis a refused one.
class Analysis : public ::testing::Test {
protected:
    void SetUp() override {
        // The scope is set up before the first library call and dropped after the last, so a box
        // shown during set-up or teardown also reaches prompt_.
        scope_ = std::make_unique<winapi::PromptScope>(prompt_);
        FaultlogDLL_Test_Clear();
        ASSERT_EQ(ObjXref_InitObjDictMngr(&list_), 1);
        dbinitopenclient(0, 0);
        fx_ = std::make_unique<Fixture>("XREFANA");
    }
    void TearDown() override {
        // The connection is closed while its server fixture still exists; h_ is null when a test
        // never logged in.
        if (h_ != nullptr) dbdisconnect(h_);
        fx_.reset();
        ObjXref_ReinitObjDictMngr();
        FaultlogDLL_Test_Clear();
        scope_.reset();
    }
    // Its checks are EXPECTs, so a failed login is reported but does not end the test. The handle
    // is also kept in h_ for TearDown to close.
    DBHANDLE Login() {
        h_ = dbconnect("XREFANA", "sa", "", "testhost", "TX/gantry", 5, 1, 0);
        EXPECT_NE(h_, nullptr);
        EXPECT_EQ(dbusedb(h_, "shop", 0), 1);
        return h_;
    }

    // The library stores the address of this member and reads its head and count, so both need a
    // defined start.
    st_ObjXref_List list_{nullptr, 0};
    // Declared before scope_, which is built on it, so that it is destroyed after it.
    winapi::ScriptedPrompt prompt_;
    std::unique_ptr<winapi::PromptScope> scope_;
    std::unique_ptr<Fixture> fx_;
    DBHANDLE h_ = nullptr;
};

// One row of the table. `names` is given from the head of the list, so the last reference in the
// text comes first: exec p_a, then p_b, is written p_b, p_a.
struct ObjectCase {
    const char* title;
    int dialect;
    unsigned char kind;
    const char* text;
    int result;
    Names_ names;
};

// Each text is analysed twice, once loaded from the server and once handed over directly, and both
// runs must agree without a box. The second run also shows that the list is emptied first, since
// p_a would otherwise appear twice.
TEST_F(Analysis, EachFormAddsWhatItRefersTo) {
    const ObjectCase cases[] = {
        {"exec with a number", 5, 'P', "create procedure x as exec p_a;2", 1, {"p_a"}},
        {"exec of a variable", 5, 'P', "create procedure x as exec @proc", 1, {}},
        {"exec of a string", 5, 'P', "create procedure x as exec ('select 1')", 1, {}},
        {"two execs, reverse order",
         5,
         'P',
         "create procedure x as\nexec p_a\nexec p_b\n",
         1,
         {"p_b", "p_a"}},
        {"the same procedure twice",
         4,
         'P',
         "create procedure x as\nexec p_a\nexec p_a\n",
         1,
         {"p_a", "p_a"}},
        {"grant on an object", 5, 'P', "create procedure x as grant select on t_g to public", 1, {"t_g"}},
        {"revoke on an object", 5, 'P', "create procedure x as revoke select on t_r from public", 1, {"t_r"}},
        {"statement permission", 5, 'P', "create procedure x as grant create table to public", 1, {}},
        {"s10 exec", 4, 'P', "create procedure x as execute p_s10", 1, {"p_s10"}},
        {"49x exec", 1, 'P', "create procedure x as execute p_49x", 1, {"p_49x"}},
        {"s10 grant", 4, 'P', "create procedure x as grant select on t_s to public", 1, {"t_s"}},
        {"s10 revoke", 4, 'P', "create procedure x as revoke select on t_s from public", 1, {"t_s"}},
        {"s10 statement permission", 4, 'P', "create procedure x as grant create table to public", 1, {}},
        {"49x grant", 1, 'P', "create procedure x as grant select on t_4 to public", 1, {"t_4"}},
        {"49x revoke", 1, 'P', "create procedure x as revoke update on t_4 from public", 1, {"t_4"}},
        {"49x statement permission", 1, 'P', "create procedure x as revoke create table from public", 1, {}},
        {"insert of an exec", 5, 'P', "create procedure x as insert into t_i exec p_rows", 1, {"p_rows"}},
        {"owner and number", 5, 'P', "create procedure x as exec dbo.p_o;3", 1, {"dbo.p_o"}},
        {"a procedure's tables count for nothing", 5, 'P', "create procedure x as select id from t_n", 1, {}},
        {"view over two tables",
         5,
         'V',
         "create view x as select a.id from t_one a, t_two b",
         1,
         {"t_two", "t_one"}},
        {"s10 view", 4, 'V', "create view x as select id from t_s10", 1, {"t_s10"}},
        {"49x view", 1, 'V', "create view x as select id from t_49x", 1, {"t_49x"}},
    };
    // Every text is stored both as a procedure and as a view under its row number, so the second
    // loop must count in the same order. Row 0 is read back as p_0, and the view over two tables,
    // row 19, as v_19.
    int n = 0;
    for (const ObjectCase& c : cases) {
        const std::string number = std::to_string(n++);
        fx_->Database("shop").Procedure("p_" + number, c.text).View("v_" + number, c.text);
    }
    Login();
    n = 0;
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string name = (c.kind == 'V' ? "v_" : "p_") + std::to_string(n++);
        prompt_.Clear();
        EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, c.dialect, c.kind, name.c_str()), c.result);
        EXPECT_EQ(Names(list_), c.names);
        // The count is kept apart from the links, and FreeRefList stops when it reaches 0, so a
        // count that is too low would leave nodes behind.
        EXPECT_EQ(list_.count, static_cast<int32_t>(c.names.size()));
        EXPECT_TRUE(prompt_.Messages().empty());
        // A null callback takes the records without formatting them. The call returns 1 after
        // taking some and 0 once none is held, which ends the loop.
        while (ObjXref_SendErrorMessages(nullptr) > 0) {
        }
        // The same text at hand, without the server, gives the same names.
        EXPECT_EQ(ObjXref_ParseOneObjText(c.dialect, c.kind, name.c_str(), c.text), c.result);
        EXPECT_EQ(Names(list_), c.names);
        EXPECT_TRUE(prompt_.Messages().empty());
        while (ObjXref_SendErrorMessages(nullptr) > 0) {
        }
    }
}

// A syntax error sets the parsing verdict to 0, for which ParseObjText has no box of its own, so
// the one box expected comes from the entry function.
TEST_F(Analysis, ASyntaxErrorIsReportedNotAnalysedEmpty) {
    fx_->Database("shop").Procedure("p_bad", "create procedure p_bad as selec from where");
    Login();
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 5, 'P', "p_bad"), 0);
    EXPECT_EQ(list_.count, 0);
    EXPECT_EQ(prompt_.Messages(), Names_{"ObjXref Error|Error while parsing text of object: 'p_bad'"});
    prompt_.Clear();
    // Nothing is drained in between: a record left under ANALYST by the first failure would add
    // the refusal box here.
    EXPECT_EQ(ObjXref_ParseOneObjText(5, 'P', "p_bad", "create procedure p_bad as selec from where"), 0);
    EXPECT_EQ(list_.count, 0);
    EXPECT_EQ(prompt_.Messages(), Names_{"ObjXref Error|Error while parsing text of object: 'p_bad'"});
    // An empty name and a null text are turned away before the list is emptied or a box is shown.
    EXPECT_EQ(ObjXref_ParseOneObjText(5, 'P', "", "create procedure x as exec p_a"), 0);
    EXPECT_EQ(ObjXref_ParseOneObjText(5, 'P', "x", nullptr), 0);
}

TEST_F(Analysis, ARefusedAnalysisReturnsZeroUntilItsRecordsAreDrained) {
    fx_->Database("shop").Procedure("p_ok", "create procedure p_ok as exec p_a");
    Login();
    // A record of the driver left from an earlier analysis.
    FaultlogDLL_AddError(new CErrorDescription(1, "/src/ANALYST.cpp", "f", 0, "left over", 1));
    // The text is sound, but the record filed by hand makes the error count positive, so the
    // overall verdict is 0 and no search runs.
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 5, 'P', "p_ok"), 0);
    EXPECT_EQ(list_.count, 0);
    // A refusal suppresses the boxes of the single steps, which leaves the refusal's own box and
    // the closing one.
    EXPECT_EQ(prompt_.Messages(), (Names_{"ObjXref Error|ObjXref_ParseObjText(): Pb_Top_Analysis_Fct",
                                          "ObjXref Error|Error while parsing text of object: 'p_ok'"}));
    // Taking the record is all that changes between the refused call and the same call succeeding.
    EXPECT_EQ(ObjXref_SendErrorMessages(nullptr), 1);
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 5, 'P', "p_ok"), 1);
    EXPECT_EQ(Names(list_), Names_{"p_a"});
}

// Each allocation of one object's path failed in turn: every box shown
// stands in the order of the steps, and a symbol table that fails during the
// parse shows both the parse's box and its own.
TEST_F(Analysis, EachFailedStepIsShownInTheOrderOfTheSteps) {
    fx_->Database("shop").Procedure(
        "p_ok", "create procedure p_ok as exec p_a\nexec p_b\nselect a from t where c = 1");
    Login();
    // A run may show any selection of these, but in this order. Positions 2 and 3 are used by
    // index below, so a new entry before them would shift what is checked.
    const Names_ steps = {"ObjXref Error|ObjXref_ParseObjText(): Pb_Top_Analysis_Fct",
                          "ObjXref Error|ObjXref_ParseObjText(): Error in Lexing process",
                          "ObjXref Error|ObjXref_ParseObjText(): Error in Parsing process",
                          "ObjXref Error|ObjXref_ParseObjText(): Error in Table_Symbols process",
                          "ObjXref Error|ObjXref_ParseObjText(): Pb. RAM_Cleanup",
                          "ObjXref Error|Error while parsing text of object: 'p_ok'"};
    // More allocations than one path of this object makes: the last run fails none.
    const int runs = 400;
    // Becomes true once some run shows the parsing and the symbol-table box together; the order
    // check alone would pass even if that never happened.
    bool parseAndTables = false;
    for (int k = 1; k <= runs; ++k) {
        prompt_.Clear();
        HeapwardDLL_Test_FailNthAlloc(k);
        const int result = ObjXref_LoadAndParseOneObj(h_, 5, 'P', "p_ok");
        // Set back to 0 straight after the call, so that the failure is meant for the analysis and
        // not for the draining that follows.
        HeapwardDLL_Test_FailNthAlloc(0);
        // The records of run k must be gone before run k + 1, which would otherwise be refused for
        // the old failure and not tested on its own.
        while (ObjXref_SendErrorMessages(nullptr) > 0) {
        }
        const Names_ boxes = prompt_.Messages();
        // The last run must succeed without a box, which proves that 400 reaches past the final
        // allocation. It also leaves the list that the check after the loop reads.
        if (k == runs) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(boxes.empty());
        }
        // Each box is looked for only behind the one before it. The refusal, index 0, moves `next`
        // to 1, from where the closing box at 5 is found; in the opposite order the search would
        // start at 6, the end, and fail. A box shown twice fails the same way.
        std::size_t next = 0;
        for (const std::string& box : boxes) {
            auto at = std::find(steps.begin() + static_cast<std::ptrdiff_t>(next), steps.end(), box);
            ASSERT_NE(at, steps.end()) << "allocation " << k << ": " << box << " out of its order";
            next = static_cast<std::size_t>(at - steps.begin()) + 1;
        }
        parseAndTables = parseAndTables || (std::find(boxes.begin(), boxes.end(), steps[2]) != boxes.end() &&
                                            std::find(boxes.begin(), boxes.end(), steps[3]) != boxes.end());
    }
    EXPECT_TRUE(parseAndTables);
    EXPECT_EQ(Names(list_), (Names_{"p_b", "p_a"}));
}

TEST_F(Analysis, ATextOfManyPiecesAnalysesLikeTheWhole) {
    std::string text = "create procedure p_long as\n";
    Names_ expected;
    for (int i = 0; i < 1500; ++i) {
        const std::string name = "p_step" + std::to_string(i);
        text += "exec " + name + " -- one step of the long procedure, with some words\n";
        // Put in at the front because the library pushes at the head: p_step1499 is expected first
        // and p_step0 last.
        expected.insert(expected.begin(), name);
    }
    // Guards the point of the test should the lines be shortened. Each line has at least 64
    // characters, so 1500 of them give at least 96000, well over the 32768 asked for.
    ASSERT_GT(text.size(), 0x8000u);
    fx_->Database("shop").Procedure("p_long", text);
    Login();
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 5, 'P', "p_long"), 1);
    EXPECT_EQ(Names(list_), expected);
}

TEST_F(Analysis, TheConnectionTakesTheNextRequest) {
    fx_->Database("shop").Procedure("p_ok", "create procedure p_ok as exec p_a");
    Login();
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 5, 'P', "p_ok"), 1);
    // A new request on the same handle must be accepted, which depends on ReleaseConnection having
    // ended what the loader left open. It is an ASSERT because the read below needs this request.
    ASSERT_EQ(dbcallrequest(h_, "select getdate()"), 1);
    char date[64] = {};
    EXPECT_EQ(dbscanf(h_, nullptr, "%s64", date), 1);
    // This request belongs to the test, so the test ends it before TearDown disconnects.
    dbendrequest(h_);
}

}  // namespace
}  // namespace xreftest
