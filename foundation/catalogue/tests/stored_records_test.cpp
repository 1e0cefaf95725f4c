// Tests of the stored catalogue records: golden bytes, old layouts, damage and
// matching.
#include <gtest/gtest.h>

#include "fake_catalogue_source.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/catalogue/stored_format.h"
#include "foundation/core/checked_file.h"
#include "golden_selection.h"
#include "stored_bytes.h"
#include "tests/support/case_name.h"

namespace {

// Runs catalogue selections through real files in a scratch folder and checks both the bytes and
// the records that come out. The two helpers of the fixture carry all the file traffic, and the
// table-driven fixtures below inherit them. Read without a source, a section gives its records as
// stored; read with one, its records are matched against the live list and those not found are
// reported by text. Sections for old layouts, damage and matching are put together by hand, so
// these tests do not lean on the writer.
class StoredRecords : public ::testing::Test {
protected:
    std::string WriteSelection(const CObjectSelection& selection) {
        CCheckedFile file;
        EXPECT_EQ(file.Open(folder.Path("out"), CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
        EXPECT_EQ(selection.Write(file), 1);
        // Closed before the folder reads the file back, so the comparison does not depend on bytes
        // still held by the open file.
        file.Close();
        return folder.Read("out");
    }

    // Reads `bytes` as a selection section of `version`; the file must be used up on success.
    int ReadSelection(CObjectSelection& selection, const std::string& bytes, int version,
                      CatalogueSource* source = nullptr, std::vector<std::string>* dropped = nullptr,
                      std::string* part = nullptr) {
        folder.Write("in", bytes);
        CCheckedFile file;
        EXPECT_EQ(file.Open(folder.Path("in"), CCheckedFile::modeRead), 1);
        const int result = selection.Read(file, version, source, dropped, part);
        // Only a successful read has to end exactly at the end of the file; a failed one may stop
        // anywhere. A reader that took too few bytes for some field would otherwise pass unnoticed
        // when that field is the last.
        if (result == 1) {
            char extra = 0;
            EXPECT_FALSE(file.ReadBytes(&extra, 1)) << "bytes left after the section";
        }
        file.Close();
        return result;
    }

    ScratchFolder folder;
};

TEST_F(StoredRecords, GoldenSelectionIsWrittenByteForByteAndReadsBackTheSame) {
    CObjectSelection selection(0);
    golden::Build(selection);
    const std::string written = WriteSelection(selection);
    const std::string expected = golden::SectionBytes();
    // Stops here on a difference, because the rest of the test reads these same bytes and would
    // only repeat the failure in a less clear form.
    ASSERT_EQ(written, expected) << FirstDifference(written, expected);

    CObjectSelection read(0);
    ASSERT_EQ(ReadSelection(read, written, 0x3603), 1);
    // Writing the copy again compares every stored field at once. The checks after it look at the
    // fields in memory, which equal bytes alone do not prove.
    EXPECT_EQ(WriteSelection(read), expected) << FirstDifference(WriteSelection(read), expected);

    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        EXPECT_EQ(read.GetKindState(kind), selection.GetKindState(kind)) << kind;
    }
    const CDbObjectInfo& table = *read.GetKindList(ObjectKind::Table)->GetAt(0);
    // The sizes are asserted, not just expected, since indexing a shorter vector below would be
    // undefined.
    ASSERT_EQ(table.columns.size(), 2u);
    EXPECT_EQ(table.columns[1].numericConstant, 1.5);
    EXPECT_EQ(table.columns[1].changeCode, CBcpColumn::kNotCompared);
    ASSERT_EQ(table.subItems.size(), 1u);
    EXPECT_EQ(table.subItems[0].code, CObjectSubItem::kPrimaryKey);
    ASSERT_EQ(table.References().size(), 1u);
    EXPECT_EQ(table.References()[0]->externalRefMark, 1);
    // A reference read from the file has to belong to the record that holds it, not merely be
    // listed there.
    EXPECT_TRUE(table.OwnsReference(table.References()[0]));
    EXPECT_EQ(read.GetKindList(ObjectKind::Rule)->GetAt(0)->subItems[0].code, CObjectSubItem::kColumnTarget);
    const CDbObjectInfo& old = *read.GetKindList(ObjectKind::Procedure)->GetAt(2);
    EXPECT_EQ(old.archiveVersion, 3);
    EXPECT_EQ(old.creationDate, golden::kDate);
}

// Both reads go into the selection that already holds the golden records. If a read appended
// instead of replacing, the count of procedures would grow from 3 to 6 and then to 9.
TEST_F(StoredRecords, WithoutASourceAStoredListReplacesTheRecords) {
    CObjectSelection selection(0);
    golden::Build(selection);
    const std::string bytes = WriteSelection(selection);
    ASSERT_EQ(ReadSelection(selection, bytes, 0x3603), 1);
    ASSERT_EQ(ReadSelection(selection, bytes, 0x3603), 1);
    EXPECT_EQ(selection.GetKindList(ObjectKind::Procedure)->GetCount(), 3);
    EXPECT_EQ(WriteSelection(selection), bytes);
}

TEST_F(StoredRecords, AStringOverTheLimitIsCutAndTheRecordStaysAligned) {
    CObjectSelection selection(0);
    selection.ClearAll(false);
    selection.UpdateKindState(ObjectKind::View, 1);
    const std::string longName(300, 'v');
    selection.GetKindList(ObjectKind::View)->AddObject(longName, "dbo", golden::kDate, 1);
    // This second record is the real check of alignment: if part of the 300 characters were left
    // over in the file, they would be taken for the fields that follow, and neither this name nor
    // its date would come back.
    selection.GetKindList(ObjectKind::View)->AddObject("after", "dbo", golden::kDate, 1);
    CObjectSelection read(0);
    ASSERT_EQ(ReadSelection(read, WriteSelection(selection), 0x3603), 1);
    const CKindObjectList& views = *read.GetKindList(ObjectKind::View);
    ASSERT_EQ(views.GetCount(), 2);
    EXPECT_EQ(views.GetAt(0)->name, longName.substr(0, CDbObjectInfo::kNameLimit - 1));
    EXPECT_EQ(views.GetAt(1)->name, "after");
    EXPECT_EQ(views.GetAt(1)->creationDate, golden::kDate);
}

// Older layouts of one kind list entry (views) with one record.
struct OldLayoutCase {
    const char* name;
    int version;
    Bytes bytes;
    std::string owner, objectName;
    // The archive version expected after reading; -1 is also the result for 0x3100, whose record
    // stores no such number.
    int32_t archive;
    // The state expected for kind 11. Layouts before 0x3502 store only 11 states, kinds 0 to 10,
    // so there it has to come out as 0.
    int32_t state11;
};

void PrintTo(const OldLayoutCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// Builds a section with a single list, of kind 6, holding a single record. Both the set of fields
// and their width depend on the version: at 0x3100 the states take 11 * 2 = 22 bytes, at 0x3600
// they take 12 * 4 = 48. The caller must lay out `object` for the same version, because it is
// added unchanged.
Bytes OldSection(int version, const Bytes& object, int32_t state11) {
    Bytes b;
    const int kinds = version >= 0x3502 ? 12 : 11;
    for (int kind = 0; kind < kinds; ++kind) {
        b.Int(version, kind == 6 ? 1 : (kind == 11 ? state11 : 0));
    }
    b.Int(version, 1).Int(version, 6);
    b.Int(version, 1).Int(version, 0).Int(version, 0).Int(version, 0).Str("").Str("").Str("dbo").Str("");
    // The list head grew in two steps: 0x3100 ends after the four strings, later versions add two
    // ints, and 0x3502 onwards adds a third.
    if (version > 0x3100) {
        b.Int(version, 0).Int(version, 0);
        if (version >= 0x3502) b.Int(version, 0);
    }
    b.Int(version, 1).Add(object);
    return b;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from StoredRecords.
class OldLayouts : public StoredRecords, public ::testing::WithParamInterface<OldLayoutCase> {};

TEST_P(OldLayouts, AreRead) {
    const OldLayoutCase& c = GetParam();
    CObjectSelection read(0);
    ASSERT_EQ(ReadSelection(read, c.bytes.data, c.version), 1);
    const CDbObjectInfo& view = *read.GetKindList(ObjectKind::View)->GetAt(0);
    EXPECT_EQ(view.owner, c.owner);
    EXPECT_EQ(view.name, c.objectName);
    EXPECT_EQ(view.archiveVersion, c.archive);
    EXPECT_EQ(read.GetKindState(ObjectKind::View), 1);
    EXPECT_EQ(read.GetKindState(ObjectKind::UserMessage), c.state11);
}

// Up to 0x3500 owner and name share one string, split at the first point: "ann.v.x" gives owner
// "ann" and name "v.x", and "titles" gives an empty owner. From 0x3501 they are two strings, name
// first. The 5 after them takes four bytes even in versions whose ints take two.
INSTANTIATE_TEST_SUITE_P(
    Versions, OldLayouts,
    ::testing::Values(
        OldLayoutCase{"v3100", 0x3100, OldSection(0x3100, Bytes().I16(1).Str("dbo.titles"), 0), "dbo",
                      "titles", -1, 0},
        OldLayoutCase{"v3500", 0x3500, OldSection(0x3500, Bytes().I16(1).Str("ann.v.x").I16(2), 0), "ann",
                      "v.x", 2, 0},
        OldLayoutCase{"v3500_no_point", 0x3500, OldSection(0x3500, Bytes().I16(1).Str("titles").I16(-1), 0),
                      "", "titles", -1, 0},
        OldLayoutCase{"v3501", 0x3501,
                      OldSection(0x3501, Bytes().I16(1).Str("titles").Str("dbo").I32(5).I16(-1), 0), "dbo",
                      "titles", -1, 0},
        OldLayoutCase{"v3502", 0x3502,
                      OldSection(0x3502, Bytes().I16(1).Str("titles").Str("dbo").I32(5).I16(-1), 2), "dbo",
                      "titles", -1, 2},
        OldLayoutCase{"v3600", 0x3600,
                      OldSection(0x3600, Bytes().I32(1).Str("titles").Str("dbo").I32(5).I32(-1), 1), "dbo",
                      "titles", -1, 1}));

// Damage: each must fail and name where.
struct DamageCase {
    const char* name;
    std::string bytes;
    std::string part;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// `drop` must not exceed the size: the unsigned subtraction would wrap round and substr would
// return the text uncut.
std::string Cut(const std::string& bytes, std::size_t drop) {
    return bytes.substr(0, bytes.size() - drop);
}

// The twelve states of the 0x3603 layout, 48 bytes, with all but kind 6 at zero.
std::string States(int32_t six) {
    Bytes b;
    for (int kind = 0; kind < 12; ++kind) b.I32(kind == 6 ? six : 0);
    return b.data;
}

class Damaged : public StoredRecords, public ::testing::WithParamInterface<DamageCase> {};

// No source is passed, so a failure can come only from the bytes themselves.
TEST_P(Damaged, FailsAndNamesThePart) {
    CObjectSelection read(0);
    std::string part;
    EXPECT_EQ(ReadSelection(read, GetParam().bytes, 0x3603, nullptr, nullptr, &part), 0);
    EXPECT_EQ(part, GetParam().part);
}

// The expected part depends on how far reading got: until a list's kind is accepted it is the
// selection, after that it is the list. Kind 9 is refused as a list although it has a state among
// the twelve. The 30 bytes of "ends_in_states" hold seven whole states and half of the eighth.
INSTANTIATE_TEST_SUITE_P(
    Sections, Damaged,
    ::testing::Values(
        DamageCase{"state_3", States(3) + Bytes().I32(0).data, "the selection"},
        DamageCase{"state_negative", States(-1) + Bytes().I32(0).data, "the selection"},
        DamageCase{"kind_9", States(1) + Bytes().I32(1).I32(9).data, "the selection"},
        DamageCase{"kind_negative", States(1) + Bytes().I32(1).I32(-1).data, "the selection"},
        DamageCase{"negative_entries", States(1) + Bytes().I32(-1).data, "the selection"},
        DamageCase{"ends_in_states", States(1).substr(0, 30), "the selection"},
        DamageCase{"negative_records", States(1) + Bytes().I32(1).I32(6).Add(golden::ListHead()).I32(-2).data,
                   "the kind list \"View\""},
        DamageCase{
            "negative_columns",
            States(0) +
                Bytes().I32(1).I32(3).Add(golden::ListHead()).I32(1).Add(golden::Object("t")).I32(-1).data,
            "the kind list \"Table\""},
        DamageCase{"ends_in_a_string",
                   Cut(States(1) +
                           Bytes().I32(1).I32(6).Add(golden::ListHead()).I32(1).Add(golden::Object("v")).data,
                       21),
                   "the kind list \"View\""},
        DamageCase{
            "more_records_than_stored",
            States(1) + Bytes().I32(1).I32(6).Add(golden::ListHead()).I32(2).Add(golden::Object("v")).data,
            "the kind list \"View\""}));

// Matching stored records against the live list of a source.
struct MatchCase {
    const char* name;
    std::vector<std::string> live;
    std::vector<std::pair<std::string, int32_t>> stored;  // name, selected
    // One entry for each live record, in live order, whatever the order of the stored ones.
    std::vector<int32_t> liveSelected;
    std::vector<std::string> dropped;
    // The state after matching: 0 when no live record is selected, 1 when all are, 2 when only
    // some are.
    int32_t state;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class Matching : public StoredRecords, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(Matching, FollowsTheLiveOrder) {
    const MatchCase& c = GetParam();
    FakeCatalogueSource source;
    for (const std::string& name : c.live) source.objects[ObjectKind::Procedure].push_back({name, "dbo", 0});
    CObjectSelection live(0);
    // The live list has to be loaded first, since the stored records are matched against what it
    // already holds.
    ASSERT_EQ(live.RefreshFromDatabase(source, -1), 1);

    Bytes b;
    // The stored state is 1 in every case, so an expected 0 or 2 shows that the state is worked
    // out anew from the live records.
    for (int kind = 0; kind < 12; ++kind) b.I32(kind == 7 ? 1 : 0);
    b.I32(1).I32(7).Add(golden::ListHead()).I32(static_cast<int32_t>(c.stored.size()));
    for (const auto& [name, selected] : c.stored) b.Add(golden::Object(name, selected));
    std::vector<std::string> dropped;
    ASSERT_EQ(ReadSelection(live, b.data, 0x3603, &source, &dropped), 1);

    const CKindObjectList& list = *live.GetKindList(ObjectKind::Procedure);
    std::vector<int32_t> selected;
    for (int32_t i = 0; i < list.GetCount(); ++i) selected.push_back(list.GetAt(i)->selected);
    EXPECT_EQ(selected, c.liveSelected);
    EXPECT_EQ(dropped, c.dropped);
    EXPECT_EQ(live.GetKindState(ObjectKind::Procedure), c.state);
}

// Matching moves only forwards. In "out_of_order_is_dropped" the stored b is found at index 1, so
// the a stored after it is no longer looked for at index 0 and is dropped. A record that is not
// found does not move the position: in "middle_gone" b is missing, yet c is still matched.
// Unselected records are reported too, as z shows in "live_list_used_up".
INSTANTIATE_TEST_SUITE_P(
    Lists, Matching,
    ::testing::Values(
        MatchCase{"all_found", {"a", "b"}, {{"a", 1}, {"b", 1}}, {1, 1}, {}, 1},
        MatchCase{"middle_gone",
                  {"a", "c", "d"},
                  {{"a", 1}, {"b", 1}, {"c", 0}},
                  {1, 0, 0},
                  {"[S.Proc]\t: dbo.b"},
                  2},
        MatchCase{"passed_over_deselected", {"a", "x", "b"}, {{"a", 1}, {"b", 1}}, {1, 0, 1}, {}, 2},
        MatchCase{"names_compare_as_the_server_does", {"A"}, {{"a", 1}}, {1}, {}, 1},
        MatchCase{"live_list_used_up",
                  {"a"},
                  {{"a", 1}, {"y", 1}, {"z", 0}},
                  {1},
                  {"[S.Proc]\t: dbo.y", "[S.Proc]\t: dbo.z"},
                  1},
        MatchCase{
            "out_of_order_is_dropped", {"a", "b"}, {{"b", 1}, {"a", 1}}, {0, 1}, {"[S.Proc]\t: dbo.a"}, 2},
        MatchCase{"empty_live_list", {}, {{"a", 1}}, {}, {"[S.Proc]\t: dbo.a"}, 0}));

TEST_F(StoredRecords, AGoneArchiveVersionIsDroppedWithItsNumber) {
    // The repository text of a version is not stored: a stored version is
    // known by its number.
    FakeCatalogueSource source;
    source.repository = true;
    source.objects[ObjectKind::Procedure].push_back({"p", "dbo", 0});
    source.versions[ObjectKind::Procedure].push_back({9001, "p", 2, "05/20/1997,ann,totals"});
    CObjectSelection live(0);
    ASSERT_EQ(live.RefreshFromDatabase(source, -1), 1);
    // The object itself and its version 2 are separate records of one name.
    ASSERT_EQ(live.GetKindList(ObjectKind::Procedure)->GetCount(), 2);
    Bytes b;
    for (int kind = 0; kind < 12; ++kind) b.I32(kind == 7 ? 2 : 0);
    // All three stored records are named "p", so only the version number tells them apart. The
    // first two match the live pair and pass on 0 and 1; version 3 has no live record.
    b.I32(1).I32(7).Add(golden::ListHead()).I32(3).Add(golden::Object("p", 0)).Add(golden::Object("p", 1, 2));
    b.Add(golden::Object("p", 1, 3));
    std::vector<std::string> dropped;
    ASSERT_EQ(ReadSelection(live, b.data, 0x3603, &source, &dropped), 1);
    EXPECT_EQ(dropped, std::vector<std::string>{"[S.Proc]\t: dbo.p (v.3)"});
    EXPECT_EQ(live.GetKindList(ObjectKind::Procedure)->GetAt(0)->selected, 0);
    EXPECT_EQ(live.GetKindList(ObjectKind::Procedure)->GetAt(1)->selected, 1);
}

TEST_F(StoredRecords, AStoredFilterReloadsTheListAndAnEarlyStopFails) {
    FakeCatalogueSource source;
    source.objects[ObjectKind::View] = {{"a", "o'x", 0}, {"b", "o'x", 0}};
    CObjectSelection live(0);
    Bytes b;
    for (int kind = 0; kind < 12; ++kind) b.I32(kind == 6 ? 1 : 0);
    // The head is written out here because the owner filter, its third string, must not be empty.
    // The quote in it has to reach the source unchanged.
    b.I32(1).I32(6).I32(0).I32(0).I32(1).I32(0).Str("").Str("").Str("o'x").Str("").I32(0).I32(0).I32(0);
    b.I32(1).Add(golden::Object("a"));

    std::vector<std::string> dropped;
    ASSERT_EQ(ReadSelection(live, b.data, 0x3603, &source, &dropped), 1);
    // Nothing was loaded beforehand, so this one request came from the read itself. The list then
    // holds both live views although the section stores only one record.
    ASSERT_EQ(source.requests.size(), 1u);
    EXPECT_EQ(source.requests[0].owner, "o'x");
    EXPECT_EQ(live.GetKindList(ObjectKind::View)->GetCount(), 2);

    // The source has two views to give, so stopping after one breaks off the reload. The read has
    // to fail as a whole and not match against half a list.
    source.stopAfter = 1;
    std::string part;
    EXPECT_EQ(ReadSelection(live, b.data, 0x3603, &source, &dropped, &part), 0);
    EXPECT_EQ(part, "the kind list \"View\"");
}

}  // namespace
