// Identifier substitution and mapping: (text, pairs) -> output byte for
// byte, the layout of the source kept; outputs too small are refused with
// nothing written past them.

#include <cstring>
#include <string>
#include <vector>

#include "analyst_fixture.h"
#include "memkeeper/memkeeper.h"

namespace {

// Besides the letter pairs, which fold to capitals, the digits, _ and # are listed as themselves.
// That is why "#tmp" is mapped to "#TMP" with its first character kept.
constexpr char kCaseless[] =
    "0 1 2 3 4 5 6 7 8 9 _ # A=a B=b C=c D=d E=e F=f G=g H=h I=i J=j K=k L=l M=m N=n O=o P=p "
    "Q=q R=r S=s T=t U=u V=v W=w X=x Y=y Z=z";

struct SubstituteCase {
    const char* name;
    int dialect;
    const char* text;
    // The test appends the closing pair of two nulls. An empty list is passed as a null pointer
    // instead, which asks for a plain copy.
    std::vector<hstr_couple> pairs;  // without the closing pair
    bool caseless;                   // compare the old names under kCaseless
    // Its length also fixes the capacities tried, so it has to be exact to the byte, line ends
    // included.
    const char* output;
};

void PrintTo(const SubstituteCase& c, std::ostream* os) {
    *os << c.name;
}

// When pairs are given, a "\n" of the source comes out as "\r\n"; NoPairsCopiesTheText shows that
// the plain copy leaves it alone. Names are replaced only as whole identifiers: in
// RenamesKeepTheLayout the t inside the comment stays, and in StringsAndKeywordsStay so does the
// 'a' in quotes.
const SubstituteCase kSubstitutions[] = {
    {"RenamesKeepTheLayout",
     TSQL_M60_FULL,
     "select a, b\n    from t -- all of t\n  where a = 1\n/* end */",
     {{"a", "alpha"}, {"t", "orders"}},
     false,
     "select alpha, b\r\n    from orders -- all of t\r\n  where alpha = 1\r\n/* end */"},
    {"ShorterName",
     TSQL_M60,
     "update customers set n = 0",
     {{"customers", "c"}},
     false,
     "update c set n = 0"},
    {"NullNewNameWritesNothing",
     TSQL_M60_FULL,
     "select a, b from t",
     {{"a", nullptr}},
     false,
     "select , b from t"},
    {"FirstPairWins", TSQL_M60_FULL, "select a from t", {{"a", "x"}, {"a", "y"}}, false, "select x from t"},
    {"CaseMattersWithoutMap", TSQL_M60_FULL, "select A from t", {{"a", "x"}}, false, "select A from t"},
    {"MapComparesOldNames",
     TSQL_M60_FULL,
     "select A from T",
     {{"a", "x"}, {"t", "u"}},
     true,
     "select x from u"},
    {"StringsAndKeywordsStay",
     TSQL_M60_FULL,
     "SELECT 'a' AS a FROM t",
     {{"a", "b"}},
     false,
     "SELECT 'a' AS b FROM t"},
    {"P23Names",
     TSQL_P23,
     "BEGIN\n  v := w;\nEND;",
     {{"v", "total"}},
     false,
     "BEGIN\r\n  total := w;\r\nEND;"},
    {"S10Names", TSQL_S10_FULL, "exec p @a = b", {{"p", "proc2"}}, false, "exec proc2 @a = b"},
    {"A49xNames", TSQL_49X, "select x from y", {{"y", "z"}}, false, "select x from z"},
    {"NoPairsCopiesTheText", TSQL_M60_FULL, "select a\n\tfrom t  ", {}, false, "select a\n\tfrom t  "},
    {"EmptyText", TSQL_M60_FULL, "", {{"a", "b"}}, false, ""},
};

class Substitution : public AnalystTest, public ::testing::WithParamInterface<SubstituteCase> {
protected:
    // Cases that are not caseless leave `map_` null, so the free is called with null for them.
    void TearDown() override {
        _hmapfree(map_);
        AnalystTest::TearDown();
    }
    HMAP map_ = nullptr;
};

// Each case runs twice, first with just enough room and then with one byte less, so a wrong
// measure of the output shows in either direction.
TEST_P(Substitution, WritesTheTextWithTheNewNames) {
    const SubstituteCase& c = GetParam();
    std::vector<hstr_couple> pairs = c.pairs;
    pairs.push_back({nullptr, nullptr});
    if (c.caseless) map_ = _hmapdefine(kCaseless);
    // The closing zero counts as room: "select x from t" has 15 characters, so a capacity of 16
    // succeeds and 15 is refused.
    const std::size_t size = std::strlen(c.output) + 1;
    // The 16 extra bytes of 'Z' lie beyond the stated capacity, so a write past it is seen without
    // leaving the vector.
    std::vector<char> out(size + 16, 'Z');
    // 7 is none of the values expected below, so a result that the call fails to write is noticed.
    int32_t cleanupOk = 7, row = 7, col = 7;
    // Exactly the room it needs.
    EXPECT_EQ(
        AnalystDLL_Substitute_Identifiers(c.dialect, 0, c.text, out.data(), size, map_,
                                          c.pairs.empty() ? nullptr : pairs.data(), &cleanupOk, &row, &col),
        1);
    EXPECT_EQ(std::string(out.data()), c.output);
    EXPECT_EQ(cleanupOk, 1);
    // -1 in both means that there is no failing place to tell.
    EXPECT_EQ(row, -1);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(HeldRecords(), "");
    // For an empty output one byte less would be a capacity of 0, where not even the closing zero
    // fits and the buffer is left as it was, so the checks below would not hold.
    if (size == 1) return;

    // One byte too small: refused, the output left empty, nothing past it.
    std::fill(out.begin(), out.end(), 'Z');
    EXPECT_EQ(
        AnalystDLL_Substitute_Identifiers(c.dialect, 0, c.text, out.data(), size - 1, map_,
                                          c.pairs.empty() ? nullptr : pairs.data(), &cleanupOk, &row, &col),
        0);
    EXPECT_EQ(out[0], '\0');
    // Starts at the first byte outside the reduced capacity. The bytes between out[0] and that
    // point are left unchecked.
    for (std::size_t i = size - 1; i < out.size(); ++i)
        ASSERT_EQ(out[i], 'Z') << "written past the output at " << i;
    EXPECT_EQ(cleanupOk, 1);
    EXPECT_EQ(TakeRecords(), "ANALYST#29");
}

INSTANTIATE_TEST_SUITE_P(Analyzer, Substitution, ::testing::ValuesIn(kSubstitutions),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusals differ in what they do to the output: a bad map or a capacity of 0 leaves it
// untouched, while a copy that does not fit empties it.
TEST_F(AnalystTest, SubstitutionRefusals) {
    const hstr_couple pairs[] = {{"a", "b"}, {nullptr, nullptr}};
    char out[32] = "untouched";
    EXPECT_EQ(AnalystDLL_Substitute_Identifiers(TSQL_M60_FULL, 0, "select a", nullptr, 32, nullptr, pairs,
                                                nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(TakeRecords(), "ANALYST#26");
    // HMAP_NONE is not the same as a null map. Null is accepted and compares names exactly, as in
    // CaseMattersWithoutMap, while HMAP_NONE is refused with ANALYST#28.
    EXPECT_EQ(AnalystDLL_Substitute_Identifiers(TSQL_M60_FULL, 0, "select a", out, sizeof out, HMAP_NONE,
                                                pairs, nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(TakeRecords(), "ANALYST#28");
    EXPECT_STREQ(out, "untouched");
    EXPECT_EQ(AnalystDLL_Substitute_Identifiers(TSQL_M60_FULL, 0, "select a", out, 0, nullptr, pairs, nullptr,
                                                nullptr, nullptr),
              0);
    EXPECT_EQ(TakeRecords(), "ANALYST#29");
    // With a capacity of 0 even a closing zero would be a write past the end, so the old content
    // has to survive.
    EXPECT_STREQ(out, "untouched");
    // A copy without pairs that does not fit.
    EXPECT_EQ(AnalystDLL_Substitute_Identifiers(TSQL_M60_FULL, 0, "select a", out, 8, nullptr, nullptr,
                                                nullptr, nullptr, nullptr),
              0);
    // "select a" has 8 characters and needs 9 bytes with its closing zero, so 8 is one too few.
    // The byte that is available for it takes the empty string.
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(TakeRecords(), "ANALYST#29");
}

TEST_F(AnalystTest, SubstitutionOfATextThatEndsTooSoon) {
    const hstr_couple pairs[] = {{"a", "b"}, {nullptr, nullptr}};
    char out[64];
    int32_t cleanupOk = 7, row = 7, col = 7;
    EXPECT_EQ(AnalystDLL_Substitute_Identifiers(TSQL_M60_FULL, 0, "select a,\n 'open", out, sizeof out,
                                                nullptr, pairs, &cleanupOk, &row, &col),
              0);
    EXPECT_EQ(out[0], '\0');
    // Row and column count from 1 and point at the start of the unclosed string: the quote follows
    // one space on the second line, hence 2 and 2.
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(cleanupOk, 1);
    EXPECT_EQ(HeldRecords(), "") << "a premature end is told by its position only";
    // Another lexer error is told by a message.
    EXPECT_EQ(AnalystDLL_Substitute_Identifiers(TSQL_M60_FULL, 0, "select \x01", out, sizeof out, nullptr,
                                                pairs, &cleanupOk, &row, &col),
              0);
    // The 2 left by the call before must be overwritten with -1, since a bad byte is not a
    // premature end and gives no position here.
    EXPECT_EQ(row, -1);
    EXPECT_EQ(TakeRecords(), "ANALYST#29");
    // A refused analysis (bad dialect): its own record and the rewriter's.
    EXPECT_EQ(AnalystDLL_Substitute_Identifiers(7, 0, "select a", out, sizeof out, nullptr, pairs, &cleanupOk,
                                                &row, &col),
              0);
    // (analysis, lexing and tables verdicts).
    EXPECT_EQ(TakeRecords(), "ANALYST#0 ANALYST#29 ANALYST#29 ANALYST#29");
}

TEST_F(AnalystTest, SubstitutionCleanUpFailureIsReported) {
    const hstr_couple pairs[] = {{"a", "b"}, {nullptr, nullptr}};
    char out[64];
    int32_t cleanupOk = 7;
    // The first free of the clean-up fails: a leaf stays allocated and its
    // handler unbalanced.
    HeapwardDLL_Test_FailNthFree(1);
    EXPECT_EQ(AnalystDLL_Substitute_Identifiers(TSQL_M60_FULL, 0, "select a from t", out, sizeof out, nullptr,
                                                pairs, &cleanupOk, nullptr, nullptr),
              0);
    // Ends the injected failure, so that frees made after this point work again.
    HeapwardDLL_Test_FailNthFree(0);
    EXPECT_EQ(cleanupOk, 0);
    // A result of 0 therefore does not imply an empty output: a caller has to look at `cleanupOk`
    // to tell a failed clean-up from a failed rewrite.
    EXPECT_STREQ(out, "select b from t") << "the text was written before the clean-up";
    const std::string records = TakeRecords();
    // Only the presence of ANALYST#29 is checked, so further records filed for the failed free do
    // not matter.
    EXPECT_NE(records.find("ANALYST#29"), std::string::npos) << records;
}

// Mapping through the two map tables.
class Mapping : public AnalystTest {
protected:
    // The map has to exist before the names are recorded, because recording without one is
    // refused. The assertions stop the set-up at the first step that fails.
    void SetUp() override {
        AnalystTest::SetUp();
        map_ = _hmapdefine(kCaseless);
        ASSERT_EQ(AnalystDLL_Build_Map_Tables(BLDMAPST_ALLOC_TABLES, &rst_, &mst_, nullptr, nullptr), 1);
        for (const char* name : {"Orders", "Customer"})
            ASSERT_EQ(AnalystDLL_Build_Map_Tables(BLDMAPST_RECORD_ASSOC, &rst_, &mst_, map_, name), 1);
    }
    // Both tables are freed in one call, as they were allocated, before the map and the base
    // fixture go.
    void TearDown() override {
        EXPECT_EQ(AnalystDLL_Build_Map_Tables(BLDMAPST_FREE_TABLES, &rst_, &mst_, nullptr, nullptr), 1);
        _hmapfree(map_);
        AnalystTest::TearDown();
    }
    // The three result pointers are passed as null, which the call accepts. The capacity is a
    // separate argument so that a test can state less room than the buffer has.
    int32_t Map(const char* text, char* out, std::size_t capacity) {
        return AnalystDLL_Map_Identifiers(TSQL_M60_FULL, 0, text, out, capacity, rst_, mst_, map_, nullptr,
                                          nullptr, nullptr);
    }
    tbl_symb* rst_ = nullptr;
    tbl_symb* mst_ = nullptr;
    HMAP map_ = nullptr;
};

// ORDERS and customer take the recorded spellings, while o, other and inserted have no entry and
// stay as written. #tmp was not recorded either, yet it comes out in its mapped form, #TMP.
TEST_F(Mapping, NamesTakeTheRecordedSpelling) {
    const char* text = "select *\n  from ORDERS o, customer, other, #tmp\n where inserted.x = 1";
    const std::string expected =
        "select *\r\n  from Orders o, Customer, other, #TMP\r\n where inserted.x = 1";
    // The mapped names are as long as the old ones, but each of the two line ends grows by one
    // byte, so room measured from the source would be too small.
    std::vector<char> out(expected.size() + 8, 'Z');
    ASSERT_EQ(Map(text, out.data(), expected.size() + 1), 1);
    EXPECT_EQ(std::string(out.data()), expected);
    EXPECT_EQ(HeldRecords(), "");
    // The measure counts the mapped names: one byte less is refused.
    std::fill(out.begin(), out.end(), 'Z');
    // The capacity equals the number of characters, which leaves no byte for the closing zero.
    EXPECT_EQ(Map(text, out.data(), expected.size()), 0);
    EXPECT_EQ(out[0], '\0');
    for (std::size_t i = expected.size(); i < out.size(); ++i) ASSERT_EQ(out[i], 'Z');
    EXPECT_EQ(TakeRecords(), "ANALYST#40");
}

// A null output and a failed rewrite have numbers of their own here, ANALYST#27 and ANALYST#40,
// against 26 and 29 for substitution. The refusal of HMAP_NONE shares ANALYST#28.
TEST_F(Mapping, Refusals) {
    char out[64];
    EXPECT_EQ(AnalystDLL_Map_Identifiers(TSQL_M60_FULL, 0, "x", nullptr, 64, rst_, mst_, map_, nullptr,
                                         nullptr, nullptr),
              0);
    EXPECT_EQ(TakeRecords(), "ANALYST#27");
    EXPECT_EQ(AnalystDLL_Map_Identifiers(TSQL_M60_FULL, 0, "x", out, 64, nullptr, mst_, map_, nullptr,
                                         nullptr, nullptr),
              0);
    EXPECT_EQ(TakeRecords(), "ANALYST#39");
    EXPECT_EQ(AnalystDLL_Map_Identifiers(TSQL_M60_FULL, 0, "x", out, 64, rst_, mst_, HMAP_NONE, nullptr,
                                         nullptr, nullptr),
              0);
    EXPECT_EQ(TakeRecords(), "ANALYST#28");
    EXPECT_EQ(Map("select \x01", out, sizeof out), 0);
    EXPECT_EQ(TakeRecords(), "ANALYST#40");
    // An empty text is no error: the call succeeds and writes just the closing zero.
    EXPECT_EQ(Map("", out, sizeof out), 1);
    EXPECT_STREQ(out, "");
}

}  // namespace
