/*
 * Builds and searches small trees for the objectxref tests. SetUp registers the list and creates a
 * memory handler, then a tree on top of it, whose leaves of kind X are written and deleted through
 * functions exported by a module of the tests' own. N and L make nodes and leaves in that tree,
 * and Walk runs one library callback over it, which fills list_ or raises boxes. TearDown releases
 * everything in the reverse order and checks that the library emptied the list.
 */
#include "objxref_fixture.h"

#include <cstring>
#include <iterator>

namespace xreftest {
namespace {

// Frees nothing: the leaf's bytes belong to the memory handler and its text to texts_.
int TestDelete(void*) {
    return 1;
}

void TestWrite(char* text, void* element) {
    const auto* leaf = static_cast<const Leaf*>(element);
    // Appending at the current end is what joins the leaves "dbo." and "t" into "dbo.t".
    ArborDLL_TxtAppend(text + std::strlen(text), leaf->text, std::strlen(leaf->text));
}

const winapi::ExportEntry kExports[] = {
    {"XrefTest_Delete", winapi::AsProc(TestDelete)},
    {"XrefTest_Write", winapi::AsProc(TestWrite)},
};

HINSTANCE TestModule() {
    // The static registers the module once, however many tests call this.
    static HINSTANCE module = winapi::RegisterModule("xreftests", nullptr, 0, kExports, std::size(kExports));
    return module;
}

}  // namespace

std::vector<std::string> Names(const st_ObjXref_List& list) {
    std::vector<std::string> names;
    const st_ObjXref_Node* node = list.first;
    for (int32_t i = 0; i < list.count && node != nullptr; ++i, node = node->next)
        names.emplace_back(node->name);
    return names;
}

void XrefTest::SetUp() {
    // Comes first, so that boxes raised by the rest of the set-up are captured too.
    scope_ = new winapi::PromptScope(prompt_);
    FaultlogDLL_Test_Clear();
    ASSERT_EQ(ObjXref_InitObjDictMngr(&list_), 1);
    mem_ = HeapwardDLL_AllocMemoryHandler(0);
    ASSERT_GE(mem_, 0);
    tree_ = ArborDLL_AllocTreeHandler("X", mem_);
    ASSERT_GE(tree_, 0);
    ASSERT_EQ(ArborDLL_FctsForDelete(tree_, TestModule(), "X", "XrefTest_Delete"), 1);
    ASSERT_EQ(ArborDLL_FctsForTxtWrite(tree_, TestModule(), "X", "XrefTest_Write"), 1);
    ArborDLL_SetTsqlTreeId(tree_);
}

void XrefTest::TearDown() {
    ObjXref_ReinitObjDictMngr();
    EXPECT_EQ(list_.count, 0);
    EXPECT_EQ(list_.first, nullptr);
    // The tree goes before the memory handler it was allocated from; the check covers a set-up
    // that stopped before the tree existed.
    if (ArborDLL_GoodTreeHandlerNo(tree_)) ArborDLL_FreeTreeHandler(tree_);
    ArborDLL_SetTsqlTreeId(-1);
    HeapwardDLL_FreeMemoryHandler(mem_);
    FaultlogDLL_Test_Clear();
    delete scope_;
}

Node* XrefTest::N(int32_t label, std::vector<void*> sons) {
    Node* node = ArborDLL_CreateNode(tree_, label, static_cast<int32_t>(sons.size()));
    for (std::size_t i = 0; i < sons.size(); ++i) node->sons[i] = sons[i];
    return node;
}

Leaf* XrefTest::L(const std::string& text) {
    // A deque does not move its elements when it grows at the end, so the c_str pointers in
    // earlier leaves stay valid. A vector could move short strings and leave those pointers
    // dangling.
    texts_.push_back(text);
    auto* leaf = static_cast<Leaf*>(HeapwardDLL_BytesAlloc(mem_, sizeof(Leaf), 0, nullptr));
    leaf->kind = 'X';
    leaf->father = nullptr;
    leaf->next = nullptr;
    leaf->text = texts_.back().c_str();
    return leaf;
}

int32_t XrefTest::Walk(const char* callback, const std::vector<int32_t>& kinds, void* root) {
    HMODULE library = GetModuleHandleA("objectxref");
    EXPECT_NE(library, nullptr);
    std::vector<int32_t> labels = kinds;
    labels.push_back(ARBOR_END_OF_LABELS);
    const int32_t noLists[] = {ARBOR_END_OF_LABELS};
    // A search that cannot be installed gives 0, which no test mistakes for a completed walk (1)
    // or an error (-1).
    if (ArborDLL_InstallMultiplePatternsSearch(tree_, library, callback, SEARCH_ON_NODES, labels.data(),
                                               noLists, nullptr) != 1)
        return 0;
    const int32_t walked = ArborDLL_ExecuteSearchings(tree_, root);
    ArborDLL_FinishPatternSearch(tree_);
    return walked;
}

}  // namespace xreftest
