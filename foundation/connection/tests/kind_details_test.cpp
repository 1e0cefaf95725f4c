// Kind details with the progress dialog, repository versions, and the kind
// lists of the catalogue model refreshed from embedded servers.
#include <cctype>

#include "connection_test.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/object_text.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/progress_dialog.h"

namespace conntest {
namespace {

// Has no line end, so the loaded text gains one: 27 characters become 29.
const char* const kRuleText = "create rule r_pos as @v > 0";
// The bare line feeds come back as carriage return and line feed, and no further line end is added
// after the last one: 50 characters become 52.
const char* const kProcText = "create procedure p_orders as\nselect * from orders\n";

// Two databases on one server: shop, with at least one object of each kind tested here, and other,
// whose table refers into shop. Loading has two stages: Open fills the lists with records, then
// LoadKindDetails adds sizes, checksums, columns and sub-items to those same records.
class KindDetails : public ServerTest {
protected:
    KindDetails() {
        server->Database("other");
        server->Database("shop")
            .Rule("r_pos", kRuleText)
            .Default("d_zero", "create default d_zero as 0")
            .Type("qty_t", "int")
            .Table("orders", {"id int", "qty int", "note varchar(40) null"})
            .Table("items", {"oid int", "sku char(8)"})
            .BindRule("r_pos", "qty_t")
            .BindRule("r_pos", "orders.qty")
            .BindDefault("d_zero", "orders.qty")
            .Constraint("orders", 1, "pk_orders", "(id)")
            .Constraint("orders", 3, "ck_qty", "check (qty > 0)")
            .Trigger("tr_orders", "orders", "insert",
                     "create trigger tr_orders on orders for insert as return")
            .Index("orders", "ix_qty", {"qty", "id"}, 0x2, "default")
            .View("v_orders", "create view v_orders as select id from orders")
            .Procedure("p_orders", kProcText);
        // A second call with the same name goes on with the same database. The foreign key comes
        // last, when shop..orders, the table it points at, has been defined.
        server->Database("other")
            .Table("refs", {"oid int"})
            .Constraint("refs", 0, "fk_refs", "(oid)", "shop..orders");
    }

    // Objects a test adds must be on the server before this call, because the lists are read here
    // and LoadKindDetails works from them.
    CServerConnection& Open() {
        CServerConnection& c = Login();
        EXPECT_EQ(c.UseDatabase("shop"), 1);
        // -1 refreshes the lists of the different kinds together; the details of a table need the
        // Trigger list as well as the Table list.
        EXPECT_EQ(selection.RefreshFromDatabase(c, -1), 1);
        return c;
    }

    CObjectSelection selection{0};
    // The dialogs hold the address of this flag; once a test sets it, the load stops before the
    // next object.
    int32_t cancel = 0;
};

TEST_F(KindDetails, RulesGetSizeChecksumAndBindings) {
    CServerConnection& c = Open();
    CProgressDialog dialog(CProgressDialog::kExtraction, &cancel);
    ASSERT_EQ(c.LoadKindDetails(selection, ObjectKind::Rule, false, &dialog), 1);
    CDbObjectInfo* rule = selection.GetKindList(ObjectKind::Rule)->FindByName("r_pos");
    ASSERT_NE(rule, nullptr);
    const std::string text = std::string(kRuleText) + "\r\n";
    EXPECT_EQ(rule->textSize, static_cast<int32_t>(text.size()));
    EXPECT_EQ(rule->checksum, static_cast<int32_t>(TextChecksumOf(text)));
    ASSERT_EQ(rule->subItems.size(), 2u);
    // Type bindings come before column bindings, and a column is named together with its table.
    EXPECT_EQ(rule->subItems[0].code, CObjectSubItem::kUdtTarget);
    EXPECT_EQ(rule->subItems[0].text1, "qty_t");
    EXPECT_EQ(rule->subItems[1].code, CObjectSubItem::kColumnTarget);
    EXPECT_EQ(rule->subItems[1].text1, "orders.qty");

    // The dialog still shows its last step: the captions of a rule's two details, then the
    // object's name.
    EXPECT_EQ(dialog.GetLine(1), "Rule Definition");
    EXPECT_EQ(dialog.GetLine(2), "UDT & Column Bindings");
    EXPECT_EQ(dialog.GetLine(3), "r_pos");
    EXPECT_EQ(dialog.GetGauge().GetTotal(), 2);  // two details of one rule
    EXPECT_EQ(dialog.GetGauge().GetPercent(), 100u);
}

TEST_F(KindDetails, ProceduresAndViewsGetTheirTextSize) {
    CServerConnection& c = Open();
    ASSERT_EQ(c.LoadKindDetails(selection, ObjectKind::Procedure, false, nullptr), 1);
    ASSERT_EQ(c.LoadKindDetails(selection, ObjectKind::View, false, nullptr), 1);
    const std::string text = "create procedure p_orders as\r\nselect * from orders\r\n";
    CDbObjectInfo* proc = selection.GetKindList(ObjectKind::Procedure)->FindByName("p_orders");
    ASSERT_NE(proc, nullptr);
    EXPECT_EQ(proc->textSize, static_cast<int32_t>(text.size()));
    EXPECT_EQ(proc->checksum, static_cast<int32_t>(TextChecksumOf(text)));
    EXPECT_GT(selection.GetKindList(ObjectKind::View)->GetAt(0)->textSize, 0);
}

TEST_F(KindDetails, TablesGetColumnsConstraintsTriggersAndExternalReferences) {
    CServerConnection& c = Open();
    CProgressDialog dialog(CProgressDialog::kExtraction, &cancel);
    ASSERT_EQ(c.LoadKindDetails(selection, ObjectKind::Table, false, &dialog), 1);
    CDbObjectInfo* orders = selection.GetKindList(ObjectKind::Table)->FindByName("orders");
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->columns.size(), 3u);
    EXPECT_EQ(dialog.GetLine(1), "Table Definition");
    // shop has two tables, so the eight steps come to four a table, where a rule takes two.
    EXPECT_EQ(dialog.GetGauge().GetTotal(), 8);

    // The trigger: a "TR" sub-item and the trigger's record in the referencing list.
    CDbObjectInfo* trigger = selection.GetKindList(ObjectKind::Trigger)->FindByName("tr_orders");
    ASSERT_NE(trigger, nullptr);
    // This compares pointers: the table refers to the very record in the Trigger list, not to a
    // copy of it.
    EXPECT_EQ(orders->Referencing(), std::vector<CDbObjectInfo*>{trigger});
    // The sub-item names the trigger with its owner, while the list finds it by the bare name.
    bool triggerItem = false;
    for (const CObjectSubItem& s : orders->subItems)
        triggerItem = triggerItem || (s.code == CObjectSubItem::kTrigger && s.text1 == "dbo.tr_orders");
    EXPECT_TRUE(triggerItem);

    // The foreign key of other..refs.
    ASSERT_EQ(orders->References().size(), 1u);
    // The record stands for a foreign key in another database: its name is the constraint's, and
    // its owner field holds the referring table with its database.
    const CDbObjectInfo* ref = orders->References()[0];
    EXPECT_EQ(ref->name, "fk_refs");
    EXPECT_EQ(ref->owner, "other..refs");
    EXPECT_EQ(ref->externalRefMark, 1);
    EXPECT_TRUE(orders->OwnsReference(ref));

    bool primary = false, check = false, rule = false, def = false;
    for (const CObjectSubItem& s : orders->subItems) {
        primary =
            primary || (s.code == CObjectSubItem::kPrimaryKey && s.text1 == "pk_orders" && s.text2 == "(id)");
        check = check || (s.code == CObjectSubItem::kCheck && s.text1 == "ck_qty");
        // The bindings to orders.qty show up on the table too, the other side of the column target
        // listed under the rule.
        rule = rule || s.code == CObjectSubItem::kBoundRule;
        def = def || s.code == CObjectSubItem::kBoundDefault;
    }
    EXPECT_TRUE(primary);
    EXPECT_TRUE(check);
    EXPECT_TRUE(rule);
    EXPECT_TRUE(def);
}

// With true as the third argument the load leaves out columns and sub-items but still looks for
// foreign keys from other databases, so the one of other..refs is there.
TEST_F(KindDetails, NamesOnlyTablesGetTheirExternalReferencesOnly) {
    CServerConnection& c = Open();
    ASSERT_EQ(c.LoadKindDetails(selection, ObjectKind::Table, true, nullptr), 1);
    CDbObjectInfo* orders = selection.GetKindList(ObjectKind::Table)->FindByName("orders");
    ASSERT_NE(orders, nullptr);
    EXPECT_TRUE(orders->columns.empty());
    EXPECT_TRUE(orders->subItems.empty());
    EXPECT_EQ(orders->References().size(), 1u);
}

TEST_F(KindDetails, IndexesGetFlagsKeysAndTheChecksumOfTheirDefinition) {
    CServerConnection& c = Open();
    // Drops the requests of the login and the refresh, so that the count below is that of the
    // details load.
    server->journal().Clear();
    ASSERT_EQ(c.LoadKindDetails(selection, ObjectKind::Index, false, nullptr), 1);
    CKindObjectList* indexes = selection.GetKindList(ObjectKind::Index);
    ASSERT_EQ(indexes->GetCount(), 1);
    CDbObjectInfo* index = indexes->GetAt(0);
    // For an index this field packs two numbers: the flags times 65536 plus the number of keys.
    // Flags 0x2 with the keys qty and id give 131074.
    EXPECT_EQ(index->textSize, 2 * 65536 + 2);
    // The checksum covers the segment and then the keys in index order, joined by commas without
    // blanks.
    EXPECT_EQ(index->checksum, static_cast<int32_t>(TextChecksumOf("default,qty,id")));
    // Both arguments go as literals.
    ASSERT_EQ(Requests().size(), 1u);
    // The second argument is the record's owner field, so the expected text quotes that field
    // instead of spelling it out.
    EXPECT_EQ(Requests()[0], "sp_a_indexinfo 'dbo.orders', " + gantry::sql::QuoteLiteral(index->owner));
}

TEST_F(KindDetails, TheLongestIndexDefinitionIsChecksummedWhole) {
    // A 30-character segment and sixteen keys of 30 characters: 526 characters.
    std::vector<std::string> columns, keys;
    // Built up in the form that is checksummed: the segment, then a comma and a key sixteen times,
    // which gives 30 + 16 * 31 = 526.
    std::string expected = std::string(30, 's');
    for (int i = 0; i < 16; ++i) {
        // 18 + 10 + 2 characters make 30 already, so the resize just pins the length. The letters
        // a to p keep the sixteen names distinct.
        std::string key = "key_column_number_" + std::string(10, static_cast<char>('a' + i)) + "_x";
        key.resize(30, 'z');
        keys.push_back(key);
        columns.push_back(key + " int");
        expected += "," + key;
    }
    ASSERT_EQ(expected.size(), 526u);
    server->Database("shop").Table("wide", columns).Index("wide", "ix_wide", keys, 0, std::string(30, 's'));
    // A definition the embedded server refuses is reported here and not by the chained calls;
    // without the check it could surface later as a missing index.
    ASSERT_EQ(server->Error(), "");
    CServerConnection& c = Open();
    ASSERT_EQ(c.LoadKindDetails(selection, ObjectKind::Index, false, nullptr), 1);
    CKindObjectList* indexes = selection.GetKindList(ObjectKind::Index);
    CDbObjectInfo* wide = nullptr;
    // The record's name holds more than the index name, which stands in it in parentheses, so the
    // test looks for that part instead of calling FindByName. shop has ix_qty as well.
    for (int32_t i = 0; i < indexes->GetCount(); ++i)
        if (indexes->GetAt(i)->name.find("(ix_wide)") != std::string::npos) wide = indexes->GetAt(i);
    ASSERT_NE(wide, nullptr);
    // Flags 0 and sixteen keys: 0 * 65536 + 16.
    EXPECT_EQ(wide->textSize, 16);
    EXPECT_EQ(wide->checksum, static_cast<int32_t>(TextChecksumOf(expected)));
}

TEST_F(KindDetails, ACancelStopsTheLoop) {
    server->Database("shop")
        .Procedure("p_more", "create procedure p_more as return")
        .Procedure("p_last", "create procedure p_last as return");
    CServerConnection& c = Open();
    CProgressDialog dialog(CProgressDialog::kExtraction, &cancel);
    int steps = 0;
    // Set after Open and after the dialog is made, so that the count starts with the pumps of the
    // load itself.
    clock.SetPumpCallback([&] {
        if (++steps == 2) cancel = 1;  // the pump of Reset, then the first object's step
    });
    EXPECT_EQ(c.LoadKindDetails(selection, ObjectKind::Procedure, false, &dialog), 0);
    CKindObjectList* procs = selection.GetKindList(ObjectKind::Procedure);
    ASSERT_EQ(procs->GetCount(), 3);
    // The object in hand when the cancel comes keeps its loaded size; the next two stay at -1, the
    // size of a record whose text was not loaded.
    EXPECT_GT(procs->GetAt(0)->textSize, 0);
    EXPECT_EQ(procs->GetAt(1)->textSize, -1);
    EXPECT_EQ(procs->GetAt(2)->textSize, -1);
}

TEST_F(KindDetails, AFailedTextLoadStopsTheLoop) {
    server->Database("shop")
        .Procedure("p_more", "create procedure p_more as return")
        .Procedure("p_last", "create procedure p_last as return");
    CServerConnection& c = Open();
    // Only the first object's text load fails: the later ones are not asked.
    server->faults().RefuseStatement("sp_a_spinfo", 1);
    server->journal().Clear();
    EXPECT_EQ(c.LoadKindDetails(selection, ObjectKind::Procedure, false, nullptr), 0);
    CKindObjectList* procs = selection.GetKindList(ObjectKind::Procedure);
    ASSERT_EQ(procs->GetCount(), 3);
    for (int32_t i = 0; i < procs->GetCount(); ++i) EXPECT_EQ(procs->GetAt(i)->textSize, -1) << i;
    int loads = 0;
    // A prefix test whose result adds 1 for each match. The journal keeps refused requests too, so
    // the failed load is the one counted.
    for (const std::string& r : Requests()) loads += r.rfind("sp_a_spinfo", 0) == 0;
    EXPECT_EQ(loads, 1);
}

// A table for which no columns came fails the kind's details; the other
// tables are still loaded.
TEST_F(KindDetails, ATableWithoutColumnsIsAFailure) {
    CServerConnection& c = Open();
    // Refuses one statement, so the column query of the first table fails and that of the second
    // is answered. It is armed after Open so that the refresh cannot use it up.
    server->faults().RefuseStatement("select col.name", 1);
    // The result is 0 for the whole kind although the second table was loaded, whereas a failed
    // text load ends the loop at once.
    EXPECT_EQ(c.LoadKindDetails(selection, ObjectKind::Table, false, nullptr), 0);
    CKindObjectList* tables = selection.GetKindList(ObjectKind::Table);
    ASSERT_EQ(tables->GetCount(), 2);
    EXPECT_TRUE(tables->GetAt(0)->columns.empty());
    EXPECT_FALSE(tables->GetAt(1)->columns.empty());
}

TEST_F(KindDetails, KindsWithoutDetailsPauseOnce) {
    CServerConnection& c = Open();
    CProgressDialog dialog(CProgressDialog::kExtraction, &cancel);
    // The clock's total may already hold earlier pauses, so the pause of this load is taken as a
    // difference.
    const uint64_t before = clock.TotalSleptMs();
    EXPECT_EQ(c.LoadKindDetails(selection, ObjectKind::UserDataType, false, &dialog), 1);
    EXPECT_GE(clock.TotalSleptMs() - before, 200u);
    EXPECT_EQ(dialog.GetLine(1), "UDT Definition");
    // Not a count of objects: shop has one type, yet the gauge gets ten steps and ends full.
    EXPECT_EQ(dialog.GetGauge().GetTotal(), 10);
    EXPECT_EQ(dialog.GetGauge().GetPercent(), 100u);
}

// A server with an archive next to its live objects. p_live exists in both, p_gone just in the
// archive, and p_elsewhere is archived for another database and must not turn up under shop.
class Repository : public ServerTest {
protected:
    Repository() {
        server->Repository("1.0");
        server->Database("shop").Procedure("p_live", "create procedure p_live as return");
        // The two numbers are the object's repository id and the version. The string after them
        // holds date, user and label, separated by commas.
        server->ArchiveVersion('P', "shop", "p_live", 11, 1, "01/05/1997, joe , first", "v1");
        server->ArchiveVersion('P', "shop", "p_live", 11, 2, "02/05/1997, joe , second", "v2");
        // A label of blanks alone, which must be shown as "<no name>".
        server->ArchiveVersion('P', "shop", "p_gone", 12, 3, "03/01/1997,ann,   ", "old");
        server->ArchiveVersion('P', "other", "p_elsewhere", 13, 1, "03/01/1997,ann,x", "x");
    }
};

TEST_F(Repository, VersionsFollowTheirLiveObject) {
    CServerConnection& c = Login();
    ASSERT_TRUE(c.HasRepository());
    c.UseDatabase("shop");
    CKindObjectList list(ObjectKind::Procedure, 1);
    server->journal().Clear();
    ASSERT_EQ(list.RefreshFromServer(c, true), 1);
    // One request reads the live objects and one the archive versions, the latter limited to the
    // current database by name.
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_NE(Requests()[1].find("where db.DbeNam = 'shop'   and sp.IdDbe"), std::string::npos)
        << Requests()[1];
    ASSERT_EQ(list.GetCount(), 3);  // p_live and its two versions; p_gone is archive-only
    EXPECT_FALSE(list.GetAt(0)->IsArchived());
    EXPECT_TRUE(list.GetAt(1)->IsArchived());
    EXPECT_TRUE(list.GetAt(2)->IsArchived());
    // The versions stand straight after their live object, share its name and arrive unselected.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(list.GetAt(i)->name, "p_live");
        EXPECT_EQ(list.GetAt(i)->repositoryId, 11);
        EXPECT_EQ(list.GetAt(i)->selected, 0);
    }

    // Also takes in versions without a live object. The second refresh replaces the list instead
    // of adding to it: 3 + 1 = 4 records, not 7.
    list.applyToArchives = 1;
    ASSERT_EQ(list.RefreshFromServer(c, true), 1);
    ASSERT_EQ(list.GetCount(), 4);
    CDbObjectInfo* gone = list.GetAt(3);
    EXPECT_EQ(gone->name, "p_gone");
    EXPECT_EQ(gone->owner, "dbo");
    EXPECT_EQ(gone->archiveVersion, 3);
    EXPECT_EQ(gone->GetArchiveLabel(), "<no name>");
}

TEST_F(Repository, ArchiveOnlyVersionsPassTheDateFilter) {
    CServerConnection& c = Login();
    c.UseDatabase("shop");
    CKindObjectList list(ObjectKind::Procedure, 1);
    list.applyToArchives = 1;
    // Zero here and one in dateChoice put the date range into effect; 03/01/1997, the date of
    // p_gone, lies beyond 02/20.
    list.noFilterChoice = 0;
    list.dateChoice = 1;
    list.dateFrom = "02/01/1997";
    list.dateTo = "02/20/1997";
    ASSERT_EQ(list.RefreshFromServer(c, true), 1);
    for (int i = 0; i < list.GetCount(); ++i) EXPECT_NE(list.GetAt(i)->name, "p_gone");

    list.dateTo = "02/28/1997";  // the whole next day counts
    // The upper bound is now 03/01/1997, and p_gone, dated that very day, is let in.
    ASSERT_EQ(list.RefreshFromServer(c, true), 1);
    bool gone = false;
    for (int i = 0; i < list.GetCount(); ++i) gone = gone || list.GetAt(i)->name == "p_gone";
    EXPECT_TRUE(gone);
}

TEST_F(Repository, ALaterVersionOfAnArchiveOnlyObjectMustPassTheDateFilterToo) {
    // Version 3 of p_gone (03/01/1997) passes the filter; version 4 (04/01/1997) does not.
    server->ArchiveVersion('P', "shop", "p_gone", 12, 4, "04/01/1997,ann,later", "newer");
    CServerConnection& c = Login();
    c.UseDatabase("shop");
    CKindObjectList list(ObjectKind::Procedure, 1);
    list.applyToArchives = 1;
    list.noFilterChoice = 0;
    list.dateChoice = 1;
    list.dateFrom = "02/20/1997";
    list.dateTo = "03/15/1997";
    ASSERT_EQ(list.RefreshFromServer(c, true), 1);
    std::vector<int32_t> gone;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i)->name == "p_gone") gone.push_back(list.GetAt(i)->archiveVersion);
    // Each version is tested by its own date; version 3 having passed does not bring in version 4.
    EXPECT_EQ(gone, std::vector<int32_t>{3});

    list.dateTo = "04/30/1997";  // both pass, in version order
    ASSERT_EQ(list.RefreshFromServer(c, true), 1);
    gone.clear();
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i)->name == "p_gone") gone.push_back(list.GetAt(i)->archiveVersion);
    EXPECT_EQ(gone, (std::vector<int32_t>{3, 4}));
}

TEST_F(Repository, OnlyProceduresAndTriggersHaveVersions) {
    CServerConnection& c = Login();
    CKindObjectList list(ObjectKind::Trigger, 1);
    // 0 means that no versions were found. They are looked up for the current database, which is
    // still master because UseDatabase was not called. For a table, a kind without versions, the
    // answer is 0 too.
    EXPECT_EQ(c.LoadRepositoryVersions(ObjectKind::Trigger, list, 1), 0);  // none in master
    EXPECT_EQ(c.LoadRepositoryVersions(ObjectKind::Table, list, 1), 0);
}

// The kind lists of the catalogue model, refreshed from servers of each version.
class Refresh : public ServerTest, public ::testing::WithParamInterface<int32_t> {
protected:
    // The server is built in the base class constructor, so the version has to be passed here;
    // gtest has set the parameter by then.
    Refresh() : ServerTest(GetParam()) {}
};

TEST_P(Refresh, EveryKindListLoadsFromTheServer) {
    // One object of each kind, so that the same expected count of 1 serves throughout the loop
    // over the kinds.
    server->Database("shop")
        .Rule("r1", "create rule r1 as @v > 0")
        .Default("d1", "create default d1 as 0")
        .Type("t1", "int")
        .Table("orders", {"id int"})
        .Key("orders", 1, {"id"})
        .Index("orders", "ix1", {"id"})
        .View("v1", "create view v1 as select id from orders")
        .Procedure("p1", "create procedure p1 as return")
        .Trigger("tr1", "orders", "delete", "create trigger tr1 on orders for delete as return");
    CServerConnection& c = Login();
    ASSERT_EQ(c.UseDatabase("shop"), 1);
    CObjectSelection sel(0);
    ASSERT_EQ(sel.RefreshFromDatabase(c, -1), 1);
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        CKindObjectList* list = sel.GetKindList(kind);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 1) << KindLabel(kind);
        EXPECT_EQ(list->serverObjectCount, 1) << KindLabel(kind);
        EXPECT_TRUE(list->IsAllSelected()) << KindLabel(kind);
        EXPECT_EQ(c.LoadKindDetails(sel, kind, false, nullptr), 1) << KindLabel(kind);
    }
    // For an index the qualified name is the plain name; no owner is put in front.
    EXPECT_EQ(sel.GetKindList(ObjectKind::Index)->GetAt(0)->GetQualifiedName(),
              sel.GetKindList(ObjectKind::Index)->GetAt(0)->name);
}

INSTANTIATE_TEST_SUITE_P(All, Refresh,
                         ::testing::Values(sqlbridge::embedded::kVersion490, sqlbridge::embedded::kVersion600,
                                           sqlbridge::embedded::kVersion1000),
                         [](const auto& info) { return VersionName(info.param); });

// The demo catalogue, loaded into a server of its own (the DEMO server
// itself lives in the user's data folder).
class DemoCatalogue : public Environment {
protected:
    // The ASSERTs end SetUp at the first failure and gtest then skips the test body, so the tests
    // can use connection and selection without checking them.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sqlbridge::embedded::LoadCatalogueFile(demo, GANTRY_DEMO_CATALOGUE_SOURCE, error))
            << error;
        layer = std::make_unique<CConnectivityLayer>();
        connection = std::make_unique<CServerConnection>("DEMOCOPY", "sa", "");
        ASSERT_EQ(connection->Connect(), 1);
        ASSERT_EQ(connection->UseDatabase("bookshop"), 1);
        ASSERT_EQ(selection.RefreshFromDatabase(*connection, -1), 1);
    }
    // The connection goes first, so that its login closes while the layer is still there.
    void TearDown() override {
        connection.reset();
        layer.reset();
    }

    CDbObjectInfo* Find(int32_t kind, const char* name) {
        return selection.GetKindList(kind)->FindByName(name);
    }

    sqlbridge::embedded::Fixture demo{"DEMOCOPY"};
    std::unique_ptr<CConnectivityLayer> layer;
    std::unique_ptr<CServerConnection> connection;
    CObjectSelection selection{1};
};

TEST_F(DemoCatalogue, LoginFindsTheRepositoryAndTheServersMonths) {
    EXPECT_TRUE(connection->HasRepository());
    EXPECT_EQ(connection->GetVersion(), CServerConnection::kVersion1000);
    // Month names are the server's own, here French; a full and a short form are both understood,
    // and months count from 1.
    EXPECT_EQ(connection->GetMonthIndex("JUILLET"), 7);
    EXPECT_EQ(connection->GetMonthIndex("FEVR"), 2);
    EXPECT_EQ(prompt.Count(), 0u) << (prompt.Count() ? prompt.Last().text : "");
}

TEST_F(DemoCatalogue, ArchiveVersionsFollowTheirProcedureAndTrigger) {
    CKindObjectList* procs = selection.GetKindList(ObjectKind::Procedure);
    CDbObjectInfo* place = Find(ObjectKind::Procedure, "p_place_order");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(procs->CountArchived(), 2);
    const int32_t at = procs->IndexOf(place);
    for (int32_t i = at + 1; i <= at + 2; ++i) {
        // Ends the test before GetAt could be asked for a record past the end of the list.
        ASSERT_LT(i, procs->GetCount());
        EXPECT_TRUE(procs->GetAt(i)->IsArchived());
        EXPECT_EQ(procs->GetAt(i)->name, "p_place_order");
        EXPECT_EQ(procs->GetAt(i)->repositoryId, 9001);
        EXPECT_EQ(procs->GetAt(i)->GetArchiveUser(), "editor");
    }
    EXPECT_EQ(selection.GetKindList(ObjectKind::Trigger)->CountArchived(), 1);

    // An archive version's text comes from the repository.
    HGLOBAL block = nullptr;
    int32_t length = 0;
    const char* text =
        connection->LoadObjectText(*procs->GetAt(at + 1), ObjectKind::Procedure, block, length);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text).rfind("create procedure p_place_order", 0), 0u);
    EXPECT_NE(std::string(text).find("\r\n"), std::string::npos);
    // The block handed back is the caller's to free, and text is not read after this.
    GlobalFree(block);
}

TEST_F(DemoCatalogue, KindDetailsOfEveryKind) {
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        int32_t cancelFlag = 0;
        CProgressDialog dialog(CProgressDialog::kExtraction, &cancelFlag);
        EXPECT_EQ(connection->LoadKindDetails(selection, kind, false, &dialog), 1) << KindLabel(kind);
        // Kinds without details must reach a full gauge as well.
        EXPECT_EQ(dialog.GetGauge().GetPercent(), 100u) << KindLabel(kind);
    }
    // The long report procedure takes more than one block.
    CDbObjectInfo* report = Find(ObjectKind::Procedure, "p_monthly_report");
    ASSERT_NE(report, nullptr);
    EXPECT_GT(report->textSize, 0x8000);

    CDbObjectInfo* rule = Find(ObjectKind::Rule, "r_isbn");
    ASSERT_NE(rule, nullptr);
    ASSERT_FALSE(rule->subItems.empty());
    EXPECT_EQ(rule->subItems[0].code, CObjectSubItem::kUdtTarget);
    EXPECT_EQ(rule->subItems[0].text1, "isbn_t");

    CDbObjectInfo* stock = Find(ObjectKind::Table, "stock");
    ASSERT_NE(stock, nullptr);
    EXPECT_FALSE(stock->columns.empty());
    CDbObjectInfo* trigger = Find(ObjectKind::Trigger, "t_stock_upd");
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(stock->Referencing(), std::vector<CDbObjectInfo*>{trigger});

    CKindObjectList* indexes = selection.GetKindList(ObjectKind::Index);
    EXPECT_EQ(indexes->GetCount(), 10);
    CDbObjectInfo* pkBooks = nullptr;
    for (int32_t i = 0; i < indexes->GetCount(); ++i)
        if (indexes->GetAt(i)->name.find("(pk_books)") != std::string::npos) pkBooks = indexes->GetAt(i);
    ASSERT_NE(pkBooks, nullptr);
    // Flags 0x12, which is 18, and one key: 18 * 65536 + 1 = 1179649.
    EXPECT_EQ(pkBooks->textSize, 0x12 * 65536 + 1);
    EXPECT_EQ(pkBooks->checksum, static_cast<int32_t>(TextChecksumOf("default,isbn")));
}

}  // namespace
}  // namespace conntest
