// Tests of the kind lists: labels, finding by name, order and counts.
#include "foundation/catalogue/kind_object_list.h"

#include <gtest/gtest.h>

#include "fake_catalogue_source.h"
#include "foundation/catalogue/object_kinds.h"
#include "tests/support/case_name.h"

namespace {

// Checks one kind list at a time, first on hand-filled table records and then on procedure lists
// reloaded from the in-memory source. This helper turns a list into readable names in list order,
// with the version added for archive records, so that a single comparison covers membership, order
// and archive placement. The reload tests set filters and flags on the list, call
// RefreshFromServer, and then look both at the list and at the requests the source logged. The
// server count kept by the list is the state that ties reloads to IsAllSelected.
std::vector<std::string> Names(const CKindObjectList& list) {
    std::vector<std::string> names;
    ListPosition pos = list.GetHeadPosition();
    while (pos != 0) {
        const CDbObjectInfo* record = list.GetNext(pos);
        names.push_back(record->GetQualifiedName() +
                        (record->IsArchived() ? " v" + std::to_string(record->archiveVersion) : ""));
    }
    return names;
}

TEST(KindObjectList, NewListHasItsLabelAndNoFilter) {
    const CKindObjectList list(ObjectKind::Procedure, 1);
    EXPECT_EQ(list.GetKind(), 7);
    EXPECT_EQ(list.GetLabel(), "S.Proc");
    EXPECT_EQ(list.GetCount(), 0);
    // Position 0 is the end mark of an iteration, so an empty list starts at its end.
    EXPECT_EQ(list.GetHeadPosition(), 0u);
    EXPECT_EQ(list.serverObjectCount, 0);
    EXPECT_EQ(list.noFilterChoice, 1);
    EXPECT_EQ(list.dateChoice + list.ownerChoice + list.nameChoice, 0);
    // The owner text is preset although its choice is off; the text alone does not filter.
    EXPECT_EQ(list.owner, "dbo");
    EXPECT_EQ(list.showArchives, 1);
    EXPECT_EQ(list.applyToArchives, 0);
    EXPECT_EQ(list.considerTables, 0);
}

TEST(KindObjectList, KindLabels) {
    const char* expected[] = {"Rule", "Default", "UDT",     "Table",    "Key",   "Index",
                              "View", "S.Proc",  "Trigger", "User/Grp", "Perm.", "UserMsg"};
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        EXPECT_STREQ(KindLabel(kind), expected[kind]);
    }
    // Kinds outside 0 to 11 give an empty string rather than null, so a caller can print the
    // result unchecked.
    EXPECT_STREQ(KindLabel(12), "");
    EXPECT_STREQ(KindLabel(-1), "");
}

// A list of tables with two records named orders under different owners.
class TableList : public ::testing::Test {
protected:
    // The records are chosen for the lookups: orders exists under two owners, and a.b has a dot
    // inside its name. Two of the four are selected.
    void SetUp() override {
        list.AddObject("customers", "dbo", 100, 1);
        list.AddObject("orders", "sales", 200, 0);
        list.AddObject("orders", "dbo", 300, 1);
        list.AddObject("a.b", "dbo", 400, 0);
    }
    CKindObjectList list{ObjectKind::Table, 0};
};

struct FindCase {
    const char* text;
    int32_t index;  // -1: not found
};

// GoogleTest picks this overload when it prints a parameter; without it the struct would appear as
// raw bytes.
void PrintTo(const FindCase& c, std::ostream* os) {
    PrintCaseName(c.text, os);
}

class FindByName : public TableList, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindByName, MatchesNamesAndQualifiedNames) {
    const FindCase& c = GetParam();
    // GetAt(-1) is null, so a case with index -1 expects the lookup to find nothing, without a
    // branch for it.
    EXPECT_EQ(list.FindByName(c.text), list.GetAt(c.index)) << c.text;
}

// A bare name gives the first match in list order, so orders finds the sales record at 1 and the
// dbo one needs its owner. Case counts in both parts. The a.b cases show that the text cannot
// simply be split at its first dot: a.b must match as a whole name and dbo.a.b as owner plus name.
INSTANTIATE_TEST_SUITE_P(Table, FindByName,
                         ::testing::Values(FindCase{"dbo.orders", 2}, FindCase{"orders", 1},
                                           FindCase{"sales.orders", 1}, FindCase{"DBO.orders", -1},
                                           FindCase{"Orders", -1}, FindCase{"dbo..orders", -1},
                                           FindCase{"a.b", 3}, FindCase{"dbo.a.b", 3},
                                           FindCase{"nobody.orders", -1}, FindCase{"", -1}));

TEST_F(TableList, IteratesInOrderAndCounts) {
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{"dbo.customers", "sales.orders", "dbo.orders", "dbo.a.b"}));
    EXPECT_EQ(list.GetAt(2)->creationDate, 300);
    // Four records have the indexes 0 to 3; the first index past the end and a negative one both
    // give null.
    EXPECT_EQ(list.GetAt(4), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.CountSelected(), 2);
    EXPECT_EQ(list.FindByName(nullptr), nullptr);
}

// SetOrder puts the known records of the argument first, each once, and appends the rest in their
// previous relative order. The list owns its records, so an incomplete or faulty order must not
// drop one or take in a foreign one.
TEST_F(TableList, SetOrderMovesTheNamedRecordsFirstAndLosesNone) {
    const std::vector<CDbObjectInfo*> records = list.GetOrder();
    ASSERT_EQ(records.size(), 4u);
    // It is on the stack and belongs to no list, so the result must not contain it.
    CDbObjectInfo stranger;
    struct Case {
        const char* title;
        std::vector<CDbObjectInfo*> order;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"reversed",
         {records[3], records[2], records[1], records[0]},
         {"dbo.a.b", "dbo.orders", "sales.orders", "dbo.customers"}},
        {"part of the list", {records[2]}, {"dbo.orders", "dbo.customers", "sales.orders", "dbo.a.b"}},
        {"a repeat and a stranger",
         {records[1], &stranger, records[1], nullptr},
         {"sales.orders", "dbo.customers", "dbo.orders", "dbo.a.b"}},
        {"nothing named", {}, {"dbo.customers", "sales.orders", "dbo.orders", "dbo.a.b"}},
    };
    for (const Case& c : cases) {
        // Each case starts from the original order again; otherwise the unnamed records would
        // follow in the order left by the case before.
        list.SetOrder(records);
        list.SetOrder(c.order);
        EXPECT_EQ(Names(list), c.names) << c.title;
    }
}

TEST_F(TableList, SetSelectedOneOrAll) {
    list.SetSelected(1, 1);
    EXPECT_EQ(list.GetAt(1)->selected, 1);
    // Index -1 addresses every record, whereas 9 is past the end and changes nothing.
    list.SetSelected(-1, 0);
    EXPECT_TRUE(list.IsNoneSelected());
    list.SetSelected(9, 1);  // no such record
    EXPECT_TRUE(list.IsNoneSelected());
    list.SetSelected(-1, 1);
    EXPECT_EQ(list.CountSelected(), 4);
}

// IsAllSelected does not compare with the number of records in the list, since a filter may have
// left objects out. It takes the remembered server count, less the archive records, which are not
// live objects.
TEST_F(TableList, AllSelectedComparesWithTheServerCountLessArchives) {
    list.SetSelected(-1, 1);
    list.serverObjectCount = 6;  // the unfiltered list had six objects
    // With no archives yet, 4 selected is less than 6.
    EXPECT_FALSE(list.IsAllSelected());
    list.AddArchiveOnly("old_proc", 9, 1, "01/01/1998, u, l", 0);
    list.AddArchiveOnly("old_proc", 9, 2, "01/02/1998, u, l", 0);
    EXPECT_EQ(list.CountArchived(), 2);
    EXPECT_TRUE(list.IsAllSelected());  // 4 selected >= 6 - 2
    // The count now comes from the list itself, 4 live records plus 2 archives. It gives the same
    // 6 because archives are included here and taken off again in IsAllSelected.
    list.RememberServerCount();
    EXPECT_EQ(list.serverObjectCount, 6);
}

// Each version is inserted directly behind its live record, so a later call lands in front of an
// earlier one: adding v1 and then v2 reads v2, v1. Nothing is sorted by version number.
TEST_F(TableList, ArchiveVersionsGoRightAfterTheirLiveObject) {
    const CDbObjectInfo* live = list.GetAt(1);
    const CDbObjectInfo* v1 = list.AddArchiveOf(*live, 42, 1, "03/01/1998, u1, first", 0);
    list.AddArchiveOf(*live, 42, 2, "03/02/1998, u1, second", 1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"dbo.customers", "sales.orders", "sales.orders v2",
                                                     "sales.orders v1", "dbo.orders", "dbo.a.b"}));
    EXPECT_EQ(v1->repositoryId, 42);
    EXPECT_EQ(v1->repositoryText, "03/01/1998, u1, first");
    EXPECT_EQ(v1->selected, 0);

    // This record is in no list, so there is no place to insert behind and its version goes to the
    // end.
    const CDbObjectInfo stranger = [] {
        CDbObjectInfo r;
        r.name = "elsewhere";
        r.owner = "x";
        return r;
    }();
    list.AddArchiveOf(stranger, 1, 1, "t", 0);
    EXPECT_EQ(Names(list).back(), "x.elsewhere v1");

    const CDbObjectInfo* only = list.AddArchiveOnly("gone", 7, 3, "t", 0);
    // An archive without a live object has no owner to take over, so it gets dbo.
    EXPECT_EQ(only->owner, "dbo");
    EXPECT_EQ(only->archiveVersion, 3);
    EXPECT_TRUE(only->IsArchived());
}

// A copied list must not point back into its source. Links between its records are redirected to
// the copies, and external references are duplicated, since they have no counterpart in the list.
TEST_F(TableList, CopyIsDeepAndLinksWithinTheCopy) {
    list.GetAt(0)->AddReference(list.GetAt(2));
    list.GetAt(2)->AddReferencing(list.GetAt(0));
    list.GetAt(0)->AddExternalReference("fk", "db..t");
    list.newCount = 3;
    list.serverObjectCount = 5;
    list.dateChoice = 1;
    list.dateFrom = "01/01/1998";

    const CKindObjectList copy(list);
    EXPECT_EQ(Names(copy), Names(list));
    EXPECT_EQ(copy.newCount, 3);
    EXPECT_EQ(copy.serverObjectCount, 5);
    EXPECT_EQ(copy.dateChoice, 1);
    EXPECT_EQ(copy.dateFrom, "01/01/1998");
    EXPECT_EQ(copy.GetLabel(), "Table");
    for (int32_t i = 0; i < copy.GetCount(); ++i) {
        EXPECT_NE(copy.GetAt(i), list.GetAt(i));
    }
    // The order of the links is kept too: the one to record 2 was added first, the external one
    // second.
    ASSERT_EQ(copy.GetAt(0)->References().size(), 2u);
    EXPECT_EQ(copy.GetAt(0)->References()[0], copy.GetAt(2));
    EXPECT_EQ(copy.GetAt(0)->References()[1]->name, "fk");
    ASSERT_EQ(copy.GetAt(2)->Referencing().size(), 1u);
    EXPECT_EQ(copy.GetAt(2)->Referencing()[0], copy.GetAt(0));
}

TEST_F(TableList, DeleteAllEmptiesTheList) {
    // A link between two records is in place while both are removed, so the clean-up has to cope
    // with a target that goes in the same sweep.
    list.GetAt(0)->AddReference(list.GetAt(1));
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
}

// Only the choices fall back to no filter. The texts stay, so switching a choice on again brings
// back what was entered.
TEST(KindObjectList, ResetFiltersKeepsTheTexts) {
    CKindObjectList list(ObjectKind::View, 0);
    list.noFilterChoice = 0;
    list.dateChoice = list.ownerChoice = list.nameChoice = 1;
    list.owner = "sales";
    list.namePattern = "v_%";
    list.ResetFilters();
    EXPECT_EQ(list.noFilterChoice, 1);
    EXPECT_EQ(list.dateChoice + list.ownerChoice + list.nameChoice, 0);
    EXPECT_EQ(list.owner, "sales");
    EXPECT_EQ(list.namePattern, "v_%");
}

// Reloading a procedure list from a fake server with a repository.
class ProcedureRefresh : public ::testing::Test {
protected:
    void SetUp() override {
        source.objects[ObjectKind::Procedure] = {{"p1", "dbo", 10}, {"p2", "dbo", 20}, {"p3", "sales", 30}};
        // One version belongs to a live procedure and one to a name no object has, so both ways of
        // placing an archive can occur.
        source.versions[ObjectKind::Procedure] = {{5, "p2", 1, "03/01/1998, u, a"},
                                                  {6, "gone", 1, "03/02/1998, u, b"}};
        source.repository = true;
    }
    FakeCatalogueSource source;
    CKindObjectList list{ObjectKind::Procedure, 1};
};

// A reload replaces the old content, so stale disappears. The count of 4 is three live procedures
// plus the archive of p2; IsAllSelected then holds because 3 selected reaches 4 less 1. The
// version of gone is left out since applyToArchives is off.
TEST_F(ProcedureRefresh, UnfilteredReloadRemembersTheServerCount) {
    list.AddObject("stale", "dbo", 0, 1);
    EXPECT_EQ(list.RefreshFromServer(source, true), 1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"dbo.p1", "dbo.p2", "dbo.p2 v1", "sales.p3"}));
    EXPECT_EQ(list.serverObjectCount, 4);
    ASSERT_EQ(source.requests.size(), 1u);
    EXPECT_EQ(source.requests[0].kind, 7);
    EXPECT_EQ(source.requests[0].owner, "");  // the owner text is not applied without its choice
    EXPECT_TRUE(list.IsAllSelected());        // the archive version is not selected but does not count
}

// Each filter text is sent only if its own choice is on; a text whose choice is off goes out
// empty. Clearing noFilterChoice alone is not enough.
TEST_F(ProcedureRefresh, OnlyChosenFiltersAreSent) {
    list.noFilterChoice = 0;
    list.dateFrom = "01/01/1998";
    list.dateTo = "12/31/1998";
    list.owner = "sales";
    list.namePattern = "p%";
    list.nameChoice = 1;
    list.RefreshFromServer(source, false);
    ASSERT_EQ(source.requests.size(), 1u);
    EXPECT_EQ(source.requests[0].dateFrom, "");
    EXPECT_EQ(source.requests[0].dateTo, "");
    EXPECT_EQ(source.requests[0].owner, "");
    EXPECT_EQ(source.requests[0].namePattern, "p%");
    // The second argument of RefreshFromServer asks for archive versions, and it was false.
    EXPECT_TRUE(source.versionRequests.empty());  // not asked for

    list.dateChoice = 1;
    list.ownerChoice = 1;
    list.RefreshFromServer(source, false);
    EXPECT_EQ(source.requests[1].dateFrom, "01/01/1998");
    EXPECT_EQ(source.requests[1].dateTo, "12/31/1998");
    EXPECT_EQ(source.requests[1].owner, "sales");
}

// A filtered reload sees just a part of the server, so it must not lower the remembered count.
// Otherwise a filtered list with everything selected would pass for a complete one.
TEST_F(ProcedureRefresh, FilteredReloadKeepsTheEarlierServerCount) {
    list.RefreshFromServer(source, false);
    EXPECT_EQ(list.serverObjectCount, 3);
    // The source does not filter, so removing p3 stands in for the effect of the name filter.
    source.objects[ObjectKind::Procedure].pop_back();
    list.noFilterChoice = 0;
    list.nameChoice = 1;
    list.RefreshFromServer(source, false);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.serverObjectCount, 3);
    EXPECT_FALSE(list.IsAllSelected());  // 2 of the 3 objects of the server
}

TEST_F(ProcedureRefresh, ArchiveOnlyVersionsFollowTheApplyFlag) {
    // The flag reaches the source as archiveOnly, which lets the version of gone in. With no live
    // record to follow, it comes last.
    list.applyToArchives = 1;
    list.RefreshFromServer(source, true);
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{"dbo.p1", "dbo.p2", "dbo.p2 v1", "sales.p3", "dbo.gone v1"}));
}

// Three conditions must hold before versions are requested: the caller asks for them, the source
// has a repository, and the kind is procedure or trigger. The view list fails on its kind alone,
// even with showArchives on.
TEST_F(ProcedureRefresh, RepositoryVersionsOnlyForProceduresAndTriggersWithARepository) {
    source.repository = false;
    list.RefreshFromServer(source, true);
    EXPECT_TRUE(source.versionRequests.empty());

    source.repository = true;
    source.objects[ObjectKind::View] = {{"v1", "dbo", 0}};
    CKindObjectList views(ObjectKind::View, 1);
    views.RefreshFromServer(source, true);
    EXPECT_TRUE(source.versionRequests.empty());

    CKindObjectList triggers(ObjectKind::Trigger, 1);
    triggers.RefreshFromServer(source, true);
    EXPECT_EQ(source.versionRequests, (std::vector<int32_t>{8}));
}

// A load that stops early returns 0 and keeps what arrived. The count stays at 4, so the one
// selected record that came through does not make the list look fully selected.
TEST_F(ProcedureRefresh, ListCutShortIsReportedAndKeepsTheServerCount) {
    list.RefreshFromServer(source, true);
    ASSERT_EQ(list.serverObjectCount, 4);
    source.stopAfter = 1;
    EXPECT_EQ(list.RefreshFromServer(source, true), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"dbo.p1"}));
    EXPECT_EQ(list.serverObjectCount, 4);
    // The single request is the one from the first, complete reload.
    EXPECT_EQ(source.versionRequests.size(), 1u);  // no versions over a partial list
    EXPECT_FALSE(list.IsAllSelected());
}

struct RangeCase {
    const char* what;
    const char* from;
    const char* to;
    const char* version;
    int32_t inRange;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class DateRange : public ::testing::TestWithParam<RangeCase> {};

// The version text begins with its date, and the rest after the first comma is not part of it. The
// return value is 0 or 1, compared as a number.
TEST_P(DateRange, VersionDateAgainstTheFilter) {
    const RangeCase& c = GetParam();
    CKindObjectList list(ObjectKind::Procedure, 1);
    list.dateChoice = 1;
    list.dateFrom = c.from;
    list.dateTo = c.to;
    EXPECT_EQ(list.IsDateInRange(c.version), c.inRange) << c.what;
}

// The end date covers its whole day: the limit for 03/31 is midnight at the start of 04/01, and
// that instant still counts, while one second later does not. An empty bound leaves its side open.
// A date that cannot be read, in the version or in the filter as with 03/32, gives 0 instead of an
// open bound.
INSTANTIATE_TEST_SUITE_P(
    Table, DateRange,
    ::testing::Values(
        RangeCase{"inside", "03/01/1998", "03/31/1998", "03/15/1998 10:00, u, l", 1},
        RangeCase{"first instant", "03/01/1998", "03/31/1998", "03/01/1998, u, l", 1},
        RangeCase{"before", "03/01/1998", "03/31/1998", "02/28/1998 23:59:59, u, l", 0},
        RangeCase{"day of date to, morning", "03/01/1998", "03/31/1998", "03/31/1998 00:00:01, u, l", 1},
        RangeCase{"day of date to, evening", "03/01/1998", "03/31/1998", "Mar 31 1998 11:59PM, u, l", 1},
        RangeCase{"midnight after date to", "03/01/1998", "03/31/1998", "04/01/1998 00:00:00, u, l", 1},
        RangeCase{"after", "03/01/1998", "03/31/1998", "04/01/1998 00:00:01, u, l", 0},
        RangeCase{"last day of the year", "12/01/1998", "12/31/1998", "12/31/1998 18:00   , u, l", 1},
        RangeCase{"open start", "", "03/31/1998", "01/01/1990, u, l", 1},
        RangeCase{"open end", "03/01/1998", "", "01/01/2030, u, l", 1},
        RangeCase{"unreadable version date", "03/01/1998", "03/31/1998", "someday, u, l", 0},
        RangeCase{"unreadable filter", "03/01/1998", "03/32/1998", "03/15/1998, u, l", 0}));

// Without the date choice the answer is 0, not 1, even for a date between the bounds. A caller
// must therefore check the choice first if no filter is to mean that everything passes. A null
// text is out of range as well.
TEST(KindObjectList, DateRangeNeedsTheDateChoice) {
    CKindObjectList list(ObjectKind::Procedure, 1);
    list.dateFrom = "01/01/1990";
    list.dateTo = "12/31/2030";
    EXPECT_EQ(list.IsDateInRange("03/15/1998, u, l"), 0);
    list.dateChoice = 1;
    EXPECT_EQ(list.IsDateInRange("03/15/1998, u, l"), 1);
    EXPECT_EQ(list.IsDateInRange(nullptr), 0);
}

}  // namespace
