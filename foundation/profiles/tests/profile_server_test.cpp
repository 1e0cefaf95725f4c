// Release profiles against the embedded server: filling from a database,
// loading a stored selection against the live one, and what reaches the
// server on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "foundation/catalogue/tests/golden_selection.h"
#include "foundation/connection/tests/connection_test.h"
#include "profile_test_support.h"

namespace profiletest {
namespace {

using sqlbridge::embedded::kVersion1000;

class ProfileServer : public conntest::ServerTest {
protected:
    // The host member is built before this body runs and is still alive when the destructor puts
    // the previous host back, so the global pointer never outlives the object it points to.
    ProfileServer() { previousHost_ = SetProfileHost(&host); }
    ~ProfileServer() override { SetProfileHost(previousHost_); }

    void SetUp() override {
        // The fixed clock makes the dates checked below predictable: the profile date "Dec 29,
        // 2026" and the upper filter date "12/29/2026" both come from it.
        server->FixedClock("2026-12-29 10:00:00");
        server->Repository();
        // The procedures differ from the stored ones on purpose: p2 is absent here, and p4 is
        // absent from the stored profile.
        server->Database("shop", "1995-01-02")
            .Dated("1996-03-04")
            .Procedure("p1", "create procedure p1 as select 1")
            .Procedure("p3", "create procedure p3 as select 3")
            .Procedure("p4", "create procedure p4 as select 4")
            .View("v1", "create view v1 as select 1 as one");
        // Version 2 is the only archived version of p1, so a stored version 3 finds no match.
        server->ArchiveVersion('P', "shop", "p1", 9001, 2, "05/20/1997,ann,totals",
                               "create procedure p1 as select 2");
        ASSERT_EQ(server->Error(), "");
    }

    // A profile of "shop" holding procedures p1, p1 v.2, p1 v.3, p2 and p3
    // in the live order, p3 not selected.
    std::string StoredProcedures() {
        CReleaseProfile stored;
        stored.database = "shop";
        CObjectSelection& s = stored.GetSelection();
        s.ClearAll(false);
        // State 2 stands for a kind that is only partly chosen, which fits p3 being stored
        // unselected. The last argument of the calls below is the selected flag.
        s.UpdateKindState(ObjectKind::Procedure, 2);
        CKindObjectList& procs = *s.GetKindList(ObjectKind::Procedure);
        procs.AddObject("p1", "dbo", 0, 1);
        procs.AddArchiveOnly("p1", 9001, 2, "", 1);
        procs.AddArchiveOnly("p1", 9001, 3, "", 1);
        procs.AddObject("p2", "dbo", 0, 1);
        procs.AddObject("p3", "dbo", 0, 0);
        EXPECT_EQ(stored.Save(folder.Path("procs.rpf")), 1);
        return folder.Path("procs.rpf");
    }

    // Looks for the text in any recorded request. Tests that expect something not to be sent clear
    // the journal after the login, so that earlier traffic cannot spoil the answer.
    bool Sent(const std::string& part) const {
        const std::vector<std::string> requests = Requests();
        return std::any_of(requests.begin(), requests.end(),
                           [&](const std::string& r) { return r.find(part) != std::string::npos; });
    }

    RecordingHost host;
    ScratchFolder folder;

private:
    ProfileHost* previousHost_ = nullptr;
};

TEST_F(ProfileServer, LoadMatchesTheStoredObjectsAgainstTheLiveDatabase) {
    const std::string path = StoredProcedures();
    CServerConnection& c = Login();
    // Starting in another database shows that the load itself moves the connection to "shop".
    ASSERT_EQ(c.UseDatabase("master"), 1);

    CReleaseProfile p;
    ASSERT_EQ(p.Load(&c, path, nullptr), 1) << (prompt.Count() ? prompt.Last().text : "");
    ASSERT_EQ(host.shownDetails.size(), 1u);
    EXPECT_TRUE(host.detailsReadOnly);
    EXPECT_EQ(host.shownDetails[0].database, "shop");
    EXPECT_EQ(host.shownDetails[0].fileSize, static_cast<int64_t>(std::filesystem::file_size(path)));
    ASSERT_EQ(host.droppedShown.size(), 1u);
    // Only stored entries without a live counterpart are reported. p1 and its version 2 are found,
    // and p3 is found too, though unselected.
    EXPECT_EQ(host.droppedShown[0],
              (std::vector<std::string>{"[S.Proc]\t: dbo.p1 (v.3)", "[S.Proc]\t: dbo.p2"}));

    const CKindObjectList& procs = *p.GetSelection().GetKindList(ObjectKind::Procedure);
    std::vector<std::string> records;
    for (int32_t i = 0; i < procs.GetCount(); ++i) {
        const CDbObjectInfo& r = *procs.GetAt(i);
        records.push_back(r.name + (r.IsArchived() ? " v" + std::to_string(r.archiveVersion) : "") + "=" +
                          std::to_string(r.selected));
    }
    // The list is the live one with the stored flags laid over it: p1 and its version 2 stay
    // selected, p3 stays unselected, the missing p1 v.3 and p2 are gone, and p4, unknown to the
    // file, comes in unselected.
    EXPECT_EQ(records, (std::vector<std::string>{"p1=1", "p1 v2=1", "p3=0", "p4=0"}));
    EXPECT_EQ(p.GetSelection().GetKindState(ObjectKind::Procedure), 2);
    EXPECT_EQ(p.GetSelection().GetKindState(ObjectKind::View), 0);
    EXPECT_EQ(p.database, "shop");
    EXPECT_EQ(p.date, "Dec 29, 2026");
    EXPECT_EQ(p.builtFromDatabase, 1);
    // After a successful load the connection stays in the profile's database and is free for the
    // next request.
    EXPECT_EQ(c.GetDatabase(), "shop");
    EXPECT_EQ(c.GetStatus(), ConnectionStatus::kAvailable);

    // With the check switched off the same load succeeds, but the count stays at the one report of
    // the first load.
    host.checkDropped = false;
    ASSERT_EQ(p.Load(&c, path, nullptr), 1);
    EXPECT_EQ(host.droppedShown.size(), 1u);
}

TEST_F(ProfileServer, WithoutSelectionsTheListsAreNotReloaded) {
    CReleaseProfile stored;
    stored.database = "shop";
    stored.includeSelections = 0;
    ASSERT_EQ(stored.Save(folder.Path("bare.rpf")), 1);
    CServerConnection& c = Login();
    CReleaseProfile p;
    // The profile is filled beforehand, so that a reload of the lists would show as a change.
    golden::Build(p.GetSelection());
    const std::string before = Fingerprint(p, folder);
    server->journal().Clear();
    ASSERT_EQ(p.Load(&c, folder.Path("bare.rpf"), nullptr), 1);
    EXPECT_FALSE(Sent("sp_a_getobjectlist"));
    EXPECT_FALSE(Sent("getdate"));
    // Three is the count of the golden selection. The live database would give four entries, so
    // the number also tells the two sources apart.
    EXPECT_EQ(p.GetSelection().GetKindList(ObjectKind::Procedure)->GetCount(), 3);
    EXPECT_EQ(p.includeSelections, 0);
    EXPECT_EQ(p.database, "shop");
    EXPECT_NE(Fingerprint(p, folder), before);  // the header did change
}

TEST_F(ProfileServer, AStoredOwnerFilterIsSentAsOneQuotedLiteral) {
    CReleaseProfile stored;
    stored.database = "shop";
    stored.GetSelection().ClearAll(false);
    stored.GetSelection().UpdateKindState(ObjectKind::View, 1);
    CKindObjectList& views = *stored.GetSelection().GetKindList(ObjectKind::View);
    // These two fields switch the owner filter on, so that the owner below becomes part of the
    // list request.
    views.noFilterChoice = 0;
    views.ownerChoice = 1;
    // The quote inside the name has to be doubled in the request: o'x is sent as 'o''x'. Sent
    // bare, it would end the literal early.
    views.owner = "o'x";
    views.AddObject("v1", "dbo", 0, 1);
    ASSERT_EQ(stored.Save(folder.Path("owner.rpf")), 1);

    CServerConnection& c = Login();
    server->journal().Clear();
    CReleaseProfile p;
    ASSERT_EQ(p.Load(&c, folder.Path("owner.rpf"), nullptr), 1);
    EXPECT_TRUE(Sent("sp_a_getobjectlist 6, @owner= 'o''x'"));
    EXPECT_EQ(host.droppedShown.size(), 1u);  // v1 is owned by dbo
}

TEST_F(ProfileServer, ADatabaseNameThatIsNoIdentifierIsNeverSent) {
    CReleaseProfile stored;
    // The name has to be refused before the connection is used for it, because a change of
    // database would put it into a command.
    stored.database = "shop; drop";
    ASSERT_EQ(stored.Save(folder.Path("bad.rpf")), 1);
    CServerConnection& c = Login();
    ASSERT_EQ(c.UseDatabase("master"), 1);
    server->journal().Clear();
    CReleaseProfile p;
    const std::string before = Fingerprint(p, folder);
    EXPECT_EQ(p.Load(&c, folder.Path("bad.rpf"), nullptr), 0);
    EXPECT_FALSE(Sent("shop"));
    // The journal marks a change of database with the kind "usedb". Looking for the kind shows
    // that no change was made at all, whatever its text.
    for (const auto& e : Entries()) EXPECT_NE(e.kind, "usedb") << e.text;
    ASSERT_GE(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, "Error while setting profile parameters.\nProfile loading aborted !");
    EXPECT_EQ(Fingerprint(p, folder), before);
    EXPECT_EQ(c.GetDatabase(), "master");
}

TEST_F(ProfileServer, AListThatStopsEarlyFailsTheLoadAndTheDatabaseIsGivenBack) {
    const std::string path = StoredProcedures();
    CServerConnection& c = Login();
    ASSERT_EQ(c.UseDatabase("master"), 1);
    CReleaseProfile p;
    const std::string before = Fingerprint(p, folder);
    // The list requested with 7 delivers one row and then ends with an error message, so the load
    // holds a partial list when it learns of the failure.
    server->faults().StopAfterRows("sp_a_getobjectlist 7", 1);
    server->faults().MessageAfter("sp_a_getobjectlist 7", 1105, 17, "Out of space in the log.");
    EXPECT_EQ(p.Load(&c, path, nullptr), 0);
    EXPECT_EQ(Fingerprint(p, folder), before);
    // Judged by the partial list, stored objects would look dropped although they exist, so
    // nothing may be reported.
    EXPECT_TRUE(host.droppedShown.empty());
    // The load had to enter "shop" to ask for the lists, and on failure it returns the connection
    // to where it was.
    EXPECT_EQ(c.GetDatabase(), "master");
    EXPECT_EQ(c.GetStatus(), ConnectionStatus::kAvailable);
}

TEST_F(ProfileServer, CancelledDetailsEndTheLoad) {
    const std::string path = StoredProcedures();
    CServerConnection& c = Login();
    ASSERT_EQ(c.UseDatabase("master"), 1);
    // The host now answers the details dialog with false. The load has to end there, before it
    // asks the server for the date, and leave the connection in "master".
    host.confirmDetails = false;
    server->journal().Clear();
    CReleaseProfile p;
    EXPECT_EQ(p.Load(&c, path, nullptr), 0);
    EXPECT_FALSE(Sent("getdate"));
    EXPECT_EQ(c.GetDatabase(), "master");
}

TEST_F(ProfileServer, SetFromDatabaseTakesTheServersDateAndEveryList) {
    CServerConnection& c = Login();
    ASSERT_EQ(c.UseDatabase("shop"), 1);
    CReleaseProfile p;
    ASSERT_EQ(p.SetFromDatabase(c, nullptr, true), 1);
    EXPECT_EQ(p.database, "shop");
    EXPECT_EQ(p.date, "Dec 29, 2026");
    EXPECT_EQ(p.builtFromDatabase, 1);
    const CKindObjectList& procs = *p.GetSelection().GetKindList(ObjectKind::Procedure);
    EXPECT_EQ(procs.GetCount(), 4);  // three procedures and one archive version
    EXPECT_EQ(procs.showArchives, 1);
    // The lower date is the one given to the database in SetUp, 1995-01-02 written month first,
    // and the upper one is the server's clock. Together they span the whole life of the database.
    EXPECT_EQ(procs.dateFrom, "01/02/1995");
    EXPECT_EQ(procs.dateTo, "12/29/2026");
    EXPECT_FALSE(p.GetSelection().OwnerNames().empty());
    EXPECT_EQ(c.GetStatus(), ConnectionStatus::kAvailable);
    EXPECT_EQ(p.BuildDatabaseImage(c, false), 1);
    EXPECT_EQ(p.BuildDatabaseImage(c, true), 1);
}

}  // namespace
}  // namespace profiletest

// The DEMO server as a fresh machine has it.
namespace profiletest {
namespace {

class DemoProfile : public conntest::Environment {
protected:
    void SetUp() override {
        dbexitopenclient(-1);  // forget servers opened by earlier tests
        // Data kept under the user's data directory goes to the scratch folder, so each test
        // starts without any. The variable and the catalogue file have to be set before a test
        // connects.
        setenv("XDG_DATA_HOME", folder.root().c_str(), 1);
        sqlbridge::embedded::SetDemoCatalogueFile(GANTRY_DEMO_CATALOGUE_SOURCE);
        layer_ = std::make_unique<CConnectivityLayer>();
        layer_->loginTimeout = 30;
        layer_->hostName = "WS01";
        previousHost_ = SetProfileHost(&host);
    }
    void TearDown() override {
        SetProfileHost(previousHost_);
        // The layer goes before the catalogue file and the variable are reset, so the settings it
        // worked with last as long as it does.
        layer_.reset();
        sqlbridge::embedded::SetDemoCatalogueFile("");
        unsetenv("XDG_DATA_HOME");
    }

    ScratchFolder folder;
    RecordingHost host;
    std::unique_ptr<CConnectivityLayer> layer_;
    ProfileHost* previousHost_ = nullptr;
};

// Turns a selection into plain strings that can be compared as a whole: for each kind its state,
// then one "owner.name/version=selected" entry per object, in list order. A kind without a list
// adds its state alone, so a missing list and a changed state both show up as a difference.
std::vector<std::string> Selected(const CObjectSelection& s) {
    std::vector<std::string> out;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        out.push_back(std::to_string(s.GetKindState(kind)));
        const CKindObjectList* list = s.GetKindList(kind);
        for (int32_t i = 0; list != nullptr && i < list->GetCount(); ++i) {
            const CDbObjectInfo& r = *list->GetAt(i);
            out.push_back(r.GetQualifiedName() + "/" + std::to_string(r.archiveVersion) + "=" +
                          std::to_string(r.selected));
        }
    }
    return out;
}

TEST_F(DemoProfile, ACustomSelectionOfTheBookshopComesBackWhole) {
    CServerConnection first("DEMO", "sa", "");
    ASSERT_EQ(first.Connect(), 1);
    ASSERT_EQ(first.UseDatabase("bookshop"), 1);
    CReleaseProfile p;
    ASSERT_EQ(p.SetFromDatabase(first, nullptr, false), 1);
    CObjectSelection& s = p.GetSelection();
    for (int32_t kind : {ObjectKind::Table, ObjectKind::Procedure}) {
        // At least two objects are needed: with the first switched off, another must remain
        // selected for the kind to be partly chosen.
        ASSERT_GT(s.GetKindList(kind)->GetCount(), 1) << kind;
        s.GetKindList(kind)->SetSelected(0, 0);
        // The state of the kind is brought back in line with the flag changed just above, before
        // the profile is saved.
        s.UpdateKindState(kind, CObjectSelection::kDerive);
    }
    s.UpdateKindState(ObjectKind::View, 0);
    p.description = "two\r\nlines";
    ASSERT_EQ(p.Save(folder.Path("bookshop.rpf")), 1);

    // The second connection never chooses a database itself, so the check for "bookshop" below
    // proves that the load did.
    CServerConnection second("DEMO", "sa", "");
    ASSERT_EQ(second.Connect(), 1);
    CReleaseProfile loaded;
    ASSERT_EQ(loaded.Load(&second, folder.Path("bookshop.rpf"), nullptr), 1)
        << (prompt.Count() ? prompt.Last().text : "");
    // The text after << is evaluated only when the check fails, and then the list has a first
    // entry, so the indexing cannot hit an empty vector.
    EXPECT_TRUE(host.droppedShown.empty()) << host.droppedShown[0][0];
    EXPECT_EQ(Selected(loaded.GetSelection()), Selected(s));
    EXPECT_EQ(loaded.description, "two\r\nlines");
    EXPECT_EQ(second.GetDatabase(), "bookshop");
    EXPECT_EQ(loaded.BuildDatabaseImage(second, false), 1) << (prompt.Count() ? prompt.Last().text : "");
}

}  // namespace
}  // namespace profiletest
