// Nodes and lists: creation, the list of trees, release walks, counts and
// the display walk.
#include "tests/support/string_edit_sink.h"
#include "tree_fixture.h"

namespace treetest {
namespace {

class ElementsTest : public TreeTest {
protected:
    // Live bytes of the fixture's memory handler. Tests compare it before and after, so that a
    // leaked block shows as a difference.
    long long Balance() { return HeapwardDLL_GetBalance(mem_); }
};

TEST_F(ElementsTest, CreateNodeShapes) {
    Node* empty = ArborDLL_CreateNode(tree_, 7, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->kind, NODE);
    EXPECT_EQ(empty->nSons, 0);
    EXPECT_EQ(empty->sons, nullptr);
    EXPECT_EQ(empty->sarg, 0u);
    EXPECT_EQ(empty->father, nullptr);

    Node* three = ArborDLL_CreateNode(tree_, ABSTRACT, 3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->label, ABSTRACT);
    EXPECT_EQ(three->sarg, 0u);
    ASSERT_NE(three->sons, nullptr);
    // The last of the three slots is looked at to show that the array of sons starts out null.
    EXPECT_EQ(three->sons[2], nullptr);

    // A negative number of sons is refused without a message, whereas the bad handler below files
    // 150.
    EXPECT_EQ(ArborDLL_CreateNode(tree_, 7, -1), nullptr);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ArborDLL_CreateNode(17, 7, 1), nullptr);  // a handler that is not taken
    EXPECT_EQ(Messages(), std::vector<int>{150});
}

TEST_F(ElementsTest, CreateListCases) {
    Leaf* x = MakeLeaf('I', "x");
    Leaf* y = MakeLeaf('I', "y");
    ListHead* one = ArborDLL_CreateList(tree_, 5, nullptr, x);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->label, 5);
    EXPECT_EQ(ArborDLL_GetListLength(one), 1);
    EXPECT_EQ(one->first->son, x);
    EXPECT_EQ(one->first, one->last);

    // Given a list as its first son, ArborDLL_CreateList appends to that list and returns it, so
    // label 99 has no effect.
    EXPECT_EQ(ArborDLL_CreateList(tree_, 99, one, y), one);  // label ignored
    EXPECT_EQ(one->label, 5);
    EXPECT_EQ(ArborDLL_GetListLength(one), 2);
    EXPECT_EQ(one->last->son, y);
    EXPECT_EQ(one->last->prev, one->first);

    Node* node = MakeNode(1, {});
    // Given a node instead, it makes a new list of two elements. The null second son takes up an
    // element but is not counted as a son, hence the count of 1.
    ListHead* pair = ArborDLL_CreateList(tree_, 6, node, nullptr);
    ASSERT_NE(pair, nullptr);
    EXPECT_NE(static_cast<void*>(pair), static_cast<void*>(node));
    EXPECT_EQ(pair->label, 6);
    EXPECT_EQ(pair->first->son, node);
    EXPECT_EQ(pair->last->son, nullptr);
    EXPECT_EQ(ArborDLL_CountListSons(pair), 1);
}

TEST_F(ElementsTest, ListOfTreesInCreationOrder) {
    Node* a = MakeNode(1, {});
    ListHead* b = MakeList(2, {nullptr});
    Node* c = MakeNode(3, {});
    EXPECT_EQ(ArborDLL_GetListOfTrees(tree_), a);
    // Nodes and lists share one chain through `next`, in the order in which they were made.
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->next, c);
    EXPECT_EQ(c->next, nullptr);
    ArborDLL_ResetListOfTrees(tree_);
    EXPECT_EQ(ArborDLL_GetListOfTrees(tree_), nullptr);
    // After the reset the next creation becomes the head of a new chain and is not linked behind
    // c.
    Node* d = MakeNode(4, {});
    EXPECT_EQ(ArborDLL_GetListOfTrees(tree_), d);

    // Two handler numbers that are not valid, one per function: the reset files 35 and the query
    // 36, in the order of the calls.
    ArborDLL_ResetListOfTrees(-1);
    EXPECT_EQ(ArborDLL_GetListOfTrees(25), nullptr);
    EXPECT_EQ(Messages(), (std::vector<int>{35, 36}));
}

TEST_F(ElementsTest, UndoCreateList) {
    Leaf* x = MakeLeaf('I', "x");
    ListHead* list = MakeList(1, {x});
    EXPECT_EQ(ArborDLL_UndoCreateList(tree_, list), 1);
    EXPECT_EQ(list->first, nullptr);
    EXPECT_EQ(list->last, nullptr);
    EXPECT_EQ(x->kind, 'I');  // the son is not released
    // The list is now empty, which files 112. The null pointer and the leaf passed as a list both
    // file 111.
    EXPECT_EQ(ArborDLL_UndoCreateList(tree_, list), 0);
    EXPECT_EQ(ArborDLL_UndoCreateList(tree_, nullptr), 0);
    EXPECT_EQ(ArborDLL_UndoCreateList(tree_, reinterpret_cast<ListHead*>(x)), 0);
    EXPECT_EQ(Messages(), (std::vector<int>{112, 111, 111}));
}

TEST_F(ElementsTest, DeleteTreeReleasesEverythingAndMarksItKilled) {
    // Taken before the leaves are made, so the later comparison covers leaves, nodes and lists
    // alike.
    long long before = Balance();
    Leaf* a = MakeLeaf('I', "a");
    Leaf* b = MakeLeaf('K', "b");
    Leaf* c = MakeLeaf('C', "c");
    Leaf* d = MakeLeaf('X', "d");
    // The null sons here and in the root check that empty places are passed over during the
    // release.
    ListHead* inner = MakeList(2, {b, nullptr, c});
    Node* deep = MakeNode(3, {d});
    ListHead* tail = MakeList(4, {deep});
    Node* root = MakeNode(1, {a, inner, nullptr, tail});
    EXPECT_EQ(ArborDLL_DeleteTree(tree_, root), 1);
    EXPECT_EQ(Balance(), before);
    EXPECT_TRUE(Messages().empty());
    // Sons last to first: the tail list (d), then the inner list (b, c), then a.
    EXPECT_EQ(Log().deleted, (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(root->kind, KILLED);  // freed blocks stay readable (quarantine)
    EXPECT_EQ(inner->kind, KILLED);
    EXPECT_EQ(deep->kind, KILLED);

    // The list of trees still ends with a released element: appending refuses.
    EXPECT_NE(MakeNode(9, {}), nullptr);
    // The new node is still handed out; 120 reports just that it could not be chained.
    EXPECT_EQ(Messages(), std::vector<int>{120});
}

TEST_F(ElementsTest, BalanceIsZeroOnceTreeAndHandlerAreFreed) {
    Node* root =
        MakeNode(1, {MakeLeaf('I', "a"), MakeList(2, {MakeLeaf('K', "b"), MakeNode(3, {})}), nullptr});
    EXPECT_EQ(ArborDLL_DeleteTree(tree_, root), 1);
    // The handler is freed as well, so the balance is compared with 0 and not with a value taken
    // at the start of the test.
    EXPECT_EQ(ArborDLL_FreeTreeHandler(tree_), 1);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(ElementsTest, DeleteGoesOnPastAKilledSon) {
    long long before = Balance();
    Leaf* a = MakeLeaf('I', "a");
    Leaf* dead = MakeLeaf('I', "dead");
    // Marked by hand and not released, so its block stays allocated and accounts for the one leaf
    // left in the balance.
    dead->kind = KILLED;
    Leaf* c = MakeLeaf('I', "c");
    Node* sub = MakeNode(2, {c});
    Node* root = MakeNode(1, {a, dead, sub});
    // 0 reports the trouble, yet the rest of the tree is released: c first, as sons go last to
    // first, and then a.
    EXPECT_EQ(ArborDLL_DeleteTree(tree_, root), 0);
    EXPECT_EQ(Messages(), std::vector<int>{117});
    EXPECT_EQ(Log().deleted, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(Balance(), before + static_cast<long long>(sizeof(Leaf)));  // only the killed leaf is left

    // The root was marked KILLED by the first release. ArborDLL_DeleteTree files 117 for it and
    // ArborDLL_DeleteList 118; the earlier 117 is not seen again, because Messages() empties the
    // record it returns.
    EXPECT_EQ(ArborDLL_DeleteTree(tree_, root), 0);  // a second release is refused
    EXPECT_EQ(ArborDLL_DeleteList(tree_, root), 0);
    EXPECT_EQ(Messages(), (std::vector<int>{117, 118}));
    // Nothing to release is a success and files nothing, so the 151 below comes from the bad
    // handler alone.
    EXPECT_EQ(ArborDLL_DeleteTree(tree_, nullptr), 1);
    EXPECT_EQ(ArborDLL_DeleteTree(-2, root), 0);
    EXPECT_EQ(Messages(), std::vector<int>{151});
}

TEST_F(ElementsTest, DeleteReportsAFailedLeafRelease) {
    Leaf* a = MakeLeaf('I', "a");
    Node* root = MakeNode(1, {a});
    // Makes the delete function of the leaves report a failure. The result turns to 0, but the
    // root is released all the same.
    Log().deleteResult = 0;
    EXPECT_EQ(ArborDLL_DeleteTree(tree_, root), 0);
    EXPECT_EQ(root->kind, KILLED);
}

TEST_F(ElementsTest, DeleteReportsAFailedBlockRelease) {
    Node* root = MakeNode(1, {nullptr});
    // Lets the first release of a block fail. The null son keeps leaf delete functions out of the
    // picture, and the call with 0 switches the failure off again before the fixture cleans up.
    HeapwardDLL_Test_FailNthFree(1);
    EXPECT_EQ(ArborDLL_DeleteTree(tree_, root), 0);
    HeapwardDLL_Test_FailNthFree(0);
    EXPECT_EQ(Messages(), std::vector<int>{9});
}

// A chain of nodes, each holding the next as son `position` of two.
class DeepChainTest : public ElementsTest, public ::testing::WithParamInterface<int> {};

TEST_P(DeepChainTest, IsReleasedWithoutRecursion) {
    long long before = Balance();
    // Deep enough that one stack frame per level would be likely to exhaust the stack.
    constexpr int kDepth = 100000;
    Node* root = nullptr;
    Node* last = nullptr;
    for (int i = 0; i < kDepth; ++i) {
        Node* node = ArborDLL_CreateNode(tree_, 1, 2);
        if (last == nullptr)
            root = node;
        else
            last->sons[GetParam()] = node;
        last = node;
    }
    // The innermost node has no successor, so its first place is free for either parameter. This
    // single leaf shows that the release reached the bottom.
    last->sons[0] = MakeLeaf('I', "end");
    EXPECT_EQ(ArborDLL_DeleteTree(tree_, root), 1);
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(Log().deleted, std::vector<std::string>{"end"});
}

// Sons are released last to first, so the chain hangs once from the son taken last (0) and once
// from the son taken first (1).
INSTANTIATE_TEST_SUITE_P(SonPositions, DeepChainTest, ::testing::Values(0, 1));

TEST_F(ElementsTest, DeepListChainIsReleased) {
    long long before = Balance();
    ListHead* root = nullptr;
    ListHead* last = nullptr;
    for (int i = 0; i < 100000; ++i) {
        // A null son still makes one element, and the next list is hung into it. `last->last` is
        // the last element of the innermost list so far.
        ListHead* list = ArborDLL_CreateList(tree_, 1, nullptr, nullptr);
        if (last == nullptr)
            root = list;
        else
            last->last->son = list;
        last = list;
    }
    EXPECT_EQ(ArborDLL_DeleteList(tree_, root), 1);
    EXPECT_EQ(Balance(), before);
}

TEST_F(ElementsTest, DelListOfTreesStopsAtAKilledElement) {
    long long before = Balance();
    Node* a = MakeNode(1, {nullptr});
    ListHead* b = MakeList(2, {nullptr, nullptr});
    Node* c = MakeNode(3, {});
    // Made while c is still intact: behind a killed element a new tree would not be chained, and
    // the chain would end at c.
    MakeNode(4, {});
    long long cSize = Balance();
    c->kind = KILLED;
    // The release follows creation order: a and b go, then c stops it with 119, and the fourth
    // tree behind c is not reached.
    EXPECT_EQ(ArborDLL_DelListOfTrees(tree_, ArborDLL_GetListOfTrees(tree_)), 0);
    EXPECT_EQ(Messages(), std::vector<int>{119});
    EXPECT_EQ(a->kind, KILLED);
    EXPECT_EQ(b->kind, KILLED);
    // Together the two bounds show that something was released but not everything.
    EXPECT_LT(Balance(), cSize);
    EXPECT_GT(Balance(), before);  // c and the fourth stay
}

TEST_F(ElementsTest, DelListOfTreesReleasesNodesAndListsNotLeaves) {
    long long before = Balance();
    Leaf* a = MakeLeaf('I', "a");
    // Taken between the leaf and the trees, so an equal balance at the end means that the node and
    // the list went while the leaf stayed.
    long long withLeaf = Balance();
    (void)before;
    MakeNode(1, {MakeList(2, {a})});
    EXPECT_EQ(ArborDLL_DelListOfTrees(tree_, ArborDLL_GetListOfTrees(tree_)), 1);
    EXPECT_EQ(Balance(), withLeaf);
    EXPECT_EQ(a->kind, 'I');
    EXPECT_TRUE(Log().deleted.empty());
}

TEST_F(ElementsTest, DeleteListNotSonsKeepsTheSons) {
    Leaf* a = MakeLeaf('I', "a");
    Node* n = MakeNode(1, {});
    // Taken once the sons exist, so the comparison covers the blocks of the list alone.
    long long before = Balance();
    ListHead* list = MakeList(2, {a, n});
    EXPECT_EQ(ArborDLL_DeleteListNotSons(tree_, list), 1);
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(a->kind, 'I');
    EXPECT_EQ(n->kind, NODE);
    EXPECT_EQ(ArborDLL_DeleteListNotSons(tree_, nullptr), 1);
    // A node is refused with 29, while the null list before it is a success without a message.
    EXPECT_EQ(ArborDLL_DeleteListNotSons(tree_, n), 0);
    EXPECT_EQ(Messages(), std::vector<int>{29});
}

TEST_F(ElementsTest, ListCounts) {
    Leaf* i1 = MakeLeaf('I', "1");
    Leaf* k = MakeLeaf('K', "k");
    Leaf* i2 = MakeLeaf('I', "2");
    ListHead* list = MakeList(1, {i1, nullptr, k, i2, nullptr});
    // The length counts all five elements, the sons leave out the two null ones, and by kind 'I'
    // finds "1" and "2".
    EXPECT_EQ(ArborDLL_GetListLength(list), 5);
    EXPECT_EQ(ArborDLL_CountListSons(list), 3);
    EXPECT_EQ(ArborDLL_CountListSonsByKind(list, 'I'), 2);
    EXPECT_EQ(ArborDLL_CountListSonsByKind(list, 'X'), 0);
    EXPECT_EQ(ArborDLL_GetListLength(nullptr), 0);
    EXPECT_EQ(ArborDLL_CountListSons(nullptr), 0);
    EXPECT_EQ(ArborDLL_CountListSonsByKind(nullptr, 'I'), 0);
}

// The counts refuse what is not a live list, and a chain that loops back
// (at its head or further on) neither hangs them nor overflows them.
TEST_F(ElementsTest, ListCountsRefuseNodesReleasedListsAndLoops) {
    Node* node = MakeNode(1, {MakeLeaf('I', "n")});
    ListHead* released = MakeList(2, {MakeLeaf('I', "r")});
    ASSERT_EQ(ArborDLL_DeleteList(tree_, released), 1);
    ListHead* whole = MakeList(3, {MakeLeaf('I', "a"), MakeLeaf('I', "b"), MakeLeaf('I', "c")});
    ListHead* atHead = MakeList(4, {MakeLeaf('I', "a"), MakeLeaf('I', "b"), MakeLeaf('I', "c")});
    // Makes a, b, c lead back to a.
    atHead->last->next = atHead->first;
    ListHead* further =
        MakeList(5, {MakeLeaf('I', "a"), MakeLeaf('I', "b"), MakeLeaf('I', "c"), MakeLeaf('I', "d")});
    // Makes d lead back to c. The loop does not pass the head, so a check that merely compares
    // with the first element would not notice it.
    further->last->next = further->first->next->next;
    ListHead* self = MakeList(6, {MakeLeaf('I', "a")});
    self->first->next = self->first;
    // Empties the record, so that the loop below sees nothing but the messages of the counts.
    Messages();
    struct Case {
        const char* name;
        const void* list;
        // All three counts share one expected value, since the sound list holds three leaves of
        // kind 'I' and no null son.
        int32_t want;
        std::vector<int> filed;
    };
    const Case cases[] = {
        {"a node", node, 0, {165}},
        {"a released list", released, 0, {134}},
        {"a sound list", whole, 3, {}},
        {"a loop to the head", atHead, 0, {166}},
        {"a loop further on", further, 0, {166}},
        {"an element its own next", self, 0, {166}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* list = static_cast<const ListHead*>(c.list);
        EXPECT_EQ(ArborDLL_GetListLength(list), c.want);
        // Checked after every count, because each of the three must file the message by itself.
        EXPECT_EQ(Messages(), c.filed);
        EXPECT_EQ(ArborDLL_CountListSons(list), c.want);
        EXPECT_EQ(Messages(), c.filed);
        EXPECT_EQ(ArborDLL_CountListSonsByKind(list, 'I'), c.want);
        EXPECT_EQ(Messages(), c.filed);
    }
    // Mended again, so that the fixture can release them.
    atHead->last->next = nullptr;
    further->last->next = nullptr;
    self->first->next = nullptr;
}

TEST_F(ElementsTest, CreationFailuresReleaseWhatWasTaken) {
    long long before = Balance();
    Leaf* x = MakeLeaf('I', "x");
    before = Balance();
    Node* node = MakeNode(1, {});
    // Baseline for each failed attempt. The leaf and the node are already in it, so an equal
    // balance means that the attempt kept nothing.
    long long withNode = Balance();
    struct Case {
        // Which allocation of the attempt fails, counted from 1. A node with two sons fails at its
        // first or second, and a list made from `node` and `x` even at its third, when two blocks
        // must be given back.
        int failAt;
        int message;
        bool list;
        void* first;
    } cases[] = {
        {1, 7, false, nullptr}, {2, 8, false, nullptr}, {1, 25, true, nullptr},
        {2, 24, true, nullptr}, {3, 25, true, node},
    };
    for (const Case& c : cases) {
        HeapwardDLL_Test_FailNthAlloc(c.failAt);
        void* made = c.list ? static_cast<void*>(ArborDLL_CreateList(tree_, 1, c.first, x))
                            : static_cast<void*>(ArborDLL_CreateNode(tree_, 1, 2));
        // Switched off at once, so that the checks and the next case allocate normally.
        HeapwardDLL_Test_FailNthAlloc(0);
        EXPECT_EQ(made, nullptr) << c.failAt << " " << c.message;
        EXPECT_EQ(Messages(), std::vector<int>{c.message});
        // Only the quarantined blocks of the failed attempt may differ: the
        // balance counts live bytes.
        EXPECT_EQ(Balance(), withNode);
    }
    (void)before;
}

TEST_F(ElementsTest, DisplayWalksLeavesInOrderIntoTheSink) {
    winapi::StringEditSink sink;
    Leaf* a = MakeLeaf('I', "a");
    Leaf* b = MakeLeaf('K', "b");
    Leaf* c = MakeLeaf('X', "c");
    Leaf* dead = MakeLeaf('C', "dead");
    dead->kind = KILLED;
    // Holds a null son and a killed leaf between the others: both are passed over, the killed one
    // with 116, and c is still shown after them.
    Node* root = MakeNode(1, {a, nullptr, MakeList(2, {b, dead}), MakeNode(3, {c})});
    ArborDLL_DisplaySons(tree_, &sink, root);
    EXPECT_EQ(sink.GetText(), "abc");
    EXPECT_EQ(Messages(), std::vector<int>{116});

    // A letter without a display function is skipped.
    ASSERT_EQ(ArborDLL_FctsForDisplay(tree_, TestModule(), "IKCX",
                                      "Test_Display,Test_Display,Test_Display,"
                                      "Test_Display"),
              1);
    // This second registration replaces the one before it, so K and X have no display function any
    // more and "a" alone is shown.
    ASSERT_EQ(ArborDLL_FctsForDisplay(tree_, TestModule(), "I", "Test_Display"), 1);
    sink.Clear();
    // The list variant is given a node here and walks it in the same way, with the same message
    // for the killed leaf.
    ArborDLL_DisplayList(tree_, &sink, root);
    EXPECT_EQ(sink.GetText(), "a");
    EXPECT_EQ(Messages(), std::vector<int>{116});
    // A null root displays nothing and is not reported.
    ArborDLL_DisplaySons(tree_, &sink, nullptr);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace treetest
