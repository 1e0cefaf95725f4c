// Father links, climbing, leaf finding, list iteration and edits, element
// searches and measures.
#include "tree_fixture.h"

namespace treetest {
namespace {

// root [1] = { a, list(2){ b, node[3]{ c, node[3]{ d } } }, e }
class NavigationTest : public TreeTest {
protected:
    // The tree is built from the leaves up, because MakeNode and MakeList take sons that already
    // exist. Tests that change an element's kind do so on this fresh tree, after the father links
    // are in place.
    void SetUp() override {
        TreeTest::SetUp();
        a = MakeLeaf('I', "a");
        b = MakeLeaf('K', "b");
        c = MakeLeaf('C', "c");
        d = MakeLeaf('X', "d");
        e = MakeLeaf('I', "e");
        // inner and middle share the label 3 on purpose, so a test can tell the nearer from the
        // farther match: climbing from d meets inner first, a pre-order walk from root meets
        // middle first.
        inner = MakeNode(3, {d});
        middle = MakeNode(3, {c, inner});
        list = MakeList(2, {b, middle});
        root = MakeNode(1, {a, list, e});
        // Must come last, once root holds the whole tree. The climbing and delta-depth tests go up
        // through these father links.
        ArborDLL_BuildFathers(root);
    }
    Leaf *a, *b, *c, *d, *e;
    Node *inner, *middle, *root;
    ListHead* list;
};

// A list header is a father and a level of its own: b and middle point to list, not to root. So d
// lies at depth 4: list 1, middle 2, inner 3, d 4.
TEST_F(NavigationTest, FathersAndDepths) {
    EXPECT_EQ(root->father, nullptr);
    EXPECT_EQ(a->father, root);
    EXPECT_EQ(list->father, root);
    EXPECT_EQ(b->father, list);
    EXPECT_EQ(middle->father, list);
    EXPECT_EQ(d->father, inner);
    EXPECT_EQ(ArborDLL_GetEltsDeltaDepth(root, c), 3u);
    EXPECT_EQ(ArborDLL_GetEltsDeltaDepth(root, d), 4u);
    // The ancestor is the first argument. Swapped or null arguments give the sentinel, not 0,
    // because 0 is the valid answer for an element measured against itself.
    EXPECT_EQ(ArborDLL_GetEltsDeltaDepth(c, root), ARBOR_NOT_AN_ANCESTOR);
    EXPECT_EQ(ArborDLL_GetEltsDeltaDepth(c, c), 0u);
    EXPECT_EQ(ArborDLL_GetEltsDeltaDepth(nullptr, c), ARBOR_NOT_AN_ANCESTOR);
    EXPECT_EQ(ArborDLL_GetTreeMaxDepth(root), 4u);
    EXPECT_EQ(ArborDLL_GetTreeMaxDepth(a), 0u);
    EXPECT_EQ(ArborDLL_GetTreeMaxDepth(nullptr), 0u);
}

// Messages() hands over the numbers logged so far and empties the log, so the three expected here
// cover the whole test: a killed son, the depth measure, then a killed root.
TEST_F(NavigationTest, KilledElementsGetNoFather) {
    Leaf* dead = MakeLeaf('I', "dead");
    dead->kind = KILLED;
    Node* n = MakeNode(9, {dead});
    ArborDLL_BuildFathers(n);
    EXPECT_EQ(dead->father, nullptr);
    // The killed son adds no level, so n measures 0 as if it had no sons.
    EXPECT_EQ(ArborDLL_GetTreeMaxDepth(n), 0u);
    n->kind = KILLED;
    ArborDLL_BuildFathers(n);
    EXPECT_EQ(Messages(), (std::vector<int>{126, 135, 125}));
}

// The start element is itself a candidate, which is why looking for 'X' from d returns d. An
// unmatched climb runs past root and gives null without logging anything.
TEST_F(NavigationTest, Climbing) {
    EXPECT_EQ(ArborDLL_ClimbUpToDesiredKind(d, LIST), list);
    EXPECT_EQ(ArborDLL_ClimbUpToDesiredKind(d, 'X'), d);
    EXPECT_EQ(ArborDLL_ClimbUpToDesiredKind(d, 'K'), nullptr);
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledElt(d, 3), inner);
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledElt(d, 1), root);
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledElt(d, 77), nullptr);
    // inner and middle carry 3, list does not: the run ends at middle.
    EXPECT_EQ(ArborDLL_ClimbUpSoLongLabelMatch(inner, 3), middle);
    // The run has to begin at the start element. d is a leaf and does not match 3, so the answer
    // is null even though its father carries that label.
    EXPECT_EQ(ArborDLL_ClimbUpSoLongLabelMatch(d, 3), nullptr);
    // The nearest match wins, whatever the order in the array. From d the climb passes inner and
    // middle, both 3, and stops at list with 2 before it can reach root with 1.
    const int32_t labels[] = {2, 1, ARBOR_END_OF_LABELS};
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledEltMultiple(d, labels), list);
    const int32_t far[] = {100000, 1, ARBOR_END_OF_LABELS};  // outside the table: scanned
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledEltMultiple(d, far), root);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(NavigationTest, ClimbingWithAbstractInTheArrayIsRefused) {
    const int32_t labels[] = {2, ABSTRACT, ARBOR_END_OF_LABELS};
    // A null array is refused with the same message number, 53, as one holding ABSTRACT, but of
    // the two just the ABSTRACT case opens a box.
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledEltMultiple(d, labels), nullptr);
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledEltMultiple(d, nullptr), nullptr);
    EXPECT_EQ(Messages(), (std::vector<int>{53, 53}));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ARBOR|ERROR: Array cannot contain the 'ABSTRACT' element"});
    // The pattern search shows the same text with MB_ICONWARNING; here the icon bits of the box
    // type are zero.
    EXPECT_EQ(prompt_.Last().type & MB_ICONMASK, 0u);  // cleared
}

// If the label table were remembered by the array's address, the second climb would still look for
// 2 and stop at list, below the root it should find.
TEST_F(NavigationTest, LabelTableIsFilledAfreshForTheSameArray) {
    int32_t labels[] = {2, ARBOR_END_OF_LABELS};
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledEltMultiple(d, labels), list);
    labels[0] = 1;  // same address, other contents
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledEltMultiple(d, labels), root);
}

// In tree order the leaves are a, b, c, d, e, and the Nth count starts at 1, so the fourth is d. A
// leaf given as the start is its own first leaf.
TEST_F(NavigationTest, Leaves) {
    EXPECT_EQ(ArborDLL_Find1stLeaf(root), a);
    EXPECT_EQ(ArborDLL_FindLastLeaf(root), e);
    EXPECT_EQ(ArborDLL_FindLastLeaf(list), d);
    EXPECT_EQ(ArborDLL_Find1stLeaf(c), c);
    EXPECT_EQ(ArborDLL_Find1stLeaf(nullptr), nullptr);
    EXPECT_EQ(ArborDLL_FindNthLeaf(root, 4), d);
    EXPECT_EQ(ArborDLL_FindNthLeaf(root, 1), a);
    EXPECT_EQ(ArborDLL_CountLeaves(root), 5);
    EXPECT_EQ(ArborDLL_CountLeaves(middle), 2);
    EXPECT_EQ(ArborDLL_CountLeaves(nullptr), 0);
    // A tree in which no leaf is found gives -1, distinct from the 0 for a null tree. An empty
    // slot alone does not cause it: the deep chain below has one in each node after the first and
    // still counts 2.
    EXPECT_EQ(ArborDLL_CountLeaves(MakeNode(5, {nullptr})), -1);
}

TEST_F(NavigationTest, NthLeafCountdownCarriesOver) {
    // middle holds two leaves: the third is missing, the next subtree's
    // first leaf is the one that completes the count.
    EXPECT_EQ(ArborDLL_FindNthLeaf(middle, 3), nullptr);
    // When the start is itself a leaf, a count of 0 still returns it. A negative count gives null.
    EXPECT_EQ(ArborDLL_FindNthLeaf(e, 0), e);
    EXPECT_EQ(ArborDLL_FindNthLeaf(root, -1), nullptr);
    EXPECT_EQ(Messages(), std::vector<int>{103});
}

// The killed leaves stay linked in their father, so each search meets exactly one of them before
// its answer and logs one message: a for the first and Nth searches, e for the last.
TEST_F(NavigationTest, KilledLeavesArePassedOver) {
    a->kind = KILLED;
    e->kind = KILLED;
    EXPECT_EQ(ArborDLL_Find1stLeaf(root), b);
    EXPECT_EQ(ArborDLL_FindLastLeaf(root), d);
    EXPECT_EQ(ArborDLL_FindNthLeaf(root, 1), b);
    EXPECT_EQ(Messages(), (std::vector<int>{128, 136, 129}));
}

// The iterator keeps its position between calls, so the order of the calls matters. Elements with
// a null son are skipped: of four list elements, x and y come back.
TEST_F(NavigationTest, IterateListSons) {
    Leaf* x = MakeLeaf('I', "x");
    Leaf* y = MakeLeaf('I', "y");
    ListHead* l = MakeList(7, {nullptr, x, nullptr, y});
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_1ST), x);
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_NEXT), y);
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_NEXT), nullptr);
    // Asking again past the end stays null and logs nothing. GET_LAST then sets a new position,
    // from which GET_PREV can walk back.
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_NEXT), nullptr);
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_LAST), y);
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_PREV), x);
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_PREV), nullptr);
    EXPECT_TRUE(Messages().empty());

    // GET_STOP drops the position. A GET_NEXT after it is refused with 138 until GET_1ST starts
    // again.
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_STOP), nullptr);
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_NEXT), nullptr);
    EXPECT_EQ(ArborDLL_IterateListSons(l, GET_1ST), x);
    // The position belongs to one list at a time. It is on l now, so GET_NEXT on another list is
    // refused instead of starting there.
    EXPECT_EQ(ArborDLL_IterateListSons(list, GET_NEXT), nullptr);
    EXPECT_EQ(ArborDLL_IterateListSons(l, 9), nullptr);
    EXPECT_EQ(ArborDLL_IterateListSons(root, GET_1ST), nullptr);
    EXPECT_EQ(ArborDLL_IterateListSons(nullptr, GET_1ST), nullptr);
    EXPECT_EQ(Messages(), (std::vector<int>{138, 140, 141, 137}));
}

TEST_F(NavigationTest, ListEdits) {
    Leaf* x = MakeLeaf('I', "x");
    Leaf* y = MakeLeaf('I', "y");
    Leaf* z = MakeLeaf('I', "z");
    ListHead* l = MakeList(7, {x, y});
    // Kept because l->last changes with the move: ey goes on naming the element that holds y.
    // Moving it when it is already first still succeeds.
    ListElt* ey = l->last;
    EXPECT_EQ(ArborDLL_SetEltAs1stOfList(l, ey), 1);
    EXPECT_EQ(l->first->son, y);
    EXPECT_EQ(l->last->son, x);
    EXPECT_EQ(l->last->next, nullptr);
    EXPECT_EQ(ArborDLL_SetEltAs1stOfList(l, ey), 1);

    // The new son goes before the element given, so y, x becomes y, z, x.
    EXPECT_EQ(ArborDLL_InsertInList(tree_, l, l->last, z), l);  // before x
    EXPECT_EQ(ArborDLL_FindEltBySonPtr(l, z)->next->son, x);
    EXPECT_EQ(ArborDLL_GetListLength(l), 3);

    // 2 means nothing was detached: a is no son of l, and the length stays 3. Unlike a foreign
    // list element, this logs no message.
    EXPECT_EQ(ArborDLL_DetachSonFromList(tree_, l, a), 2);
    EXPECT_EQ(ArborDLL_GetListLength(l), 3);
    EXPECT_EQ(ArborDLL_DetachSonFromList(tree_, l, z), 1);
    // After z has gone, the list is y, x; taking the first leaves x alone, so first and last must
    // be the same element.
    EXPECT_EQ(ArborDLL_DetachListEltFromList(tree_, l, l->first), 1);
    EXPECT_EQ(ArborDLL_DetachListEltFromList(tree_, l, nullptr), 2);
    EXPECT_EQ(ArborDLL_GetListLength(l), 1);
    EXPECT_EQ(l->first, l->last);
    // Detaching the only element has to clear both ends, or the insertion into the empty list
    // below would start from a stale link. The sons outlive their list elements: x and y are used
    // again.
    EXPECT_EQ(ArborDLL_DetachListEltFromList(tree_, l, l->first), 1);
    EXPECT_EQ(l->first, nullptr);
    EXPECT_EQ(l->last, nullptr);
    EXPECT_EQ(ArborDLL_InsertInList(tree_, l, nullptr, x), l);
    EXPECT_EQ(ArborDLL_GetListLength(l), 1);
    EXPECT_TRUE(Messages().empty());

    // With a null list, the insertion makes the list header itself and labels it ABSTRACT.
    ListHead* fresh = ArborDLL_InsertInList(tree_, nullptr, nullptr, y);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->label, ABSTRACT);
    EXPECT_EQ(ArborDLL_GetListLength(fresh), 1);
}

// Each edit looks for the element in the list it was given. An element of another list logs 162, a
// null list 102, and both lists keep their lengths.
TEST_F(NavigationTest, ListEditsRefuseForeignElements) {
    ListHead* other = MakeList(8, {a});
    EXPECT_EQ(ArborDLL_SetEltAs1stOfList(list, other->first), 0);
    EXPECT_EQ(ArborDLL_DetachListEltFromList(tree_, list, other->first), 2);
    EXPECT_EQ(ArborDLL_InsertInList(tree_, list, other->first, e), nullptr);
    EXPECT_EQ(ArborDLL_SetEltAs1stOfList(nullptr, other->first), 0);
    EXPECT_EQ(Messages(), (std::vector<int>{162, 162, 162, 102}));
    EXPECT_EQ(ArborDLL_GetListLength(list), 2);
    EXPECT_EQ(ArborDLL_GetListLength(other), 1);
}

struct SearchCase {
    const char* name;
    uint32_t kind;
    int32_t nodeLabel;
    int32_t listLabel;
    const char* letters;
    const char* expected;  // "a".."e", "inner", "middle", "list", "root" or "-"
};

class ElementSearchTest : public NavigationTest, public ::testing::WithParamInterface<SearchCase> {
protected:
    // The nodes and the list must be ruled out by address first, because the final cast to Leaf is
    // unchecked. A tree with other nodes or lists would need them added here.
    std::string Name(void* found) {
        if (found == nullptr) return "-";
        if (found == inner) return "inner";
        if (found == middle) return "middle";
        if (found == list) return "list";
        if (found == root) return "root";
        return static_cast<Leaf*>(found)->text;
    }
};

TEST_P(ElementSearchTest, DepthFirst) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(Name(ArborDLL_Find1stMatchingElt(tree_, c.kind, c.nodeLabel, c.listLabel, c.letters, root)),
              c.expected);
    EXPECT_TRUE(Messages().empty());
}

// Pre-order decides between several matches: label 3 gives middle before inner, and the letters
// "XC" give c before d although X stands first. A list is tested before its sons, so it wins over
// b.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ElementSearchTest,
    ::testing::Values(SearchCase{"NodeLabel", SEARCH_ON_NODES, 3, 0, nullptr, "middle"},
                      SearchCase{"AnyNode", SEARCH_ON_NODES, ARBOR_ANY_LABEL, 0, nullptr, "root"},
                      SearchCase{"List", SEARCH_ON_LISTS, 0, 2, nullptr, "list"},
                      SearchCase{"NoList", SEARCH_ON_LISTS, 0, 5, nullptr, "-"},
                      SearchCase{"Constant", SEARCH_ON_LEAVES, 0, 0, "C", "c"},
                      SearchCase{"TwoLetters", SEARCH_ON_LEAVES, 0, 0, "XC", "c"},
                      SearchCase{"MatchAll", SEARCH_ON_LEAVES, 0, 0, ARBOR_MATCH_ALL, "a"},
                      SearchCase{"EmptyLetters", SEARCH_ON_LEAVES, 0, 0, "", "-"},
                      SearchCase{"ListBeforeItsLeaves", SEARCH_ON_LISTS | SEARCH_ON_LEAVES, 0, 2, "K",
                                 "list"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, ElementSearchRefusals) {
    // Each row breaks one rule and both searches must log the same number for it. 0x101 is refused
    // here, while a pattern install accepts that value.
    struct Case {
        uint32_t kind;
        const char* letters;
        int message;
    } cases[] = {{0x8, nullptr, 104},
                 {0x101, nullptr, 105},
                 {SEARCH_ON_LEAVES, nullptr, 106},
                 {SEARCH_ON_NODES, "I", 107},
                 {SEARCH_ON_LEAVES, "Q", 108}};
    for (const Case& c : cases) {
        EXPECT_EQ(ArborDLL_Find1stMatchingElt(tree_, c.kind, 1, 1, c.letters, root), nullptr);
        EXPECT_EQ(ArborDLL_Find1stMatchingEltWidthwise(tree_, c.kind, 1, 1, c.letters, root), nullptr);
        EXPECT_EQ(Messages(), (std::vector<int>{c.message, c.message}));
    }
    EXPECT_EQ(ArborDLL_Find1stMatchingElt(tree_, SEARCH_ON_NODES, 1, 1, nullptr, nullptr), nullptr);
    EXPECT_EQ(ArborDLL_Find1stMatchingElt(19, SEARCH_ON_NODES, 1, 1, nullptr, root), nullptr);
    EXPECT_EQ(Messages(), std::vector<int>{156});
}

TEST_F(NavigationTest, BreadthFirstFindsTheShallowest) {
    // A label only deep nodes carry: one at depth 3 in pre-order first, one
    // at depth 2 later.
    Node* deepFirst = MakeNode(50, {});
    Node* shallowLater = MakeNode(50, {});
    // Below the root, deepFirst lies at depth 3 in the first branch and shallowLater at depth 2 in
    // the second, so each walk must choose a different one.
    Node* t = MakeNode(1, {MakeNode(2, {MakeNode(3, {deepFirst})}), MakeNode(4, {shallowLater})});
    EXPECT_EQ(ArborDLL_Find1stMatchingElt(tree_, SEARCH_ON_NODES, 50, 0, nullptr, t), deepFirst);
    EXPECT_EQ(ArborDLL_Find1stMatchingEltWidthwise(tree_, SEARCH_ON_NODES, 50, 0, nullptr, t), shallowLater);
    EXPECT_EQ(ArborDLL_Find1stMatchingEltWidthwise(tree_, SEARCH_ON_LEAVES, 0, 0, "X", root), d);
    EXPECT_EQ(ArborDLL_Find1stMatchingEltWidthwise(tree_, SEARCH_ON_NODES, 99, 0, nullptr, t), nullptr);
}

TEST_F(NavigationTest, BreadthFirstQueueGrowsForWideLevels) {
    std::vector<void*> sons;
    for (int i = 0; i < 300; ++i) sons.push_back(MakeNode(7, {}));
    Leaf* target = MakeLeaf('X', "target");
    sons.push_back(MakeNode(8, {target}));
    Node* wide = MakeNode(1, sons);
    // target is at depth 2, so the walk has to get through all 301 sons of wide before it reaches
    // it.
    EXPECT_EQ(ArborDLL_Find1stMatchingEltWidthwise(tree_, SEARCH_ON_LEAVES, 0, 0, "X", wide), target);
    // Release the queue, then search again: it is allocated anew.
    EXPECT_EQ(ArborDLL_Find1stMatchingEltWidthwise(-1, 0, 0, 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(ArborDLL_Find1stMatchingEltWidthwise(tree_, SEARCH_ON_NODES, 8, 0, nullptr, wide), sons.back());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(NavigationTest, SearchesStopAtKilledElements) {
    inner->kind = KILLED;
    EXPECT_EQ(ArborDLL_Find1stMatchingEltWidthwise(tree_, SEARCH_ON_LEAVES, 0, 0, "X", root), nullptr);
    EXPECT_EQ(Messages(), std::vector<int>{130});
    EXPECT_EQ(ArborDLL_Find1stMatchingElt(tree_, SEARCH_ON_LEAVES, 0, 0, "X", root), nullptr);
    EXPECT_EQ(Messages(), std::vector<int>{131});
    // inner is still killed, but this search for nodes alone ends in null without a message,
    // unlike the leaf searches above.
    EXPECT_EQ(ArborDLL_Find1stMatchingElt(tree_, SEARCH_ON_NODES, 99, 0, nullptr, root), nullptr);
    EXPECT_TRUE(Messages().empty());
}

// A chain of 100 000 nodes, each holding the next as its last son.
TEST_F(TreeTest, DeepChainIsWalkedWithoutRecursion) {
    constexpr int kDepth = 100000;
    Leaf* first = MakeLeaf('I', "first");
    Node* top = nullptr;
    Node* last = nullptr;
    for (int i = 0; i < kDepth; ++i) {
        // The last node alone gets 77, so finding it proves the walk reached the bottom. Each node
        // has two slots; the test fills one in most of them and relies on the others being null.
        Node* node = ArborDLL_CreateNode(tree_, i == kDepth - 1 ? 77 : 1, 2);
        if (i == 0) node->sons[0] = first;
        if (last == nullptr)
            top = node;
        else
            last->sons[1] = node;
        last = node;
    }
    Leaf* end = MakeLeaf('X', "end");
    last->sons[0] = end;
    ArborDLL_BuildFathers(top);
    EXPECT_EQ(end->father, last);
    // The nodes take depths 0 to 99999, so end, one level lower, is at 100000. One call frame per
    // level would risk exhausting the stack.
    EXPECT_EQ(ArborDLL_GetTreeMaxDepth(top), static_cast<uint32_t>(kDepth));
    EXPECT_EQ(ArborDLL_GetEltsDeltaDepth(top, end), static_cast<uint32_t>(kDepth));
    EXPECT_EQ(ArborDLL_CountLeaves(top), 2);
    EXPECT_EQ(ArborDLL_FindLastLeaf(top), end);
    EXPECT_EQ(ArborDLL_FindNthLeaf(top, 2), end);
    EXPECT_EQ(ArborDLL_Find1stMatchingElt(tree_, SEARCH_ON_NODES, 77, 0, nullptr, top), last);
    // The father of end carries 77, not 1, so the climb has to go one step further.
    EXPECT_EQ(ArborDLL_ClimbUpToLabeledElt(end, 1), last->father);
    EXPECT_EQ(ArborDLL_DeleteTree(tree_, top), 1);
}

}  // namespace
}  // namespace treetest
