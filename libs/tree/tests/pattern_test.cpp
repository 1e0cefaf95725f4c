// Pattern search: installs and their checks, the walk and its callback
// protocol, Nth matches, copies of a pattern and nested searches.
#include <string>

#include "tree_fixture.h"

namespace treetest {
namespace {

// root [10] = { a:I, list(20){ b:K, n1[30]{ c:C }, n2[30]{ d:X } }, n3[40]{ e:I, f:C } }
class PatternTest : public TreeTest {
protected:
    // The labels are chosen for the searches: 30 occurs twice, inside the list, and 40 once after
    // it. BuildFathers is not called, so tests added here cannot count on father links.
    void SetUp() override {
        TreeTest::SetUp();
        a = MakeLeaf('I', "a");
        b = MakeLeaf('K', "b");
        c = MakeLeaf('C', "c");
        d = MakeLeaf('X', "d");
        e = MakeLeaf('I', "e");
        f = MakeLeaf('C', "f");
        n1 = MakeNode(30, {c});
        n2 = MakeNode(30, {d});
        list = MakeList(20, {b, n1, n2});
        n3 = MakeNode(40, {e, f});
        root = MakeNode(10, {a, list, n3});
    }

    // The cast at the end is unchecked, so a node or list not compared above it would be read as a
    // leaf. Tests that search other trees check counts or statuses instead.
    std::string Name(void* element) {
        if (element == root) return "root";
        if (element == list) return "list";
        if (element == n1) return "n1";
        if (element == n2) return "n2";
        if (element == n3) return "n3";
        return static_cast<Leaf*>(element)->text;
    }
    // The matches reported, then the final status as "#255".
    std::string Reported(const std::vector<std::pair<void*, int>>& calls) {
        std::string out;
        // A call with a null element is the closing status, and its kind carries the number.
        // Matches n1 and n2 followed by a null element with 255 give "n1 n2 #255".
        for (const auto& [element, kind] : calls) {
            if (!out.empty()) out += ' ';
            out += element != nullptr ? Name(element) : "#" + std::to_string(kind);
        }
        return out;
    }
    // Reads the log of Test_Match. Searches nested inside a callback report to Test_Inner, whose
    // calls are kept apart in Log().inner.
    std::string Reported() { return Reported(Log().matches); }

    // Installs without walking; ExecuteSearchings does the walk. A second successful install on
    // the same tree takes the place of the first.
    int32_t Single(uint32_t kind, int32_t nodeLabel, int32_t listLabel, const char* letters) {
        return ArborDLL_InstallPatternSearch(tree_, TestModule(), "Test_Match", kind, nodeLabel, listLabel,
                                             letters);
    }

    Leaf *a, *b, *c, *d, *e, *f;
    Node *n1, *n2, *n3, *root;
    ListHead* list;
};

// Labels for a kind that is not searched are set to 0, and letters stay null unless leaves are
// searched. The expected string includes the closing status.
struct SearchCase {
    const char* name;
    uint32_t kind;
    int32_t nodeLabel;
    int32_t listLabel;
    const char* letters;
    const char* reported;
};

class SingleSearchTest : public PatternTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SingleSearchTest, ReportsMatchesInPreOrder) {
    const SearchCase& s = GetParam();
    ASSERT_EQ(Single(s.kind, s.nodeLabel, s.listLabel, s.letters), 1);
    // 1 means the walk ran to its end, and the callback then gets the status 255, even when there
    // was no match.
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
    EXPECT_EQ(Reported(), s.reported);
    EXPECT_TRUE(Messages().empty());
}

// A break bit skips what lies under a match but does not end the walk. With BRK_AT_GOOD_LIST, c
// inside the list would match "CI" and is left out, while e and f after the list are still
// reported. With BRK_AT_GOOD_NODE, root matches and everything else lies under it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SingleSearchTest,
    ::testing::Values(SearchCase{"NodeLabel", SEARCH_ON_NODES, 30, 0, nullptr, "n1 n2 #255"},
                      SearchCase{"AnyNode", SEARCH_ON_NODES, ARBOR_ANY_LABEL, 0, nullptr,
                                 "root n1 n2 n3 #255"},
                      SearchCase{"List", SEARCH_ON_LISTS, 0, 20, nullptr, "list #255"},
                      SearchCase{"Leaves", SEARCH_ON_LEAVES, 0, 0, "CX", "c d f #255"},
                      SearchCase{"MatchAll", SEARCH_ON_LEAVES, 0, 0, ARBOR_MATCH_ALL, "a b c d e f #255"},
                      SearchCase{"EmptySubAlphabet", SEARCH_ON_LEAVES, 0, 0, "", "#255"},
                      SearchCase{"Mixed", SEARCH_ON_NODES | SEARCH_ON_LISTS | SEARCH_ON_LEAVES, 40, 20, "I",
                                 "a list n3 e #255"},
                      SearchCase{"BreakAtGoodNode", SEARCH_ON_NODES | SEARCH_ON_LEAVES | BRK_AT_GOOD_NODE,
                                 ARBOR_ANY_LABEL, 0, ARBOR_MATCH_ALL, "root #255"},
                      SearchCase{"BreakAtGoodList", SEARCH_ON_LISTS | SEARCH_ON_LEAVES | BRK_AT_GOOD_LIST, 0,
                                 20, "CI", "a list e f #255"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatternTest, MultipleLabels) {
    // The labels are given as 40, 30, but matches come in tree order: n1 and n2 with 30, then n3
    // with 40. Each array has to end with ARBOR_END_OF_LABELS.
    const int32_t nodes[] = {40, 30, ARBOR_END_OF_LABELS};
    const int32_t lists[] = {20, ARBOR_END_OF_LABELS};
    ASSERT_EQ(
        ArborDLL_InstallMultiplePatternsSearch(tree_, TestModule(), "Test_Match",
                                               SEARCH_ON_NODES | SEARCH_ON_LISTS, nodes, lists, nullptr),
        1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
    EXPECT_EQ(Reported(), "list n1 n2 n3 #255");

    // An ABSTRACT node never matches a multiple-label search, even "any".
    Node* plain = MakeNode(ABSTRACT, {});
    // The log keeps growing from walk to walk, so it is emptied to check the next one alone.
    Log().matches.clear();
    ASSERT_EQ(ArborDLL_InstallMultiplePatternsSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES,
                                                     ARBOR_ANY_LABELS, nullptr, nullptr),
              1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, plain), 1);
    EXPECT_EQ(Reported(), "#255");
    // ABSTRACT is refused inside a label array, but an ABSTRACT node in the tree is no error: the
    // walk passes it and returns 1.
    ASSERT_EQ(ArborDLL_InstallMultiplePatternsSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES,
                                                     nodes, nullptr, nullptr),
              1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, plain), 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PatternTest, LabelTableFollowsTheArraysContents) {
    // The labels are read at each walk, not at the install, so the caller's array must stay alive
    // and readable for as long as the pattern is used.
    int32_t nodes[] = {30, ARBOR_END_OF_LABELS};
    ASSERT_EQ(ArborDLL_InstallMultiplePatternsSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES,
                                                     nodes, nullptr, nullptr),
              1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
    nodes[0] = 40;  // the same array, other contents
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
    // One install and two walks without clearing the log: 30 gives n1 n2, then 40 gives n3, each
    // walk with its own 255.
    EXPECT_EQ(Reported(), "n1 n2 #255 n3 #255");
}

TEST_F(PatternTest, MultipleLabelArraysThatCannotBeLoaded) {
    // The install does not look into the arrays. A null one is accepted here and fails at the
    // walk, with -1 and message 52.
    ASSERT_EQ(ArborDLL_InstallMultiplePatternsSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES,
                                                     nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), -1);
    const int32_t withAbstract[] = {30, ABSTRACT, ARBOR_END_OF_LABELS};
    ASSERT_EQ(ArborDLL_InstallMultiplePatternsSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES,
                                                     withAbstract, nullptr, nullptr),
              1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), -1);
    EXPECT_EQ(Messages(), (std::vector<int>{52, 52}));
    EXPECT_EQ(Reported(), "");  // no callback call at all
    // The null array opened no box; this one comes from the array with ABSTRACT. Boxes() also
    // empties the prompt, hence the count of 0 after it.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ARBOR|ERROR: Array cannot contain the 'ABSTRACT' element"});
    EXPECT_EQ(prompt_.Count(), 0u);
}

TEST_F(PatternTest, AbstractWarningIsAWarningBox) {
    const int32_t withAbstract[] = {ABSTRACT, ARBOR_END_OF_LABELS};
    ASSERT_EQ(ArborDLL_InstallMultiplePatternsSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES,
                                                     withAbstract, nullptr, nullptr),
              1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), -1);
    // Has to stop the test if it fails, since Last() needs a box to look at. The prompt is read
    // directly because Boxes() would empty it and gives the texts alone.
    ASSERT_EQ(prompt_.Count(), 1u);
    EXPECT_EQ(prompt_.Last().type & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_EQ(prompt_.Last().owner, nullptr);
}

// A row switches one argument to a bad value and names the message expected for it.
struct InstallCase {
    const char* name;
    bool badHandler;
    bool noModule;
    const char* callback;
    uint32_t kind;
    const char* letters;
    int message;  // -1: installed
};

class InstallTest : public PatternTest, public ::testing::WithParamInterface<InstallCase> {};

// Looks at both sides of a refusal: the result 0 with exactly one message, and the pattern
// installed before still in force.
TEST_P(InstallTest, ChecksInOrder) {
    const InstallCase& c = GetParam();
    // An installed pattern that a refused install leaves in place.
    ASSERT_EQ(Single(SEARCH_ON_LISTS, 0, 20, nullptr), 1);
    // All rows pass the labels 30 and 20, so the outcome depends on the handler, module, callback
    // name, kind and letters.
    int32_t result =
        ArborDLL_InstallPatternSearch(c.badHandler ? 15 : tree_, c.noModule ? nullptr : TestModule(),
                                      c.callback, c.kind, 30, 20, c.letters);
    EXPECT_EQ(result, c.message < 0 ? 1 : 0);
    EXPECT_EQ(Messages(), c.message < 0 ? std::vector<int>{} : std::vector<int>{c.message});
    // The earlier pattern looks for the list with 20 and the refused one mostly for nodes, so
    // "list #255" proves that nothing was replaced.
    if (c.message >= 0) {
        EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
        EXPECT_EQ(Reported(), "list #255");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, InstallTest,
    ::testing::Values(
        InstallCase{"BadHandler", true, false, "Test_Match", SEARCH_ON_NODES, nullptr, 39},
        InstallCase{"NoModule", false, true, "Test_Match", SEARCH_ON_NODES, nullptr, 40},
        InstallCase{"NoName", false, false, nullptr, SEARCH_ON_NODES, nullptr, 41},
        InstallCase{"UnknownCallback", false, false, "Test_Missing", SEARCH_ON_NODES, nullptr, 42},
        InstallCase{"NoSearchBit", false, false, "Test_Match", 0x8, nullptr, 43},
        InstallCase{"BreakBitAccepted", false, false, "Test_Match", 0x101, nullptr, -1},
        InstallCase{"ForbiddenBit", false, false, "Test_Match", 0x401, nullptr, 44},
        InstallCase{"HighBit", false, false, "Test_Match", 0x10001, nullptr, 44},
        InstallCase{"LeavesNeedLetters", false, false, "Test_Match", SEARCH_ON_LEAVES, nullptr, 45},
        InstallCase{"NodesTakeNoLetters", false, false, "Test_Match", SEARCH_ON_NODES, "I", 46},
        InstallCase{"UnknownLetter", false, false, "Test_Match", SEARCH_ON_LEAVES, "IQ", 47}),
    [](const auto& info) { return std::string(info.param.name); });

// answers are what the callback returns, match by match: 1 goes on, 0 stops, -1 reports an error,
// and 2 stands for an answer outside the protocol.
struct AnswerCase {
    const char* name;
    std::vector<int> answers;
    int32_t result;
    const char* reported;
    std::vector<int> messages;
};

class CallbackAnswerTest : public PatternTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CallbackAnswerTest, EndsTheWalkAsTheCallbackSays) {
    const AnswerCase& c = GetParam();
    ASSERT_EQ(Single(SEARCH_ON_NODES, ARBOR_ANY_LABEL, 0, nullptr), 1);
    // Without prepared answers the callback lets the walk go on, as the other tests show, so this
    // is needed to end it early.
    Log().answers = c.answers;
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), c.result);
    EXPECT_EQ(Reported(), c.reported);
    EXPECT_EQ(Messages(), c.messages);
}

// Each way of ending has its own result and status: a stop gives 0 and 253, an error -1 and 254.
// An illegal answer also gives -1, but with 252 and message 50. With the answers 1, 1, 2 the walk
// gets past root and n1 and ends at n2.
INSTANTIATE_TEST_SUITE_P(Answers, CallbackAnswerTest,
                         ::testing::Values(AnswerCase{"Stop", {1, 0}, 0, "root n1 #253", {}},
                                           AnswerCase{"Error", {-1}, -1, "root #254", {}},
                                           AnswerCase{"Illegal", {1, 1, 2}, -1, "root n1 n2 #252", {50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatternTest, NthMatch) {
    // Five matches: the third is reported, then the walk stops.
    ASSERT_EQ(ArborDLL_InstallNthPatternSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_LEAVES, 0, 0,
                                               ARBOR_MATCH_ALL, 3),
              1);
    // The leaves come as a, b, c, so c is the third. Ending at the Nth match counts as a stop,
    // with 0 and 253, although the callback did not ask for it.
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 0);
    EXPECT_EQ(Reported(), "c #253");
    // The countdown is spent: a second walk reports nothing.
    Log().matches.clear();
    // The count lives in the installed pattern and is not reset by a walk. A new install sets it
    // again.
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
    EXPECT_EQ(Reported(), "#255");

    // Two matches only: never reported.
    Log().matches.clear();
    ASSERT_EQ(ArborDLL_InstallNthPatternSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES, 30, 0,
                                               nullptr, 3),
              1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
    EXPECT_EQ(Reported(), "#255");

    // n = 0 reports nothing; Nth with multiple labels and a -1 answer.
    Log().matches.clear();
    // The log is not cleared between this walk and the next, so the "#255" at the front of the
    // final string belongs to this one.
    ASSERT_EQ(ArborDLL_InstallNthPatternSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES,
                                               ARBOR_ANY_LABEL, 0, nullptr, 0),
              1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
    const int32_t nodes[] = {30, 40, ARBOR_END_OF_LABELS};
    ASSERT_EQ(ArborDLL_InstallNthMultiplePatternsSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES,
                                                        nodes, nullptr, nullptr, 2),
              1);
    // The second match of 30 or 40 is n2. The callback's -1 takes precedence over the normal stop,
    // so the walk ends with -1 and 254 instead of 0 and 253.
    Log().answers = {-1};
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), -1);
    EXPECT_EQ(Reported(), "#255 n2 #254");
    EXPECT_TRUE(Messages().empty());
}

// Message 49 means that no pattern is installed, either because none ever was or because it was
// finished; 48 and 59 are for a bad handler. A refused walk does not even make the closing status
// call.
TEST_F(PatternTest, ExecuteRefusals) {
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), -1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(-1, root), -1);
    ASSERT_EQ(Single(SEARCH_ON_NODES, 30, 0, nullptr), 1);
    EXPECT_EQ(ArborDLL_FinishPatternSearch(tree_), 1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), -1);
    EXPECT_EQ(ArborDLL_FinishPatternSearch(99), 0);
    EXPECT_EQ(Messages(), (std::vector<int>{49, 48, 49, 59}));
    EXPECT_EQ(Reported(), "");

    ASSERT_EQ(Single(SEARCH_ON_NODES, 30, 0, nullptr), 1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, nullptr), 1);  // nothing to walk
    // A null tree is not refused: the callback still gets its closing status, so code waiting for
    // 255 works with an empty tree too.
    EXPECT_EQ(Reported(), "#255");
}

// The killed n1 ends the walk with an error when it is reached, so n2 and n3 are not reported. The
// first search has reported root by then; the second, looking for 30, has nothing before its 254.
TEST_F(PatternTest, KilledElementsEndTheWalk) {
    n1->kind = KILLED;
    ASSERT_EQ(Single(SEARCH_ON_NODES, ARBOR_ANY_LABEL, 0, nullptr), 1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), -1);
    const int32_t nodes[] = {30, ARBOR_END_OF_LABELS};
    ASSERT_EQ(ArborDLL_InstallMultiplePatternsSearch(tree_, TestModule(), "Test_Match", SEARCH_ON_NODES,
                                                     nodes, nullptr, nullptr),
              1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), -1);
    EXPECT_EQ(Messages(), (std::vector<int>{113, 114}));
    EXPECT_EQ(Reported(), "root #254 #254");
}

int FinishOwnPattern(void*, SonKind) {
    // A callback receives no tree handler, so it takes the tree from the id set by
    // ArborDLL_SetTsqlTreeId. It then returns 1, so the walk has to notice for itself that its
    // pattern is gone.
    ArborDLL_FinishPatternSearch(ArborDLL_GetTsqlTreeId());
    return 1;
}

TEST_F(PatternTest, CallbackThatLosesItsPattern) {
    // Must name the tree being walked, or FinishOwnPattern would not finish the pattern in use.
    ArborDLL_SetTsqlTreeId(tree_);
    ASSERT_EQ(Single(SEARCH_ON_NODES, ARBOR_ANY_LABEL, 0, nullptr), 1);
    Log().onMatch = FinishOwnPattern;
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), -1);
    EXPECT_EQ(Messages(), (std::vector<int>{100, 51}));
    // The match on root is the last call: with the pattern gone, no closing status follows, not
    // even 254.
    EXPECT_EQ(Reported(), "root");
}

TEST_F(PatternTest, CopyAndRestore) {
    ARBOR_PatternParms saved{};
    // Without a pattern the result is 0 and the caller's structure keeps its zero stamp. A bad
    // handler gives -1 instead, as checked at the end.
    EXPECT_EQ(ArborDLL_GetCurrentPattern(tree_, &saved), 0);
    EXPECT_EQ(saved.stamp, 0u);
    ASSERT_EQ(Single(SEARCH_ON_NODES, 30, 0, nullptr), 1);
    // A null destination is allowed and just answers whether there is a pattern.
    EXPECT_EQ(ArborDLL_GetCurrentPattern(tree_, nullptr), 1);
    EXPECT_EQ(ArborDLL_GetCurrentPattern(tree_, &saved), 1);
    EXPECT_EQ(saved.stamp, ARBOR_PATTERN_STAMP);
    EXPECT_EQ(saved.nodeLabel, 30);

    // Another install and a finish come between the copy and its return, so the saved structure
    // must stand on its own. After ReplacePattern it runs as if newly installed.
    ASSERT_EQ(Single(SEARCH_ON_LISTS, 0, 20, nullptr), 1);
    ArborDLL_FinishPatternSearch(tree_);
    EXPECT_EQ(ArborDLL_ReplacePattern(tree_, &saved), 1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
    EXPECT_EQ(Reported(), "n1 n2 #255");

    // The stamp is how ReplacePattern recognises a structure filled by GetCurrentPattern. A wrong
    // stamp and a null pointer both log 56, a bad handler 55.
    ARBOR_PatternParms forged = saved;
    forged.stamp = 1;
    EXPECT_EQ(ArborDLL_ReplacePattern(tree_, &forged), 0);
    EXPECT_EQ(ArborDLL_ReplacePattern(tree_, nullptr), 0);
    EXPECT_EQ(ArborDLL_ReplacePattern(-1, &saved), 0);
    EXPECT_EQ(ArborDLL_GetCurrentPattern(-1, &saved), -1);
    EXPECT_EQ(Messages(), (std::vector<int>{56, 56, 55, 54}));
}

// A nested search from a callback: the list's leaves are searched while the
// outer walk goes on with its own pattern.
int NestedSearch(void* element, SonKind kind) {
    // Nodes of the outer search need no inner one, so they just let the walk go on. Any inner
    // result other than 1 becomes -1 and ends the outer walk as an error.
    if (kind != LIST) return 1;
    return ArborDLL_GenericExecSearchingMultiple(TestModule(), "Test_Inner", element, SEARCH_ON_LEAVES,
                                                 ARBOR_ANY_LABELS, nullptr, "C") == 1
               ? 1
               : -1;
}

TEST_F(PatternTest, NestedSearchFromACallback) {
    // The generic search has no handler parameter and works on the tree whose id is set here.
    ArborDLL_SetTsqlTreeId(tree_);
    ASSERT_EQ(Single(SEARCH_ON_NODES | SEARCH_ON_LISTS, 40, 20, nullptr), 1);
    Log().onMatch = NestedSearch;
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, root), 1);
    // n3 comes after the nested search, so the outer pattern was back in force in time. The inner
    // search started at the list and found c; f is a C too but lies outside it.
    EXPECT_EQ(Reported(), "list n3 #255");
    EXPECT_EQ(Reported(Log().inner), "c #255");
    ARBOR_PatternParms after{};
    EXPECT_EQ(ArborDLL_GetCurrentPattern(tree_, &after), 1);
    // The nested search installs its own pattern on the same tree. The outer one, with list label
    // 20, has to be there again afterwards.
    EXPECT_EQ(after.listLabel, 20);
    EXPECT_TRUE(Messages().empty());
}

// Each inner match opens one more level, until the eleventh is refused.
int g_depth = 0;
// Filled as the nested calls return, so the deepest level comes first.
std::vector<int> g_levelResults;

// Searches the same element again, so it matches again and calls back one level deeper. It returns
// 1 even after a refusal, which lets each outer level finish normally.
int NestDeeper(void* element, SonKind) {
    ++g_depth;
    int result = ArborDLL_GenericExecSearchingMultiple(TestModule(), "Test_Inner", element, SEARCH_ON_NODES,
                                                       ARBOR_ANY_LABELS, nullptr, nullptr);
    g_levelResults.push_back(result);
    --g_depth;
    return 1;
}

TEST_F(PatternTest, NestingStopsAtTenLevels) {
    ArborDLL_SetTsqlTreeId(tree_);
    // A single node without sons gives one match per level, so the nesting is a straight line and
    // each attempt leaves one result.
    Node* lone = MakeNode(5, {});
    ASSERT_EQ(Single(SEARCH_ON_LISTS, 0, 20, nullptr), 1);  // the pattern in force
    Log().onInner = NestDeeper;
    // The results are global and would carry over from an earlier run of this test.
    g_levelResults.clear();
    EXPECT_EQ(ArborDLL_GenericExecSearchingMultiple(TestModule(), "Test_Inner", lone, SEARCH_ON_NODES,
                                                    ARBOR_ANY_LABELS, nullptr, nullptr),
              1);
    // Levels 2 to 10 opened from callbacks; the eleventh was refused.
    ASSERT_EQ(g_levelResults.size(), 10u);
    // The first result is the refused eleventh level, with 0. The nine after it are levels 10 down
    // to 2, which all end with 1 because the refusal does not spread outwards.
    EXPECT_EQ(g_levelResults.front(), 0);
    for (size_t i = 1; i < g_levelResults.size(); ++i) EXPECT_EQ(g_levelResults[i], 1);
    EXPECT_EQ(Messages(), std::vector<int>{146});
    ARBOR_PatternParms after{};
    EXPECT_EQ(ArborDLL_GetCurrentPattern(tree_, &after), 1);
    // The nested searches use multiple labels, so ARBOR_MODE_SINGLE and label 20 show that the
    // pattern from before the first level has come back through all ten.
    EXPECT_EQ(after.mode, ARBOR_MODE_SINGLE);
    EXPECT_EQ(after.listLabel, 20);
}

// The checks on module and callback name log the same numbers as an install: 40, 41 and 42. A null
// element is no error and returns 1 without a message.
TEST_F(PatternTest, GenericSearchRefusals) {
    ArborDLL_SetTsqlTreeId(tree_);
    EXPECT_EQ(ArborDLL_GenericExecSearchingMultiple(nullptr, "Test_Inner", root, SEARCH_ON_NODES,
                                                    ARBOR_ANY_LABELS, nullptr, nullptr),
              0);
    EXPECT_EQ(ArborDLL_GenericExecSearchingMultiple(TestModule(), "", root, SEARCH_ON_NODES, ARBOR_ANY_LABELS,
                                                    nullptr, nullptr),
              0);
    EXPECT_EQ(ArborDLL_GenericExecSearchingMultiple(TestModule(), "Test_Inner", nullptr, SEARCH_ON_NODES,
                                                    ARBOR_ANY_LABELS, nullptr, nullptr),
              1);
    EXPECT_EQ(ArborDLL_GenericExecSearchingMultiple(TestModule(), "Test_Missing", root, SEARCH_ON_NODES,
                                                    ARBOR_ANY_LABELS, nullptr, nullptr),
              0);
    EXPECT_EQ(Messages(), (std::vector<int>{40, 41, 42}));
    // With a bad tree id, one call logs three messages. The 54 among them is the one
    // GetCurrentPattern logs for a bad handler.
    ArborDLL_SetTsqlTreeId(-1);
    EXPECT_EQ(ArborDLL_GenericExecSearchingMultiple(TestModule(), "Test_Inner", root, SEARCH_ON_NODES,
                                                    ARBOR_ANY_LABELS, nullptr, nullptr),
              0);
    EXPECT_EQ(Messages(), (std::vector<int>{148, 54, 147}));
}

TEST_F(PatternTest, DeepChainIsSearchedWithoutRecursion) {
    // Each node gets one empty slot, which the loop fills with the next node and the last step
    // with the leaf. That makes 100001 nodes above the single X.
    Node* top = MakeNode(1, {nullptr});
    Node* last = top;
    for (int i = 0; i < 100000; ++i) {
        Node* node = MakeNode(1, {nullptr});
        last->sons[0] = node;
        last = node;
    }
    last->sons[0] = MakeLeaf('X', "bottom");
    ASSERT_EQ(Single(SEARCH_ON_LEAVES, 0, 0, "X"), 1);
    EXPECT_EQ(ArborDLL_ExecuteSearchings(tree_, top), 1);
    // Two calls are expected: the leaf at the bottom and the closing status.
    EXPECT_EQ(Log().matches.size(), 2u);
}

}  // namespace
}  // namespace treetest
