// Column and sub-item comparison of a stored table image with its live
// counterpart: change codes, assignments, marks and what is left to script.
#include "extract/delta/column_compare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/catalogue/db_object_info.h"

namespace {

using namespace column_change;

// A column in short form: {"A"} is a not-null int without identity, and a case spells out only
// what departs from that.
struct Col {
    const char* name;
    const char* type = "int";
    int nullable = 0;
    int identity = 0;
};

CDbObjectInfo Table(const std::vector<Col>& cols) {
    CDbObjectInfo t;
    t.name = "t";
    for (const Col& c : cols) {
        CBcpColumn column;
        column.name = c.name;
        column.typeName = c.type;
        // Only varchar has a code of its own; every other type name gets 56, so a case with a
        // further type needs a branch here to differ by code as well as by name.
        column.typeCode = std::string(c.type) == "varchar" ? CBcpColumn::kTypeVarChar : 56;
        column.nullable = c.nullable;
        column.identity = c.identity;
        t.columns.push_back(column);
    }
    return t;
}

// "name:code:assignment" for every column, in list order.
std::string Describe(const CDbObjectInfo& t, bool withAssignment) {
    std::string text;
    for (const CBcpColumn& c : t.columns) {
        if (!text.empty()) text += " ";
        char code[16];
        // Codes are printed in hexadecimal without a prefix: "B:10" in a case means 0x10, not ten.
        std::snprintf(code, sizeof code, "%X", c.changeCode);
        text += c.name + ":" + code;
        if (withAssignment) text += ":" + std::to_string(c.assignment);
    }
    return text;
}

// CompareColumns writes its findings into both tables, so each case checks the return value
// together with the codes, assignments and marks left behind. An assignment above zero is the
// 1-based position of the stored column that feeds the live one: after C moves to the front,
// "C:2:3" still takes its data from the third stored column.
TEST(CompareColumns, CodesAssignmentsAndAlterableMarks) {
    const Col a{"A"}, b{"B"}, c{"C"};
    struct Case {
        const char* what;
        std::vector<Col> stored;
        std::vector<Col> live;
        int differs;
        int alterable;
        const char* storedCodes;
        const char* liveCodes;  // with assignments
    };
    // A dropped column is also put into the live list, with code 8 and assignment -1, so the live
    // text can name more columns than the case gave. New columns have code 4 and an assignment
    // that depends on their definition: 0 when nullable, -3 for a not-null int, -4 for a not-null
    // varchar. X in place of B with the same type is a rename (10), while D in place of C with
    // another type is a drop and an addition. Only the nullable column at the end leaves the table
    // alterable; the same column in the middle does not.
    const Case cases[] = {
        {"unchanged", {a, b, c}, {a, b, c}, 0, 0, "A:0 B:0 C:0", "A:0:1 B:0:2 C:0:3"},
        {"last column replaced by one of another type",
         {a, b, c},
         {a, b, {"D", "varchar"}},
         1,
         0,
         "A:0 B:0 C:8",
         "A:0:1 B:0:2 D:4:-4 C:8:-1"},
        {"nullable column appended",
         {a, b, c},
         {a, b, c, {"D", "int", 1}},
         1,
         1,
         "A:0 B:0 C:0",
         "A:0:1 B:0:2 C:0:3 D:4:0"},
        {"not-null column appended",
         {a, b, c},
         {a, b, c, {"D"}},
         1,
         0,
         "A:0 B:0 C:0",
         "A:0:1 B:0:2 C:0:3 D:4:-3"},
        {"last column moved to the front", {a, b, c}, {c, a, b}, 1, 0, "A:1 B:1 C:2", "C:2:3 A:0:1 B:0:2"},
        {"column renamed", {a, b, c}, {a, {"X"}, c}, 1, 0, "A:0 B:10 C:0", "A:0:1 X:10:2 C:0:3"},
        {"type changed", {a, b, c}, {a, {"B", "varchar"}, c}, 1, 0, "A:0 B:20 C:0", "A:0:1 B:20:2 C:0:3"},
        {"identity changed",
         {a, b, c},
         {a, {"B", "int", 0, 1}, c},
         1,
         0,
         "A:0 B:40 C:0",
         "A:0:1 B:40:2 C:0:3"},
        {"column inserted in the middle",
         {a, b, c},
         {a, {"X", "varchar", 1}, b, c},
         1,
         0,
         "A:0 B:0 C:0",
         "A:0:1 X:4:0 B:0:2 C:0:3"},
        {"nullable column inserted in the middle",
         {a, b},
         {a, {"X", "int", 1}, b},
         1,
         0,
         "A:0 B:0",
         "A:0:1 X:4:0 B:0:2"},
        {"first column dropped", {a, b, c}, {b, c}, 1, 0, "A:8 B:0 C:0", "A:8:-1 B:0:2 C:0:3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Built anew for each case, since the comparison changes both tables.
        CDbObjectInfo stored = Table(k.stored);
        CDbObjectInfo live = Table(k.live);
        EXPECT_EQ(CompareColumns(stored, live, nullptr), k.differs);
        EXPECT_EQ(Describe(stored, false), k.storedCodes);
        EXPECT_EQ(Describe(live, true), k.liveCodes);
        EXPECT_EQ(live.alterableMark, k.alterable);
        // Both sides must carry the same mark.
        EXPECT_EQ(stored.alterableMark, k.alterable);
    }
}

CObjectSubItem Item(const char* code, const char* text1, const char* text2) {
    return {code, text1, text2};
}

// Equal items are removed from both lists, so the sizes afterwards show what is left to script,
// and each side is marked only when it keeps a difference of its own.
TEST(CompareSubItems, KeepsOnlyTheDifferencesAndMarksTheirSide) {
    const CObjectSubItem pk = Item("PK", "pk_t", "primary key (a)");
    const CObjectSubItem cc = Item("CC", "ck_t", "check (a > 0)");
    // Same code and name as `cc`, so that only the definition text can tell them apart.
    const CObjectSubItem ccWider = Item("CC", "ck_t", "check (a >= 0)");
    const CObjectSubItem tr1 = Item("TR", "dbo.tr_t", "");
    const CObjectSubItem tr2 = Item("TR", "dbo.tr_other", "");
    struct Case {
        const char* what;
        std::vector<CObjectSubItem> stored;
        std::vector<CObjectSubItem> live;
        int result;
        int storedMark;
        int liveMark;
        size_t storedLeft;
        size_t liveLeft;
    };
    // The numbers are the result, the stored and live marks, then the stored and live items left.
    // The equal case lists its items in opposite order to show that order does not count. A
    // changed definition stays on both sides, a dropped constraint only on the stored one.
    // Differing triggers stay in the lists (1 and 1) but set neither the result nor a mark.
    const Case cases[] = {
        {"equal", {pk, cc}, {cc, pk}, 0, 0, 0, 0, 0},
        {"definition changed", {pk, cc}, {pk, ccWider}, 1, 1, 1, 1, 1},
        {"constraint dropped", {pk, cc}, {pk}, 1, 1, 0, 1, 0},
        {"constraint added", {pk}, {pk, cc}, 1, 0, 1, 0, 1},
        {"triggers ignored", {pk, tr1}, {pk, tr2}, 0, 0, 0, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CDbObjectInfo stored;
        CDbObjectInfo live;
        stored.subItems = k.stored;
        live.subItems = k.live;
        EXPECT_EQ(CompareSubItems(stored, live, nullptr), k.result);
        EXPECT_EQ(stored.subItemDiffMark, k.storedMark);
        EXPECT_EQ(live.subItemDiffMark, k.liveMark);
        EXPECT_EQ(stored.subItems.size(), k.storedLeft);
        EXPECT_EQ(live.subItems.size(), k.liveLeft);
    }
}

}  // namespace
