/*
 * Tests how a selection keeps one state for each object kind (0 none, 1 all, 2 partial) in step
 * with the record lists that some kinds have. The ViewSelection fixture supplies three selected
 * views, and the tests change records or states and then ask for the derived state, emptiness or
 * full extraction. Other tests load lists from a fake source that records its requests, and check
 * that a copied selection links only to its own records. Kinds are passed as plain numbers, and -1
 * stands for no particular kind, or for all of them, depending on the call.
 */
#include <gtest/gtest.h>

#include "case_name.h"

#include "app/catalogue/object_selection.h"
#include "fake_catalogue_source.h"

namespace {

// The list starts with "left over", so a fill that does not reset the control first shows up in
// the comparison.
class RecordingList : public TextListControl {
public:
    void ResetContent() override { items.clear(); }
    void AddString(const std::string& text) override { items.push_back(text); }
    std::vector<std::string> items{"left over"};
};

TEST(ObjectSelection, NewSelectionCoversEverything) {
    const CObjectSelection selection(1);
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        EXPECT_EQ(selection.GetKindState(kind), 1);
        // Kinds 0 to 8 have a record list; 9 to 11 have only a state. That gives the 12 selected
        // kinds and 9 lists counted below.
        EXPECT_EQ(selection.GetKindList(kind) != nullptr, kind < 9) << kind;
    }
    EXPECT_EQ(selection.GetKindList(ObjectKind::Trigger)->showArchives, 1);
    EXPECT_EQ(selection.GetKindList(ObjectKind::Trigger)->GetKind(), 8);
    EXPECT_EQ(selection.GetOverallState(), 1);
    EXPECT_FALSE(selection.IsEmpty());
    EXPECT_TRUE(selection.IsFullExtraction());
    EXPECT_EQ(selection.CountSelectedKinds(), 12);
    EXPECT_EQ(selection.CountKindLists(), 9);
    // Kinds outside 0 to 11 are answered with nullptr or state 0, on both sides of the range.
    EXPECT_EQ(selection.GetKindList(12), nullptr);
    EXPECT_EQ(selection.GetKindList(-1), nullptr);
    EXPECT_EQ(selection.GetKindState(12), 0);
}

TEST(ObjectSelection, SetAllKindStatesTakesOnlyNoneOrAll) {
    CObjectSelection selection(0);
    selection.GetKindList(ObjectKind::View)->noFilterChoice = 0;
    selection.GetKindList(ObjectKind::View)->nameChoice = 1;
    selection.UpdateKindState(ObjectKind::View, 2);
    // 2 is no valid state for all kinds at once, so the call changes nothing: View stays partial,
    // Rule stays 1 and the name filter survives even though the second argument is true.
    selection.SetAllKindStates(2, true);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), 2);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Rule), 1);
    EXPECT_EQ(selection.GetKindList(ObjectKind::View)->nameChoice, 1);

    // With false only the states change and the filter choices stay; SelectAll(true) further down
    // puts the filters back to "no filter" as well.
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
        // The list belongs to the selection; views is only a shortcut to it and is valid as long
        // as the selection is.
        views = selection.GetKindList(ObjectKind::View);
        views->AddObject("v1", "dbo", 0, 1);
        views->AddObject("v2", "dbo", 0, 1);
        views->AddObject("v3", "dbo", 0, 1);
        views->RememberServerCount();
    }
    CObjectSelection selection{0};
    CKindObjectList* views = nullptr;
};

TEST_F(ViewSelection, UpdateKindStateDerivesFromTheList) {
    // -1 asks for the state to be worked out from the list: 3 of 3 selected gives 1, 2 of 3 gives
    // 2, and 0 of 3 gives 0.
    selection.UpdateKindState(ObjectKind::View, -1);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), 1);
    views->SetSelected(0, 0);
    selection.UpdateKindState(ObjectKind::View, -1);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), 2);
    // Index -1 addresses all records of the list.
    views->SetSelected(-1, 0);
    selection.UpdateKindState(ObjectKind::View, -1);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), 0);
    // Any state other than -1 is stored as given, here for a kind that has no list to derive it
    // from.
    selection.UpdateKindState(ObjectKind::Permission, 2);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Permission), 2);
    selection.UpdateKindState(14, 1);  // ignored
}

struct RecomputeCase {
    const char* what;
    int32_t viewState;    // state of the view kind before
    int32_t viewsSelected;  // how many of the three views are selected
    int32_t clicked;
    int32_t expected;
};

void PrintTo(const RecomputeCase& c, std::ostream* os) { PrintCaseName(c.what, os); }

class RecomputeKindStates : public ViewSelection, public ::testing::WithParamInterface<RecomputeCase> {};

TEST_P(RecomputeKindStates, BringsTheViewStateInLine) {
    const RecomputeCase& c = GetParam();
    // The fixture adds its views selected, so they are all cleared before the first viewsSelected
    // of them are switched on.
    views->SetSelected(-1, 0);
    for (int32_t i = 0; i < c.viewsSelected; ++i) {
        views->SetSelected(i, 1);
    }
    // The state is set outright and may contradict the list; settling that contradiction is what
    // RecomputeKindStates is tested for.
    selection.UpdateKindState(ObjectKind::View, c.viewState);
    selection.RecomputeKindStates(c.clicked);
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), c.expected) << c.what;
}

// State 1 with 2 of 3 views selected drops to 2. With none selected the clicked kind decides: a
// click on Table gives 0, a click on View itself gives 2. A partial View that is clicked goes to 0
// although 2 views are selected, while with all 3 selected and another kind clicked it rises to 1.
// State 0 is kept even when all 3 are selected.
INSTANTIATE_TEST_SUITE_P(
    Table, RecomputeKindStates,
    ::testing::Values(RecomputeCase{"all selected", 1, 3, -1, 1},
                      RecomputeCase{"partial list", 1, 2, -1, 2},
                      RecomputeCase{"none selected, other kind clicked", 1, 0, ObjectKind::Table, 0},
                      RecomputeCase{"none selected, this kind clicked", 1, 0, ObjectKind::View, 2},
                      RecomputeCase{"partial state of the clicked kind", 2, 2, ObjectKind::View, 0},
                      RecomputeCase{"partial state, all selected", 2, 3, ObjectKind::Table, 1},
                      RecomputeCase{"state none stays", 0, 3, -1, 0}));

// A partial state needs records to back it. Permission has no list, so its 2 falls to 0, while the
// 1 of UserMessage means the whole kind and stays.
TEST_F(ViewSelection, RecomputeClearsPartialKindsWithoutAList) {
    selection.UpdateKindState(ObjectKind::Permission, 2);
    selection.UpdateKindState(ObjectKind::UserMessage, 1);
    selection.RecomputeKindStates(-1);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Permission), 0);
    EXPECT_EQ(selection.GetKindState(ObjectKind::UserMessage), 1);
}

TEST_F(ViewSelection, EmptinessAndFullExtraction) {
    // The other lists are empty, and an empty list does not stand in the way of a full extraction.
    EXPECT_TRUE(selection.IsFullExtraction());
    views->SetSelected(1, 0);
    EXPECT_FALSE(selection.IsFullExtraction());  // the states are 1, the list is not all selected

    // ClearAll(false) resets the states but leaves v1 and v3 selected in the list, so making the
    // view kind partial again is enough for a selection that is not empty.
    selection.ClearAll(false);
    selection.UpdateKindState(ObjectKind::View, 2);
    EXPECT_FALSE(selection.IsEmpty());  // a partial kind with selected records
    views->SetSelected(-1, 0);
    EXPECT_TRUE(selection.IsEmpty());   // a partial kind with nothing selected
    // A kind in state 1 counts as content without any records.
    selection.UpdateKindState(ObjectKind::UserGroup, 1);
    EXPECT_FALSE(selection.IsEmpty());
}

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
    from.tm_hour = 12;
    from.tm_isdst = -1;
    // The copy is taken before mktime normalises from, so it still has noon and tm_isdst -1, and
    // the zone rules for November are worked out afresh.
    std::tm to = from;
    to.tm_mon = 10;
    to.tm_mday = 23;
    selection.SetDateFilters(std::mktime(&from), std::mktime(&to), 1);
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        const CKindObjectList* list = selection.GetKindList(kind);
        EXPECT_EQ(list->dateFrom, "01/05/1998");
        EXPECT_EQ(list->dateTo, "11/23/1998");
        // The archive flag reaches only kinds 7 and 8; the date range goes to every list.
        EXPECT_EQ(list->showArchives, kind == 7 || kind == 8 ? 1 : 0) << kind;
    }
}

TEST(ObjectSelection, RefreshFromDatabaseReloadsOneOrEveryList) {
    FakeCatalogueSource source;
    source.objects[ObjectKind::Table] = {{"t1", "dbo", 0}};
    source.objects[ObjectKind::Trigger] = {{"tr1", "dbo", 0}};
    CObjectSelection selection(0);
    EXPECT_EQ(selection.RefreshFromDatabase(source, ObjectKind::Table), 1);
    ASSERT_EQ(source.requests.size(), 1u);
    EXPECT_EQ(selection.GetKindList(ObjectKind::Table)->GetCount(), 1);

    // UserGroup has no list, so nothing is requested and the result is 0.
    EXPECT_EQ(selection.RefreshFromDatabase(source, ObjectKind::UserGroup), 0);
    EXPECT_EQ(source.requests.size(), 1u);

    // -1 reloads all nine lists, one request each: 1 from before plus 9 makes 10.
    EXPECT_EQ(selection.RefreshFromDatabase(source, -1), 1);
    EXPECT_EQ(source.requests.size(), 10u);
    EXPECT_EQ(selection.GetKindList(ObjectKind::Trigger)->GetCount(), 1);
}

TEST(ObjectSelection, ReloadingOneListLeavesNoLinkIntoItsOldRecords) {
    FakeCatalogueSource source;
    source.objects[ObjectKind::Trigger] = {{"tr1", "dbo", 0}};
    CObjectSelection selection(0);
    selection.RefreshFromDatabase(source, ObjectKind::Trigger);
    CDbObjectInfo* table = selection.GetKindList(ObjectKind::Table)->AddObject("t1", "dbo", 0, 1);
    // The table now points at the trigger record that the second refresh replaces; without
    // dropping the link it would be left dangling.
    table->AddReferencing(selection.GetKindList(ObjectKind::Trigger)->GetAt(0));
    selection.RefreshFromDatabase(source, ObjectKind::Trigger);
    EXPECT_TRUE(table->Referencing().empty());
}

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
    ASSERT_NE(copiedTable, table);
    ASSERT_EQ(copiedTable->Referencing().size(), 1u);
    // The link must lead to the trigger in the copy's own list. A pointer copied as it stands
    // would still lead into the original selection.
    EXPECT_EQ(copiedTable->Referencing()[0], copiedTrigger);
    ASSERT_EQ(copiedTable->References().size(), 1u);
    EXPECT_EQ(copiedTable->References()[0]->owner, "other..t");

    // The original may go first: the copy does not depend on it.
    CObjectSelection* original = &selection;
    // Deleting the original's triggers makes a link that was wrongly shared visible in the next
    // check.
    original->GetKindList(ObjectKind::Trigger)->DeleteAll();
    EXPECT_EQ(copiedTable->Referencing()[0]->name, "tr1");
}

TEST(ObjectSelection, FillOwnerComboListsOwnersInOrder) {
    CObjectSelection selection(0);
    selection.SetOwnerNames({"dbo", "sales", "guest"});
    RecordingList combo;
    EXPECT_EQ(selection.FillOwnerCombo(combo), 3);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"dbo", "sales", "guest"}));
    selection.FreeOwnerList();
    // With no owners left the combo is still reset, so the three earlier names do not remain in
    // it.
    EXPECT_EQ(selection.FillOwnerCombo(combo), 0);
    EXPECT_TRUE(combo.items.empty());
}

}  // namespace
