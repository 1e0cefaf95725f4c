// Finding a symbol must give what a walk of its chain gives, whatever was
// inserted and removed before, and the enumerators must see the same table.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "lexicon_fixture.h"

namespace {

using lexicon_test::ExpectNothingFiled;
using lexicon_test::LexiconTest;
using Texts = std::vector<std::string>;

std::string Folded(const std::string& text, int32_t caseMode) {
    std::string key = text;
    if (caseMode == CONFOND_UPPER_AND_LOWER_CASES)
        for (char& c : key)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// 10 000 distinct names of one character sum: "X" then four letters A..J,
// then a character that brings the sum back to the same total (none of them
// lower case, so the upper-cased sum is one too).
Texts OneSumNames() {
    Texts names;
    for (int i = 0; i < 10000; ++i) {
        std::string name = "X";
        int sum = 0;
        for (int k = 0, n = i; k < 4; ++k, n /= 10) {
            name += static_cast<char>('A' + n % 10);
            sum += n % 10;
        }
        name += static_cast<char>('0' + 36 - sum);
        names.push_back(name);
    }
    return names;
}

// Walks the table through its chains, by hand: the record the index must agree with.
std::map<std::string, const symbol_elt*> ByChains(const tbl_symb* table) {
    std::map<std::string, const symbol_elt*> out;
    for (int32_t chain = 0; chain < table->nMax; ++chain)
        for (const symbol_elt* e = table->heads[chain]; e != nullptr; e = e->next)
            out[Folded(e->text, table->bCase_Sensitive)] = e;
    return out;
}

struct Step {
    bool insert;
    Texts names;
};

struct IndexCase {
    const char* name;
    int32_t chains;
    std::vector<Step> steps;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << c.name;
}

class IndexAgreesWithChains : public LexiconTest,
                              public ::testing::WithParamInterface<std::tuple<IndexCase, int32_t>> {
protected:
    // Checks every way of reading the table against `model` (folded text to
    // stored spelling).
    void Check(tbl_symb* table, const std::map<std::string, std::string>& model, const Texts& probes) {
        const int32_t mode = table->bCase_Sensitive;
        const auto chains = ByChains(table);
        ASSERT_EQ(chains.size(), model.size());
        for (const std::string& probe : probes) {
            const symbol_elt* found = LexiconDLL_Symbol_Exists(probe.c_str(), table);
            auto it = model.find(Folded(probe, mode));
            if (it == model.end()) {
                EXPECT_EQ(found, nullptr) << probe;
                continue;
            }
            ASSERT_NE(found, nullptr) << probe;
            EXPECT_EQ(found->text, it->second) << probe;
            EXPECT_EQ(found, chains.at(it->first)) << probe << ": the element of its chain";
        }

        Texts want;
        for (const auto& [key, spelling] : model) want.push_back(spelling);
        int32_t entry = -1;
        Texts symbols;
        for (char* t = LexiconDLL_Enumerate_Symbols(&entry, table, GET_1ST); t != nullptr;
             t = LexiconDLL_Enumerate_Symbols(&entry, table, GET_NEXT))
            symbols.emplace_back(t);
        LexiconDLL_Enumerate_Symbols(&entry, table, GET_STOP);
        Texts elements;
        for (symbol_elt* e = LexiconDLL_Enumerate_Elements(&entry, table, GET_1ST); e != nullptr;
             e = LexiconDLL_Enumerate_Elements(&entry, table, GET_NEXT))
            elements.emplace_back(e->text);
        LexiconDLL_Enumerate_Elements(&entry, table, GET_STOP);
        Texts sorted;
        for (symbol_elt* e = LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_1ST); e != nullptr;
             e = LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_NEXT))
            sorted.emplace_back(e->text);
        LexiconDLL_Enumerate_Elements_Sorted(&entry, table, GET_STOP);

        // The sorted walk is in the table's order: the model's, folded keys ascending.
        EXPECT_EQ(sorted, want);
        std::sort(symbols.begin(), symbols.end());
        std::sort(elements.begin(), elements.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(symbols, want);
        EXPECT_EQ(elements, want);
    }
};

TEST_P(IndexAgreesWithChains, AfterEveryStep) {
    const auto& [c, mode] = GetParam();
    tbl_symb* table = MakeTable(c.chains, mode);
    ASSERT_NE(table, nullptr);
    std::map<std::string, std::string> model;
    Texts probes;
    for (const Step& step : c.steps) {
        for (const std::string& name : step.names) {
            const std::string key = Folded(name, mode);
            if (step.insert) {
                symbol_elt* e = LexiconDLL_Symbol_Inserts(name.c_str(), table);
                ASSERT_NE(e, nullptr) << name;
                model.emplace(key, name);
                EXPECT_EQ(e->text, model.at(key)) << name << ": the spelling first inserted";
            } else {
                EXPECT_EQ(LexiconDLL_Symbol_Deletes(name.c_str(), table), model.erase(key) ? 1 : 0) << name;
            }
            probes.push_back(name);
            std::string other = name;
            for (char& ch : other)
                ch = static_cast<char>(std::islower(static_cast<unsigned char>(ch)) ? std::toupper(ch)
                                                                                    : std::tolower(ch));
            probes.push_back(other);
        }
        std::sort(probes.begin(), probes.end());
        probes.erase(std::unique(probes.begin(), probes.end()), probes.end());
        Check(table, model, probes);
        if (HasFatalFailure()) return;
    }
    ExpectNothingFiled();
    EXPECT_EQ(LexiconDLL_Empty(table), 1);
    Check(table, {}, probes);
    EXPECT_NE(LexiconDLL_Symbol_Inserts("again", table), nullptr);
    EXPECT_EQ(DeleteTable(table), 1);
    EXPECT_EQ(Balance(), 0);
}

Texts Every(const Texts& names, size_t step, size_t from = 0) {
    Texts out;
    for (size_t i = from; i < names.size(); i += step) out.push_back(names[i]);
    return out;
}

Texts Range(const Texts& names, size_t from, size_t to) {
    return Texts(names.begin() + static_cast<std::ptrdiff_t>(from),
                 names.begin() + static_cast<std::ptrdiff_t>(to));
}

Texts Reversed(Texts names) {
    std::reverse(names.begin(), names.end());
    return names;
}

// 3 000 names in one chain whose first eight bytes are alike in both case
// modes (they differ after "Customer"), given in no order.
Texts SharedPrefixNames() {
    Texts names;
    for (int i = 0; i < 3000; ++i) {
        const int n = (i * 7919) % 3000;
        names.push_back((n % 2 ? "CUSTOMER" : "customer") + std::to_string(n) + (n % 3 ? "_ID" : "_id"));
    }
    return names;
}

const Texts kOneSum = OneSumNames();
const Texts kShared = SharedPrefixNames();

INSTANTIATE_TEST_SUITE_P(
    Scripts, IndexAgreesWithChains,
    ::testing::Combine(::testing::Values(
                           IndexCase{
                               "EqualButForCase",
                               4,
                               {{true, {"Orders", "ORDERS", "orders", "Order", "ordersX", "", "_", "oRdErS"}},
                                {false, {"ORDERS", "nothing", "order"}},
                                {true, {"orders", "ORDERS", "Order"}},
                                {false, {"Orders", "orders", "ORDER", ""}}}},
                           IndexCase{"OneChain",
                                     1,
                                     {{true, {"b", "a", "c", "B", "ab", "ba", "A"}},
                                      {false, {"a", "c"}},
                                      {true, {"a", "C", "c"}}}},
                           IndexCase{"TenThousandNamesOfOneSum",
                                     16,
                                     {{true, kOneSum},
                                      {false, Every(kOneSum, 3)},
                                      {true, Every(kOneSum, 6)},
                                      {false, Every(kOneSum, 2, 1)},
                                      {true, Every(kOneSum, 7, 1)}}},
                           // The first names of the chain go, then its last, then all of it, and
                           // it fills again in the other order.
                           IndexCase{"OneSumChainEmptiedFromBothEnds",
                                     16,
                                     {{true, kOneSum},
                                      {false, Range(kOneSum, 0, 4000)},
                                      {false, Reversed(Range(kOneSum, 7000, 10000))},
                                      {true, Every(kOneSum, 5)},
                                      {false, kOneSum},
                                      {true, Reversed(kOneSum)}}},
                           IndexCase{"SharedPrefixInOneChain",
                                     1,
                                     {{true, kShared},
                                      {false, Every(kShared, 2)},
                                      {true, Every(kShared, 4, 1)},
                                      {false, Every(kShared, 3, 1)},
                                      {true, kShared}}}),
                       ::testing::Values(CONFOND_UPPER_AND_LOWER_CASES, DISTINCT_UPPER_AND_LOWER_CASES)),
    [](const ::testing::TestParamInfo<std::tuple<IndexCase, int32_t>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == CONFOND_UPPER_AND_LOWER_CASES ? "CaseBlind" : "CaseDistinct");
    });

TEST(OneSumNames, ShareOneChain) {
    for (const std::string& name : {kOneSum.front(), kOneSum[1234], kOneSum.back()}) {
        EXPECT_EQ(LexiconDLL_hash_string(name.c_str(), 4096),
                  LexiconDLL_hash_string(kOneSum[0].c_str(), 4096));
        EXPECT_EQ(LexiconDLL_hash_uppered_string(name.c_str(), 4096),
                  LexiconDLL_hash_uppered_string(kOneSum[0].c_str(), 4096));
    }
}

// When the index cannot grow the table goes on with its chains alone.
TEST_F(LexiconTest, AFailedGrowthOfTheIndexLosesNothing) {
    tbl_symb* table = MakeTable(8, CONFOND_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    Texts names;
    for (int i = 0; i < 12; ++i) names.push_back("name" + std::to_string(i));
    for (const std::string& n : names) ASSERT_NE(LexiconDLL_Symbol_Inserts(n.c_str(), table), nullptr);
    // The 13th name fills the first index past three quarters: its element,
    // its text, then the larger index, which fails.
    HeapwardDLL_Test_FailNthAlloc(3);
    ASSERT_NE(LexiconDLL_Symbol_Inserts("NAME12", table), nullptr);
    HeapwardDLL_Test_FailNthAlloc(0);
    EXPECT_EQ(table->index, nullptr);
    names.push_back("NAME12");
    for (const std::string& n : names) {
        symbol_elt* e = LexiconDLL_Symbol_Exists(n.c_str(), table);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_EQ(e->text, n);
    }
    EXPECT_EQ(LexiconDLL_Symbol_Deletes("name3", table), 1);
    EXPECT_EQ(LexiconDLL_Symbol_Exists("NAME3", table), nullptr);
    ExpectNothingFiled();
    EXPECT_EQ(DeleteTable(table), 1);
    EXPECT_EQ(Balance(), 0);
}

// An allocation that fails while a long chain's order grows loses nothing:
// whichever allocation fails, the chain stays in order and holds every name
// whose insertion succeeded.
TEST_F(LexiconTest, AFailedAllocationInALongChainKeepsItsOrder) {
    for (int failing = 1; failing <= 60; ++failing) {
        SCOPED_TRACE("allocation " + std::to_string(failing));
        tbl_symb* table = MakeTable(1, CONFOND_UPPER_AND_LOWER_CASES);
        ASSERT_NE(table, nullptr);
        std::map<std::string, std::string> model;
        for (size_t i = 0; i < 600; ++i) {
            if (i == 200) HeapwardDLL_Test_FailNthAlloc(failing);
            const std::string& name = kShared[(i * 37) % kShared.size()];
            if (LexiconDLL_Symbol_Inserts(name.c_str(), table) != nullptr)
                model.emplace(Folded(name, CONFOND_UPPER_AND_LOWER_CASES), name);
        }
        HeapwardDLL_Test_FailNthAlloc(0);
        const Texts chain = Chain(table, 0);
        Texts want;
        for (const auto& [key, spelling] : model) want.push_back(spelling);
        EXPECT_EQ(chain, want);
        for (const auto& [key, spelling] : model)
            EXPECT_NE(LexiconDLL_Symbol_Exists(key.c_str(), table), nullptr);
        for (size_t i = 0; i < want.size(); i += 2)
            EXPECT_EQ(LexiconDLL_Symbol_Deletes(want[i].c_str(), table), 1);
        EXPECT_EQ(DeleteTable(table), 1);
        EXPECT_EQ(Balance(), 0);
        lexicon_test::DrainErrors();
        if (HasFailure()) return;
    }
}

}  // namespace

// A chain long enough for its order tree, then a name that sorts before its
// head: the tree takes the new head, so every name, the old head too, is
// still found by the deletes that walk the tree.
TEST_F(LexiconTest, ANewFirstNameOfALongChainJoinsItsTree) {
    tbl_symb* table = MakeTable(1, DISTINCT_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    std::vector<std::string> names;
    for (int i = 40; i < 80; ++i) names.push_back("name" + std::to_string(i));
    for (const std::string& n : names) ASSERT_NE(LexiconDLL_Symbol_Inserts(n.c_str(), table), nullptr);
    // A walk puts the chain in order and a lookup at its end gives it its tree.
    ASSERT_NE(LexiconDLL_Symbol_Deletes("name79", table), 0);
    names.pop_back();
    for (const char* first : {"name39", "name30", "name10"}) {
        ASSERT_NE(LexiconDLL_Symbol_Inserts(first, table), nullptr);
        names.push_back(first);
    }
    for (const std::string& n : names) EXPECT_EQ(LexiconDLL_Symbol_Deletes(n.c_str(), table), 1) << n;
}
