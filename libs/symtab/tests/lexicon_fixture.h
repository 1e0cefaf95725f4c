// Shared fixture of the symbol table tests: a fresh memory handler per test,
// an empty error handler, fault injection off, and a check of the records the
// library filed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "errorhub/errorhub.h"
#include "memkeeper/memkeeper.h"
#include "symtab/lexicon.h"

namespace lexicon_test {

// The texts of the library's messages, by number.
inline const char* const kMessageTexts[] = {
    "LexiconDLL_LexiconDLL_Create() : The memory handler passed in argument doesn't correspond to an "
    "existing one.",
    "LexiconDLL_LexiconDLL_Create() : The argument 'wHeight' should not be 0 (number of entries in symbols "
    "set).",
    "LexiconDLL_LexiconDLL_Create() : The value for case sensitivity should be CONFOND_UPPER_AND_LOWER_CASES "
    "or "
    "DISTINCT_UPPER_AND_LOWER_CASES.",
    "LexiconDLL_LexiconDLL_Create() : A memory allocation call failed : can't create an empty symbols table, "
    "sorry !",
    "LexiconDLL_LexiconDLL_Create() : A memory allocation call failed : can't create table used to store "
    "heads of "
    "symbols lists, sorry ! Try to reduce value of 'wHeight'.",
    "LexiconDLL_Empty() : A memory free call failed when removing a symbol from table...",
    "LexiconDLL_Empty() : A memory free call failed when removing an element used to link symbols "
    "themselves...",
    "LexiconDLL_LexiconDLL_Delete() : A memory free call failed when removing table used to store heads of "
    "symbols "
    "lists...",
    "LexiconDLL_LexiconDLL_Delete() : A memory free call failed when removing the now empty symbols table "
    "structure...",
    "LexiconDLL_Symbol_Inserts() : A memory allocation call failed : Can't create an new element in linked "
    "lists of "
    "symbols, sorry !",
    "LexiconDLL_Symbol_Inserts() : A memory allocation call failed : Can't allocate memory to store text of "
    "the "
    "symbol to be inserted, sorry !",
    "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : A NULL pointer has been given in argument as "
    "symbols table "
    "to be enumerated.",
    "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : A NULL pointer has been given in argument for "
    "entry #.",
    "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : There doesn't remain a free entry to perform the "
    "requested "
    "iteration, sorry.",
    "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : Entry # passed to function with GET_NEXT / "
    "GET_STOP as "
    "action doesn't correspond to a valid entry #.",
    "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : Pointer given for symbols table with GET_NEXT / "
    "GET_STOP "
    "as action doesn't correspond to the allocated entry #.",
    "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : A value different of GET_1ST, GET_NEXT and "
    "GET_STOP has "
    "been given in argument as action.",
    "LexiconDLL_Enumerate_Elements_Sorted() : A memory allocation has failed: cannot enumerate your symbols "
    "table "
    "lexicographically, sorry.",
    "LexiconDLL_Enumerate_Elements_Sorted() : A memory free call failed when removing temporary allocated "
    "RAM...",
    "LexiconDLL_*() : The symbols table given in argument has already been deleted: call refused, for "
    "safety.",
};
inline constexpr int kMessageCount = sizeof kMessageTexts / sizeof kMessageTexts[0];

inline void DrainErrors() {
    while (FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL) != nullptr) {
    }
}

// Checks that the library filed exactly `numbers`, in this order, each as a
// TBL_SYMB record of severity 1 with the message's text, and that nothing
// else was filed. Drains what it checked.
inline void ExpectFiled(std::initializer_list<int> numbers) {
    const int expected = static_cast<int>(numbers.size());
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), expected) << "records of every module";
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("TBL_SYMB", ERRHUB_SEV_ALL), expected);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("tbl_symb", 1), expected) << "severity 1";
    for (int number : numbers) {
        CErrorDescription* record = FaultlogDLL_GetError("TBL_SYMB", ERRHUB_SEV_ALL);
        ASSERT_NE(record, nullptr) << "message " << number << " was not filed";
        EXPECT_EQ(record->GetMsgNo(), number);
        EXPECT_EQ(record->GetSeverity(), 1);
        EXPECT_STREQ(record->GetFunction(), "<unknown>");
        const std::string host = record->GetHostFile();
        EXPECT_TRUE(host.ends_with("TBL_SYMB.cpp")) << host;
        EXPECT_GT(record->GetLineNo(), 0);
        ASSERT_GE(number, 0);
        ASSERT_LT(number, kMessageCount);
        EXPECT_STREQ(record->GetErrorMsg(), kMessageTexts[number]);
    }
    DrainErrors();
}

inline void ExpectNothingFiled() {
    ExpectFiled({});
}

class LexiconTest : public ::testing::Test {
protected:
    void SetUp() override {
        DrainErrors();
        handler_ = HeapwardDLL_AllocMemoryHandler(0);
        ASSERT_GE(handler_, 0);
    }

    void TearDown() override {
        HeapwardDLL_Test_FailNthAlloc(0);
        HeapwardDLL_Test_FailNthFree(0);
        // A failing test may leave iterations running; the entries are
        // process-wide, so stop whatever is still running on our tables.
        for (tbl_symb* table : tables_) {
            for (int32_t i = 0; i < LEXICON_ENTRY_COUNT; ++i) {
                int32_t entry = i;
                LexiconDLL_Enumerate_Symbols(&entry, table, GET_STOP);
                entry = i;
                LexiconDLL_Enumerate_Elements(&entry, table, GET_STOP);
                entry = i;
                LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_STOP);
            }
        }
        HeapwardDLL_FreeMemoryHandler(handler_);
        DrainErrors();
    }

    // A table of the test's handler, stopped in TearDown; fails the test when
    // it cannot be made.
    tbl_symb* MakeTable(int32_t chains, int32_t caseMode) {
        tbl_symb* table = LexiconDLL_Create(chains, caseMode, handler_);
        EXPECT_NE(table, nullptr);
        if (table != nullptr) tables_.push_back(table);
        return table;
    }

    tbl_symb* MakeTable(int32_t chains, int32_t caseMode, std::initializer_list<const char*> texts) {
        tbl_symb* table = MakeTable(chains, caseMode);
        if (table == nullptr) return nullptr;
        for (const char* text : texts) EXPECT_NE(LexiconDLL_Symbol_Inserts(text, table), nullptr) << text;
        return table;
    }

    // Deletes a table made by MakeTable and forgets it.
    int32_t DeleteTable(tbl_symb* table) {
        std::erase(tables_, table);
        return LexiconDLL_Delete(table);
    }

    // The texts of one chain, head first, as the table's walks read it (a
    // walk started and stopped first puts back in order the chains that
    // inserts left out of order).
    static std::vector<std::string> Chain(const tbl_symb* table, int32_t chain) {
        int32_t entry = -1;
        LexiconDLL_Enumerate_Elements(&entry, const_cast<tbl_symb*>(table), GET_1ST);
        LexiconDLL_Enumerate_Elements(&entry, const_cast<tbl_symb*>(table), GET_STOP);
        std::vector<std::string> texts;
        for (const symbol_elt* e = table->heads[chain]; e != nullptr; e = e->next)
            texts.emplace_back(e->text);
        return texts;
    }

    long long Balance() const { return HeapwardDLL_GetBalance(handler_); }

    int handler_ = -1;
    std::vector<tbl_symb*> tables_;
};

}  // namespace lexicon_test
