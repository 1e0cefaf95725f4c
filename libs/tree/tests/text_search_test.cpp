// Searching text in the written text of a subtree.
#include <cstdint>
#include <cstring>
#include <string>

#include "hugetext/hugetext.h"
#include "tree_fixture.h"

namespace treetest {
namespace {

// A match comes back as a pointer into the text that the library writes for the subtree, and user_
// receives the start of that text. The tests compare offsets, since the address is not known
// beforehand.
class TextSearchTest : public TreeTest {
protected:
    // A list of leaves whose texts are the given pieces.
    ListHead* Text(std::vector<const char*> pieces) {
        std::vector<void*> leaves;
        // The leaves keep these pointers and copy nothing, so the pieces must outlive the list.
        for (const char* p : pieces) leaves.push_back(MakeLeaf('I', p));
        return MakeList(1, leaves);
    }

    // A positive kind searches forwards and a negative one backwards. The two trailing null
    // pointers mean no callback, so FIND_ALL cannot go through this helper.
    char* Find(void* root, const char* pattern, int32_t kind, const char* headers = nullptr,
               const char* footers = nullptr, int32_t paired = 0, HMAP map = nullptr) {
        return ArborDLL_FindTsqlString(tree_, root, 0, &user_, map, pattern, headers, footers, paired, kind,
                                       nullptr, nullptr);
    }
    // Offset of a match in the user text, -1 for none.
    long Offset(const char* match) { return match == nullptr ? -1 : static_cast<long>(match - user_); }

    // Each Find call passes its address, so it is the base of the latest match only. Offset reads
    // it after its argument, the Find call, has run.
    char* user_ = nullptr;
};

TEST_F(TextSearchTest, ForwardsSkipsQuotedStrings) {
    ListHead* root = Text({"x", " 'a'", " a"});
    // The a at 3 stands between quotes and is passed over; the next one is at 6.
    EXPECT_EQ(Offset(Find(root, "a", FIND_FIRST)), 6);
    ASSERT_NE(user_, nullptr);
    EXPECT_STREQ(user_, "x 'a' a");  // the caller's copy keeps its strings
    EXPECT_EQ(Find(root, "a", FIND_NEXT), nullptr);
    EXPECT_EQ(Find(root, "a", FIND_NEXT), nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TextSearchTest, ForwardsAndBackwardsInTurn) {
    ListHead* root = Text({"ab", "cab", "ab"});  // "abcabab": ab at 0, 3, 5
    EXPECT_EQ(Offset(Find(root, "ab", FIND_FIRST)), 0);
    EXPECT_EQ(Offset(Find(root, "ab", FIND_NEXT)), 3);
    EXPECT_EQ(Offset(Find(root, "ab", FIND_NEXT)), 5);
    EXPECT_EQ(Find(root, "ab", FIND_NEXT), nullptr);

    EXPECT_EQ(Offset(Find(root, "ab", -FIND_FIRST)), 5);
    EXPECT_EQ(Offset(Find(root, "ab", -FIND_NEXT)), 3);
    EXPECT_EQ(Offset(Find(root, "bc", -FIND_FIRST)), 1);  // across two leaves
    EXPECT_EQ(Find(root, "bb", -FIND_FIRST), nullptr);
    EXPECT_STREQ(user_, "abcabab");  // never reversed for the caller
    EXPECT_TRUE(Messages().empty());
}

// Resuming behind the whole match would skip the one at 1. After the match at 2 only one character
// remains, too few for another.
TEST_F(TextSearchTest, OverlappingMatchesResumeOneCharacterOn) {
    ListHead* root = Text({"aaaa"});
    EXPECT_EQ(Offset(Find(root, "aa", FIND_FIRST)), 0);
    EXPECT_EQ(Offset(Find(root, "aa", FIND_NEXT)), 1);
    EXPECT_EQ(Offset(Find(root, "aa", FIND_NEXT)), 2);
    EXPECT_EQ(Find(root, "aa", FIND_NEXT), nullptr);
}

TEST_F(TextSearchTest, ChangingDirectionWithFindNextIsRefused) {
    ListHead* root = Text({"abab"});
    EXPECT_EQ(Offset(Find(root, "ab", FIND_FIRST)), 0);
    // The change of direction is refused with 77, clears user_ and drops the search, so the
    // FIND_NEXT that follows gets 80 although its direction fits the first call.
    EXPECT_EQ(Find(root, "ab", -FIND_NEXT), nullptr);
    EXPECT_EQ(user_, nullptr);
    EXPECT_EQ(Find(root, "ab", FIND_NEXT), nullptr);  // the search was reset
    EXPECT_EQ(Messages(), (std::vector<int>{77, 80}));
}

TEST_F(TextSearchTest, TextIsWrittenAgainWhenTheTreeChanged) {
    Leaf* leaf = MakeLeaf('I', "old text");
    ListHead* root = MakeList(1, {leaf});
    EXPECT_EQ(Offset(Find(root, "old", FIND_FIRST)), 0);
    // No call tells the library about this change; FIND_FIRST has to notice it and not search the
    // text written before.
    leaf->text = "the new text";
    EXPECT_EQ(Find(root, "old", FIND_FIRST), nullptr);
    EXPECT_EQ(Offset(Find(root, "new", FIND_FIRST)), 4);
    EXPECT_STREQ(user_, "the new text");
    EXPECT_EQ(Offset(Find(root, "t", -FIND_FIRST)), 11);  // built again, backwards
    EXPECT_EQ(Offset(Find(root, "t", FIND_FIRST)), 0);
}

TEST_F(TextSearchTest, CharacterMap) {
    // The map turns these capitals into small letters in both text and pattern, so select finds
    // SELECT at 0 and LECT is found at 2.
    HMAP map = _hmapdefine("A=a B=b C=c D=d E=e L=l S=s T=t");
    ASSERT_NE(map, HMAP_NONE);
    ListHead* root = Text({"SELECT", " a"});
    EXPECT_EQ(Offset(Find(root, "select", FIND_FIRST, nullptr, nullptr, 0, map)), 0);
    EXPECT_EQ(Find(root, "select", FIND_FIRST), nullptr);  // plain bytes without a map
    EXPECT_EQ(Offset(Find(root, "LECT", -FIND_FIRST, nullptr, nullptr, 0, map)), 2);
    _hmapfree(map);
    // HMAP_NONE is not the same as a null map: null means a plain search, while HMAP_NONE is
    // refused with 93.
    EXPECT_EQ(Find(root, "a", FIND_FIRST, nullptr, nullptr, 0, HMAP_NONE), nullptr);
    EXPECT_EQ(Messages(), std::vector<int>{93});
}

TEST_F(TextSearchTest, AbortingHeadersAndFooters) {
    // The name stands at 2, 7 and 12: after a point, between blanks, and before an s.
    ListHead* root = Text({"t.name", " name", " names"});  // "t.name name names"
    // A point before the name rejects the first occurrence.
    EXPECT_EQ(Offset(Find(root, "name", FIND_FIRST, ".")), 7);
    // Footers: a following "s" rejects the third.
    EXPECT_EQ(Offset(Find(root, "name", FIND_FIRST, ".", "s")), 7);
    EXPECT_EQ(Find(root, "name", FIND_NEXT, ".", "s"), nullptr);
    // Backwards the footers are still tested after the match.
    EXPECT_EQ(Offset(Find(root, "name", -FIND_FIRST, ".", "s")), 7);
    // Several items separated by newlines; an empty item never matches.
    EXPECT_EQ(Offset(Find(root, "name", FIND_FIRST, "x\n\n ", nullptr)), 2);
    // Paired lists are tried item by item together.
    EXPECT_EQ(Offset(Find(root, "name", FIND_FIRST, ".\n ", "x\ns", 1)), -1);
    // No item fits here, so 2 stands. In the call before, one half of a pair was enough to reject:
    // the point alone ruled out 2, where no x follows, and the blank ruled out 7 and 12.
    EXPECT_EQ(Offset(Find(root, "name", FIND_FIRST, "q\nz", "x\ny", 1)), 2);
    EXPECT_TRUE(Messages().empty());
    // Paired lists must have the same number of items: two headers against one footer give 90, and
    // a missing footer list gives 87.
    EXPECT_EQ(Find(root, "name", FIND_FIRST, ".\n ", "s", 1), nullptr);
    EXPECT_EQ(Find(root, "name", FIND_FIRST, ".", nullptr, 1), nullptr);
    EXPECT_EQ(Messages(), (std::vector<int>{90, 87}));
}

TEST_F(TextSearchTest, PatternLengths) {
    std::string longest(255, 'p');
    std::string tooLong(256, 'p');
    std::string text = "x" + longest;
    ListHead* root = Text({text.c_str()});
    EXPECT_EQ(Offset(Find(root, longest.c_str(), FIND_FIRST)), 1);
    EXPECT_EQ(Find(root, tooLong.c_str(), FIND_FIRST), nullptr);
    EXPECT_EQ(Find(root, "", FIND_FIRST), nullptr);
    EXPECT_EQ(Find(root, nullptr, FIND_FIRST), nullptr);
    EXPECT_EQ(Find(root, "a\nb", FIND_FIRST), nullptr);
    // 255 characters is the longest pattern accepted. 256 give 89, empty and null give 88, and a
    // newline inside gives 92.
    EXPECT_EQ(Messages(), (std::vector<int>{89, 88, 88, 92}));
}

TEST_F(TextSearchTest, FindAllCallsBackForEachMatchThenOnceMore) {
    ListHead* root = Text({"ab", " ab", " 'ab'"});
    char* result = ArborDLL_FindTsqlString(tree_, root, 0, &user_, nullptr, "ab", nullptr, nullptr, 0,
                                           FIND_ALL, TestModule(), "Test_FindAll");
    EXPECT_EQ(result, user_);
    // Each entry is the text from the match to its end. The quoted ab is not reported.
    EXPECT_EQ(Log().findAll, (std::vector<std::string>{"ab ab 'ab'", "ab 'ab'"}));

    Log().findAll.clear();
    // An answer of 0 stops after the first match, which backwards is the one at 3. The closing
    // call with a null match is still made, and its -1 turns the result into null.
    Log().findAllAnswer = 0;
    Log().findAllLastAnswer = -1;
    result = ArborDLL_FindTsqlString(tree_, root, 0, &user_, nullptr, "ab", nullptr, nullptr, 0, -FIND_ALL,
                                     TestModule(), "Test_FindAll");
    EXPECT_EQ(result, nullptr);  // the last call answered -1
    EXPECT_EQ(Log().findAll, std::vector<std::string>{"ab 'ab'"});
    EXPECT_STREQ(user_, "ab ab 'ab'");
    EXPECT_TRUE(Messages().empty());
}

struct RefusalCase {
    const char* name;
    int handler;  // -1: the fixture's
    bool nullRoot;
    bool nullOut;
    int32_t kind;
    bool withCallback;
    const char* callbackName;
    int32_t length;
    std::vector<int> messages;
};

class TextSearchRefusalTest : public TextSearchTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TextSearchRefusalTest, RefusesAndResets) {
    const RefusalCase& c = GetParam();
    ListHead* root = Text({"abc"});
    ASSERT_EQ(Offset(Find(root, "b", FIND_FIRST)), 1);
    // This address is never read. It only has to differ from null, so that the null found later
    // shows that the refused call wrote it.
    user_ = reinterpret_cast<char*>(1);
    char* result =
        ArborDLL_FindTsqlString(c.handler < 0 ? tree_ : c.handler, c.nullRoot ? nullptr : root, c.length,
                                c.nullOut ? nullptr : &user_, nullptr, "b", nullptr, nullptr, 0, c.kind,
                                c.withCallback ? TestModule() : nullptr, c.callbackName);
    EXPECT_EQ(result, nullptr);
    if (!c.nullOut) {
        EXPECT_EQ(user_, nullptr);
    }
    EXPECT_EQ(Messages(), c.messages);
    // Every refusal ends the search: FIND_NEXT now needs a FIND_FIRST.
    EXPECT_EQ(Find(root, "b", FIND_NEXT), nullptr);
    // The text holds a single b, so a null result alone would not show the reset; message 80 does.
    // The case with another handler does not compare messages here.
    if (c.handler < 0) {
        EXPECT_EQ(Messages(), std::vector<int>{80});
    }
}

// INT32_MIN has no positive counterpart in 32 bits, so dropping its sign would overflow. A
// callback and FIND_ALL go together: one without the other gives 78 or 81, and an unknown function
// name gives 79.
INSTANTIATE_TEST_SUITE_P(
    Arguments, TextSearchRefusalTest,
    ::testing::Values(
        RefusalCase{"BadHandler", 11, false, false, FIND_FIRST, false, nullptr, 0, {74, 73}},
        RefusalCase{"NullRoot", -1, true, false, FIND_FIRST, false, nullptr, 0, {75}},
        RefusalCase{"NullOut", -1, false, true, FIND_FIRST, false, nullptr, 0, {75}},
        RefusalCase{"BadKind", -1, false, false, 13, false, nullptr, 0, {76}},
        RefusalCase{"MostNegativeKind", -1, false, false, INT32_MIN, false, nullptr, 0, {76}},
        RefusalCase{"FindAllWithoutCallback", -1, false, false, FIND_ALL, false, "Test_FindAll", 0, {78}},
        RefusalCase{"FindFirstWithCallback", -1, false, false, FIND_FIRST, true, "Test_FindAll", 0, {81}},
        RefusalCase{"UnknownCallback", -1, false, false, FIND_ALL, true, "Test_None", 0, {79}},
        RefusalCase{"NegativeLength", -1, false, false, FIND_FIRST, false, nullptr, -1, {149}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextSearchTest, FindNextNeedsTheSameRoot) {
    ListHead* one = Text({"abc"});
    ListHead* two = Text({"abc"});
    EXPECT_EQ(Offset(Find(one, "b", FIND_FIRST)), 1);
    // Both trees write the same text, so it is the different root pointer that gives 82.
    EXPECT_EQ(Find(two, "b", FIND_NEXT), nullptr);
    EXPECT_EQ(Messages(), std::vector<int>{82});
    EXPECT_EQ(ArborDLL_FinishTsqlStringSearch(tree_), 1);
    EXPECT_EQ(ArborDLL_FinishTsqlStringSearch(-4), 0);
    EXPECT_EQ(Messages(), std::vector<int>{73});
}

TEST_F(TextSearchTest, CommentsAndWritingErrorsStopTheSearch) {
    ListHead* commented = Text({"a /* b */"});
    EXPECT_EQ(Find(commented, "a", FIND_FIRST), nullptr);
    EXPECT_EQ(Messages(), std::vector<int>{86});
    ListHead* quoted = Text({"a '/* b */'"});  // inside a string: no comment
    EXPECT_EQ(Offset(Find(quoted, "a", FIND_FIRST)), 0);

    Leaf* dead = MakeLeaf('I', "dead");
    dead->kind = KILLED;
    ListHead* damaged = MakeList(1, {MakeLeaf('I', "a"), dead});
    EXPECT_EQ(Find(damaged, "a", FIND_FIRST), nullptr);
    EXPECT_EQ(Messages(), (std::vector<int>{124, 85}));
    // After a writing error user_ holds an empty text, whereas refused arguments leave it null.
    EXPECT_STREQ(user_, "");
}

TEST_F(TextSearchTest, FreeingTheHandlerReleasesTheAreas) {
    ListHead* root = Text({"abc"});
    EXPECT_EQ(Offset(Find(root, "c", FIND_FIRST)), 2);
    // The fixture frees the handler; ASan reports the areas if they leak.
}

}  // namespace
}  // namespace treetest
