// The three enumerator families: their walks, their ten process-wide
// entries, and every refusal of GET_1ST, GET_NEXT and GET_STOP.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "lexicon_fixture.h"

namespace {

using lexicon_test::ExpectFiled;
using lexicon_test::ExpectNothingFiled;
using lexicon_test::LexiconTest;

using Texts = std::vector<std::string>;

// One enumerator family seen through one signature: `step` returns what the
// exported function returns, `text` reads the text of a non-null result.
struct Family {
    const char* name;
    const void* (*step)(int32_t* entry, tbl_symb* table, int32_t action);
    const char* (*text)(const void* result);
    // What a refused GET_STOP returns, as an integer. It differs from null, which is what a stop
    // that succeeds returns.
    uintptr_t refusedStop;
    // True when the whole walk is in ascending order; false when it goes chain by chain and is
    // ascending only within each chain.
    bool ascending;
};

// GoogleTest finds this by argument-dependent lookup and prints the family's name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Family& c, std::ostream* os) {
    *os << c.name;
}

// The exported functions differ in return type, so their addresses do not fit one pointer type.
// These wrappers convert each result to const void*, and the matching text reader converts it
// back.
const void* StepSymbols(int32_t* e, tbl_symb* t, int32_t a) {
    return LexiconDLL_Enumerate_Symbols(e, t, a);
}
const void* StepElements(int32_t* e, tbl_symb* t, int32_t a) {
    return LexiconDLL_Enumerate_Elements(e, t, a);
}
const void* StepSorted(int32_t* e, tbl_symb* t, int32_t a) {
    return LexiconDLL_Enumerate_Elements_Sorted(e, t, a);
}
const char* TextOfText(const void* r) {
    return static_cast<const char*>(r);
}
// Gives null for an element whose text was cleared, so a caller that builds a std::string from it
// must know that the text is there.
const char* TextOfElement(const void* r) {
    return static_cast<const symbol_elt*>(r)->text;
}

const Family kSymbols{"Symbols", StepSymbols, TextOfText, LEXICON_REFUSED_STOP_SYMBOLS, false};
const Family kElements{"Elements", StepElements, TextOfElement, LEXICON_REFUSED_STOP_ELEMENTS, false};
const Family kSorted{"Sorted", StepSorted, TextOfElement, LEXICON_REFUSED_STOP_ELEMENTS, true};
const Family kFamilies[] = {kSymbols, kElements, kSorted};

// The marker is a number in a pointer's type: it is there to be compared and must not be
// dereferenced or given to the text readers.
const void* Refused(const Family& f) {
    return reinterpret_cast<const void*>(f.refusedStop);
}

class EnumerateTest : public LexiconTest, public ::testing::WithParamInterface<Family> {
protected:
    const void* Step(int32_t* entry, tbl_symb* table, int32_t action) {
        return GetParam().step(entry, table, action);
    }

    // Every text of a full walk, stopping the entry at the end.
    Texts Walk(tbl_symb* table) {
        Texts texts;
        // GET_1ST writes the number of the entry it took here, and the later steps pass it back.
        // The null that ends the walk does not give the entry up; without the GET_STOP below,
        // repeated walks would use up the process-wide entries.
        int32_t entry = -1;
        for (const void* r = Step(&entry, table, GET_1ST); r != nullptr; r = Step(&entry, table, GET_NEXT))
            texts.emplace_back(GetParam().text(r));
        EXPECT_EQ(Step(&entry, table, GET_STOP), nullptr);
        EXPECT_EQ(entry, LEXICON_ENTRY_STOPPED);
        return texts;
    }

    // What a walk of this family must give: every chain in turn, or every
    // text in the table's ascending order.
    Texts Expected(const tbl_symb* table) const {
        // The list is read from the table itself, so it checks the order of a walk and that
        // nothing is skipped, but cannot tell that a text was lost on insertion. Tests that need
        // that compare a count or keep a model of their own.
        Texts texts;
        for (int32_t i = 0; i < table->nMax; ++i) {
            Texts chain = Chain(table, i);
            texts.insert(texts.end(), chain.begin(), chain.end());
        }
        if (GetParam().ascending) {
            const bool fold = table->bCase_Sensitive == CONFOND_UPPER_AND_LOWER_CASES;
            auto key = [fold](std::string s) {
                for (char& c : s)
                    if (fold && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
                // Unsigned bytes, as CompareTexts has them: \xe9 must sort after the ASCII
                // letters, while a signed char would make it negative and put it first.
                return std::basic_string<unsigned char>(s.begin(), s.end());
            };
            // An unstable sort is enough, since a table holds no two texts with the same key.
            std::sort(texts.begin(), texts.end(),
                      [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
        }
        return texts;
    }
};

// Seventeen words, of which titles/Titles, ZIP/zip and A1/a1 differ in case alone. The underscore
// of _tmp lies between Z and a in ASCII, so _tmp comes after ZIP when cases are distinct but
// before all the letters when they are folded to lower case. The word with \xe9 tests bytes above
// 127.
const std::initializer_list<const char*> kWords = {
    "sysobjects", "syscolumns", "authors", "titles", "Titles", "au_id",     "_tmp", "ZIP", "zip",
    "title_id",   "a",          "b",       "c",      "pub_id", "\xe9t\xe9", "A1",   "a1",
};

TEST_P(EnumerateTest, WalksEveryElementOnceInItsOrder) {
    for (int32_t mode : {DISTINCT_UPPER_AND_LOWER_CASES, CONFOND_UPPER_AND_LOWER_CASES}) {
        for (int32_t chains : {1, 3, 7, 16}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << chains << " chains");
            tbl_symb* table = MakeTable(chains, mode, kWords);
            ASSERT_NE(table, nullptr);
            const Texts walked = Walk(table);
            EXPECT_EQ(walked, Expected(table));
            // The count is checked apart because both lists above come from the table: 17 words
            // when cases are distinct, 14 when each of the three pairs becomes one element.
            EXPECT_EQ(walked.size(),
                      mode == DISTINCT_UPPER_AND_LOWER_CASES ? kWords.size() : kWords.size() - 3);
        }
    }
    ExpectNothingFiled();
}

TEST_P(EnumerateTest, OneChainInsertedOutOfOrderWalksAscending) {
    // With a single chain, chain order and ascending order are the same, so one literal list
    // serves the three families.
    tbl_symb* table = MakeTable(1, DISTINCT_UPPER_AND_LOWER_CASES, {"b", "a", "c"});
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Walk(table), (Texts{"a", "b", "c"}));
}

// Inserts between walks, inserts during a walk and deletes between them: each
// walk gives what a table kept in order all along would give (every chain
// ascending in turn, or every text ascending), and every text is found.
TEST_P(EnumerateTest, InsertsAndWalksInterleaved) {
    for (int32_t mode : {DISTINCT_UPPER_AND_LOWER_CASES, CONFOND_UPPER_AND_LOWER_CASES}) {
        for (int32_t chains : {1, 3, 16}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << chains << " chains");
            const bool fold = mode == CONFOND_UPPER_AND_LOWER_CASES;
            auto key = [fold](std::string s) {
                for (char& c : s)
                    if (fold && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
                return std::basic_string<unsigned char>(s.begin(), s.end());
            };
            // The same choice of hash as the table's own ChainOf, with the chain count of this
            // round, so that the model can tell which chain a text is in.
            auto chainOf = [&](const std::string& s) {
                return fold ? LexiconDLL_hash_uppered_string(s.c_str(), chains)
                            : LexiconDLL_hash_string(s.c_str(), chains);
            };
            // The table's texts by their key: the spelling first inserted.
            std::map<std::basic_string<unsigned char>, std::string> model;
            // The map already runs in ascending key order. For the chain-by-chain families a
            // stable sort by chain number then groups the texts and leaves each group ascending,
            // which a sort that is not stable would not promise.
            auto expected = [&] {
                std::vector<std::pair<std::basic_string<unsigned char>, std::string>> all(model.begin(),
                                                                                          model.end());
                if (!GetParam().ascending)
                    std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
                        return chainOf(a.second) < chainOf(b.second);
                    });
                Texts texts;
                for (const auto& kv : all) texts.push_back(kv.second);
                return texts;
            };
            tbl_symb* table = MakeTable(chains, mode);
            ASSERT_NE(table, nullptr);
            auto insertOne = [&](const std::string& text) {
                EXPECT_NE(LexiconDLL_Symbol_Inserts(text.c_str(), table), nullptr) << text;
                // emplace leaves an existing key alone, as the table does: inserting a text it
                // already holds returns the held element with its first spelling. In the
                // case-blind mode COL_190 after col_190 therefore changes neither.
                model.emplace(key(text), text);
            };
            // Names in a scrambled order; every tenth also in capitals.
            auto insert = [&](int i) {
                // 7919 shares no factor with 1000, so the first thousand values of i give a
                // thousand different names, well scattered: 0, 1, 2 give col_0, col_919, col_838.
                // For i = 10 the name is col_190, and COL_190 goes in with it.
                const std::string text = "col_" + std::to_string((i * 7919) % 1000);
                insertOne(text);
                if (i % 10 == 0) insertOne("COL_" + text.substr(4));
            };
            int next = 0;
            for (int round = 0; round < 6; ++round) {
                // The bound is fixed before the loop starts, since next itself moves on; names
                // continue from round to round and do not restart at 0.
                for (const int stop = next + 120; next < stop; ++next) insert(next);
                EXPECT_EQ(Walk(table), expected());
                // Texts inserted halfway through a walk: the rest of the walk
                // stays in order, and the next walk gives them in their place.
                int32_t entry = -1;
                Texts walked;
                for (const void* r = Step(&entry, table, GET_1ST); r != nullptr;
                     r = Step(&entry, table, GET_NEXT)) {
                    walked.emplace_back(GetParam().text(r));
                    // Half is measured anew at each step and the insertions raise it, so this can
                    // fire more than once in a walk. With distinct cases the first round holds 132
                    // texts and inserts at 66 walked; it then holds 149 and inserts again at 74.
                    if (walked.size() == model.size() / 2)
                        for (const int stop = next + 15; next < stop; ++next) insert(next);
                }
                EXPECT_EQ(Step(&entry, table, GET_STOP), nullptr);
                const Texts now = expected();
                // Inclusion, not equality: a text inserted behind the walk's position is not given
                // by this walk, one ahead of it may be. std::includes needs both lists sorted by
                // the comparator it gets, so that has to be the family's own order: the key alone,
                // or the chain and then the key.
                EXPECT_TRUE(std::includes(now.begin(), now.end(), walked.begin(), walked.end(),
                                          [&](const std::string& a, const std::string& b) {
                                              return GetParam().ascending
                                                         ? key(a) < key(b)
                                                         : std::make_pair(chainOf(a), key(a)) <
                                                               std::make_pair(chainOf(b), key(b));
                                          }));
                // A fresh walk has to give the texts that the last one had already passed.
                EXPECT_EQ(Walk(table), now);
                // Deletes between walks, of every fifth text.
                int k = 0;
                // The text is deleted from the table before its map node, whose string the call
                // reads. erase returns the next position, as the old iterator is no longer valid.
                // Positions 0, 5, 10 and so on go, so twelve texts would lose three.
                for (auto it = model.begin(); it != model.end();) {
                    if (k++ % 5 == 0) {
                        ASSERT_EQ(LexiconDLL_Symbol_Deletes(it->second.c_str(), table), 1) << it->second;
                        it = model.erase(it);
                    } else {
                        ++it;
                    }
                }
                // The survivors are looked up one by one, because removing an element from the
                // index must not hide others whose search passes over its slot.
                for (const auto& [k2, text] : model)
                    EXPECT_NE(LexiconDLL_Symbol_Exists(text.c_str(), table), nullptr);
            }
            EXPECT_EQ(Walk(table), expected());
            EXPECT_EQ(DeleteTable(table), 1);
        }
    }
    ExpectNothingFiled();
}

TEST_P(EnumerateTest, StaysAtTheEndOnceExhausted) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"x", "y"});
    ASSERT_NE(table, nullptr);
    int32_t entry = -1;
    ASSERT_NE(Step(&entry, table, GET_1ST), nullptr);
    ASSERT_NE(Step(&entry, table, GET_NEXT), nullptr);
    // Asking again after the end has to keep giving null, without starting over and without filing
    // a message.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Step(&entry, table, GET_NEXT), nullptr);
    EXPECT_EQ(Step(&entry, table, GET_STOP), nullptr);
    ExpectNothingFiled();
}

TEST_P(EnumerateTest, EmptyTableGivesNothingButTakesAnEntry) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    int32_t entry = -1;
    // Null from GET_1ST is no refusal here: the entry is taken all the same, as its number shows,
    // and the caller still owes a GET_STOP.
    EXPECT_EQ(Step(&entry, table, GET_1ST), nullptr);
    EXPECT_GE(entry, 0);
    EXPECT_LT(entry, LEXICON_ENTRY_COUNT);
    EXPECT_EQ(Step(&entry, table, GET_NEXT), nullptr);
    EXPECT_EQ(Step(&entry, table, GET_STOP), nullptr);
    EXPECT_EQ(entry, LEXICON_ENTRY_STOPPED);
    ExpectNothingFiled();
}

TEST_P(EnumerateTest, RemovingTheReturnedElementContinuesWithTheNext) {
    tbl_symb* table = MakeTable(3, DISTINCT_UPPER_AND_LOWER_CASES, kWords);
    ASSERT_NE(table, nullptr);
    // Taken before the walk, which leaves the table with nothing to compare against.
    const Texts expected = Expected(table);
    Texts walked;
    int32_t entry = -1;
    for (const void* r = Step(&entry, table, GET_1ST); r != nullptr; r = Step(&entry, table, GET_NEXT)) {
        // The text is copied before the element goes, since the delete frees both the element and
        // its text. The delete is then given the copy, not the memory it is about to free.
        walked.emplace_back(GetParam().text(r));
        ASSERT_EQ(LexiconDLL_Symbol_Deletes(walked.back().c_str(), table), 1);
    }
    EXPECT_EQ(Step(&entry, table, GET_STOP), nullptr);
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(Expected(table), Texts{});
    ExpectNothingFiled();
}

// Elements removed ahead of the walk (the one it would give next, or a whole
// emptying) are skipped, never given back.
TEST_P(EnumerateTest, ElementsRemovedAheadOfTheWalkAreSkipped) {
    struct Case {
        const char* name;
        bool emptyAll;  // else every other text not yet walked is removed
    };
    for (const Case c : {Case{"every other", false}, Case{"emptied", true}}) {
        SCOPED_TRACE(c.name);
        tbl_symb* table = MakeTable(2, DISTINCT_UPPER_AND_LOWER_CASES, kWords);
        ASSERT_NE(table, nullptr);
        const Texts before = Expected(table);
        ASSERT_GE(before.size(), 3u);
        int32_t entry = -1;
        const void* r = Step(&entry, table, GET_1ST);
        ASSERT_NE(r, nullptr);
        // Copied now because emptying the table frees this text while the walk is still on its
        // element.
        const std::string first = GetParam().text(r);
        if (c.emptyAll) {
            ASSERT_EQ(LexiconDLL_Empty(table), 1);
        } else {
            // Starting with true removes the first text after the one already given, the very one
            // the walk would reach next. Of the sixteen others, eight go: the first, third, fifth
            // and so on.
            bool drop = true;
            for (const std::string& t : before) {
                if (t == first) continue;
                if (drop) {
                    ASSERT_EQ(LexiconDLL_Symbol_Deletes(t.c_str(), table), 1) << t;
                }
                drop = !drop;
            }
        }
        Texts walked{first};
        for (r = Step(&entry, table, GET_NEXT); r != nullptr; r = Step(&entry, table, GET_NEXT)) {
            // Checked before the string is built: a removed element has a null text, and
            // std::string must not be built from null.
            ASSERT_NE(GetParam().text(r), nullptr);
            walked.emplace_back(GetParam().text(r));
        }
        EXPECT_EQ(Step(&entry, table, GET_STOP), nullptr);
        // A text that was given but can no longer be found was removed before the walk reached it.
        // The first is left out because it was given before the removals. After the emptying, any
        // further text would fail here.
        for (const std::string& t : walked)
            if (t != first) {
                EXPECT_NE(LexiconDLL_Symbol_Exists(t.c_str(), table), nullptr) << t << " was removed";
            }
        ExpectNothingFiled();
        EXPECT_EQ(DeleteTable(table), 1);
    }
}

TEST_P(EnumerateTest, TenEntriesThenRefusal) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"a"});
    ASSERT_NE(table, nullptr);
    int32_t entries[LEXICON_ENTRY_COUNT];
    for (int32_t i = 0; i < LEXICON_ENTRY_COUNT; ++i) {
        entries[i] = -1;
        EXPECT_NE(Step(&entries[i], table, GET_1ST), nullptr);
        EXPECT_EQ(entries[i], i) << "the lowest free entry";
    }
    int32_t eleventh = -1;
    EXPECT_EQ(Step(&eleventh, table, GET_1ST), nullptr);
    // With no entry free the number is set to the count itself, one past the last valid entry, so
    // using it later is refused as out of range.
    EXPECT_EQ(eleventh, LEXICON_ENTRY_COUNT);
    // The numbers given to ExpectFiled are those of lexicon::Message; 13 is kMsgNoFreeEntry.
    ExpectFiled({13});

    // A stopped entry is the next one given.
    EXPECT_EQ(Step(&entries[3], table, GET_STOP), nullptr);
    int32_t again = -1;
    EXPECT_NE(Step(&again, table, GET_1ST), nullptr);
    EXPECT_EQ(again, 3);
    // Put back in the array so that the loop below stops all ten. The entries belong to the
    // process, and one left running would still be taken in later tests.
    entries[3] = again;
    for (int32_t& entry : entries) EXPECT_EQ(Step(&entry, table, GET_STOP), nullptr);
    ExpectNothingFiled();
}

TEST_P(EnumerateTest, EachFamilyHasItsOwnEntries) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"a"});
    ASSERT_NE(table, nullptr);
    int32_t entries[LEXICON_ENTRY_COUNT];
    for (int32_t& entry : entries) ASSERT_NE(Step(&entry, table, GET_1ST), nullptr);
    for (const Family& other : kFamilies) {
        // Compared as strings: the names are const char*, and == on two of those would compare
        // addresses.
        if (std::string(other.name) == GetParam().name) continue;
        int32_t entry = -1;
        EXPECT_NE(other.step(&entry, table, GET_1ST), nullptr) << other.name;
        // Entry 0 is free for the other family although this one holds all of its own, so the
        // families do not draw on one shared set.
        EXPECT_EQ(entry, 0);
        EXPECT_EQ(other.step(&entry, table, GET_STOP), nullptr);
    }
    for (int32_t& entry : entries) EXPECT_EQ(Step(&entry, table, GET_STOP), nullptr);
    ExpectNothingFiled();
}

TEST_P(EnumerateTest, EntryTakenForAnotherTableIsRefusedAndStaysTaken) {
    tbl_symb* walked = MakeTable(1, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b"});
    tbl_symb* other = MakeTable(1, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b"});
    ASSERT_NE(walked, nullptr);
    ASSERT_NE(other, nullptr);
    int32_t entry = -1;
    ASSERT_NE(Step(&entry, walked, GET_1ST), nullptr);
    // Kept because a stop that succeeds overwrites the number, while the refused one below must
    // not.
    const int32_t number = entry;

    EXPECT_EQ(Step(&entry, other, GET_NEXT), nullptr);
    ExpectFiled({15});
    EXPECT_EQ(Step(&entry, other, GET_STOP), Refused(GetParam()));
    ExpectFiled({15});
    EXPECT_EQ(entry, number) << "a refused stop leaves the number";

    // The iteration itself goes on where it was.
    const void* second = Step(&entry, walked, GET_NEXT);
    // The refused calls must not have moved the walk: "a" was given before them, so "b" is next.
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(GetParam().text(second), "b");
    EXPECT_EQ(Step(&entry, walked, GET_STOP), nullptr);
    ExpectNothingFiled();
}

TEST_P(EnumerateTest, StoppedEntryIsNoLongerRunning) {
    tbl_symb* table = MakeTable(1, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b"});
    ASSERT_NE(table, nullptr);
    int32_t entry = -1;
    ASSERT_NE(Step(&entry, table, GET_1ST), nullptr);
    // A copy of the number, since the stop below overwrites entry. It is still in range, so the
    // refusal is 15, an entry not running for this table, and not 14, a bad number.
    int32_t stale = entry;
    EXPECT_EQ(Step(&entry, table, GET_STOP), nullptr);
    EXPECT_EQ(Step(&stale, table, GET_NEXT), nullptr);
    ExpectFiled({15});
    EXPECT_EQ(Step(&stale, table, GET_STOP), Refused(GetParam()));
    ExpectFiled({15});
}

struct BadEntryCase {
    const char* name;
    int32_t number;
    int32_t action;
    // Tells the two kinds of refusal apart: a refused stop must differ from a successful one,
    // while a refused next or an unknown action gives plain null.
    bool refusedStop;  // the family's marker is returned, else null
    int message;
};

void PrintTo(const BadEntryCase& c, std::ostream* os) {
    *os << c.name;
}

// A fixture of its own because its parameter is a pair of family and case, where EnumerateTest
// takes the family alone.
class BadEntryTest : public LexiconTest,
                     public ::testing::WithParamInterface<std::tuple<Family, BadEntryCase>> {};

TEST_P(BadEntryTest, IsRefusedWithItsMessage) {
    const auto& [family, c] = GetParam();
    tbl_symb* table = MakeTable(2, DISTINCT_UPPER_AND_LOWER_CASES, {"a"});
    ASSERT_NE(table, nullptr);
    // A copy, so that the last check can compare what the call left with what it was given.
    int32_t number = c.number;
    const void* expected = c.refusedStop ? Refused(family) : nullptr;
    EXPECT_EQ(family.step(&number, table, c.action), expected);
    ExpectFiled({c.message});
    EXPECT_EQ(number, c.number) << "left as it was";
}

// Three families by ten cases, 30 tests. Nothing is started in them, so entry 5 is in range but
// free and gives 15. The action cases use entry 0, also free: getting 16 and not 15 shows that the
// action is judged before the entry. The most negative number is written as a subtraction because
// 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Numbers, BadEntryTest,
    ::testing::Combine(::testing::ValuesIn(kFamilies),
                       ::testing::Values(BadEntryCase{"NextMinusOne", -1, GET_NEXT, false, 14},
                                         BadEntryCase{"NextTen", 10, GET_NEXT, false, 14},
                                         BadEntryCase{"NextHuge", 2147483647, GET_NEXT, false, 14},
                                         BadEntryCase{"NextMostNegative", -2147483647 - 1, GET_NEXT, false,
                                                      14},
                                         BadEntryCase{"StopMinusOne", -1, GET_STOP, true, 14},
                                         BadEntryCase{"StopTen", 10, GET_STOP, true, 14},
                                         BadEntryCase{"NextFreeEntry", 5, GET_NEXT, false, 15},
                                         BadEntryCase{"StopFreeEntry", 5, GET_STOP, true, 15},
                                         BadEntryCase{"ActionThree", 0, 3, false, 16},
                                         BadEntryCase{"ActionMinusOne", 0, -1, false, 16})),
    [](const ::testing::TestParamInfo<std::tuple<Family, BadEntryCase>>& info) {
        // The two names run together, as in SymbolsNextTen. GoogleTest needs each name to be
        // unique and without spaces or punctuation.
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

TEST_P(EnumerateTest, NullTableThenNullEntryAreRefused) {
    tbl_symb* table = MakeTable(2, DISTINCT_UPPER_AND_LOWER_CASES, {"a"});
    ASSERT_NE(table, nullptr);
    int32_t entry = 0;
    // The unknown action 9 is in the list to show that the pointers are checked before the action.
    // With both pointers null the table's message, 11, is filed and not the entry's, 12. A stop
    // refused for a null pointer returns null, not the family's marker.
    for (int32_t action : {GET_1ST, GET_NEXT, GET_STOP, 9}) {
        SCOPED_TRACE(action);
        EXPECT_EQ(Step(&entry, nullptr, action), nullptr);
        ExpectFiled({11});
        EXPECT_EQ(Step(nullptr, nullptr, action), nullptr);
        ExpectFiled({11});
        EXPECT_EQ(Step(nullptr, table, action), nullptr);
        ExpectFiled({12});
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EnumerateTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) {
                             return std::string(info.param.name);
                         });

// --- The ascending family's own memory -----------------------------------

TEST_F(LexiconTest, SortedFilesAFailedCursorAllocationAndKeepsTheEntry) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b"});
    ASSERT_NE(table, nullptr);
    const long long before = Balance();
    // Set once the table is built, so that the allocation that fails is the one GET_1ST makes for
    // its cursors.
    HeapwardDLL_Test_FailNthAlloc(1);
    int32_t entry = -1;
    EXPECT_EQ(LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_1ST), nullptr);
    ExpectFiled({17});
    ASSERT_GE(entry, 0);
    ASSERT_LT(entry, LEXICON_ENTRY_COUNT);
    EXPECT_EQ(LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_NEXT), nullptr)
        << "taken, with nothing to give";
    EXPECT_EQ(LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_STOP), nullptr);
    EXPECT_EQ(entry, LEXICON_ENTRY_STOPPED);
    ExpectNothingFiled();
    // The failed start may leave no memory behind, nor may the stop free a block that was never
    // there.
    EXPECT_EQ(Balance(), before);
}

TEST_F(LexiconTest, SortedCursorsComeFromTheTablesHandlerAndGoBack) {
    tbl_symb* table = MakeTable(8, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b"});
    ASSERT_NE(table, nullptr);
    const long long before = Balance();
    int32_t entry = -1;
    ASSERT_NE(LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_1ST), nullptr);
    // The cursors are one pointer for each chain: 8 chains add 64 bytes where a pointer has 8. The
    // stop has to give back exactly that.
    EXPECT_EQ(Balance(), before + 8 * static_cast<long long>(sizeof(symbol_elt*)));
    EXPECT_EQ(LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_STOP), nullptr);
    EXPECT_EQ(Balance(), before);
}

TEST_F(LexiconTest, SortedFilesAFailedCursorFreeAndStillStops) {
    tbl_symb* table = MakeTable(4, DISTINCT_UPPER_AND_LOWER_CASES, {"a"});
    ASSERT_NE(table, nullptr);
    int32_t entry = -1;
    ASSERT_NE(LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_1ST), nullptr);
    const int32_t number = entry;
    // The next free is the one of the cursors, made by the stop. Its failure is filed as 18, yet
    // the stop returns null and not the marker, since the entry was given up.
    HeapwardDLL_Test_FailNthFree(1);
    EXPECT_EQ(LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_STOP), nullptr);
    ExpectFiled({18});
    EXPECT_EQ(entry, LEXICON_ENTRY_STOPPED);
    int32_t again = -1;
    EXPECT_NE(LexiconDLL_Enumerate_Elements_Sorted(&again, table, GET_1ST), nullptr);
    EXPECT_EQ(again, number) << "the entry was freed";
    EXPECT_EQ(LexiconDLL_Enumerate_Elements_Sorted(&again, table, GET_STOP), nullptr);
}

TEST_F(LexiconTest, SortedPassesOverElementsWhoseTextWasCleared) {
    tbl_symb* table = MakeTable(1, DISTINCT_UPPER_AND_LOWER_CASES, {"a", "b", "c"});
    ASSERT_NE(table, nullptr);
    symbol_elt* b = LexiconDLL_Symbol_Exists("b", table);
    ASSERT_NE(b, nullptr);
    // The element owns this block, so the pointer is kept and put back after the walk: releasing
    // an element with a null text would leave the block unfreed.
    char* const text = b->text;
    b->text = nullptr;
    Texts walked;
    int32_t entry = -1;
    for (symbol_elt* e = LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_1ST); e != nullptr;
         e = LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_NEXT))
        walked.emplace_back(e->text);
    EXPECT_EQ(LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_STOP), nullptr);
    b->text = text;
    // The cleared element stays linked between the other two, so the walk has to step over it and
    // go on to "c", not end there.
    EXPECT_EQ(walked, (Texts{"a", "c"}));
}

}  // namespace
