// The extraction dialogs' logic against the embedded server: what a filter
// sends, a reload cut short, and a database change over a custom selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "extract/logic/dialog_settings.h"
#include "extract/logic/object_selection_logic.h"
#include "extract/logic/script_extraction_logic.h"
#include "extract/logic/tests/dialog_test_support.h"
#include "foundation/connection/tests/connection_test.h"
#include "foundation/profiles/release_profile.h"

namespace {

using namespace selection_ids;

// The dialog settings are shared by the whole program, so they are reset before and after each
// test. "shop" has three tables and "archive" one, and the counts expected below rest on these
// numbers.
class DialogsServer : public conntest::ServerTest {
protected:
    void SetUp() override {
        SetExtractDialogSettings(ExtractDialogSettings{});
        server->FixedClock("2026-12-29 10:00:00");
        server->Database("shop", "1995-01-02")
            .Table("books", {"isbn char(10)", "title varchar(40)"})
            .Table("orders", {"id int"})
            .Table("stock", {"isbn char(10)"})
            .View("v1", "create view v1 as select 1 as one");
        server->Database("archive", "1995-01-02").Table("old_books", {"isbn char(10)"});
        ASSERT_EQ(server->Error(), "");
    }
    void TearDown() override { SetExtractDialogSettings(ExtractDialogSettings{}); }

    // The first request holding `part`, empty when none does.
    std::string SentWith(const std::string& part) const {
        for (const std::string& r : Requests()) {
            if (r.find(part) != std::string::npos) return r;
        }
        return "";
    }

    // A selection of "shop" as the extraction dialog has it.
    CReleaseProfile& ShopProfile(CServerConnection& c) {
        // These are EXPECTs because a gtest ASSERT returns without a value and does not compile in
        // a function that returns a reference. The profile belongs to the fixture, so the
        // reference stays valid for the whole test.
        EXPECT_EQ(c.UseDatabase("shop"), 1);
        EXPECT_EQ(profile.SetFromDatabase(c, nullptr, false), 1);
        return profile;
    }

    CReleaseProfile profile;
    dialogtest::RecordingList list;
};

TEST_F(DialogsServer, UpdateWithADateFilterSendsTheDatesAsQuotedLiterals) {
    CServerConnection& c = Login();
    CObjectSelection& selection = ShopProfile(c).GetSelection();
    CObjectSelectionLogic logic(&c, selection, 0, list, nullptr);
    logic.Initialise();
    // OnObjectType takes a position in the combo and not a kind, so the position of the tables is
    // looked up first.
    const auto table = std::find(logic.comboKinds.begin(), logic.comboKinds.end(), ObjectKind::Table);
    ASSERT_TRUE(logic.OnObjectType(static_cast<int32_t>(table - logic.comboKinds.begin())));
    logic.fields.dateMask = 1;
    ASSERT_TRUE(logic.OnMask(kDateMask));
    logic.fields.dateFrom = "01/01/1990";
    logic.fields.dateTo = "12/31/2030";
    logic.OnFilterEdit();
    // The journal is emptied right before the update, so that the request examined below comes
    // from OnUpdate and not from the set-up.
    server->journal().Clear();
    ASSERT_TRUE(logic.OnUpdate());
    const std::string sent = SentWith("01/01/1990");
    // If no request held the date, `sent` would be empty and both searches would fail, so this
    // also covers a filter that was not sent at all.
    EXPECT_NE(sent.find("'01/01/1990'"), std::string::npos) << sent;
    EXPECT_NE(sent.find("'12/31/2030'"), std::string::npos) << sent;
    EXPECT_FALSE(logic.FilterChanged());
    // The range from 1990 to 2030 lets all three tables of "shop" through.
    EXPECT_EQ(logic.fields.lstCount, "3");
    // The status of the connection is given back after the wait box.
    EXPECT_EQ(c.GetStatus(), 1);
}

TEST_F(DialogsServer, AReloadStoppedAfterSomeRowsKeepsOkDisabled) {
    CServerConnection& c = Login();
    CObjectSelection& selection = ShopProfile(c).GetSelection();
    CObjectSelectionLogic logic(&c, selection, 0, list, nullptr);
    logic.Initialise();
    const auto table = std::find(logic.comboKinds.begin(), logic.comboKinds.end(), ObjectKind::Table);
    ASSERT_TRUE(logic.OnObjectType(static_cast<int32_t>(table - logic.comboKinds.begin())));
    logic.fields.nameMask = 1;
    ASSERT_TRUE(logic.OnMask(kNameMask));
    // The pattern matches any name, so a complete reload would list three tables and a shorter
    // list can come just from the fault set below.
    logic.fields.namePattern = "%";
    logic.OnFilterEdit();
    // One row, then the server gives up on the list.
    server->faults().StopAfterRows("sp_a_getobjectlist", 1);
    server->faults().MessageAfter("sp_a_getobjectlist", 1105, 17, "Out of space in the log.");
    // OnUpdate returns true even though the list was cut short. The failure shows in the state
    // instead: the filter still counts as changed, OK stays disabled and Ok refuses.
    ASSERT_TRUE(logic.OnUpdate());
    EXPECT_TRUE(logic.FilterChanged());
    EXPECT_FALSE(logic.okEnabled);
    EXPECT_TRUE(logic.updateIsDefault);
    EXPECT_FALSE(logic.Ok());
    // With the faults gone the same filter is sent again, which shows that the dialog recovers
    // without the user having to edit anything.
    server->faults().Clear();
    ASSERT_TRUE(logic.OnUpdate());
    EXPECT_TRUE(logic.okEnabled);
    EXPECT_EQ(logic.fields.lstCount, "3");
}

// Ties the logic to the fixture's profile and a live connection. Both are held by reference, so
// the test can inspect them directly after each handler.
class ProfileSession : public ExtractionDialogSession {
public:
    ProfileSession(CReleaseProfile& profile, CServerConnection& connection)
        : profile_(profile), connection_(connection) {}
    CReleaseProfile& Profile() override { return profile_; }
    CServerConnection* Connection() override { return &connection_; }
    bool WriteBanners(bool) override { return true; }
    void StartRun() override {}

private:
    CReleaseProfile& profile_;
    CServerConnection& connection_;
};

// Answers null throughout, which the logic treats as Cancel. The database change tested below
// opens none of these dialogs; its question goes through the message box.
class NoDialogs : public ExtractionSubDialogs {
public:
    std::unique_ptr<CObjectSelection> SelectObjects(CServerConnection*, const CObjectSelection&) override {
        return nullptr;
    }
    std::unique_ptr<CFileOptions> EditFileOptions(const CFileOptions&, const CObjectSelection&) override {
        return nullptr;
    }
    std::unique_ptr<CReleaseProfile> SaveProfile(const CReleaseProfile&, CServerConnection*) override {
        return nullptr;
    }
};

TEST_F(DialogsServer, ADatabaseChangeOverACustomSelectionAsksFirst) {
    CServerConnection& c = Login();
    // Deselecting a single kind is enough to make the selection custom. The later check for mode 1
    // shows that building and initialising the logic did not refill the profile and lose this.
    ShopProfile(c).GetSelection().UpdateKindState(ObjectKind::View, CObjectSelection::kNone);
    ProfileSession session(profile, c);
    NoDialogs dialogs;
    CScriptExtractionLogic logic(session, dialogs);
    logic.Initialise();
    EXPECT_EQ(logic.fields.database, "shop");
    EXPECT_NE(std::find(logic.fields.databases.begin(), logic.fields.databases.end(), "archive"),
              logic.fields.databases.end());
    EXPECT_EQ(logic.fields.selectionMode, 1);

    // The answer has to be queued before the call, because the question is asked and answered
    // inside OnDatabaseChange.
    prompt.QueueAnswer(IDCANCEL);
    logic.OnDatabaseChange("archive");
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, kCustomSelectionWarning);
    // By the time of the refusal the handler has already stored "archive" in the profile, so this
    // checks that the name is taken back from the connection.
    EXPECT_EQ(logic.fields.database, "shop");
    EXPECT_EQ(c.GetDatabase(), "shop");

    prompt.QueueAnswer(IDOK);
    logic.OnDatabaseChange("archive");
    EXPECT_EQ(prompt.Count(), 2u);
    EXPECT_EQ(c.GetDatabase(), "archive");
    EXPECT_EQ(logic.fields.database, "archive");
    EXPECT_EQ(logic.fields.selectionMode, 0);
    EXPECT_TRUE(profile.GetSelection().IsFullExtraction());
    // "archive" has one table against three in "shop", so the count shows that the lists were
    // filled again from the new database and not just marked as selected.
    EXPECT_EQ(profile.GetSelection().GetKindList(ObjectKind::Table)->GetCount(), 1);
    // The directory part is cut off, since the derived name replaces the file name alone.
    EXPECT_EQ(profile.path.substr(profile.path.rfind('/') + 1), "archive.rpf");

    // A full selection changes database without a question.
    logic.OnDatabaseChange("shop");
    // The count is still 2 from the earlier questions, and no answer was queued for this change.
    EXPECT_EQ(prompt.Count(), 2u);
    EXPECT_EQ(c.GetDatabase(), "shop");
}

}  // namespace
