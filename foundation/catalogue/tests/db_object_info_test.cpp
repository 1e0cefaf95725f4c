// Tests of the object record: qualified names, archive parts, name comparison.
#include "foundation/catalogue/db_object_info.h"

#include <gtest/gtest.h>

#include "fake_catalogue_source.h"
#include "tests/support/case_name.h"

namespace {

CDbObjectInfo Record(const std::string& name, const std::string& owner) {
    CDbObjectInfo record;
    record.name = name;
    record.owner = owner;
    return record;
}

TEST(DbObjectInfo, NewRecordIsLiveAndUnloaded) {
    const std::time_t before = std::time(nullptr);
    const CDbObjectInfo record;
    EXPECT_GE(record.creationDate, before);
    EXPECT_LE(record.creationDate, std::time(nullptr));
    EXPECT_EQ(record.selected, 0);
    EXPECT_FALSE(record.IsArchived());
    EXPECT_EQ(record.textSize, -1);
    EXPECT_EQ(record.checksum, 0);
    EXPECT_EQ(record.repositoryId, -1);
    EXPECT_TRUE(record.References().empty());
    EXPECT_TRUE(record.Referencing().empty());
}

struct QualifiedCase {
    const char* owner;
    const char* name;
    const char* qualified;
};

void PrintTo(const QualifiedCase& c, std::ostream* os) {
    PrintCaseName(c.qualified, os);
}

class QualifiedName : public ::testing::TestWithParam<QualifiedCase> {};

TEST_P(QualifiedName, OwnerAndNameUnlessParenthesised) {
    const QualifiedCase& c = GetParam();
    EXPECT_EQ(Record(c.name, c.owner).GetQualifiedName(), c.qualified);
}

INSTANTIATE_TEST_SUITE_P(Table, QualifiedName,
                         ::testing::Values(QualifiedCase{"dbo", "orders", "dbo.orders"},
                                           QualifiedCase{"", "orders", "orders"},
                                           QualifiedCase{"dbo", "orders(ix_date)", "orders(ix_date)"},
                                           QualifiedCase{"sales", "orders(pk_orders)", "orders(pk_orders)"}));

struct ArchiveCase {
    const char* text;
    const char* date;
    const char* user;
    const char* label;
};

void PrintTo(const ArchiveCase& c, std::ostream* os) {
    PrintCaseName(c.text, os);
}

class ArchiveParts : public ::testing::TestWithParam<ArchiveCase> {};

TEST_P(ArchiveParts, SplitTheRepositoryText) {
    const ArchiveCase& c = GetParam();
    CDbObjectInfo record;
    record.archiveVersion = 2;
    record.repositoryText = c.text;
    EXPECT_EQ(record.GetArchiveDate(), c.date);
    EXPECT_EQ(record.GetArchiveUser(), c.user);
    EXPECT_EQ(record.GetArchiveLabel(), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveParts,
    ::testing::Values(ArchiveCase{"03/15/1998   ,  user1   ,   ", "03/15/1998", "user1", "<no name>"},
                      ArchiveCase{"03/15/1998, user1, release 2", "03/15/1998", "user1", "release 2"},
                      ArchiveCase{"  03/15/1998 ,u,a,b", "  03/15/1998", "u", "b"},
                      ArchiveCase{"03/15/1998", "03/15/1998", "", "<no name>"}));

TEST(DbObjectInfo, LiveRecordHasNoArchiveParts) {
    CDbObjectInfo record;
    record.repositoryText = "03/15/1998, user1, label";
    EXPECT_EQ(record.GetArchiveDate(), "");
    EXPECT_EQ(record.GetArchiveUser(), "");
    EXPECT_EQ(record.GetArchiveLabel(), "");
}

struct SameCase {
    const char* what;
    const char* name;
    const char* owner;
    int32_t version;
    const char* text;
    bool withSource;
    bool same;
};

void PrintTo(const SameCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class SameObject : public ::testing::TestWithParam<SameCase> {};

TEST_P(SameObject, ComparesNamesTheWayTheServerDoes) {
    const SameCase& c = GetParam();
    CDbObjectInfo stored = Record("Orders", "dbo");
    stored.archiveVersion = 3;
    stored.repositoryText = "03/15/1998, user1, rel";
    CDbObjectInfo live = Record(c.name, c.owner);
    live.archiveVersion = c.version;
    live.repositoryText = c.text;
    const FakeCatalogueSource source;
    EXPECT_EQ(stored.IsSameObject(live, c.withSource ? &source : nullptr), c.same) << c.what;
    EXPECT_EQ(live.IsSameObject(stored, c.withSource ? &source : nullptr), c.same) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SameObject,
    ::testing::Values(
        SameCase{"identical", "Orders", "dbo", 3, "03/15/1998, user1, rel", false, true},
        SameCase{"name case, bytes", "orders", "dbo", 3, "03/15/1998, user1, rel", false, false},
        SameCase{"name case, server", "orders", "DBO", 3, "03/15/1998, USER1, rel", true, true},
        SameCase{"other owner", "Orders", "sales", 3, "03/15/1998, user1, rel", true, false},
        SameCase{"live against archive", "Orders", "dbo", -1, "", true, false},
        SameCase{"other version text", "Orders", "dbo", 4, "03/16/1998, user1, rel", true, false},
        SameCase{"other version number, same text", "Orders", "dbo", 4, "03/15/1998, user1, rel", true,
                 true}));

TEST(DbObjectInfo, LiveRecordsIgnoreTheirRepositoryTexts) {
    CDbObjectInfo a = Record("t", "dbo");
    CDbObjectInfo b = Record("t", "dbo");
    a.repositoryText = "x";
    EXPECT_TRUE(a.IsSameObject(b, nullptr));
}

// A table record linked into two other lists, with sub-items, columns and an
// external reference.
class TableRecordCopy : public ::testing::Test {
protected:
    void SetUp() override {
        table.name = "orders";
        table.owner = "dbo";
        table.selected = 1;
        table.textSize = 120;
        table.checksum = 0x61626300;
        table.alterableMark = 1;
        table.recreatedMark = 1;
        table.subItems.emplace_back(std::string("PK"), "pk_orders", "primary key (id)");
        table.subItems.emplace_back(std::string("TR"), "dbo.trg_orders", "");
        table.columns.resize(3);
        table.AddReference(&otherView);
        table.AddExternalReference("fk_lines", "sales..lines");
        table.AddReferencing(&trigger);
    }

    CDbObjectInfo otherView = Record("v_orders", "dbo");
    CDbObjectInfo trigger = Record("trg_orders", "dbo");
    CDbObjectInfo table;
};

TEST_F(TableRecordCopy, CopyHasSubItemsAndOwnReferencesButNoColumns) {
    const CDbObjectInfo copy(table);
    EXPECT_EQ(copy.name, "orders");
    EXPECT_EQ(copy.selected, 1);
    EXPECT_EQ(copy.textSize, 120);
    EXPECT_EQ(copy.checksum, 0x61626300);
    EXPECT_EQ(copy.alterableMark, 1);
    EXPECT_EQ(copy.recreatedMark, 1);
    EXPECT_EQ(copy.subItems, table.subItems);
    EXPECT_TRUE(copy.columns.empty());

    ASSERT_EQ(copy.References().size(), 1u);
    const CDbObjectInfo* external = copy.References()[0];
    EXPECT_EQ(external->name, "fk_lines");
    EXPECT_EQ(external->owner, "sales..lines");
    EXPECT_EQ(external->externalRefMark, 1);
    EXPECT_TRUE(copy.OwnsReference(external));
    EXPECT_NE(external, table.References()[1]);  // a deep copy, not the original's record
}

TEST_F(TableRecordCopy, CopyKeepsNoPointerIntoTheOriginalsLists) {
    const CDbObjectInfo copy(table);
    for (const CDbObjectInfo* ref : copy.References()) {
        EXPECT_NE(ref, &otherView);
    }
    EXPECT_TRUE(copy.Referencing().empty());
}

TEST_F(TableRecordCopy, LinkLikeRepointsCopiedTargetsAndKeepsTheOrder) {
    CDbObjectInfo viewCopy(otherView);
    CDbObjectInfo copy(table);
    const RecordCopyMap copies{{&otherView, &viewCopy}};
    copy.LinkLike(table, copies);
    ASSERT_EQ(copy.References().size(), 2u);
    EXPECT_EQ(copy.References()[0], &viewCopy);
    EXPECT_EQ(copy.References()[1]->name, "fk_lines");
    EXPECT_TRUE(copy.Referencing().empty());  // the trigger was not copied with it
}

TEST_F(TableRecordCopy, ClearReferencesDeletesOwnedRecordsAndClearsCyclicMark) {
    table.cyclicMark = 1;
    table.ClearReferences();
    EXPECT_TRUE(table.References().empty());
    EXPECT_TRUE(table.Referencing().empty());
    EXPECT_EQ(table.cyclicMark, 0);
    EXPECT_EQ(otherView.name, "v_orders");  // records of other lists are left alone
}

TEST_F(TableRecordCopy, ResetEmptiesEverything) {
    table.archiveVersion = 2;
    table.repositoryId = 12;
    table.repositoryText = "x";
    table.Reset();
    EXPECT_EQ(table.name, "");
    EXPECT_EQ(table.owner, "");
    EXPECT_EQ(table.creationDate, -1);
    EXPECT_EQ(table.selected, 0);
    EXPECT_FALSE(table.IsArchived());
    EXPECT_EQ(table.textSize, -1);
    EXPECT_EQ(table.checksum, 0);
    EXPECT_EQ(table.alterableMark, 0);
    EXPECT_EQ(table.recreatedMark, 0);
    EXPECT_EQ(table.repositoryId, -1);
    EXPECT_EQ(table.repositoryText, "");
    EXPECT_TRUE(table.columns.empty());
    EXPECT_TRUE(table.subItems.empty());
    EXPECT_TRUE(table.References().empty());
}

// Links between records of different lists: a record that goes takes itself
// out of the lists of the records that point at it, whichever goes first.
TEST(RecordLinks, ATargetThatGoesLeavesNoLinkBehind) {
    CDbObjectInfo table = Record("orders", "dbo");
    CDbObjectInfo view = Record("v_orders", "dbo");
    auto trigger = std::make_unique<CDbObjectInfo>(Record("tr_orders", "dbo"));
    table.AddReferencing(trigger.get());
    table.AddReferencing(&view);
    table.AddReferencing(trigger.get());  // a trigger for two events
    table.AddReference(trigger.get());
    table.AddExternalReference("fk_refs", "other..refs");
    trigger.reset();
    EXPECT_EQ(table.Referencing(), std::vector<CDbObjectInfo*>{&view});
    ASSERT_EQ(table.References().size(), 1u);
    EXPECT_EQ(table.References()[0]->name, "fk_refs");
}

TEST(RecordLinks, AHolderThatGoesFirstIsForgotten) {
    CDbObjectInfo view = Record("v_orders", "dbo");
    {
        auto procedure = std::make_unique<CDbObjectInfo>(Record("p_orders", "dbo"));
        procedure->AddReference(&view);
        procedure->AddReference(procedure.get());  // a self-reference
        view.AddReferencing(procedure.get());
        procedure.reset();
        EXPECT_TRUE(view.Referencing().empty());  // the procedure took itself out
    }
    auto holder = std::make_unique<CDbObjectInfo>(Record("p_two", "dbo"));
    holder->AddReference(&view);
    holder.reset();
    view.ClearReferences();  // must not reach the freed holder
    EXPECT_TRUE(view.References().empty());
}

TEST(RecordLinks, ALinkToAnotherRecordsExternalReferenceGoesWithIt) {
    CDbObjectInfo table = Record("orders", "dbo");
    CDbObjectInfo other = Record("lines", "dbo");
    other.AddReference(table.AddExternalReference("fk_refs", "other..refs"));
    table.ClearReferences();
    EXPECT_TRUE(other.References().empty());
}

}  // namespace
