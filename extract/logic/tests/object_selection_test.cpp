// The SQL Object Selection dialog's logic over an in-memory catalogue: line
// texts, kind boxes, pending filters, reloads that stop early, the table
// selection that keys and indexes follow, and how the list is marked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extract/logic/dialog_settings.h"
#include "extract/logic/object_line_text.h"
#include "extract/logic/object_selection_logic.h"
#include "extract/logic/tests/dialog_test_support.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/tests/fake_catalogue_source.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_prompt.h"

namespace {

using namespace selection_ids;
using dialogtest::RecordingList;

// Four dialog units per character.
class FixedWidth : public TextMeasure {
public:
    bool Fits(const std::string& text, int32_t dialogUnits) const override {
        // With 101 units left, 25 characters take 100 and fit, while 26 take 104 and do not.
        return static_cast<int32_t>(text.size()) * 4 <= dialogUnits;
    }
};

// Noon keeps the calendar day stable if daylight saving moves the time by an hour, and tm_isdst of
// -1 leaves that decision to mktime. The struct counts years from 1900 and months from 0, so March
// 2026 becomes 126 and 2.
std::time_t LocalNoon(int year, int month, int day) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

TEST(ObjectLineText, FollowsOwnerDateAndArchiveSettings) {
    FixedWidth measure;
    CDbObjectInfo plain;
    plain.name = "authors";
    plain.owner = "dbo";
    plain.creationDate = LocalNoon(2026, 3, 7);
    CDbObjectInfo key;
    // The owner is already part of this name. With owners shown it must not be put in front a
    // second time, and with owners hidden it has to be stripped, which leaves "titles(pk_titles)".
    key.name = "sales.titles(pk_titles)";
    key.owner = "sales";
    key.creationDate = CDbObjectInfo::kNoDate;
    CDbObjectInfo archived;
    archived.name = "byroyalty";
    // A version number marks an archived object. Its line shows "(v.3)" and has neither owner nor
    // date, even with both settings on.
    archived.archiveVersion = 3;
    CDbObjectInfo longName;
    // At 33 characters this needs 132 units, more than the column before the date offers. It is
    // cut when the date is shown and stays whole when it is not, as the last two rows show.
    longName.name = "a_very_long_procedure_name_indeed";
    longName.owner = "dbo";
    longName.creationDate = LocalNoon(2026, 12, 25);

    struct Case {
        const CDbObjectInfo* record;
        int32_t kind;
        bool owner;
        bool date;
        int32_t order;
        const TextMeasure* measure;
        std::string expected;
    } cases[] = {
        {&plain, ObjectKind::Table, true, false, 0, nullptr, "dbo.authors"},
        {&plain, ObjectKind::Table, false, false, 0, nullptr, "authors"},
        {&plain, ObjectKind::Table, false, true, 0, nullptr, "authors\t03/07/26"},
        {&plain, ObjectKind::Table, false, true, 1, nullptr, "authors\t07/03/26"},
        {&plain, ObjectKind::Table, false, true, 2, nullptr, "authors\t26/03/07"},
        {&key, ObjectKind::Key, true, false, 0, nullptr, "sales.titles(pk_titles)"},
        {&key, ObjectKind::Key, false, true, 0, nullptr, "titles(pk_titles)\tn/a"},
        {&archived, ObjectKind::Procedure, true, true, 0, &measure, "byroyalty (v.3)"},
        // (107 - 6) / 4 = 25 characters at most, the "..." included.
        {&longName, ObjectKind::Procedure, true, true, 0, &measure, "dbo.a_very_long_proced...\t12/25/26"},
        {&longName, ObjectKind::Procedure, false, false, 0, &measure, "a_very_long_procedure_name_indeed"},
    };
    // Orders 0, 1 and 2 put month, day or year first: 7 March 2026 reads 03/07/26, 07/03/26 or
    // 26/03/07. The expected text doubles as the failure label.
    for (const Case& c : cases) {
        ObjectLineOptions options;
        options.showOwner = c.owner;
        options.showDate = c.date;
        options.dateOrder = c.order;
        options.measure = c.measure;
        EXPECT_EQ(ObjectLineText(*c.record, c.kind, options), c.expected) << c.expected;
    }
}

class ObjectSelectionTest : public ::testing::Test {
protected:
    // Loads the small catalogue into the selection, then takes out six kinds the tests do not use.
    // The refresh has to come first, as it supplies the lists the dialog later shows.
    ObjectSelectionTest() : selection(0) {
        ExtractDialogSettings settings;
        settings.showObjectOwner = false;
        settings.showObjectDate = false;
        SetExtractDialogSettings(settings);
        source.objects[ObjectKind::Table] = {
            {"authors", "dbo", 0}, {"titles", "dbo", 0}, {"sales", "dbo", 0}};
        source.objects[ObjectKind::View] = {{"titleview", "dbo", 0}};
        source.objects[ObjectKind::Key] = {{"authors(pk_authors)", "dbo", 0},
                                           {"titles(pk_titles)", "dbo", 0}};
        selection.RefreshFromDatabase(source, -1);
        for (int32_t kind : {0, 1, 2, 5, 7, 8}) selection.UpdateKindState(kind, CObjectSelection::kNone);
        // Emptied last, so that the tests count just the requests the dialog itself makes.
        source.requests.clear();
    }
    ~ObjectSelectionTest() override { SetExtractDialogSettings(ExtractDialogSettings{}); }

    // Tests prepare the selection before calling this and read the outcome through
    // logic.Selection(). There is no connection; the catalogue source is the fake one.
    CObjectSelectionLogic Make(int32_t listMode = 0) {
        return CObjectSelectionLogic(&source, nullptr, selection, listMode, list, nullptr);
    }
    // The combo lists just the kinds that take part, so a position in it is not a kind number and
    // shifts when a kind box changes. The result is -1 when the kind is not listed.
    static int32_t ComboIndexOf(const CObjectSelectionLogic& logic, int32_t kind) {
        for (std::size_t i = 0; i < logic.comboKinds.size(); ++i) {
            if (logic.comboKinds[i] == kind) return static_cast<int32_t>(i);
        }
        return -1;
    }

    winapi::ScriptedPrompt prompt;
    winapi::PromptScope promptScope{prompt};
    // Fixes today as 15 June 2026, which the date filter test relies on. Being declared above the
    // selection, the clock is already in place when the selection is constructed.
    winapi::FakeClock clock{0, LocalNoon(2026, 6, 15)};
    winapi::ClockScope clockScope{clock};
    FakeCatalogueSource source;
    CObjectSelection selection;
    RecordingList list;
};

TEST_F(ObjectSelectionTest, PendingFilterHoldsOkAndIsAppliedToThePreviousKindOnSwitch) {
    CObjectSelectionLogic logic = Make();
    logic.Initialise();
    EXPECT_EQ(logic.CurrentKind(), ObjectKind::Table);
    EXPECT_TRUE(logic.okEnabled);
    EXPECT_FALSE(logic.updateEnabled);

    // The field is changed first and the handler called second, as when a check box has taken its
    // new state before the dialog hears of the click. The other tests follow the same order.
    logic.fields.nameMask = 1;
    ASSERT_TRUE(logic.OnMask(kNameMask));
    logic.fields.namePattern = "t%";
    logic.OnFilterEdit();
    EXPECT_FALSE(logic.okEnabled);
    EXPECT_TRUE(logic.updateEnabled);
    EXPECT_TRUE(logic.updateIsDefault);
    EXPECT_FALSE(logic.controls.IsEnabled(kOk));

    // The filter was typed for tables, so it has to be applied to tables before views are shown.
    // Exactly one request results: the view list was loaded earlier and needs no query of its own.
    ASSERT_TRUE(logic.OnObjectType(ComboIndexOf(logic, ObjectKind::View)));
    ASSERT_EQ(source.requests.size(), 1u);
    EXPECT_EQ(source.requests[0].kind, ObjectKind::Table);
    EXPECT_EQ(source.requests[0].namePattern, "t%");
    EXPECT_EQ(logic.CurrentKind(), ObjectKind::View);
    EXPECT_FALSE(logic.FilterChanged());
    EXPECT_TRUE(logic.okEnabled);
    EXPECT_FALSE(logic.updateIsDefault);
}

TEST_F(ObjectSelectionTest, AReloadThatStopsEarlyKeepsTheFilterPending) {
    CObjectSelectionLogic logic = Make();
    logic.Initialise();
    logic.fields.nameMask = 1;
    ASSERT_TRUE(logic.OnMask(kNameMask));
    // The source gives up after one object, which leaves an incomplete table list.
    source.stopAfter = 1;
    // True here does not mean that the list is complete. The filter stays pending, which keeps OK
    // disabled, and Ok refuses even when it is called directly.
    ASSERT_TRUE(logic.OnUpdate());
    EXPECT_TRUE(logic.FilterChanged());
    EXPECT_FALSE(logic.okEnabled);
    EXPECT_TRUE(logic.updateIsDefault);
    EXPECT_FALSE(logic.Ok());

    // Switching kinds tries the filter again and stays on the cut list.
    ASSERT_TRUE(logic.OnObjectType(ComboIndexOf(logic, ObjectKind::View)));
    EXPECT_EQ(logic.CurrentKind(), ObjectKind::Table);
    // The user had picked View in the combo, so its index must be put back to Table to agree with
    // the list still on display.
    EXPECT_EQ(logic.comboKinds[logic.comboIndex], ObjectKind::Table);
    EXPECT_TRUE(logic.FilterChanged());

    // With -1 the source runs to the end, so the same update now settles the filter and lets Ok
    // through.
    source.stopAfter = -1;
    ASSERT_TRUE(logic.OnUpdate());
    EXPECT_FALSE(logic.FilterChanged());
    EXPECT_TRUE(logic.okEnabled);
    EXPECT_TRUE(logic.Ok());
}

TEST_F(ObjectSelectionTest, AnEmptyDateInAnActiveMaskBecomesTodayAndABadDateIsRefused) {
    CObjectSelectionLogic logic = Make();
    logic.Initialise();
    // Cleared in the kind list after Initialise, so that switching the mask on meets an empty
    // start date and has to fill it from the clock.
    logic.Selection().GetKindList(ObjectKind::Table)->dateFrom.clear();
    logic.fields.dateMask = 1;
    ASSERT_TRUE(logic.OnMask(kDateMask));
    EXPECT_EQ(logic.fields.dateFrom, "06/15/2026");
    // February has no 30th. The date is checked before anything is queried, hence one message and
    // no request.
    logic.fields.dateTo = "02/30/2026";
    EXPECT_FALSE(logic.OnUpdate());
    EXPECT_EQ(prompt.Count(), 1u);
    EXPECT_TRUE(source.requests.empty());
}

TEST_F(ObjectSelectionTest, KindBoxesNeverTurnGreyByAClickAndNoneObjectsGiveGrey) {
    CObjectSelectionLogic logic = Make();
    logic.Initialise();
    const int32_t views = ObjectKind::View;
    ASSERT_EQ(logic.fields.kindBoxes[views], CObjectSelection::kAll);
    // ClickedBoxState gives the state that follows a click: all becomes none, none becomes all,
    // and grey becomes none. A plain three-state box would pass through grey as well.
    logic.fields.kindBoxes[views] = CObjectSelectionLogic::ClickedBoxState(logic.fields.kindBoxes[views]);
    ASSERT_TRUE(logic.OnKindBox(views));
    EXPECT_EQ(logic.fields.kindBoxes[views], CObjectSelection::kNone);
    EXPECT_EQ(ComboIndexOf(logic, views), -1);

    logic.fields.kindBoxes[views] = CObjectSelectionLogic::ClickedBoxState(logic.fields.kindBoxes[views]);
    ASSERT_TRUE(logic.OnKindBox(views));
    EXPECT_EQ(logic.fields.kindBoxes[views], CObjectSelection::kAll);
    // Taking a kind back in also makes it the current one, so the OnNoObjects call that follows
    // acts on views.
    EXPECT_EQ(logic.CurrentKind(), views);

    ASSERT_TRUE(logic.OnNoObjects());
    // With none of its objects selected the kind still takes part, so its box turns grey instead
    // of being cleared.
    EXPECT_EQ(logic.fields.kindBoxes[views], CObjectSelection::kPartial);
    EXPECT_EQ(logic.fields.selCount, "0");
    EXPECT_EQ(logic.fields.noObjects, 1);

    // A click on the grey box takes the kind out, never to another grey.
    logic.fields.kindBoxes[views] = CObjectSelectionLogic::ClickedBoxState(logic.fields.kindBoxes[views]);
    ASSERT_TRUE(logic.OnKindBox(views));
    EXPECT_EQ(logic.fields.kindBoxes[views], CObjectSelection::kNone);
}

TEST_F(ObjectSelectionTest, ListModeOneKeepsTheStatesOfKindsNineToEleven) {
    // Set to none beforehand, so the three locked kinds start in different states and not simply
    // all on.
    selection.UpdateKindState(ObjectKind::UserGroup, CObjectSelection::kNone);
    CObjectSelectionLogic logic = Make(1);
    logic.Initialise();
    for (int32_t kind : {9, 10, 11}) EXPECT_FALSE(logic.controls.IsEnabled(kFirstKindBox + kind));
    // Clears the kinds whose boxes can be used and passes over 9 to 11. Permission therefore stays
    // in, and OK remains enabled.
    ASSERT_TRUE(logic.OnNoKinds());
    EXPECT_EQ(logic.Selection().GetKindState(ObjectKind::Table), CObjectSelection::kNone);
    EXPECT_EQ(logic.Selection().GetKindState(ObjectKind::Permission), CObjectSelection::kAll);
    EXPECT_TRUE(logic.okEnabled);
}

TEST_F(ObjectSelectionTest, KeysFollowTheTableSelection) {
    // Makes the keys list follow the tables. It is set before the dialog is built, as if chosen in
    // an earlier visit.
    selection.GetKindList(ObjectKind::Key)->considerTables = 1;
    CObjectSelectionLogic logic = Make();
    logic.Initialise();
    ASSERT_EQ(logic.CurrentKind(), ObjectKind::Table);
    // Only "titles" stays selected.
    logic.OnListSelection({false, true, false}, 1);
    const CKindObjectList& keys = *logic.Selection().GetKindList(ObjectKind::Key);
    EXPECT_EQ(keys.GetAt(0)->selected, 0);
    EXPECT_EQ(keys.GetAt(1)->selected, 1);
    EXPECT_EQ(logic.Selection().GetKindState(ObjectKind::Key), CObjectSelection::kPartial);
    EXPECT_EQ(logic.Selection().GetKindState(ObjectKind::Table), CObjectSelection::kPartial);

    // Shown, the keys list is not to be chosen by hand.
    ASSERT_TRUE(logic.OnObjectType(ComboIndexOf(logic, ObjectKind::Key)));
    EXPECT_FALSE(logic.controls.IsEnabled(kObjectList));
    EXPECT_TRUE(logic.controls.IsShown(kConsiderTables));
    EXPECT_FALSE(logic.controls.IsEnabled(kNoFilter));
    // The kind combo has to stay usable, or the user could not leave this list.
    EXPECT_TRUE(logic.controls.IsEnabled(kTypeCombo));
}

TEST_F(ObjectSelectionTest, AMostlySelectedListIsMarkedAllAtOnceThenCorrected) {
    CKindObjectList& tables = *selection.GetKindList(ObjectKind::Table);
    tables.GetAt(1)->selected = 0;
    CObjectSelectionLogic logic = Make();
    logic.Initialise();
    // Two of three rows are selected, so marking all and then clearing row 1 takes fewer steps
    // than marking each selected row after a clear.
    EXPECT_EQ(list.calls, (std::vector<std::string>{"reset", "add authors", "add titles", "add sales",
                                                    "all 1", "mark 1 0"}));
    EXPECT_EQ(logic.fields.selCount, "2");
    EXPECT_EQ(logic.fields.lstCount, "3");
    EXPECT_EQ(logic.fields.dbCount, "3");

    list.calls.clear();
    ASSERT_TRUE(logic.OnNoObjects());
    // Now one row of three is selected, which turns the choice round: clear all, then mark row 0.
    // Switching to views and back forces the list to be filled again.
    logic.OnListSelection({true, false, false}, 0);
    ASSERT_TRUE(logic.OnObjectType(ComboIndexOf(logic, ObjectKind::View)));
    ASSERT_TRUE(logic.OnObjectType(ComboIndexOf(logic, ObjectKind::Table)));
    // The last five calls are three adds, one mark for all and one correction, which leaves out
    // the calls for the view list. At least five calls must have been recorded for this range to
    // be valid.
    const std::vector<std::string> tail(list.calls.end() - 5, list.calls.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"add authors", "add titles", "add sales", "all 0", "mark 0 1"}));
}

}  // namespace
