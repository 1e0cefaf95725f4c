// The map tables: allocation, recording of symbols, freeing, the shared
// memory handler and the refusals.

#include <string>

#include "analyst_fixture.h"
#include "memkeeper/memkeeper.h"

namespace {

// Both cases of a letter fold to the capital, so "Orders" and "ORDERS" give one mapped text, and
// the mapped table is searched under "ORDERS".
constexpr char kCaseless[] =
    "A=a B=b C=c D=d E=e F=f G=g H=h I=i J=j K=k L=l M=m N=n O=o P=p Q=q R=r S=s T=t U=u "
    "V=v W=w X=x Y=y Z=z";

class MapTables : public AnalystTest {
protected:
    void SetUp() override {
        AnalystTest::SetUp();
        map_ = _hmapdefine(kCaseless);
    }
    // Passes whether or not a test still holds tables, because freeing two null pointers also
    // returns 1. A test that allocates a second pair has to free that pair itself.
    void TearDown() override {
        EXPECT_EQ(Build(BLDMAPST_FREE_TABLES, &rst_, &mst_), 1);
        _hmapfree(map_);
        AnalystTest::TearDown();
    }
    // The map and the symbol default to null because the allocate and free commands refuse either
    // one with ANALYST#34; only recording takes them.
    static int32_t Build(int32_t command, tbl_symb** rst, tbl_symb** mst, HMAP map = nullptr,
                         const char* symbol = nullptr) {
        return AnalystDLL_Build_Map_Tables(command, rst, mst, map, symbol);
    }
    int32_t Record(const char* symbol) { return Build(BLDMAPST_RECORD_ASSOC, &rst_, &mst_, map_, symbol); }
    // Walks the table from GET_1ST through GET_NEXT until null comes back. `entry` carries the
    // position from call to call, and GET_STOP closes the walk.
    static int Count(tbl_symb* table) {
        int32_t entry = -1;
        int n = 0;
        for (symbol_elt* e = LexiconDLL_Enumerate_Elements(&entry, table, GET_1ST); e != nullptr;
             e = LexiconDLL_Enumerate_Elements(&entry, table, GET_NEXT))
            ++n;
        LexiconDLL_Enumerate_Elements(&entry, table, GET_STOP);
        return n;
    }
    tbl_symb* rst_ = nullptr;
    tbl_symb* mst_ = nullptr;
    HMAP map_ = nullptr;
};

// Three recordings leave two entries in `rst_`, "Orders" and "ORDERS", but a single one in `mst_`,
// since both fold to the same text. Recording a known spelling again still returns 1.
TEST_F(MapTables, RecordingKeepsTheFirstSpellingOfAMappedText) {
    ASSERT_EQ(Build(BLDMAPST_ALLOC_TABLES, &rst_, &mst_), 1);
    ASSERT_NE(rst_, nullptr);
    ASSERT_NE(mst_, nullptr);
    EXPECT_EQ(Record("Orders"), 1);
    EXPECT_EQ(Record("Orders"), 1);
    EXPECT_EQ(Record("ORDERS"), 1);
    EXPECT_EQ(Count(rst_), 2) << "each spelling once";
    EXPECT_EQ(Count(mst_), 1) << "one mapped text";
    symbol_elt* mapped = LexiconDLL_Symbol_Exists("ORDERS", mst_);
    ASSERT_NE(mapped, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(mapped->value), "Orders");
    // This compares addresses, not characters: the mapped entry points at the text held in `rst_`,
    // so the entries of `mst_` depend on `rst_` staying allocated.
    EXPECT_EQ(reinterpret_cast<const char*>(mapped->value), LexiconDLL_Symbol_Exists("Orders", rst_)->text);
}

// The limit lies between 2047 characters, which are recorded, and 2048, which are not. The one
// entry counted in each table afterwards is the symbol of x's.
TEST_F(MapTables, ASymbolLongerThanTheMappedBufferIsRefused) {
    ASSERT_EQ(Build(BLDMAPST_ALLOC_TABLES, &rst_, &mst_), 1);
    EXPECT_EQ(Record(std::string(2047, 'x').c_str()), 1);
    EXPECT_EQ(Record(std::string(2048, 'y').c_str()), 0);
    EXPECT_EQ(TakeRecords(), "ANALYST#33");
    EXPECT_EQ(Count(rst_), 1) << "nothing of the refused symbol is recorded";
    EXPECT_EQ(Count(mst_), 1);
}

// Handlers are counted relative to `before`: the first pair adds one, the second adds none, and
// the count falls back only when the second pair is freed.
TEST_F(MapTables, PairsShareOneHandlerFreedWithTheLastTable) {
    const int before = HeapwardDLL_Test_LiveHandlers();
    tbl_symb *rst2 = nullptr, *mst2 = nullptr;
    ASSERT_EQ(Build(BLDMAPST_ALLOC_TABLES, &rst_, &mst_), 1);
    ASSERT_EQ(Build(BLDMAPST_ALLOC_TABLES, &rst2, &mst2), 1);
    EXPECT_EQ(HeapwardDLL_Test_LiveHandlers(), before + 1);
    EXPECT_EQ(Build(BLDMAPST_FREE_TABLES, &rst_, &mst_), 1);
    EXPECT_EQ(rst_, nullptr);
    EXPECT_EQ(mst_, nullptr);
    EXPECT_EQ(HeapwardDLL_Test_LiveHandlers(), before + 1);
    EXPECT_EQ(Build(BLDMAPST_FREE_TABLES, &rst2, &mst2), 1);
    EXPECT_EQ(HeapwardDLL_Test_LiveHandlers(), before);
    // Freeing two null pointers is done at once.
    EXPECT_EQ(Build(BLDMAPST_FREE_TABLES, &rst_, &mst_), 1);
}

TEST_F(MapTables, AllocatingOverHeldTablesIsRefused) {
    ASSERT_EQ(Build(BLDMAPST_ALLOC_TABLES, &rst_, &mst_), 1);
    tbl_symb* rst = rst_;
    // Both pointers still hold tables here. Had the call overwritten them, the first pair could no
    // longer be freed by TearDown.
    EXPECT_EQ(Build(BLDMAPST_ALLOC_TABLES, &rst_, &mst_), 0);
    EXPECT_EQ(TakeRecords(), "ANALYST#36");
    EXPECT_EQ(rst_, rst) << "the held tables are kept";
}

TEST_F(MapTables, HandlerThatCannotBeMade) {
    // Makes the next handler creation fail; the later call with 0 ends this, so that other tests
    // can allocate again.
    HeapwardDLL_Test_FailNthHandler(1);
    EXPECT_EQ(Build(BLDMAPST_ALLOC_TABLES, &rst_, &mst_), 0);
    HeapwardDLL_Test_FailNthHandler(0);
    EXPECT_EQ(TakeRecords(), "ANALYST#35");
    EXPECT_EQ(rst_, nullptr);
}

struct RefusalCase {
    const char* name;
    int32_t command;
    // `nullPointers` passes null in place of the addresses of the table pointers, which differs
    // from passing addresses of pointers that are null. `map` and `symbol` tell whether that
    // argument is given.
    bool nullPointers, map, symbol;
    const char* records;
};

// No case allocates tables first, so both table pointers are null throughout. RecordWithoutMap and
// RecordWithoutSymbol therefore show that the missing argument is what gets reported, with
// ANALYST#31.
const RefusalCase kRefusals[] = {
    {"NullTablePointers", BLDMAPST_ALLOC_TABLES, true, false, false, "ANALYST#30"},
    {"RecordWithoutMap", BLDMAPST_RECORD_ASSOC, false, false, true, "ANALYST#31"},
    {"RecordWithoutSymbol", BLDMAPST_RECORD_ASSOC, false, true, false, "ANALYST#31"},
    {"UnknownCommand", 3, false, true, true, "ANALYST#38"},
    {"AllocWithAMap", BLDMAPST_ALLOC_TABLES, false, true, false, "ANALYST#34"},
    {"FreeWithASymbol", BLDMAPST_FREE_TABLES, false, false, true, "ANALYST#34"},
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class MapTableRefusals : public MapTables, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MapTableRefusals, FileTheirMessage) {
    const RefusalCase& c = GetParam();
    EXPECT_EQ(Build(c.command, c.nullPointers ? nullptr : &rst_, c.nullPointers ? nullptr : &mst_,
                    c.map ? map_ : nullptr, c.symbol ? "x" : nullptr),
              0);
    EXPECT_EQ(TakeRecords(), c.records);
}

INSTANTIATE_TEST_SUITE_P(Analyzer, MapTableRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
