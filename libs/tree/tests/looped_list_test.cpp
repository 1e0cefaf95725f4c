// Every walk along the elements of a list, given a list whose chain of
// elements loops back on itself: each refuses with the loop's message and
// its failure result, neither hanging nor releasing what the loop holds.
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "tests/support/string_edit_sink.h"
#include "tree_fixture.h"

namespace treetest {
namespace {

// Each case expects this number exactly once, so a walk that reports the loop twice, or adds a
// second message on its way out, fails too.
constexpr int kLoops = 166;

class LoopedListTest : public TreeTest {
protected:
    // root [ (b c d) a ]: the list comes first, so that every walk meets it,
    // and its chain is a ring both ways.
    void Build() {
        // The same handler serves every case, so its list of trees is reset before new elements
        // are made.
        ArborDLL_ResetListOfTrees(tree_);
        b = MakeLeaf('I', "b");
        c = MakeLeaf('I', "c");
        d = MakeLeaf('I', "d");
        list = MakeList(2, {b, c, d});
        root = MakeNode(1, {list, MakeLeaf('K', "a")});
        // The element that carries c, taken while the chain is still straight.
        middle = list->first->next;
        // The forward chain becomes b, c, d, b and the backward one d, c, b, d. Neither direction
        // meets a null link any more, while list->first and list->last still name b and d.
        list->last->next = list->first;
        list->first->prev = list->last;
    }
    // Cuts the two links that Build joined. It finds them through list->first and list->last, so
    // it works only if the refused call left both ends in place.
    void Mend() {
        list->last->next = nullptr;
        list->first->prev = nullptr;
    }

    Leaf *b = nullptr, *c = nullptr, *d = nullptr;
    ListHead* list = nullptr;
    Node* root = nullptr;
    ListElt* middle = nullptr;
};

TEST_F(LoopedListTest, EveryWalkRefusesALoopingChain) {
    char text[64];
    char* user = nullptr;
    winapi::StringEditSink sink;
    // For writers that append: the text starts as "pre" and must still be just that after the
    // refusal.
    auto write = [&](auto&& call) {
        std::strcpy(text, "pre");
        call();
        return std::string(text) == "pre";  // nothing appended
    };
    // The closures reach list, root and the leaves through the fixture when they run, so each sees
    // the tree of the latest Build and not the null pointers present while this table is filled.
    const struct {
        const char* name;
        std::function<bool()> refused;
    } cases[] = {
        {"delete the tree", [&] { return ArborDLL_DeleteTree(tree_, root) == 0; }},
        {"delete the list", [&] { return ArborDLL_DeleteList(tree_, list) == 0; }},
        {"delete the list, not its sons", [&] { return ArborDLL_DeleteListNotSons(tree_, list) == 0; }},
        {"delete the list of trees",
         [&] { return ArborDLL_DelListOfTrees(tree_, ArborDLL_GetListOfTrees(tree_)) == 0; }},
        {"display the sons",
         [&] {
             ArborDLL_DisplaySons(tree_, &sink, root);
             return sink.GetText().empty();
         }},
        {"display the list",
         [&] {
             ArborDLL_DisplayList(tree_, &sink, list);
             return sink.GetText().empty();
         }},
        {"build the fathers",
         [&] {
             // Nothing is returned to check, so the message expected after each case is the whole
             // test here.
             ArborDLL_BuildFathers(root);
             return true;
         }},
        {"first leaf", [&] { return ArborDLL_Find1stLeaf(root) == nullptr; }},
        {"last leaf", [&] { return ArborDLL_FindLastLeaf(list) == nullptr; }},
        {"n-th leaf", [&] { return ArborDLL_FindNthLeaf(root, 2) == nullptr; }},
        {"leaf count", [&] { return ArborDLL_CountLeaves(root) == -1; }},
        {"depth", [&] { return ArborDLL_GetTreeMaxDepth(root) == 0; }},
        {"iterate from the first", [&] { return ArborDLL_IterateListSons(list, GET_1ST) == nullptr; }},
        {"iterate from the last", [&] { return ArborDLL_IterateListSons(list, GET_LAST) == nullptr; }},
        {"set as first", [&] { return ArborDLL_SetEltAs1stOfList(list, middle) == 0; }},
        {"insert", [&] { return ArborDLL_InsertInList(tree_, list, middle, MakeLeaf('I', "e")) == nullptr; }},
        {"detach an element", [&] { return ArborDLL_DetachListEltFromList(tree_, list, middle) == 2; }},
        {"element of a son", [&] { return ArborDLL_FindEltBySonPtr(list, c) == nullptr; }},
        {"detach a son", [&] { return ArborDLL_DetachSonFromList(tree_, list, c) == 2; }},
        {"search depth first",
         [&] { return ArborDLL_Find1stMatchingElt(tree_, SEARCH_ON_LEAVES, 0, 0, "K", root) == nullptr; }},
        {"search breadth first",
         [&] {
             // Looks for X, which no leaf has. A search for K could end at the leaf "a" beside the
             // list before going down into the ring.
             return ArborDLL_Find1stMatchingEltWidthwise(tree_, SEARCH_ON_LEAVES, 0, 0, "X", root) == nullptr;
         }},
        {"pattern search",
         [&] {
             bool installed = ArborDLL_InstallPatternSearch(tree_, TestModule(), "Test_Match",
                                                            SEARCH_ON_LEAVES, 0, 0, ARBOR_MATCH_ALL) == 1;
             int32_t result = ArborDLL_ExecuteSearchings(tree_, root);
             // Finished before the results are judged, so no installed pattern carries over into
             // the later cases.
             ArborDLL_FinishPatternSearch(tree_);
             // No element reported, then the failed walk.
             return installed && result == -1 && Log().matches.size() == 1 &&
                    Log().matches[0] == std::pair<void*, int>(nullptr, ARBOR_WALK_FAILED);
         }},
        {"write the tree",
         [&] {
             // This writer restarts the text, so on refusal "pre" gives way to an empty string and
             // the buffer is still returned.
             std::strcpy(text, "pre");
             return ArborDLL_StrWriteTree(tree_, text, root) == text && text[0] == '\0';
         }},
        {"write the sons", [&] { return write([&] { ArborDLL_StrWriteSons(tree_, text, root); }); }},
        {"write the list", [&] { return write([&] { ArborDLL_StrWriteList(tree_, text, list); }); }},
        {"write bounded",
         [&] { return ArborDLL_StrWriteTreeBounded(tree_, text, sizeof text, root) == nullptr; }},
        {"text length", [&] { return ArborDLL_StrWriteTreeLength(tree_, root) == -1; }},
        {"structure", [&] { return ArborDLL_StrWriteTreeStructure(text, root) == nullptr; }},
        {"structure length", [&] { return ArborDLL_StrWriteTreeStructureLength(root) == -1; }},
        {"mixed", [&] { return ArborDLL_StrWriteTreeMixed(tree_, text, root) == nullptr; }},
        {"mixed length", [&] { return ArborDLL_StrWriteTreeMixedLength(tree_, root) == -1; }},
        {"text search",
         [&] {
             // user must also stay null, so a refused search hands nothing back through it.
             return ArborDLL_FindTsqlString(tree_, root, 0, &user, nullptr, "c", nullptr, nullptr, 0,
                                            FIND_FIRST, nullptr, nullptr) == nullptr &&
                    user == nullptr;
         }},
        {"leaf at a text offset",
         [&] {
             // The text this tree would give without the loop. Offset 1 falls on c, inside the
             // ring.
             const char* written = "bcda";
             return ArborDLL_LeafFromTxtPtr(tree_, root, written, written + 1) == nullptr;
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh tree for each case, since some calls release or relink elements.
        Build();
        // Drops whatever was filed so far, leaving only the refusal's message to be compared.
        Messages();
        EXPECT_TRUE(test.refused());
        EXPECT_EQ(Messages(), std::vector<int>{kLoops});
        // The loop and what it holds are left whole.
        for (const std::string& deleted : Log().deleted) EXPECT_EQ(deleted, "a");
        // The length and order are read once the chain has an end again. Only "a", which hangs
        // outside the ring, may have been released by then.
        Mend();
        // An insertion that went through would give 4, and a detached element 2.
        EXPECT_EQ(ArborDLL_GetListLength(list), 3);
        // The length cannot show a change of order, so this checks that middle is still second and
        // was not moved to the front.
        EXPECT_EQ(list->first->next, middle);
    }
}

}  // namespace
}  // namespace treetest
