// Tables and the symbols in them: creation checks, insertion, lookup and
// removal in both case modes, ascending chains, emptying and deletion, and
// the messages filed when memkeeper refuses an allocation or a free.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lexicon_fixture.h"

namespace {

using lexicon_test::ExpectFiled;
using lexicon_test::ExpectNothingFiled;
using lexicon_test::LexiconTest;

using Texts = std::vector<std::string>;

// --- Creation ---------------------------------------------------------------

struct CreateCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and free of
    // spaces and punctuation.
    const char* name;
    int32_t height;
    int32_t caseMode;
    // False makes the test pass a handler number other than the fixture's own.
    bool goodHandler;
    // The number of the one message expected, which is also its index in kMessageTexts.
    int message;
};

void PrintTo(const CreateCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one LexiconTest already has.
class CreateRefusalTest : public LexiconTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateRefusalTest, RefusesWithItsMessage) {
    const CreateCase& c = GetParam();
    // The offset of 1000 gives a number far from the handler the fixture has just allocated, so
    // that it names no existing one.
    const int32_t handler = c.goodHandler ? handler_ : handler_ + 1000;
    EXPECT_EQ(LexiconDLL_Create(c.height, c.caseMode, handler), nullptr);
    ExpectFiled({c.message});
    // Read on the fixture's handler in the bad handler cases as well: a refused creation must
    // leave nothing allocated there.
    EXPECT_EQ(Balance(), 0);
}

// Cases with several bad arguments pin the order of the checks. Height 0 with mode 7 and a bad
// handler files only message 0; the same height and mode with a good handler files only message 1.
// A height of -4 is refused with message 1 just like 0.
INSTANTIATE_TEST_SUITE_P(Checks, CreateRefusalTest,
                         ::testing::Values(CreateCase{"BadHandler", 16, 1, false, 0},
                                           // The handler is checked first, then the height, then the mode.
                                           CreateCase{"BadHandlerBeforeHeight", 0, 7, false, 0},
                                           CreateCase{"ZeroHeight", 0, 1, true, 1},
                                           CreateCase{"ZeroHeightBeforeMode", 0, 7, true, 1},
                                           CreateCase{"NegativeHeight", -4, 0, true, 1},
                                           CreateCase{"ModeTwo", 16, 2, true, 2},
                                           CreateCase{"NegativeMode", 16, -1, true, 2}),
                         [](const ::testing::TestParamInfo<CreateCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LexiconTest, CreateGivesAnEmptyTableOfTheHandler) {
    tbl_symb* table = MakeTable(16, DISTINCT_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->memHandler, handler_);
    EXPECT_EQ(table->nMax, 16);
    EXPECT_EQ(table->bCase_Sensitive, DISTINCT_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table->heads, nullptr);
    for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(table->heads[i], nullptr);
    // The header and the heads array are already charged to the handler while the table holds no
    // symbol, so the balance of an empty table is above zero.
    EXPECT_GT(Balance(), 0);
    ExpectNothingFiled();
    // DeleteTable also takes the table off the fixture's list, which keeps TearDown from stopping
    // iterations on a table that is gone.
    EXPECT_EQ(DeleteTable(table), 1);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(LexiconTest, CreateFilesAFailedHeaderAllocation) {
    // The count starts at this call, and creation allocates the header first, so 1 hits the header
    // and 2, in the next test, the heads array.
    HeapwardDLL_Test_FailNthAlloc(1);
    EXPECT_EQ(LexiconDLL_Create(16, 1, handler_), nullptr);
    ExpectFiled({3});
    EXPECT_EQ(Balance(), 0);
}

TEST_F(LexiconTest, CreateFilesAFailedHeadsAllocationAndFreesTheHeader) {
    HeapwardDLL_Test_FailNthAlloc(2);
    EXPECT_EQ(LexiconDLL_Create(16, 1, handler_), nullptr);
    ExpectFiled({4});
    // The header had been allocated by the time the heads were refused, so a zero balance shows
    // that creation gave it back before returning null.
    EXPECT_EQ(Balance(), 0);
}

TEST_F(LexiconTest, CreateFilesATooLargeHeightAsAFailedHeadsAllocation) {
    // This is the largest int32_t. It passes the height check, but with 8-byte pointers the heads
    // would need about 16 GiB, so the allocation is refused without any fault injection and
    // message 4 is filed, not message 1.
    EXPECT_EQ(LexiconDLL_Create(2147483647, 1, handler_), nullptr);
    ExpectFiled({4});
    EXPECT_EQ(Balance(), 0);
}

// --- Insertion, lookup and removal in both modes ----------------------------

struct LookupCase {
    const char* name;
    int32_t caseMode;
    const char* held;   // inserted first
    const char* probe;  // looked up, inserted, removed
    // When true, lookup and insertion of the probe must give the very element of the held text,
    // and removing the probe removes that element.
    bool same;          // the probe names the held symbol
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class LookupTest : public LexiconTest, public ::testing::WithParamInterface<LookupCase> {
protected:
    // Runs one case from insertion to removal on a fresh table. An ASSERT that fails here leaves
    // only this function, so the calling loop still goes on to its next chain count.
    static void Probe(const LookupCase& c, tbl_symb* table) {
        ASSERT_NE(table, nullptr);
        symbol_elt* held = LexiconDLL_Symbol_Inserts(c.held, table);
        ASSERT_NE(held, nullptr);
        EXPECT_STREQ(held->text, c.held);
        EXPECT_NE(held->text, c.held) << "the table keeps its own copy";
        EXPECT_EQ(held->value, 0u);
        // A new element starts with value 0, so 77 marks this one: reading 77 after the second
        // insertion proves that the element was reused and not reset.
        held->value = 77;

        // The lookup has to come before the probe is inserted, because afterwards the probe would
        // be found in either case.
        EXPECT_EQ(LexiconDLL_Symbol_Exists(c.probe, table), c.same ? held : nullptr);
        symbol_elt* inserted = LexiconDLL_Symbol_Inserts(c.probe, table);
        ASSERT_NE(inserted, nullptr);
        if (c.same) {
            EXPECT_EQ(inserted, held);
            EXPECT_STREQ(inserted->text, c.held) << "the first spelling stays";
            EXPECT_EQ(inserted->value, 77u) << "an existing element is returned untouched";
        } else {
            EXPECT_NE(inserted, held);
            EXPECT_STREQ(inserted->text, c.probe);
            EXPECT_EQ(inserted->value, 0u);
            // The second symbol must not hide or replace the first, even when both share the
            // single chain.
            EXPECT_EQ(LexiconDLL_Symbol_Exists(c.held, table), held);
        }

        EXPECT_EQ(LexiconDLL_Symbol_Deletes(c.probe, table), 1);
        EXPECT_EQ(LexiconDLL_Symbol_Exists(c.probe, table), nullptr);
        EXPECT_EQ(LexiconDLL_Symbol_Deletes(c.probe, table), 0) << "already gone";
        // With SELECT held and Select as probe, the blind mode has removed the one shared element,
        // so the held text is gone too. In the distinct mode only the probe's own element went,
        // and the held one keeps its address.
        EXPECT_EQ(LexiconDLL_Symbol_Exists(c.held, table), c.same ? nullptr : held);
        ExpectNothingFiled();
    }
};

// One chain puts both texts side by side for the comparison; sixteen also
// need the hash of the mode to bring them together.
TEST_P(LookupTest, ProbeFindsInsertsAndRemovesByTheTablesComparison) {
    const LookupCase& c = GetParam();
    for (int32_t chains : {1, 16}) {
        SCOPED_TRACE(chains);
        // Each round gets a new table, since Probe expects its held text to be absent at the
        // start. A table that couldn't be made arrives as null and stops Probe at its first check.
        Probe(c, MakeTable(chains, c.caseMode));
    }
}

// Mode 0 is blind to case and mode 1 distinguishes it. The bytes 0xE9 and 0xC9 also lie 0x20
// apart, yet they stay distinct in both modes because folding stops at the ASCII letters. The
// sysobject case checks that a text doesn't match a longer one it begins.
INSTANTIATE_TEST_SUITE_P(
    Modes, LookupTest,
    ::testing::Values(LookupCase{"BlindSameSpelling", 0, "SELECT", "SELECT", true},
                      LookupCase{"BlindOtherCase", 0, "SELECT", "Select", true},
                      LookupCase{"BlindUnderscoreKept", 0, "a_b", "A_B", true},
                      // Only A to Z fold: '[' and '{' lie 0x20 apart like letters but stay distinct.
                      LookupCase{"BlindOnlyLettersFold", 0, "a[b", "A{B", false},
                      LookupCase{"BlindHighBytesDistinct", 0, "caf\xe9", "CAF\xc9", false},
                      LookupCase{"DistinctOtherCase", 1, "SELECT", "Select", false},
                      LookupCase{"DistinctSameSpelling", 1, "sysobjects", "sysobjects", true},
                      LookupCase{"DistinctPrefix", 1, "sysobjects", "sysobject", false},
                      LookupCase{"DistinctHighBytes", 1, "caf\xe9", "caf\xc9", false}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST_F(LexiconTest, ValueHoldsAnAddress) {
    tbl_symb* table = MakeTable(32, DISTINCT_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    static const char kMapped[] = "dbo.authors";
    symbol_elt* e = LexiconDLL_Symbol_Inserts("authors", table);
    ASSERT_NE(e, nullptr);
    e->value = reinterpret_cast<uintptr_t>(kMapped);
    // Both sides are const char pointers, so EXPECT_EQ compares addresses and not characters: the
    // value must come back bit for bit.
    EXPECT_EQ(reinterpret_cast<const char*>(LexiconDLL_Symbol_Exists("authors", table)->value), kMapped);
}

TEST_F(LexiconTest, NullArgumentsFileNothing) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"a"});
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(LexiconDLL_Symbol_Exists(nullptr, table), nullptr);
    EXPECT_EQ(LexiconDLL_Symbol_Exists("a", nullptr), nullptr);
    EXPECT_EQ(LexiconDLL_Symbol_Inserts(nullptr, table), nullptr);
    EXPECT_EQ(LexiconDLL_Symbol_Inserts("a", nullptr), nullptr);
    EXPECT_EQ(LexiconDLL_Symbol_Deletes(nullptr, table), 0);
    EXPECT_EQ(LexiconDLL_Symbol_Deletes("a", nullptr), 0);
    // Emptying or deleting a null table counts as done and returns 1, while removing a symbol with
    // a null argument returns 0. None of these calls files a message, unlike calls on a deleted
    // table.
    EXPECT_EQ(LexiconDLL_Empty(nullptr), 1);
    EXPECT_EQ(LexiconDLL_Delete(nullptr), 1);
    ExpectNothingFiled();
}

// --- Ascending chains ---------------------------------------------------------

struct ChainOrderCase {
    const char* name;
    int32_t caseMode;
    // Inserted in this order; repeats and other spellings of a held symbol are allowed and must
    // add no element.
    std::vector<const char*> inserted;
    // The expected texts from the head on, each in the spelling that was inserted first.
    Texts chain;
};

void PrintTo(const ChainOrderCase& c, std::ostream* os) {
    *os << c.name;
}

class ChainOrderTest : public LexiconTest, public ::testing::WithParamInterface<ChainOrderCase> {};

TEST_P(ChainOrderTest, OneChainIsKeptAscending) {
    const ChainOrderCase& c = GetParam();
    tbl_symb* table = MakeTable(1, c.caseMode);
    ASSERT_NE(table, nullptr);
    for (const char* text : c.inserted) ASSERT_NE(LexiconDLL_Symbol_Inserts(text, table), nullptr);
    // Chain starts and stops a walk before it reads the links, so this checks the order that walks
    // see, not the order the links have right after the last insertion.
    EXPECT_EQ(Chain(table, 0), c.chain);
}

// The underscore is 0x5F, between 'B' at 0x42 and 'a' at 0x61. By bytes the order is B, _, a. In
// the blind mode it is _, a, B, which holds only if letters are compared as lower case. In
// BlindMixed, ALPHA finds alpha, so four insertions leave three elements.
INSTANTIATE_TEST_SUITE_P(
    Orders, ChainOrderTest,
    ::testing::Values(
        ChainOrderCase{"InFront", 1, {"b", "a", "c"}, {"a", "b", "c"}},
        ChainOrderCase{"Duplicates", 1, {"b", "a", "b", "a"}, {"a", "b"}},
        // Bytes: upper case before the underscore before lower case.
        ChainOrderCase{"DistinctBytes", 1, {"a", "_", "B"}, {"B", "_", "a"}},
        // Folded: the underscore sorts before every letter.
        ChainOrderCase{"BlindFolded", 0, {"a", "_", "B"}, {"_", "a", "B"}},
        ChainOrderCase{"BlindMixed", 0, {"Zeta", "alpha", "ALPHA", "Beta"}, {"alpha", "Beta", "Zeta"}},
        // Bytes compare unsigned: 0xE9 after every ASCII letter.
        ChainOrderCase{"HighBytesLast", 1, {"\xe9", "z", "A"}, {"A", "z", "\xe9"}},
        ChainOrderCase{"PrefixFirst", 1, {"abc", "ab", "abcd", "a"}, {"a", "ab", "abc", "abcd"}}),
    [](const ::testing::TestParamInfo<ChainOrderCase>& info) { return std::string(info.param.name); });

TEST_F(LexiconTest, RemovalKeepsTheChainLinked) {
    tbl_symb* table = MakeTable(1, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b", "c", "d"});
    ASSERT_NE(table, nullptr);
    // The removals take an element from the middle, then the head, then the tail, since each
    // position needs different links to be mended. After b the chain must read a, c, d.
    EXPECT_EQ(LexiconDLL_Symbol_Deletes("b", table), 1);
    EXPECT_EQ(Chain(table, 0), (Texts{"a", "c", "d"}));
    EXPECT_EQ(LexiconDLL_Symbol_Deletes("a", table), 1);
    EXPECT_EQ(LexiconDLL_Symbol_Deletes("d", table), 1);
    EXPECT_EQ(Chain(table, 0), (Texts{"c"}));
    // An absent text that would sort between removed and remaining symbols returns 0 and leaves
    // the chain alone.
    EXPECT_EQ(LexiconDLL_Symbol_Deletes("bb", table), 0);
}

TEST_F(LexiconTest, SymbolsLandOnTheChainOfTheirModesHash) {
    tbl_symb* blind = MakeTable(16, CONFOND_UPPER_AND_LOWER_CASES, {"abc"});
    tbl_symb* distinct = MakeTable(16, DISTINCT_UPPER_AND_LOWER_CASES, {"abc"});
    ASSERT_NE(blind, nullptr);
    ASSERT_NE(distinct, nullptr);
    // The numbers 5 and 11 are what the two modes' hashes give for abc over 16 chains. A change to
    // either hash or to the chain count moves the symbol and breaks these lines.
    EXPECT_EQ(Chain(blind, 5), (Texts{"abc"}));
    EXPECT_EQ(Chain(distinct, 11), (Texts{"abc"}));
}

// --- Emptying and deletion ---------------------------------------------------

TEST_F(LexiconTest, EmptyKeepsTheTableUsable) {
    tbl_symb* table = MakeTable(8, CONFOND_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    // Taken before the first insertion, so it covers just the header and the heads array, the two
    // blocks that emptying must keep.
    const long long emptyBalance = Balance();
    for (const char* text : {"a", "b", "c", "sysobjects", "syscolumns"})
        LexiconDLL_Symbol_Inserts(text, table);
    EXPECT_EQ(LexiconDLL_Empty(table), 1);
    EXPECT_EQ(Balance(), emptyBalance) << "every element and text freed";
    // The heads array itself survives with every chain set to null, which is what lets the
    // insertion below work without creating the table again.
    for (int32_t i = 0; i < table->nMax; ++i) EXPECT_EQ(table->heads[i], nullptr);
    EXPECT_EQ(LexiconDLL_Symbol_Exists("a", table), nullptr);
    EXPECT_NE(LexiconDLL_Symbol_Inserts("A", table), nullptr);
    EXPECT_EQ(DeleteTable(table), 1);
    EXPECT_EQ(Balance(), 0);
    ExpectNothingFiled();
}

TEST_F(LexiconTest, TableWithoutHeadsEmptiesAndDeletes) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    symbol_elt** heads = table->heads;
    // Without heads there are no chains: emptying succeeds with nothing to do, lookup finds
    // nothing, and insertion returns null without filing a message.
    table->heads = nullptr;
    EXPECT_EQ(LexiconDLL_Empty(table), 1);
    EXPECT_EQ(LexiconDLL_Symbol_Exists("a", table), nullptr);
    EXPECT_EQ(LexiconDLL_Symbol_Inserts("a", table), nullptr);
    // The array is put back before deletion, because this is the only pointer through which the
    // table can free it.
    table->heads = heads;
    EXPECT_EQ(DeleteTable(table), 1);
    ExpectNothingFiled();
}

// A deleted table stays refused by every call (its header is kept readable
// by the handler's quarantine): nothing is written into its freed records.
TEST_F(LexiconTest, DeletedTableIsRefusedByEveryCall) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b"});
    ASSERT_NE(table, nullptr);
    const long long balance = HeapwardDLL_GetBalance(handler_);
    ASSERT_EQ(DeleteTable(table), 1);
    ASSERT_LT(HeapwardDLL_GetBalance(handler_), balance);
    // The baseline for the loop below: a refused call must neither allocate nor free, so the
    // balance has to stay at this figure after each one.
    const long long afterDelete = HeapwardDLL_GetBalance(handler_);
    ExpectNothingFiled();
    int32_t entry = -1;
    // Pairs a call with its own test of refusal, since refusal is null for calls that return a
    // pointer and 0 for the others. The lambdas capture nothing, so they convert to plain function
    // pointers.
    struct Call {
        const char* name;
        bool (*refused)(tbl_symb* t, int32_t* entry);
    };
    // Empty and Delete must return 0 here, whereas they return 1 for a null table.
    const Call calls[] = {
        {"Inserts", [](tbl_symb* t, int32_t*) { return LexiconDLL_Symbol_Inserts("c", t) == nullptr; }},
        {"Exists", [](tbl_symb* t, int32_t*) { return LexiconDLL_Symbol_Exists("c", t) == nullptr; }},
        {"Exists of an old symbol",
         [](tbl_symb* t, int32_t*) { return LexiconDLL_Symbol_Exists("a", t) == nullptr; }},
        {"Deletes", [](tbl_symb* t, int32_t*) { return LexiconDLL_Symbol_Deletes("a", t) == 0; }},
        {"Empty", [](tbl_symb* t, int32_t*) { return LexiconDLL_Empty(t) == 0; }},
        {"Delete", [](tbl_symb* t, int32_t*) { return LexiconDLL_Delete(t) == 0; }},
        {"Symbols",
         [](tbl_symb* t, int32_t* e) { return LexiconDLL_Enumerate_Symbols(e, t, GET_1ST) == nullptr; }},
        {"Elements",
         [](tbl_symb* t, int32_t* e) { return LexiconDLL_Enumerate_Elements(e, t, GET_1ST) == nullptr; }},
        {"Sorted", [](tbl_symb* t,
                      int32_t* e) { return LexiconDLL_Enumerate_Elements_Sorted(e, t, GET_1ST) == nullptr; }},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.refused(table, &entry));
        // Also drains the record it has checked, so each call starts with none and must file
        // exactly one message 19 of its own.
        ExpectFiled({19});
        EXPECT_EQ(HeapwardDLL_GetBalance(handler_), afterDelete) << "nothing allocated";
    }
}

// --- Allocation and free failures -----------------------------------------

TEST_F(LexiconTest, InsertFilesAFailedElementAllocation) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    const long long before = Balance();
    // Armed only after the table exists, because otherwise the table's header would take the
    // failure. From here the first allocation is the element and the second its text.
    HeapwardDLL_Test_FailNthAlloc(1);
    EXPECT_EQ(LexiconDLL_Symbol_Inserts("abc", table), nullptr);
    ExpectFiled({9});
    EXPECT_EQ(Balance(), before);
    // The element was never linked, so a failed insertion leaves the table as it was.
    EXPECT_EQ(LexiconDLL_Symbol_Exists("abc", table), nullptr);
}

TEST_F(LexiconTest, InsertFilesAFailedTextAllocationAndFreesTheElement) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"abc"});
    ASSERT_NE(table, nullptr);
    const long long before = Balance();
    HeapwardDLL_Test_FailNthAlloc(2);
    EXPECT_EQ(LexiconDLL_Symbol_Inserts("abd", table), nullptr);
    ExpectFiled({10});
    // The element was already allocated when its text was refused. An unchanged balance shows that
    // it was freed again.
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(LexiconDLL_Symbol_Exists("abd", table), nullptr);
    EXPECT_NE(LexiconDLL_Symbol_Exists("abc", table), nullptr);
}

TEST_F(LexiconTest, ExistingSymbolNeedsNoAllocation) {
    tbl_symb* table = MakeTable(4, CONFOND_UPPER_AND_LOWER_CASES, {"SELECT"});
    ASSERT_NE(table, nullptr);
    // The failure stays armed and unused: insertion looks the symbol up first, finds SELECT under
    // the blind comparison and returns it. An allocation made before that lookup would turn the
    // result into null.
    HeapwardDLL_Test_FailNthAlloc(1);
    EXPECT_NE(LexiconDLL_Symbol_Inserts("select", table), nullptr);
    ExpectNothingFiled();
}

struct EmptyFreeCase {
    const char* name;
    int failingFree;  // counted from the start of the emptying
    int message;
};

void PrintTo(const EmptyFreeCase& c, std::ostream* os) {
    *os << c.name;
}

class EmptyFreeFailureTest : public LexiconTest, public ::testing::WithParamInterface<EmptyFreeCase> {};

// A refused free must not stop the emptying. With failingFree 2 the element of a fails and message
// 6 is filed once, yet the chain still ends up empty and b can no longer be found; only the return
// value 0 tells of the failure.
TEST_P(EmptyFreeFailureTest, FilesAndGoesOn) {
    const EmptyFreeCase& c = GetParam();
    // One chain of two elements: frees are text a, element a, text b, element b.
    tbl_symb* table = MakeTable(1, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b"});
    ASSERT_NE(table, nullptr);
    HeapwardDLL_Test_FailNthFree(c.failingFree);
    EXPECT_EQ(LexiconDLL_Empty(table), 0);
    ExpectFiled({c.message});
    EXPECT_EQ(table->heads[0], nullptr);
    EXPECT_EQ(LexiconDLL_Symbol_Exists("b", table), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Frees, EmptyFreeFailureTest,
    ::testing::Values(EmptyFreeCase{"FirstText", 1, 5}, EmptyFreeCase{"FirstElement", 2, 6},
                      EmptyFreeCase{"LastText", 3, 5}, EmptyFreeCase{"LastElement", 4, 6}),
    [](const ::testing::TestParamInfo<EmptyFreeCase>& info) { return std::string(info.param.name); });

struct DeleteFreeCase {
    const char* name;
    // With no symbols there are no frees ahead of these two, so 1 is the heads array and 2 the
    // header.
    int failingFree;  // of an empty table: the heads, then the header
    int message;
};

void PrintTo(const DeleteFreeCase& c, std::ostream* os) {
    *os << c.name;
}

class DeleteFreeFailureTest : public LexiconTest, public ::testing::WithParamInterface<DeleteFreeCase> {};

// Each failing free must file its own message and turn the result into 0, even though the table
// held no symbols.
TEST_P(DeleteFreeFailureTest, FilesAndReportsZero) {
    const DeleteFreeCase& c = GetParam();
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    HeapwardDLL_Test_FailNthFree(c.failingFree);
    EXPECT_EQ(DeleteTable(table), 0);
    ExpectFiled({c.message});
}

INSTANTIATE_TEST_SUITE_P(Frees, DeleteFreeFailureTest,
                         ::testing::Values(DeleteFreeCase{"Heads", 1, 7}, DeleteFreeCase{"Header", 2, 8}),
                         [](const ::testing::TestParamInfo<DeleteFreeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LexiconTest, DeleteReportsAFailedEmptying) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"a"});
    ASSERT_NE(table, nullptr);
    HeapwardDLL_Test_FailNthFree(2);  // the element of "a"
    // Deletion empties the table first, with the text as free 1 and the element as free 2. The
    // failure inside that step must carry through to deletion's own result, and only the
    // emptying's message 6 is filed.
    EXPECT_EQ(DeleteTable(table), 0);
    ExpectFiled({6});
}

TEST_F(LexiconTest, SymbolDeleteReportsAFailedFreeWithoutFiling) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b"});
    ASSERT_NE(table, nullptr);
    HeapwardDLL_Test_FailNthFree(1);
    // A result of 0 also stands for a symbol that wasn't there, so the lookup that follows is
    // needed to show that the symbol did leave its chain.
    EXPECT_EQ(LexiconDLL_Symbol_Deletes("a", table), 0);
    EXPECT_EQ(LexiconDLL_Symbol_Exists("a", table), nullptr) << "unlinked all the same";
    // Counting starts again with each call, so this hits the second free made while b is removed.
    // Together the two removals cover both frees, and neither files a message, unlike the same
    // failures during emptying.
    HeapwardDLL_Test_FailNthFree(2);
    EXPECT_EQ(LexiconDLL_Symbol_Deletes("b", table), 0);
    ExpectNothingFiled();
}

}  // namespace
