/*
 * Gives each test a fresh memory handler and tree handler, and supplies the callbacks that the
 * library calls for leaves. SetUp empties the error log and the journal, then registers the
 * callbacks by export name from TestModule for the letters I, K, C and X. The callbacks are plain
 * functions without a context, so they share the global journal, which a test presets and reads
 * through Log(). Messages() and Boxes() remove what they return, so a second call shows only what
 * came in between.
 */
#include "tree_fixture.h"

#include <cstring>
#include <iterator>

#include "winapi/editsink.h"

namespace treetest {
namespace {

Journal g_log;
int g_leafMemory = -1;

// The text is recorded and the leaf marked KILLED before the memory is given back, because neither
// may be touched afterwards. A leaf already KILLED gives 0 and is not recorded again.
int TestDelete(void* element) {
    auto* leaf = static_cast<Leaf*>(element);
    if (leaf->kind == KILLED) return 0;
    g_log.deleted.emplace_back(leaf->text);
    leaf->kind = KILLED;
    if (HeapwardDLL_BytesFree(g_leafMemory, leaf, 0, nullptr) == 0) return 0;
    return g_log.deleteResult;
}

void TestDisplay(HWND window, void* element) {
    auto* leaf = static_cast<Leaf*>(element);
    g_log.displayed.emplace_back(leaf->text);
    winapi::AppendText(window, leaf->text);
}

// Appends the leaf's text the way the token kernel does: through the
// library's bounded append.
void TestWrite(char* text, void* element) {
    auto* leaf = static_cast<Leaf*>(element);
    char* end = text + std::strlen(text);
    ArborDLL_TxtAppend(end, leaf->text, std::strlen(leaf->text));
}

// onMatch goes before answers, and answers are used up from the front: with {1, 0} the first two
// elements get 1 and 0, and later ones 1. A null element is recorded but uses up no answer.
int32_t TestMatch(void* element, SonKind kind) {
    g_log.matches.emplace_back(element, kind);
    if (element == nullptr) return 1;
    if (g_log.onMatch != nullptr) return g_log.onMatch(element, kind);
    if (g_log.answers.empty()) return 1;
    int answer = g_log.answers.front();
    g_log.answers.erase(g_log.answers.begin());
    return answer;
}

int32_t TestInner(void* element, SonKind kind) {
    g_log.inner.emplace_back(element, kind);
    if (element != nullptr && g_log.onInner != nullptr) return g_log.onInner(element, kind);
    return 1;
}

int32_t TestFindAll(char* match, char*) {
    // A null match is the closing call and is not recorded.
    if (match == nullptr) return g_log.findAllLastAnswer;
    g_log.findAll.emplace_back(match);
    return g_log.findAllAnswer;
}

const winapi::ExportEntry kExports[] = {
    {"Test_Delete", winapi::AsProc(TestDelete)},   {"Test_Display", winapi::AsProc(TestDisplay)},
    {"Test_Write", winapi::AsProc(TestWrite)},     {"Test_Match", winapi::AsProc(TestMatch)},
    {"Test_FindAll", winapi::AsProc(TestFindAll)}, {"Test_Inner", winapi::AsProc(TestInner)},
};

}  // namespace

Journal& Log() {
    return g_log;
}
int LeafMemory() {
    return g_leafMemory;
}

HINSTANCE TestModule() {
    static HINSTANCE module = winapi::RegisterModule("treetests", nullptr, 0, kExports, std::size(kExports));
    return module;
}

void TreeTest::SetUp() {
    promptScope_ = new winapi::PromptScope(prompt_);
    // Errors left in the log by earlier tests would otherwise turn up in Messages().
    while (FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL) != nullptr) {
    }
    g_log = Journal{};
    mem_ = HeapwardDLL_AllocMemoryHandler(0);
    ASSERT_GE(mem_, 0);
    g_leafMemory = mem_;
    tree_ = ArborDLL_AllocTreeHandler("IKCX", mem_);
    ASSERT_GE(tree_, 0);
    ASSERT_EQ(ArborDLL_FctsForDelete(tree_, TestModule(), "IKCX", kDeleteNames), 1);
    ASSERT_EQ(ArborDLL_FctsForDisplay(tree_, TestModule(), "IKCX", kDisplayNames), 1);
    ASSERT_EQ(ArborDLL_FctsForTxtWrite(tree_, TestModule(), "IKCX", kWriteNames), 1);
}

void TreeTest::TearDown() {
    // A test may have freed the tree handler itself. It goes before the memory handler it was
    // allocated with.
    if (ArborDLL_GoodTreeHandlerNo(tree_)) ArborDLL_FreeTreeHandler(tree_);
    HeapwardDLL_FreeMemoryHandler(mem_);
    ArborDLL_SetTsqlTreeId(-1);
    while (FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL) != nullptr) {
    }
    delete promptScope_;
    promptScope_ = nullptr;
}

Leaf* TreeTest::MakeLeaf(char kind, const char* text) {
    auto* leaf = static_cast<Leaf*>(HeapwardDLL_BytesAlloc(mem_, sizeof(Leaf), 0, nullptr));
    leaf->kind = static_cast<SonKind>(kind);
    leaf->text = text;
    // Links the leaves in the order they are made, whatever tree they end up in.
    if (lastLeaf_ != nullptr) lastLeaf_->next = leaf;
    lastLeaf_ = leaf;
    return leaf;
}

Node* TreeTest::MakeNode(int32_t label, std::vector<void*> sons) {
    Node* node = ArborDLL_CreateNode(tree_, label, static_cast<int32_t>(sons.size()));
    for (size_t i = 0; i < sons.size(); ++i) node->sons[i] = sons[i];
    return node;
}

ListHead* TreeTest::MakeList(int32_t label, std::vector<void*> sons) {
    ListHead* list = nullptr;
    // The first son creates the list and later ones are added to it; with no sons the result is
    // null.
    for (void* son : sons) {
        if (list == nullptr) {
            list = ArborDLL_CreateList(tree_, label, nullptr, son);
        } else {
            list = ArborDLL_CreateList(tree_, label, list, son);
        }
    }
    return list;
}

std::vector<int> TreeTest::Messages() {
    std::vector<int> numbers;
    while (CErrorDescription* record = FaultlogDLL_GetError("ARBOR", ERRHUB_SEV_ALL))
        numbers.push_back(record->GetMsgNo());
    return numbers;
}

std::vector<std::string> TreeTest::Boxes() {
    std::vector<std::string> boxes = prompt_.Messages();
    prompt_.Clear();
    return boxes;
}

}  // namespace treetest
