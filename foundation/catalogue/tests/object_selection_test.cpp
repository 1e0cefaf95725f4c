// Tests of the selection: kind states and what an extraction covers.
#include "foundation/catalogue/object_selection.h"

#include <gtest/gtest.h>

#include "fake_catalogue_source.h"
#include "tests/support/case_name.h"

namespace {

// Checks a whole selection: the state of each kind (0 none, 1 all, 2 partial), the record lists
// behind nine of the twelve kinds, and the links between records of different lists. States and
// record selection are stored apart, and several tests set them against each other to show which
// one decides. The later fixtures link records across lists, reload or empty one list, and verify
// that no other list still points at a removed record. Copies must be independent of their source
// in the same way.
class RecordingList : public TextListControl {
public:
    void ResetContent() override { items.clear(); }
    void AddString(const std::string& text) override { items.push_back(text); }
    // It starts filled so that a caller which forgets to reset the control is noticed.
    std::vector<std::string> items{"left over"};
};

TEST(ObjectSelection, NewSelectionCoversEverything) {
    const CObjectSelection selection(1);
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        EXPECT_EQ(selection.GetKindState(kind), 1);
        // Kinds 0 to 8 have a list; user groups, permissions and messages exist only as a state,
        // so code that walks all kinds has to expect null here.
        EXPECT_EQ(selection.GetKindList(kind) != nullptr, kind < 9) << kind;
    }
    EXPECT_EQ(selection.GetKindList(ObjectKind::Trigger)->showArchives, 1);
    EXPECT_EQ(selection.GetKindList(ObjectKind::Trigger)->GetKind(), 8);
    EXPECT_EQ(selection.GetOverallState(), 1);
    // All lists are still empty, yet the selection is not: state 1 means the whole kind, whether
    // or not its list was ever loaded.
    EXPECT_FALSE(selection.IsEmpty());
    EXPECT_TRUE(selection.IsFullExtraction());
    EXPECT_EQ(selection.CountSelectedKinds(), 12);
    EXPECT_EQ(selection.CountKindLists(), 9);
    EXPECT_EQ(selection.GetKindList(12), nullptr);
    EXPECT_EQ(selection.GetKindList(-1), nullptr);
    // An unknown kind reads as not selected, in line with the null list above.
    EXPECT_EQ(selection.GetKindState(12), 0);
}

// The state 2 depends on a particular list, so it cannot be set for every kind at once. The call
// with 2 is dropped as a whole: the view keeps its 2, the rule its 1, and even the requested
// filter reset does not happen.
TEST(ObjectSelection, SetAllKindStatesTakesOnlyNoneOrAll) {
    CObjectSelection selection(0);
    selection.GetKindList(ObjectKind::View)->noFilterChoice = 0;
    selection.GetKindList(ObjectKind::View)->nameChoice = 1;
    selection.UpdateKindState(ObjectKind::View, 2);
    selection.SetAllKindStates(2, true);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), 2);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Rule), 1);
    EXPECT_EQ(selection.GetKindList(ObjectKind::View)->nameChoice, 1);

    // The argument says whether filters are reset too. With false the name choice survives;
    // SelectAll(true) below clears it and returns the list to no filter.
    selection.ClearAll(false);
    EXPECT_EQ(selection.GetOverallState(), 0);
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_EQ(selection.GetKindList(ObjectKind::View)->nameChoice, 1);

    selection.SelectAll(true);
    EXPECT_EQ(selection.GetOverallState(), 1);
    EXPECT_EQ(selection.GetKindList(ObjectKind::View)->nameChoice, 0);
    EXPECT_EQ(selection.GetKindList(ObjectKind::View)->noFilterChoice, 1);
}

// A selection whose view list holds three views and whose other lists are empty.
class ViewSelection : public ::testing::Test {
protected:
    void SetUp() override {
        views = selection.GetKindList(ObjectKind::View);
        views->AddObject("v1", "dbo", 0, 1);
        views->AddObject("v2", "dbo", 0, 1);
        views->AddObject("v3", "dbo", 0, 1);
        // Fixes the server count at 3; the comparison behind the all-selected state needs it.
        views->RememberServerCount();
    }
    CObjectSelection selection{0};
    CKindObjectList* views = nullptr;
};

// With -1 the state is computed from the list: three of three selected gives 1, two of three gives
// 2, none gives 0. Any of the values 0 to 2 is stored as given.
TEST_F(ViewSelection, UpdateKindStateDerivesFromTheList) {
    selection.UpdateKindState(ObjectKind::View, -1);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), 1);
    views->SetSelected(0, 0);
    selection.UpdateKindState(ObjectKind::View, -1);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), 2);
    views->SetSelected(-1, 0);
    selection.UpdateKindState(ObjectKind::View, -1);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), 0);
    // A permission has no list to contradict it, so even a partial state is accepted.
    selection.UpdateKindState(ObjectKind::Permission, 2);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Permission), 2);
    selection.UpdateKindState(14, 1);  // ignored
}

struct RecomputeCase {
    const char* what;
    int32_t viewState;      // state of the view kind before
    int32_t viewsSelected;  // how many of the three views are selected
    int32_t clicked;
    int32_t expected;
};

void PrintTo(const RecomputeCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class RecomputeKindStates : public ViewSelection, public ::testing::WithParamInterface<RecomputeCase> {};

// RecomputeKindStates is told which kind was clicked, or -1 for none, because the same list can
// lead to different states depending on that.
TEST_P(RecomputeKindStates, BringsTheViewStateInLine) {
    const RecomputeCase& c = GetParam();
    views->SetSelected(-1, 0);
    for (int32_t i = 0; i < c.viewsSelected; ++i) {
        views->SetSelected(i, 1);
    }
    // The state is given explicitly and may disagree with the list; that disagreement is what the
    // recomputation has to settle.
    selection.UpdateKindState(ObjectKind::View, c.viewState);
    selection.RecomputeKindStates(c.clicked);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), c.expected) << c.what;
}

// For a kind that was not clicked the state follows the list: 3 of 3 gives 1, 2 of 3 gives 2, 0 of
// 3 gives 0. A click on the kind itself differs: state 1 with nothing selected becomes 2, and a
// partial kind becomes 0. State 0 is left alone even with all three views selected, so recomputing
// does not switch a kind on.
INSTANTIATE_TEST_SUITE_P(
    Table, RecomputeKindStates,
    ::testing::Values(RecomputeCase{"all selected", 1, 3, -1, 1}, RecomputeCase{"partial list", 1, 2, -1, 2},
                      RecomputeCase{"none selected, other kind clicked", 1, 0, ObjectKind::Table, 0},
                      RecomputeCase{"none selected, this kind clicked", 1, 0, ObjectKind::View, 2},
                      RecomputeCase{"partial state of the clicked kind", 2, 2, ObjectKind::View, 0},
                      RecomputeCase{"partial state, all selected", 2, 3, ObjectKind::Table, 1},
                      RecomputeCase{"state none stays", 0, 3, -1, 0}));

// Partial has no meaning without records to pick from, so it falls to 0, while a full state is
// kept.
TEST_F(ViewSelection, RecomputeClearsPartialKindsWithoutAList) {
    selection.UpdateKindState(ObjectKind::Permission, 2);
    selection.UpdateKindState(ObjectKind::UserMessage, 1);
    selection.RecomputeKindStates(-1);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Permission), 0);
    EXPECT_EQ(selection.GetKindState(ObjectKind::UserMessage), 1);
}

TEST_F(ViewSelection, EmptinessAndFullExtraction) {
    EXPECT_TRUE(selection.IsFullExtraction());
    views->SetSelected(1, 0);
    EXPECT_FALSE(selection.IsFullExtraction());  // the states are 1, the list is not all selected

    selection.ClearAll(false);
    // ClearAll changed the states but left records selected, so v1 and v3 give the partial state
    // something to extract.
    selection.UpdateKindState(ObjectKind::View, 2);
    EXPECT_FALSE(selection.IsEmpty());  // a partial kind with selected records
    views->SetSelected(-1, 0);
    EXPECT_TRUE(selection.IsEmpty());  // a partial kind with nothing selected
    // A kind without a list counts by its state alone.
    selection.UpdateKindState(ObjectKind::UserGroup, 1);
    EXPECT_FALSE(selection.IsEmpty());
}

// A table counts as modified by its alterableMark, not by whether it is selected; all three are
// selected here and two are marked.
TEST_F(ViewSelection, CountsModifiedTables) {
    CKindObjectList* tables = selection.GetKindList(ObjectKind::Table);
    tables->AddObject("t1", "dbo", 0, 1)->alterableMark = 1;
    tables->AddObject("t2", "dbo", 0, 1);
    tables->AddObject("t3", "dbo", 0, 1)->alterableMark = 1;
    EXPECT_EQ(selection.CountModifiedTables(), 2);
}

TEST(ObjectSelection, SetDateFiltersWritesMonthDayYear) {
    CObjectSelection selection(0);
    std::tm from{};
    from.tm_year = 98;
    from.tm_mon = 0;
    from.tm_mday = 5;
    // Noon, with daylight saving left to mktime, keeps the calendar day the same after the
    // conversion to local time and back.
    from.tm_hour = 12;
    from.tm_isdst = -1;
    std::tm to = from;
    // Months in std::tm count from 0 and years from 1900, so 10 and 98 come out as 11 and 1998.
    to.tm_mon = 10;
    to.tm_mday = 23;
    selection.SetDateFilters(std::mktime(&from), std::mktime(&to), 1);
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        const CKindObjectList* list = selection.GetKindList(kind);
        EXPECT_EQ(list->dateFrom, "01/05/1998");
        EXPECT_EQ(list->dateTo, "11/23/1998");
        // The third argument turns archives on just for procedures and triggers, the two kinds
        // that have versions.
        EXPECT_EQ(list->showArchives, kind == 7 || kind == 8 ? 1 : 0) << kind;
    }
}

// A kind number reloads that list, -1 reloads all of them, and a kind without a list returns 0
// without asking the source.
TEST(ObjectSelection, RefreshFromDatabaseReloadsOneOrEveryList) {
    FakeCatalogueSource source;
    source.objects[ObjectKind::Table] = {{"t1", "dbo", 0}};
    source.objects[ObjectKind::Trigger] = {{"tr1", "dbo", 0}};
    CObjectSelection selection(0);
    EXPECT_EQ(selection.RefreshFromDatabase(source, ObjectKind::Table), 1);
    ASSERT_EQ(source.requests.size(), 1u);
    EXPECT_EQ(selection.GetKindList(ObjectKind::Table)->GetCount(), 1);

    EXPECT_EQ(selection.RefreshFromDatabase(source, ObjectKind::UserGroup), 0);
    EXPECT_EQ(source.requests.size(), 1u);

    EXPECT_EQ(selection.RefreshFromDatabase(source, -1), 1);
    // One request came from the table reload and nine from the full one. Lists with no objects on
    // the server still count as loaded, since the result was 1.
    EXPECT_EQ(source.requests.size(), 10u);
    EXPECT_EQ(selection.GetKindList(ObjectKind::Trigger)->GetCount(), 1);
}

// Records link across lists by plain pointers, and a reload destroys the records of its list. The
// table must lose its link to the old trigger, and it does not gain one to the new record of the
// same name.
TEST(ObjectSelection, ReloadingOneListLeavesNoLinkIntoItsOldRecords) {
    FakeCatalogueSource source;
    source.objects[ObjectKind::Trigger] = {{"tr1", "dbo", 0}};
    CObjectSelection selection(0);
    selection.RefreshFromDatabase(source, ObjectKind::Trigger);
    CDbObjectInfo* table = selection.GetKindList(ObjectKind::Table)->AddObject("t1", "dbo", 0, 1);
    table->AddReferencing(selection.GetKindList(ObjectKind::Trigger)->GetAt(0));
    selection.RefreshFromDatabase(source, ObjectKind::Trigger);
    EXPECT_TRUE(table->Referencing().empty());
}

// A selection whose records point across its lists the way the kind details
// and the reordering link them: the table knows its trigger and carries an
// external reference, a view uses the table, a procedure uses the view.
class LinkedSelection : public ::testing::Test {
protected:
    void SetUp() override {
        source.objects[ObjectKind::Table] = {{"orders", "dbo", 0}};
        source.objects[ObjectKind::View] = {{"v_orders", "dbo", 0}};
        source.objects[ObjectKind::Procedure] = {{"p_orders", "dbo", 0}};
        source.objects[ObjectKind::Trigger] = {{"tr_orders", "dbo", 0}};
        // Loading comes before linking, since a later reload would cut the links again.
        ASSERT_EQ(selection.RefreshFromDatabase(source, -1), 1);
        table = Only(ObjectKind::Table);
        view = Only(ObjectKind::View);
        procedure = Only(ObjectKind::Procedure);
        table->AddReferencing(Only(ObjectKind::Trigger));
        table->AddExternalReference("fk_refs", "other..refs");
        // A use is recorded on both sides, References on the user and Referencing on the used
        // record. The trigger is linked from the table's side only, so clean-up cannot rely on
        // finding a matching back link.
        view->AddReference(table);
        table->AddReferencing(view);
        procedure->AddReference(view);
        view->AddReferencing(procedure);
    }

    CDbObjectInfo* Only(int32_t kind) { return selection.GetKindList(kind)->GetAt(0); }

    // IndexOf compares addresses, so this may be asked about a pointer whose record no longer
    // exists.
    bool InSomeList(const CDbObjectInfo* record) const {
        for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
            if (selection.GetKindList(kind)->IndexOf(record) >= 0) {
                return true;
            }
        }
        return false;
    }

    // Links of the selection's records to records that are in none of its
    // lists (and are not external references the holder owns): compared as
    // addresses, never followed.
    int32_t StaleLinks() const {
        int32_t stale = 0;
        for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
            const CKindObjectList* list = selection.GetKindList(kind);
            for (int32_t i = 0; i < list->GetCount(); ++i) {
                const CDbObjectInfo* record = list->GetAt(i);
                for (const CDbObjectInfo* ref : record->References()) {
                    // The conditional binds last: a reference counts as stale if its holder does
                    // not own it and no list contains it. External references are owned by their
                    // holder and belong to no list, so they must be let through first.
                    stale += !record->OwnsReference(ref) && !InSomeList(ref) ? 1 : 0;
                }
                for (const CDbObjectInfo* ref : record->Referencing()) {
                    stale += !InSomeList(ref) ? 1 : 0;
                }
            }
        }
        return stale;
    }

    // Links of the records of other lists into the list of `kind`. Right
    // after that list was reloaded there must be none: its new records were
    // never linked (a stale pointer may alias a new record's address).
    int32_t LinksInto(int32_t kind) const {
        const CKindObjectList* target = selection.GetKindList(kind);
        int32_t links = 0;
        for (int32_t other = 0; other < kListedKindCount; ++other) {
            const CKindObjectList* list = selection.GetKindList(other);
            // The target list is skipped through the loop condition, since links among its own
            // records do not count.
            for (int32_t i = 0; other != kind && i < list->GetCount(); ++i) {
                for (const CDbObjectInfo* ref : list->GetAt(i)->References()) {
                    links += target->IndexOf(ref) >= 0 ? 1 : 0;
                }
                for (const CDbObjectInfo* ref : list->GetAt(i)->Referencing()) {
                    links += target->IndexOf(ref) >= 0 ? 1 : 0;
                }
            }
        }
        return links;
    }

    FakeCatalogueSource source;
    CObjectSelection selection{0};
    // These point into the lists of the selection. After a reload or DeleteAll of its kind the
    // matching pointer must not be followed.
    CDbObjectInfo* table = nullptr;
    CDbObjectInfo* view = nullptr;
    CDbObjectInfo* procedure = nullptr;
};

// The three ways to discard the records of a list: a refresh called on the list, a plain emptying,
// and a refresh through the selection. The first two do not pass through the selection, so links
// from other lists have to be cut there as well.
enum class Reload { ListRefresh, ListDeleteAll, SelectionRefresh };

struct ReloadCase {
    const char* what;
    int32_t kind;
    Reload how;
};

void PrintTo(const ReloadCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class ReloadOneList : public LinkedSelection, public ::testing::WithParamInterface<ReloadCase> {};

// Both counts are needed. StaleLinks finds pointers to records in no list, and LinksInto finds
// pointers that happen to match a new record at a reused address.
TEST_P(ReloadOneList, LeavesNoLinkIntoItsOldRecords) {
    const ReloadCase& c = GetParam();
    CKindObjectList* list = selection.GetKindList(c.kind);
    switch (c.how) {
        case Reload::ListRefresh:
            ASSERT_EQ(list->RefreshFromServer(source, true), 1);
            break;
        case Reload::ListDeleteAll:
            list->DeleteAll();
            break;
        case Reload::SelectionRefresh:
            ASSERT_EQ(selection.RefreshFromDatabase(source, c.kind), 1);
            break;
    }
    EXPECT_EQ(StaleLinks(), 0);
    EXPECT_EQ(LinksInto(c.kind), 0);
    // Every link left can be followed (the sanitizer build catches a freed one).
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        const CKindObjectList* other = selection.GetKindList(kind);
        for (int32_t i = 0; i < other->GetCount(); ++i) {
            for (const CDbObjectInfo* ref : other->GetAt(i)->References()) {
                EXPECT_FALSE(ref->name.empty());
            }
            for (const CDbObjectInfo* ref : other->GetAt(i)->Referencing()) {
                EXPECT_FALSE(ref->name.empty());
            }
        }
    }
    // What the other lists hold of their own is kept: the table's external
    // reference unless the table list itself was reloaded.
    if (c.kind != ObjectKind::Table) {
        // The check goes through the table pointer, which is why it is limited to cases that keep
        // the table list.
        ASSERT_FALSE(table->References().empty());
        EXPECT_EQ(table->References().back()->owner, "other..refs");
    }
}

// The kinds differ in how they are linked: the trigger is only pointed at, the table holds an
// external reference and links to two lists, the view sits in the middle with links both ways, and
// the procedure is the last user in the chain.
INSTANTIATE_TEST_SUITE_P(
    Table, ReloadOneList,
    ::testing::Values(ReloadCase{"triggers refreshed", ObjectKind::Trigger, Reload::ListRefresh},
                      ReloadCase{"triggers deleted", ObjectKind::Trigger, Reload::ListDeleteAll},
                      ReloadCase{"triggers through the selection", ObjectKind::Trigger,
                                 Reload::SelectionRefresh},
                      ReloadCase{"tables refreshed", ObjectKind::Table, Reload::ListRefresh},
                      ReloadCase{"tables deleted", ObjectKind::Table, Reload::ListDeleteAll},
                      ReloadCase{"views refreshed", ObjectKind::View, Reload::ListRefresh},
                      ReloadCase{"views through the selection", ObjectKind::View, Reload::SelectionRefresh},
                      ReloadCase{"procedures refreshed", ObjectKind::Procedure, Reload::ListRefresh}));

// Cutting too much would be as wrong as cutting too little. Starting with trigger and view in the
// table's list, just the view may remain, and the links between view, table and procedure stay
// untouched.
TEST_F(LinkedSelection, ReloadingTheTriggersKeepsEverythingElse) {
    ASSERT_EQ(selection.RefreshFromDatabase(source, ObjectKind::Trigger), 1);
    for (const CDbObjectInfo* ref : table->Referencing()) {
        EXPECT_NE(ref->name, "tr_orders");  // the old trigger record is gone
    }
    // The table still knows the view that uses it; only its trigger went.
    EXPECT_EQ(table->Referencing(), std::vector<CDbObjectInfo*>{view});
    EXPECT_EQ(view->References(), std::vector<CDbObjectInfo*>{table});
    EXPECT_EQ(procedure->References(), std::vector<CDbObjectInfo*>{view});
    ASSERT_EQ(table->References().size(), 1u);
    EXPECT_EQ(table->References()[0]->name, "fk_refs");
}

TEST_F(LinkedSelection, ACopyOfTheSelectionOutlivesTheOriginalsRecords) {
    // Held by pointer so that the copy can be destroyed in the middle of the test, while the
    // original is still in use.
    auto copy = std::make_unique<CObjectSelection>(selection);
    const CDbObjectInfo* copiedView = copy->GetKindList(ObjectKind::View)->GetAt(0);
    // The copied view must still reach its own table record, while the original view has lost its
    // link.
    selection.GetKindList(ObjectKind::Table)->DeleteAll();
    ASSERT_EQ(copiedView->References().size(), 1u);
    EXPECT_EQ(copiedView->References()[0]->name, "orders");
    EXPECT_TRUE(view->References().empty());
    // The copy going first leaves the original sound as well.
    copy.reset();
    // Destroying the copy cuts links to its own records; the link from procedure to view in the
    // original must not be among them.
    EXPECT_EQ(procedure->References(), std::vector<CDbObjectInfo*>{view});
}

// Here the link crosses lists, so the copied lists cannot each repair their links alone: the
// copied table has to end up at the trigger in the copied trigger list. States and owner names are
// carried over as well.
TEST(ObjectSelection, CopyIsDeepAndLinksAcrossItsOwnLists) {
    CObjectSelection selection(1);
    CDbObjectInfo* trigger = selection.GetKindList(ObjectKind::Trigger)->AddObject("tr1", "dbo", 0, 1);
    CDbObjectInfo* table = selection.GetKindList(ObjectKind::Table)->AddObject("t1", "dbo", 0, 1);
    table->AddReferencing(trigger);
    table->AddExternalReference("fk", "other..t");
    selection.UpdateKindState(ObjectKind::Permission, 0);
    selection.SetOwnerNames({"dbo", "sales"});

    auto copy = std::make_unique<CObjectSelection>(selection);
    EXPECT_EQ(copy->GetKindState(ObjectKind::Permission), 0);
    EXPECT_EQ(copy->OwnerNames(), selection.OwnerNames());
    const CDbObjectInfo* copiedTable = copy->GetKindList(ObjectKind::Table)->GetAt(0);
    const CDbObjectInfo* copiedTrigger = copy->GetKindList(ObjectKind::Trigger)->GetAt(0);
    // Stops the test if the records are shared, since the checks after it would then say nothing
    // about the copy.
    ASSERT_NE(copiedTable, table);
    ASSERT_EQ(copiedTable->Referencing().size(), 1u);
    EXPECT_EQ(copiedTable->Referencing()[0], copiedTrigger);
    ASSERT_EQ(copiedTable->References().size(), 1u);
    EXPECT_EQ(copiedTable->References()[0]->owner, "other..t");

    // The original may go first: the copy does not depend on it.
    CObjectSelection* original = &selection;
    // The trigger is removed from the original only. If the copy still pointed there, its link
    // would be gone or lead to a destroyed record.
    original->GetKindList(ObjectKind::Trigger)->DeleteAll();
    EXPECT_EQ(copiedTable->Referencing()[0]->name, "tr1");
}

TEST(ObjectSelection, FillOwnerComboListsOwnersInOrder) {
    CObjectSelection selection(0);
    selection.SetOwnerNames({"dbo", "sales", "guest"});
    RecordingList combo;
    // The return value is the number of owners added, and the preset entry has to be gone from the
    // control.
    EXPECT_EQ(selection.FillOwnerCombo(combo), 3);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"dbo", "sales", "guest"}));
    selection.FreeOwnerList();
    // With no owners left the control is still reset, so the three earlier names do not stay on
    // display.
    EXPECT_EQ(selection.FillOwnerCombo(combo), 0);
    EXPECT_TRUE(combo.items.empty());
}

}  // namespace
