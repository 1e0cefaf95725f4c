// The object path without its analysis: the connection checks, the load
// failures and their boxes, texts with nothing to analyse, the connection
// left free for the next request, and the draining of error records.
#include <memory>
#include <string>
#include <vector>

#include "objxref_fixture.h"
#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/sqlbridge.h"

namespace xreftest {
namespace {

using sqlbridge::embedded::Fixture;

// Adds a test server and an open connection to the registered list of XrefTest. The tests tell the
// stages of a load apart by three traces: whether the old name is still on the list, which boxes
// came up, and which requests the server's journal holds.
class LoadAndParse : public XrefTest {
protected:
    void SetUp() override {
        XrefTest::SetUp();
        dbinitopenclient(0, 0);
        fx_ = std::make_unique<Fixture>("XREFSRV");
        // p_blank has a text with nothing but white space, while p_calls has a real reference.
        // v_missing, asked for below, is left undefined on purpose.
        fx_->Database("shop")
            .Table("orders", {"id int"})
            .Procedure("p_blank", " \t\r\n\n  ")
            .Procedure("p_calls", "create procedure p_calls as exec p_other");
        h_ = dbconnect("XREFSRV", "sa", "", "testhost", "TX/gantry", 5, 1, 0);
        ASSERT_NE(h_, nullptr);
        ASSERT_EQ(dbusedb(h_, "shop", 0), 1);
    }
    // Runs even when an assertion in SetUp failed, so the handle may still be null. The order is
    // the reverse of SetUp: the connection closes before its server goes, and the base class comes
    // last.
    void TearDown() override {
        if (h_ != nullptr) dbdisconnect(h_);
        fx_.reset();
        XrefTest::TearDown();
    }
    // The list holds one name left from an earlier object.
    void Preload() {
        // With a name already present, an empty list afterwards proves that the load cleared it,
        // and a surviving t_old proves that the call was refused earlier.
        Node* root = N(9102, {L("t_old")});
        ASSERT_EQ(Walk("OBJXREFDLL_SQL_2_TAorVW_Callback", {9102}, root), 1);
        ASSERT_EQ(list_.count, 1);
    }
    // The connection takes a new request and answers it.
    void ExpectFree() {
        ASSERT_EQ(dbcallrequest(h_, "select getdate()"), 1);
        char date[64] = {};
        EXPECT_EQ(dbscanf(h_, nullptr, "%s64", date), 1);
        EXPECT_NE(date[0], '\0');
        // Ends the helper's own request, so that it leaves the connection as free as it found it.
        dbendrequest(h_);
    }

    std::unique_ptr<Fixture> fx_;
    DBHANDLE h_ = nullptr;
};

// These refusals come before the list is emptied: t_old survives, no box is shown and nothing is
// sent.
TEST_F(LoadAndParse, MissingArgumentsAndDeadConnectionsLeaveTheListAlone) {
    Preload();
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(nullptr, 1, 'P', "p_calls"), 0);
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 1, 'P', nullptr), 0);
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 1, 'P', ""), 0);
    fx_->faults().KillConnection("select");
    // The result is ignored because this request is there to trigger the fault; the next line
    // checks that the connection really died.
    dbcallrequest(h_, "select getdate()");
    ASSERT_NE(dbisdead(h_), 0);
    // Drops the request that killed the connection, so that an empty journal below speaks for the
    // load alone.
    fx_->journal().Clear();
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 1, 'P', "p_calls"), 0);
    EXPECT_EQ(Names(list_), std::vector<std::string>{"t_old"});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(fx_->journal().Requests().empty());
}

// The connection is alive when the load starts and dies at its sp_a_spinfo request. By then the
// list has been emptied, so t_old is gone, unlike with a connection that was dead beforehand.
TEST_F(LoadAndParse, AConnectionThatDiesDuringTheLoadIsReported) {
    Preload();
    fx_->faults().KillConnection("sp_a_spinfo");
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 1, 'P', "p_calls"), 0);
    EXPECT_EQ(list_.count, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ObjXref Error|Error while reading object: 'p_calls'"});
}

TEST_F(LoadAndParse, AnUnreadableObjectIsBoxedWithItsName) {
    Preload();
    const std::string longName(200, 'n');
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 4, 'V', "v_missing"), 0);
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 4, 'V', longName.c_str()), 0);
    EXPECT_EQ(list_.count, 0);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "ObjXref Error|Error while reading object: 'v_missing'");
    // The name is cut so that the text stays within the box's 127 characters.
    EXPECT_EQ(boxes[1].size(), std::string("ObjXref Error|").size() + 127);
    // The text before the name takes 29 of the 127 characters, so at most 98 of the 200 letters
    // can appear.
    EXPECT_EQ(boxes[1].rfind("ObjXref Error|Error while reading object: 'nnn", 0), 0u);
    ExpectFree();
}

// The kind is checked after the list is emptied but before any request is sent: t_old is gone and
// the journal is empty. Lower-case 'p' is refused too, so the kinds are case-sensitive. Each pass
// preloads again because the one before cleared the list.
TEST_F(LoadAndParse, AnUnknownKindIsToldAsSuchAndNothingIsLoaded) {
    for (unsigned char kind : {'T', 'p', '\0'}) {
        Preload();
        prompt_.Clear();
        fx_->journal().Clear();
        EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 5, kind, "p_calls"), 0);
        EXPECT_EQ(list_.count, 0);
        EXPECT_EQ(Boxes(),
                  std::vector<std::string>{"ObjXref Error|ObjXref_ParseObjText(): Unknown object kind."});
        EXPECT_TRUE(fx_->journal().Requests().empty());
    }
    ExpectFree();
}

// Finding nothing to analyse counts as success: the result is 1 with an empty list, where a failed
// load gives 0 with an equally empty one.
TEST_F(LoadAndParse, ATextOfBlanksHasNoReferencesAndStartsNoAnalysis) {
    Preload();
    EXPECT_EQ(ObjXref_LoadAndParseOneObj(h_, 5, 'P', "p_blank"), 1);
    EXPECT_EQ(list_.count, 0);
    EXPECT_EQ(list_.first, nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, 15), 0);
    ExpectFree();
}

// Error records as the analysis chain files them.
void File(const char* function, const char* text) {
    FaultlogDLL_AddError(new CErrorDescription(42, "/src/ANALYST.cpp", function, 3, text, 1));
}

// The callbacks are plain functions and cannot capture anything, so they share this static vector.
// It outlives each test, which is why SendErrors clears it in SetUp.
std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}
void Collect(char* line, int code) {
    Lines().push_back(std::to_string(code) + ":" + line);
}
// Starts a second drain from inside the first and records its result as a line of its own.
void CallAgain(char* line, int code) {
    Collect(line, code);
    Lines().push_back("again:" + std::to_string(ObjXref_SendErrorMessages(Collect)));
}
void FileWhileDraining(char* line, int code) {
    Collect(line, code);
    File("Refiled", "filed while draining");
}

class SendErrors : public XrefTest {
protected:
    void SetUp() override {
        XrefTest::SetUp();
        Lines().clear();
    }
};

// A null callback still drains the records. The result is 1 when there was something to drain and
// 0 when there was not, and with no records the callback is not called.
TEST_F(SendErrors, ThreeRecordsAreDrainedAndThenNoneIsLeft) {
    File("AnalystDLL_AnalyzeTSQL", "one");
    File("AnalystDLL_AnalyzeTSQL", "two");
    File("AnalystDLL_AnalyzeTSQL", "three");
    EXPECT_EQ(ObjXref_SendErrorMessages(nullptr), 1);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, 15), 0);
    EXPECT_EQ(ObjXref_SendErrorMessages(nullptr), 0);
    EXPECT_EQ(ObjXref_SendErrorMessages(Collect), 0);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(SendErrors, EachRecordIsOneFormattedLine) {
    File("AnalystDLL_AnalyzeTSQL", "bad version");
    File("", nullptr);
    EXPECT_EQ(ObjXref_SendErrorMessages(Collect), 1);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(
        Lines()[0].rfind(
            "2:ERROR AnalystDLL_AnalyzeTSQL: 'bad version' [ File /src/ANALYST.cpp (line 42), Stamp=(", 0),
        0u)
        << Lines()[0];
    // The stamp differs from run to run, so the line is checked in pieces around it.
    EXPECT_NE(Lines()[0].find("), Pss#=0x"), std::string::npos) << Lines()[0];
    for (const std::string& line : Lines()) EXPECT_EQ(line.substr(line.size() - 4), " ]\r\n") << line;
    EXPECT_EQ(Lines()[1].rfind("2:ERROR '<none>' [ File /src/ANALYST.cpp (line 42), Stamp=(", 0), 0u)
        << Lines()[1];
}

// The inner call is refused with -1 while the outer one still finishes with 1, so there are two
// lines: the record and the inner result.
TEST_F(SendErrors, ACallbackCannotReenter) {
    File("f", "one");
    EXPECT_EQ(ObjXref_SendErrorMessages(CallAgain), 1);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1], "again:-1");
}

TEST_F(SendErrors, RecordsLeftAfterDrainingAreTold) {
    File("f", "one");
    File("f", "two");
    // Each of the two records makes the callback file another. Those two are not drained in the
    // same call, so it delivers two lines, then the warning as the third, and returns -2.
    EXPECT_EQ(ObjXref_SendErrorMessages(FileWhileDraining), -2);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[2], "2:Warning: Errors handler still contain error(s).\r\n");
    // The next call drains what the callback filed.
    Lines().clear();
    EXPECT_EQ(ObjXref_SendErrorMessages(nullptr), 1);
    EXPECT_EQ(ObjXref_SendErrorMessages(nullptr), 0);
}

}  // namespace
}  // namespace xreftest
