// A stored object against its live match: which changes count under which
// options, and the way the upgrade takes.
#include "extract/delta/pair_compare.h"

#include <gtest/gtest.h>

#include "extract/delta/delta_options.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/object_kinds.h"

namespace {

using namespace delta_option;

// Name and nullability are the only things that vary, so two columns of the same name never differ
// in type.
CBcpColumn Column(const char* name, int nullable) {
    CBcpColumn c;
    c.name = name;
    c.typeName = "int";
    c.typeCode = 56;
    c.nullable = nullable;
    return c;
}

// Two empty shapes give equal records, so a case names only what differs. The designated
// initializers have to follow the order of these fields.
struct Shape {
    std::time_t date = 1000;
    int32_t textSize = 10;
    int32_t checksum = 5;
    bool extraNullableColumn = false;
    bool extraCheck = false;
};

// Name and owner are fixed, so the two records always form a matching pair. Only tables get
// columns and sub-items.
CDbObjectInfo Record(int32_t kind, const Shape& s) {
    CDbObjectInfo r;
    r.name = "obj";
    r.owner = "dbo";
    r.creationDate = s.date;
    r.textSize = s.textSize;
    r.checksum = s.checksum;
    if (kind == ObjectKind::Table) {
        r.columns = {Column("id", 0), Column("qty", 0)};
        if (s.extraNullableColumn) r.columns.push_back(Column("note", 1));
        r.subItems.push_back({"PK", "pk_obj", "primary key (id)"});
        if (s.extraCheck) r.subItems.push_back({"CC", "ck_qty", "check (qty > 0)"});
        // The trigger stands on both sides and is never a difference itself. It shows whether the
        // comparison leaves triggers in place when it removes unchanged constraints.
        r.subItems.push_back({"TR", "dbo.tr_obj", ""});
    }
    return r;
}

TEST(CompareMatchedPair, ChangesCountUnderTheirOptionsAndChooseThePath) {
    constexpr uint16_t kDate = kCompareDates;
    constexpr uint16_t kStruct = kCompareStructure;
    constexpr uint16_t kBoth = kCompareDates | kCompareStructure;
    const int32_t proc = ObjectKind::Procedure, table = ObjectKind::Table, udt = ObjectKind::UserDataType;
    struct Case {
        const char* what;
        int32_t kind;
        uint16_t options;
        Shape stored;
        Shape live;
        DeltaPath path;
    };
    // With structure only, a text size of 11 against 10 leads to kRecreate, while a date of 2000
    // against 1000 is ignored. With dates only it is the other way round. An earlier date of 500
    // counts unless kDatesIncremental is set. For tables, kAlterTables decides between altering
    // and re-creating. When a column and a check are both added, the path is kConstraints rather
    // than kAlter.
    const Case cases[] = {
        {"same text, same date", proc, kBoth, {}, {}, DeltaPath::kUnchanged},
        {"text changed, same date, structure", proc, kStruct, {}, {.textSize = 11}, DeltaPath::kRecreate},
        {"checksum changed, structure", proc, kStruct, {}, {.checksum = 6}, DeltaPath::kRecreate},
        {"text changed, same date, dates only", proc, kDate, {}, {.textSize = 11}, DeltaPath::kUnchanged},
        {"later live date, dates only", proc, kDate, {}, {.date = 2000}, DeltaPath::kRecreate},
        {"earlier live date", proc, kDate, {}, {.date = 500}, DeltaPath::kRecreate},
        {"earlier live date, incrementally",
         proc,
         kDate | kDatesIncremental,
         {},
         {.date = 500},
         DeltaPath::kUnchanged},
        {"later live date, incrementally",
         proc,
         kDate | kDatesIncremental,
         {},
         {.date = 2000},
         DeltaPath::kRecreate},
        {"new date only, structure only", proc, kStruct, {}, {.date = 2000}, DeltaPath::kUnchanged},
        {"type without text size: structure finds nothing",
         udt,
         kStruct,
         {.textSize = -1, .checksum = 0},
         {.date = 2000, .textSize = -1, .checksum = 0},
         DeltaPath::kUnchanged},
        {"type by its date",
         udt,
         kBoth,
         {.textSize = -1},
         {.date = 2000, .textSize = -1},
         DeltaPath::kRecreate},
        {"unchanged table", table, kStruct | kAlterTables, {}, {}, DeltaPath::kUnchanged},
        {"nullable column appended, alters",
         table,
         kStruct | kAlterTables,
         {},
         {.extraNullableColumn = true},
         DeltaPath::kAlter},
        {"nullable column appended, no alters",
         table,
         kStruct,
         {},
         {.extraNullableColumn = true},
         DeltaPath::kRecreate},
        {"check added, alters",
         table,
         kStruct | kAlterTables,
         {},
         {.extraCheck = true},
         DeltaPath::kConstraints},
        {"check added, no alters", table, kStruct, {}, {.extraCheck = true}, DeltaPath::kRecreate},
        {"column appended and check added, alters",
         table,
         kStruct | kAlterTables,
         {},
         {.extraNullableColumn = true, .extraCheck = true},
         DeltaPath::kConstraints},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are built anew for each case, because the comparison may set marks and
        // remove sub-items in them.
        CDbObjectInfo stored = Record(c.kind, c.stored);
        CDbObjectInfo live = Record(c.kind, c.live);
        // Taken before the call, since the comparison can shorten this list.
        const size_t liveSubItems = live.subItems.size();
        EXPECT_EQ(CompareMatchedPair(stored, live, c.kind, c.options, nullptr), c.path);
        if (c.kind != table) continue;
        if ((c.options & kAlterTables) == 0) {
            // Re-created whole: every sub-item, no marks.
            EXPECT_EQ(live.subItems.size(), liveSubItems);
            EXPECT_EQ(live.subItemDiffMark, 0);
            EXPECT_EQ(live.alterableMark, 0);
            EXPECT_EQ(stored.alterableMark, 0);
        }
        // The live table began with the primary key, the check and the trigger. The key is the
        // same on both sides and is taken out, which leaves two, with the check in front.
        if (c.path == DeltaPath::kConstraints) {
            // Only the added check is left to create; the trigger stays.
            ASSERT_EQ(live.subItems.size(), 2u);
            EXPECT_EQ(live.subItems[0].text1, "ck_qty");
        }
    }
}

}  // namespace
