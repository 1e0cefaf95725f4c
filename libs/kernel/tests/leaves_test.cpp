// Leaf allocation, the keyword table and the freeing of leaves and comments.

#include <cctype>

#include "kernel_fixture.h"

namespace {

struct KeywordCase {
    int code;
    const char* text;
    bool filed;  // message 14
};

void PrintTo(const KeywordCase& c, std::ostream* os) {
    *os << c.code;
}

class KeywordTable : public KernelTest, public ::testing::WithParamInterface<KeywordCase> {};

TEST_P(KeywordTable, CodeGivesItsText) {
    const KeywordCase& c = GetParam();
    EXPECT_STREQ(NucleusDLL_Code_2_Keyword(c.code), c.text);
    // Both sides are compared, so a valid code that files any kernel message fails too.
    EXPECT_EQ(KernelMessages(), c.filed ? std::vector<int>{14} : std::vector<int>{});
}

// The values take in both edges, 258 and 636 with a text and 257 and 637 without, as well as gaps
// inside the range such as 266, 274, 407 and 419. Zero and a negative code show that values below
// the table are handled.
INSTANTIATE_TEST_SUITE_P(
    Kernel, KeywordTable,
    ::testing::Values(KeywordCase{410, "go", false}, KeywordCase{258, "BETWEEN", false},
                      KeywordCase{265, "UNION", false}, KeywordCase{263, "PRIOR", false},
                      KeywordCase{296, "CHAR_CONVERT", false}, KeywordCase{374, "SELECT", false},
                      KeywordCase{406, "OPTIONAL", false}, KeywordCase{467, "MAX_ROWS_PER_PAGE", false},
                      KeywordCase{500, "RIGHT", false}, KeywordCase{636, "XOR", false},
                      KeywordCase{637, "???", true}, KeywordCase{266, "???", true},
                      KeywordCase{274, "???", true}, KeywordCase{407, "???", true},
                      KeywordCase{419, "???", true}, KeywordCase{257, "???", true},
                      KeywordCase{0, "???", true}, KeywordCase{-1, "???", true}),
    [](const auto& info) {
        int code = info.param.code;
        // A minus sign is not allowed in a test name, so -1 becomes "minus1".
        return code < 0 ? std::string("minus") + std::to_string(-code) : std::to_string(code);
    });

// Walks the table directly and needs no kernel, hence the plain TEST without the fixture.
TEST(KeywordTableShape, EveryTextIsUpperCaseButGoAndFitsTheBuffer) {
    int withText = 0;
    for (int code = KEYWORD_FIRST_CODE; code <= KEYWORD_LAST_CODE; ++code) {
        const char* text = KeywordText(code);
        // A code in the range may have no text; such gaps are passed over and not counted.
        if (text == nullptr) continue;
        ++withText;
        // At most 31 characters, which leaves room for the terminating zero in 32 bytes.
        EXPECT_LT(std::strlen(text), 32u) << code;
        for (const char* p = text; *p; ++p) {
            if (code == KW_GO) continue;
            // The cast matters because std::isupper is undefined for negative values, which a
            // plain char can hold.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(*p)) || *p == '_' ||
                        std::isdigit(static_cast<unsigned char>(*p)))
                << code;
        }
    }
    // The count is checked against the constant and against a plain number, so adding or removing
    // a keyword means changing both.
    EXPECT_EQ(withText, KEYWORD_COUNT);
    EXPECT_EQ(withText, 349);  // 348 keywords and PRIOR
    for (int code : {264, 284, 401, 420, 470, 471, 501, 553})
        EXPECT_EQ(TokenClassOf(code), TokenClass::Keyword) << code;
}

TEST_F(KernelTest, ConstantWhoseCopyFailsLeavesNothing) {
    Init(1, 0);
    TokInfo pos{{1, 1, 1, 3}, nullptr};
    // The first allocation is the record, the second the copy of its text. When the copy fails the
    // record must be given back, which the zero balance proves.
    HeapwardDLL_Test_FailNthAlloc(2);
    EXPECT_EQ(NucleusDLL_Alloc_Cst(&pos, 413, "12"), nullptr);
    EXPECT_EQ(KernelMessages(), std::vector<int>{5});
    EXPECT_EQ(HeapwardDLL_GetBalance(hTokens), 0);
    // Armed again, since the comment's two allocations are counted afresh.
    HeapwardDLL_Test_FailNthAlloc(2);
    EXPECT_EQ(NucleusDLL_Alloc_Comment(&pos, "-- c"), nullptr);
    // Messages pile up within a test, so the 5 from the constant is still in front.
    EXPECT_EQ(KernelMessages(), (std::vector<int>{5, 1}));
    EXPECT_EQ(HeapwardDLL_GetBalance(hTokens), 0);
}

TEST_F(KernelTest, AllocatorsFillTheRecords) {
    Init(1, 0);
    // A marker on the stack, used for its address alone: it shows where the comments pointer of
    // the given position ends up.
    Comment marker{};
    TokInfo pos{{2, 4, 2, 9}, &marker};
    Comment* comment = NucleusDLL_Alloc_Comment(&pos, "/* x */");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->next, &marker);  // until the caller sets it
    EXPECT_STREQ(comment->lpComTxt, "/* x */");
    EXPECT_EQ(comment->pos.firstCol, 4);
    // Cut before anything is deleted: the marker is a stack object and must not be reached when
    // the list is freed.
    comment->next = nullptr;

    Keyword* keyword = NucleusDLL_Alloc_Keyword(&pos, 374, 7);
    ASSERT_NE(keyword, nullptr);
    EXPECT_EQ(keyword->kind, LEAF_KEYWORD);
    EXPECT_EQ(keyword->father, nullptr);
    EXPECT_EQ(keyword->casePattern, 7u);
    EXPECT_EQ(keyword->pos.comments, &marker);
    // Replaces the marker with the real comment for the same reason, and lets the one delete below
    // free both records.
    keyword->pos.comments = comment;
    EXPECT_EQ(NucleusDLL_Delete_Keyword(keyword), 1);
}

TEST_F(KernelTest, DeletingAKeywordFreesItsComments) {
    Init(1, 0);
    Start({Tok(411, "-- one", 1, 1), Tok(411, "/* two */", 2, 1), Tok(374, "SELECT", 3, 1)});
    FetchAll();
    auto* keyword = static_cast<Keyword*>(NucleusDLL_GetListOfLeaves());
    ASSERT_NE(keyword, nullptr);
    // The comments keep their order in the text: the one read first heads the list.
    EXPECT_EQ(CommentTexts(keyword->pos.comments), (std::vector<std::string>{"-- one", "/* two */"}));
    EXPECT_EQ(NucleusDLL_Delete_Keyword(keyword), 1);
    EXPECT_EQ(keyword->kind, KILLED);  // freed blocks stay readable in quarantine
    EXPECT_EQ(HeapwardDLL_GetBalance(hTokens), 0);
    // The KILLED mark is what lets a second delete be refused with message 28 instead of freeing
    // the block twice.
    EXPECT_EQ(NucleusDLL_Delete_Keyword(keyword), 0);
    EXPECT_EQ(KernelMessages(), std::vector<int>{28});
    // Deleting null counts as success, so callers need no test of their own.
    EXPECT_EQ(NucleusDLL_Delete_Cst(nullptr), 1);
}

TEST_F(KernelTest, DelListOfLeavesStopsAtAKilledLeaf) {
    Init(1, 0);
    Start({Tok(374, "SELECT", 1, 1), Tok(274, "a", 1, 8), Tok(44, ",", 1, 9), Tok(417, "'s'", 1, 10),
           Tok(413, "1", 1, 14)});
    FetchAll();
    ASSERT_EQ(ChainKinds(), "KIXCC");
    void* first = NucleusDLL_GetListOfLeaves();
    // The links are collected before anything is deleted, because the rest of the chain has to be
    // reached later on.
    void* second = static_cast<TreeElt*>(first)->next;
    void* third = static_cast<TreeElt*>(second)->next;
    void* fourth = static_cast<TreeElt*>(third)->next;
    ASSERT_EQ(NucleusDLL_Delete_SglCh(third), 1);
    // The first two leaves are freed, then the killed third one stops the walk with 0. What
    // follows it is left as it was.
    EXPECT_EQ(NucleusDLL_DelListOfLeaves(first), 0);
    EXPECT_EQ(KernelMessages(), std::vector<int>{28});
    EXPECT_EQ(static_cast<TreeElt*>(first)->kind, KILLED);
    EXPECT_EQ(static_cast<TreeElt*>(second)->kind, KILLED);
    EXPECT_EQ(static_cast<TreeElt*>(fourth)->kind, LEAF_CST);
    // The caller still owns the tail after the stop and has to free it, or the balance check would
    // fail.
    EXPECT_EQ(NucleusDLL_DelListOfLeaves(fourth), 1);
    EXPECT_EQ(NucleusDLL_DelListOfLeaves(nullptr), 1);
}

TEST_F(KernelTest, DelListOfLeavesRefusesAnUnknownRecord) {
    Init(1, 0);
    Start({Tok(374, "SELECT", 1, 1)});
    FetchAll();
    // A record on the stack with a kind that is no leaf. The walk must refuse it before trying to
    // free it.
    TreeElt stranger{'Q', nullptr, nullptr};
    auto* keyword = static_cast<Keyword*>(NucleusDLL_GetListOfLeaves());
    keyword->next = &stranger;
    EXPECT_EQ(NucleusDLL_DelListOfLeaves(keyword), 0);
    EXPECT_EQ(KernelMessages(), std::vector<int>{19});
}

TEST_F(KernelTest, FailedFreeIsReported) {
    Init(1, 0);
    Start({Tok(417, "'text'", 1, 1)});
    FetchAll();
    HeapwardDLL_Test_FailNthFree(1);  // the constant's text
    EXPECT_EQ(NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves()), 0);
    EXPECT_EQ(KernelMessages(), std::vector<int>{11});
    // Zero switches the forced failure off, so that the clean-up below can work.
    HeapwardDLL_Test_FailNthFree(0);
    // The text that could not be freed is still the handler's.
    EXPECT_GT(HeapwardDLL_GetBalance(hTokens), 0);
    auto* cst = static_cast<Cst*>(NucleusDLL_GetListOfLeaves());
    // Frees by hand the text that the failed call left behind; otherwise the teardown would report
    // it as a leak.
    EXPECT_EQ(HeapwardDLL_BytesFree(hTokens, cst->szCst, 0, nullptr), 1);
}

}  // namespace
