// One kind compared with its stored image: stored records read from a file
// one at a time and matched among the live records, the counters, what goes
// into the generated lists, the reload jobs, and damaged files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bcp/bcp_profile.h"
#include "extract/delta/column_compare.h"
#include "extract/delta/delta_options.h"
#include "extract/delta/delta_run.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/catalogue/tests/stored_bytes.h"
#include "foundation/core/checked_file.h"

namespace {

using namespace delta_option;

// Most cases start from this word and set or clear single bits. kCompareDates is not in it, so a
// newer date alone does not make an object modified here.
constexpr uint16_t kDefaults = kDropDeleted | kDropModified | kAlterTables | kCreateModified | kCreateNew |
                               kMatchOwners | kDatesIncremental | kCompareStructure;

// The defaults let a case give only a name. Two such objects with the same name compare as
// unchanged, while {"b", 1000, 11} differs from {"b"} in text size alone.
struct Obj {
    std::string name;
    std::time_t date = 1000;
    int32_t textSize = 10;
    int32_t selected = 1;
};

// The checksum is the same for every object, so a text difference in these tests can come only
// from textSize.
void Fill(CKindObjectList& list, const std::vector<Obj>& objects) {
    for (const Obj& o : objects) {
        CDbObjectInfo* r = list.AddObject(o.name, "dbo", o.date, o.selected);
        r->textSize = o.textSize;
        r->checksum = 7;
    }
}

// Joins the names in list order, so a comparison with "c a b" checks the order as well as the
// content. An empty list gives an empty string.
std::string Names(const CKindObjectList& list) {
    std::string text;
    for (const CDbObjectInfo* r : list.GetOrder()) text += (text.empty() ? "" : " ") + r->name;
    return text;
}

// Store or StoreBytes leaves the file open just behind the filter, and Compare reads on from
// there, so one of them has to run before each comparison. The test loops close the file at the
// end of each round, because the next round writes the same path again. The helpers with ASSERT
// macros return void, as those macros require.
class CompareStored : public ::testing::Test {
protected:
    // Writes the stored list and opens it at its object count.
    void Store(int32_t kind, const CKindObjectList& stored) {
        path_ = folder_.Path("stored.bin");
        CCheckedFile out;
        ASSERT_EQ(out.Open(path_, CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
        stored.Write(out);
        // The writer is closed first, since OpenAtCount opens the same path for reading.
        out.Close();
        OpenAtCount(kind);
    }
    void StoreBytes(int32_t kind, const std::string& bytes) {
        path_ = folder_.Path("stored.bin");
        WriteFile(path_, bytes);
        OpenAtCount(kind);
    }
    void OpenAtCount(int32_t kind) {
        ASSERT_EQ(file.Open(path_, CCheckedFile::modeRead), 1);
        // The scratch list takes the filter only to move the file position to the object count,
        // and is then thrown away. ReadFilter gets the same 0x3603 that the comparison gets later.
        CKindObjectList scratch(static_cast<int16_t>(kind), 0);
        ASSERT_EQ(scratch.ReadFilter(file, 0x3603), 1);
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written before
        // the file is opened for reading. Binary mode keeps them from being translated.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Returns 1 when the comparison ran to its end and 0 when it stopped early.
    int Compare(CKindObjectList& live) {
        return CompareWithStored(live, file, 0x3603, delta, &dropped, &created);
    }

    ScratchFolder folder_;
    std::string path_;
    CCheckedFile file;
    DeltaComparison delta;
    // Both lists are for procedures. The tests for tables and other kinds pass their own lists, or
    // null, to CompareWithStored directly.
    CKindObjectList dropped{ObjectKind::Procedure, 0};
    CKindObjectList created{ObjectKind::Procedure, 0};
};

TEST_F(CompareStored, CountersAndGeneratedListsFollowTheOptions) {
    // An object that goes into the created list leaves the live list, so `created` and `left`
    // together account for every live object. One that is only counted stays in `left`.
    struct Case {
        const char* what;
        uint16_t options;
        std::vector<Obj> stored;
        std::vector<Obj> live;
        int newCount, modified, deleted;
        const char* dropped;
        const char* created;
        const char* left;  // the live list afterwards
    };
    // A const with a constant initializer keeps d & ~kCreateNew a constant expression. The braces
    // below accept the narrowing from int to uint16_t only for that reason.
    const uint16_t d = kDefaults;
    // In the second case a and c find their matches and "gone" finds none, which gives one
    // deleted. n2 and n1 remain unmatched, which gives two new, created in live order as "n2 n1"
    // with "c a" left. In the selected-only case b has selected 0 in the stored list, so its text
    // size of 99 against 10 counts neither as modified nor as new. With incremental dates 2000
    // against 1500 is no change but 2000 against 2500 is; compared exactly, both are.
    const Case cases[] = {
        {"another live order changes nothing",
         d,
         {{"a"}, {"b"}, {"c"}},
         {{"c"}, {"a"}, {"b"}},
         0,
         0,
         0,
         "",
         "",
         "c a b"},
        {"new ones in list order, a deleted one dropped",
         d,
         {{"a"}, {"gone"}, {"c"}},
         {{"n2"}, {"c"}, {"a"}, {"n1"}},
         2,
         0,
         1,
         "gone",
         "n2 n1",
         "c a"},
        {"a changed text is dropped and created again",
         d,
         {{"a"}, {"b"}},
         {{"a"}, {"b", 1000, 11}},
         0,
         1,
         0,
         "b",
         "b",
         "a"},
        {"new objects counted but not created without the option",
         d & ~kCreateNew,
         {{"a"}},
         {{"a"}, {"n"}},
         1,
         0,
         0,
         "",
         "",
         "a n"},
        {"deleted objects counted but not dropped without the option",
         d & ~kDropDeleted,
         {{"a"}, {"gone"}},
         {{"a"}},
         0,
         0,
         1,
         "",
         "",
         "a"},
        {"selected only: a skipped stored object skips its live one",
         d | kSelectedOnly,
         {{"a"}, {"b", 1000, 10, 0}, {"c"}},
         {{"a"}, {"b", 1000, 99}, {"c"}},
         0,
         0,
         0,
         "",
         "",
         "a b c"},
        {"without selected only the unselected one is compared",
         d,
         {{"a"}, {"b", 1000, 10, 0}},
         {{"a"}, {"b", 1000, 99}},
         0,
         1,
         0,
         "b",
         "b",
         "a"},
        {"incrementally an earlier live date is no change",
         kCompareDates | kDatesIncremental | kAnyDrop | kAnyCreate,
         {{"a", 2000}, {"b", 2000}},
         {{"a", 1500}, {"b", 2500}},
         0,
         1,
         0,
         "b",
         "b",
         "a"},
        {"dates compared exactly",
         kCompareDates | kAnyDrop | kAnyCreate,
         {{"a", 2000}, {"b", 2000}},
         {{"a", 1500}, {"b", 2500}},
         0,
         2,
         0,
         "a b",
         "a b",
         ""},
        {"dates only: a text change with the same date is none",
         kCompareDates | kAnyDrop | kAnyCreate,
         {{"a"}},
         {{"a", 1000, 11}},
         0,
         0,
         0,
         "",
         "",
         "a"},
        {"structure only: a date change is none",
         kCompareStructure | kAnyDrop | kAnyCreate,
         {{"a", 1000}},
         {{"a", 5000}},
         0,
         0,
         0,
         "",
         "",
         "a"},
        {"structure only: a text change with the same date counts",
         kCompareStructure | kAnyDrop | kAnyCreate,
         {{"a"}},
         {{"a", 1000, 12}},
         0,
         1,
         0,
         "a",
         "a",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKindObjectList stored(ObjectKind::Procedure, 0), live(ObjectKind::Procedure, 0);
        Fill(stored, c.stored);
        Fill(live, c.live);
        Store(ObjectKind::Procedure, stored);
        // The fixture lives for the whole test, so the lists and the comparison state have to be
        // reset in each round. Otherwise the names of an earlier case would show up in this one.
        dropped.DeleteAll();
        created.DeleteAll();
        delta = DeltaComparison{};
        delta.options = c.options;
        ASSERT_EQ(Compare(live), 1);
        EXPECT_EQ(live.newCount, c.newCount);
        EXPECT_EQ(live.modifiedCount, c.modified);
        EXPECT_EQ(live.deletedCount, c.deleted);
        EXPECT_EQ(Names(dropped), c.dropped);
        EXPECT_EQ(Names(created), c.created);
        EXPECT_EQ(Names(live), c.left);
        // The empty list is accepted separately, so the check does not depend on what
        // IsAllSelected answers for a list without objects.
        EXPECT_TRUE(dropped.IsAllSelected() || dropped.GetCount() == 0);
        file.Close();
    }
}

TEST_F(CompareStored, KindsWithoutTextDetailsChangeOnlyByDate) {
    // The records get no text size or checksum here and differ only in their dates, 1000 against
    // 3000. Structure alone therefore finds nothing, and adding the date comparison finds one
    // modification.
    for (int32_t kind : {ObjectKind::UserDataType, ObjectKind::Key}) {
        for (uint16_t method : {uint16_t(kCompareStructure), uint16_t(kCompareDates | kCompareStructure)}) {
            SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(method));
            CKindObjectList stored(static_cast<int16_t>(kind), 0), live(static_cast<int16_t>(kind), 0);
            stored.AddObject("t(k)", "dbo", 1000, 1);
            live.AddObject("t(k)", "dbo", 3000, 1);
            Store(kind, stored);
            delta = DeltaComparison{};
            delta.options = method;
            CKindObjectList none(static_cast<int16_t>(kind), 0);
            // Both lists may be null: the option word asks for no drop or create, and the counters
            // are still filled.
            ASSERT_EQ(CompareWithStored(live, file, 0x3603, delta, nullptr, nullptr), 1);
            EXPECT_EQ(live.modifiedCount, method == kCompareStructure ? 0 : 1);
            file.Close();
        }
    }
}

// A table with columns of these names: int, not null, unless the name ends
// with "?" (nullable), "!" (varchar(5)) or "#" (identity); "D2" is varchar(5).
CDbObjectInfo* AddTable(CKindObjectList& list, const std::vector<std::string>& columns) {
    // The last character is read with back(), so a column name must not be empty.
    CDbObjectInfo* t = list.AddObject("t", "dbo", 1000, 1);
    for (const std::string& c : columns) {
        CBcpColumn column;
        const bool marked = c.back() == '?' || c.back() == '!' || c.back() == '#';
        column.name = marked ? c.substr(0, c.size() - 1) : c;
        column.nullable = c.back() == '?' ? 1 : 0;
        column.identity = c.back() == '#' ? 1 : 0;
        // The || binds tighter than the ?:, so either condition selects varchar(5). A "D2" carries
        // no mark and keeps its full name.
        column.typeName = c == "D2" || c.back() == '!' ? "varchar(5)" : "int";
        // The type code is the same for both types, so a type change shows only in typeName.
        column.typeCode = 56;
        t->columns.push_back(column);
    }
    // Every table has the same primary key, so two tables built here can differ in their columns
    // but not in their constraints.
    t->subItems.push_back({"PK", "pk_t", "primary key (A)"});
    return t;
}

// Shows the first job only, or "-" when there is none. In the expected texts a positive number is
// the position of the stored column, counted from 1, that feeds the live one. A nullable column
// without an old field has 0, and one that allows no nulls has -3.
std::string JobColumns(const CBcpProfile& bcp) {
    if (bcp.Jobs().empty()) return "-";
    std::string text;
    for (const CBcpColumn& c : bcp.Jobs()[0]->Columns())
        text += (text.empty() ? "" : " ") + c.name + "=" + std::to_string(c.assignment);
    return text;
}

TEST_F(CompareStored, TablesTakeTheirPathAndReloadJob) {
    struct Case {
        const char* what;
        uint16_t options;
        std::vector<std::string> stored;
        std::vector<std::string> live;
        int alterable;
        const char* created;  // what the created list holds
        const char* job;      // the reload job's columns, "-" for none
    };
    const uint16_t d = kDefaults;
    // A live column finds its field by name first, so the moved columns C, A, B give 3, 1, 2. X
    // stands where B was and has the same type, so it counts as renamed and takes field 2. D2
    // differs from C in both name and type, so it takes no field and gets -3. C! keeps its name,
    // and with it field 3, although its type changed.
    const Case cases[] = {
        {"a nullable column appended: alter, no job", d, {"A", "B", "C"}, {"A", "B", "C", "D?"}, 1, "", "-"},
        {"the same without alter statements: re-created with a job",
         d & ~kAlterTables,
         {"A", "B", "C"},
         {"A", "B", "C", "D?"},
         0,
         "t",
         "A=1 B=2 C=3 D=0"},
        {"a column that allows no nulls: re-created, the old fields",
         d,
         {"A", "B", "C"},
         {"A", "B", "C", "D"},
         0,
         "t",
         "A=1 B=2 C=3 D=-3"},
        {"another type replaces C: C dropped, D from its default",
         d,
         {"A", "B", "C"},
         {"A", "B", "D2"},
         0,
         "t",
         "A=1 B=2 D2=-3"},
        {"columns moved", d, {"A", "B", "C"}, {"C", "A", "B"}, 0, "t", "C=3 A=1 B=2"},
        {"a renamed column keeps its field", d, {"A", "B", "C"}, {"A", "X", "C"}, 0, "t", "A=1 X=2 C=3"},
        {"a column of another type keeps its field",
         d,
         {"A", "B", "C"},
         {"A", "B", "C!"},
         0,
         "t",
         "A=1 B=2 C=3"},
        {"a column that became an identity keeps its field", d, {"A", "B"}, {"A#", "B"}, 0, "t", "A=1 B=2"},
        {"unchanged columns, dates only: re-created, each its own field",
         kCompareDates | kAnyDrop | kAnyCreate,
         {"A", "B"},
         {"A", "B"},
         0,
         "t",
         "A=1 B=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKindObjectList stored(ObjectKind::Table, 0), live(ObjectKind::Table, 0);
        AddTable(stored, c.stored);
        // The pointer is read again after the comparison, when the record may have moved to the
        // created list. The checks rely on the record staying alive through that move.
        CDbObjectInfo* table = AddTable(live, c.live);
        // The stored table has date 1000, so the dates-only case finds a change between identical
        // columns. The other cases do not compare dates and depend on their columns.
        table->creationDate = 2000;
        Store(ObjectKind::Table, stored);
        CKindObjectList tablesDropped(ObjectKind::Table, 0), tablesCreated(ObjectKind::Table, 0);
        // The profile belongs to this round, and the comparison only gets a pointer to it. A new
        // one each time keeps Jobs()[0] the job of the current case.
        CBcpProfile bcp(0);
        delta = DeltaComparison{};
        delta.options = c.options;
        delta.bcp = &bcp;
        delta.jobDatabase = "old";
        ASSERT_EQ(CompareWithStored(live, file, 0x3603, delta, &tablesDropped, &tablesCreated), 1);
        EXPECT_EQ(live.modifiedCount, 1);
        EXPECT_EQ(table->alterableMark, c.alterable);
        EXPECT_EQ(Names(tablesCreated), c.created);
        EXPECT_EQ(Names(tablesDropped), c.created) << "what is created again was dropped";
        // In the alter case the table stays in the live list and nothing is created, so there is
        // no record whose mark could be checked.
        if (tablesCreated.GetCount() == 1) {
            EXPECT_EQ(tablesCreated.GetAt(0)->recreatedMark, 1);
        }
        EXPECT_EQ(JobColumns(bcp), c.job);
        if (!bcp.Jobs().empty()) {
            const CBcpJob& job = *bcp.Jobs()[0];
            EXPECT_EQ(job.GetType(), CBcpJob::kTextImport);
            // The database part comes from delta.jobDatabase. The owner between the two dots is
            // left empty.
            EXPECT_EQ(job.GetFullTableName(), "old..t");
            EXPECT_EQ(job.GetFile(), "t.txt");
        }
        file.Close();
    }
}

TEST_F(CompareStored, TheAssignmentDialogEditsTheJobAndItsCancelStopsTheComparison) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "resume");
        CKindObjectList stored(ObjectKind::Table, 0), live(ObjectKind::Table, 0);
        AddTable(stored, {"A", "B"});
        // C allows no nulls and has no stored column, so the table is re-created and a job is
        // made. Without a job the callback would have nothing to edit.
        AddTable(live, {"A", "B", "C"});
        // This object has no stored record. It counts as new only if the comparison goes on after
        // the table, which tells resume from cancel.
        live.AddObject("z_new", "dbo", 1000, 1);
        Store(ObjectKind::Table, stored);
        CBcpProfile bcp(0);
        delta = DeltaComparison{};
        delta.options = kDefaults | kAssignmentDialog;
        delta.bcp = &bcp;
        std::vector<std::string> previous;
        // The callback gets the job to edit in place and the stored columns for reference. Index 2
        // is C, the third live column, whose assignment becomes 1. Returning false cancels.
        delta.askAssignments = [&](CBcpJob& job, const std::vector<CBcpColumn>& old) {
            for (const CBcpColumn& c : old) previous.push_back(c.name);
            job.Columns()[2].assignment = 1;  // C takes A's data too
            return !cancel;
        };
        CKindObjectList tablesCreated(ObjectKind::Table, 0);
        EXPECT_EQ(CompareWithStored(live, file, 0x3603, delta, nullptr, &tablesCreated), cancel ? 0 : 1);
        EXPECT_EQ(previous, (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(delta.cancel, cancel ? 1 : 0);
        EXPECT_EQ(live.newCount, cancel ? 0 : 1) << "the comparison ends after the current object";
        // After a cancel the profile holds no job, so the edited assignments are gone as well.
        // After a resume the edit is kept as C=1.
        EXPECT_EQ(JobColumns(bcp), cancel ? "-" : "A=1 B=2 C=1");
        file.Close();
    }
}

TEST_F(CompareStored, AnUnreadableStoredRecordStopsTheComparison) {
    CKindObjectList stored(ObjectKind::Procedure, 0);
    Fill(stored, {{"a"}, {"b"}});
    path_ = folder_.Path("whole.bin");
    CCheckedFile out;
    ASSERT_EQ(out.Open(path_, CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
    stored.Write(out);
    out.Close();
    std::ifstream in(path_, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Bytes filter;
    // The filter is built by hand to learn its length, which is the offset of the object count.
    // The ASSERT below proves that it matches the written bytes; if the two differed, the cuts
    // would fall in the wrong place.
    filter.I32(1).I32(0).I32(0).I32(0).Str("").Str("").Str("dbo").Str("").I32(0).I32(0).I32(0);
    ASSERT_EQ(whole.substr(0, filter.data.size()), filter.data);
    // Every cut after the filter, and a count beyond the records.
    std::vector<std::string> damaged;
    // The first cut leaves no object count at all, and the last one lacks only the final byte of
    // the second record.
    for (std::size_t n = filter.data.size(); n < whole.size(); ++n) damaged.push_back(whole.substr(0, n));
    // The four bytes of the count are replaced, 2 becoming 3. Both records are whole, but the
    // third one announced is not there.
    damaged.push_back(Bytes().Raw(filter.data).I32(3).data + whole.substr(filter.data.size() + 4));
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        StoreBytes(ObjectKind::Procedure, bytes);
        CKindObjectList live(ObjectKind::Procedure, 0);
        // c has no stored record. If the comparison went on to the new objects after a failed
        // read, c would land in the created list.
        Fill(live, {{"a"}, {"b"}, {"c"}});
        dropped.DeleteAll();
        created.DeleteAll();
        delta = DeltaComparison{};
        delta.options = kDefaults;
        EXPECT_EQ(Compare(live), 0);
        // StoreBytes has set path_ to the damaged file, so the message must name that file and not
        // the whole one written first.
        EXPECT_NE(delta.failure.find(path_), std::string::npos);
        EXPECT_EQ(created.GetCount(), 0) << "no live object counts as new";
        file.Close();
    }
}

TEST(CompleteCreatedSelection, PrunesBindingsAndPullsInWhatARecreatedTableCarries) {
    CObjectSelection created(0), live(0);
    // All kinds start switched off, so the kAll states checked at the end can only have been set
    // by the call.
    for (int32_t kind = 0; kind < kKindCount; ++kind) created.UpdateKindState(kind, CObjectSelection::kNone);
    // Two of the four bindings point to objects that are created anyway: the type qty_t and a
    // column of the re-created table orders. They are removed, while other_t and kept.qty remain.
    CDbObjectInfo* rule = created.GetKindList(ObjectKind::Rule)->AddObject("r", "dbo", 1, 1);
    rule->subItems = {
        {"UDT", "qty_t", ""}, {"UDT", "other_t", ""}, {"COL", "orders.qty", ""}, {"COL", "kept.qty", ""}};
    created.GetKindList(ObjectKind::UserDataType)->AddObject("qty_t", "dbo", 1, 1);
    CDbObjectInfo* orders = created.GetKindList(ObjectKind::Table)->AddObject("orders", "dbo", 1, 1);
    // The mark makes the table pull its triggers, keys and indexes out of the live selection. The
    // table "altered" has no mark, so its key stays where it is.
    orders->recreatedMark = 1;
    // t_changed is already in the created selection, so it is not taken a second time and its live
    // entry stays. Only t_orders moves.
    orders->subItems = {{"TR", "dbo.t_orders", ""}, {"TR", "dbo.t_changed", ""}, {"PK", "pk", "(a)"}};
    created.GetKindList(ObjectKind::Table)->AddObject("altered", "dbo", 1, 1);  // constraints only
    created.GetKindList(ObjectKind::Trigger)->AddObject("t_changed", "dbo", 1, 1);

    live.GetKindList(ObjectKind::Trigger)->AddObject("t_orders", "dbo", 1, 1);
    live.GetKindList(ObjectKind::Trigger)->AddObject("t_changed", "dbo", 1, 1);
    live.GetKindList(ObjectKind::Trigger)->AddObject("t_other", "dbo", 1, 1);
    // This key is not selected in the live list and is still moved, because the re-created table
    // needs it. The table is found from the part of the name before the parenthesis.
    live.GetKindList(ObjectKind::Key)->AddObject("orders(1)", "dbo", 1, 0);
    live.GetKindList(ObjectKind::Key)->AddObject("altered(1)", "dbo", 1, 1);
    live.GetKindList(ObjectKind::Index)->AddObject("orders(ix)", "dbo", 1, 1);

    CompleteCreatedSelection(created, live, nullptr);

    ASSERT_EQ(rule->subItems.size(), 2u);
    EXPECT_EQ(rule->subItems[0].text1, "other_t");
    EXPECT_EQ(rule->subItems[1].text1, "kept.qty");
    // The trigger that was there before comes first, and the one pulled in is appended.
    EXPECT_EQ(Names(*created.GetKindList(ObjectKind::Trigger)), "t_changed t_orders");
    EXPECT_EQ(Names(*live.GetKindList(ObjectKind::Trigger)), "t_changed t_other");
    EXPECT_EQ(Names(*created.GetKindList(ObjectKind::Key)), "orders(1)");
    EXPECT_EQ(Names(*live.GetKindList(ObjectKind::Key)), "altered(1)");
    EXPECT_EQ(Names(*created.GetKindList(ObjectKind::Index)), "orders(ix)");
    for (int32_t kind : {ObjectKind::Trigger, ObjectKind::Key, ObjectKind::Index})
        EXPECT_EQ(created.GetKindState(kind), CObjectSelection::kAll) << kind;
}

}  // namespace
