// Writing trees as text: plain, structure and mixed notations, their
// bounded twins and length twins, and the leaf under a text position.
#include <cstdint>
#include <cstring>
#include <string>

#include "tree_fixture.h"

namespace treetest {
namespace {

// root = [ k:K "SELECT", (i:I " name", x:X ","), -, [c:C " 42"] ]
class TextWriterTest : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        k = MakeLeaf('K', "SELECT");
        i = MakeLeaf('I', " name");
        x = MakeLeaf('X', ",");
        c = MakeLeaf('C', " 42");
        list = MakeList(2, {i, x});
        inner = MakeNode(3, {c});
        root = MakeNode(1, {k, list, nullptr, inner});
    }
    Leaf *k, *i, *x, *c;
    ListHead* list;
    Node *inner, *root;
};

// ArborDLL_StrWriteTree starts the text afresh, so the old content disappears, while
// ArborDLL_StrWriteSons and ArborDLL_StrWriteList append to what is there. That is why the last
// two results still begin with kept.
TEST_F(TextWriterTest, PlainText) {
    char text[64] = "old";
    EXPECT_EQ(ArborDLL_StrWriteTree(tree_, text, root), text);
    EXPECT_STREQ(text, "SELECT name, 42");
    EXPECT_STREQ(ArborDLL_StrWriteTree(tree_, text, c), " 42");
    EXPECT_EQ(ArborDLL_StrWriteTree(tree_, nullptr, root), nullptr);
    std::strcpy(text, "kept");
    EXPECT_STREQ(ArborDLL_StrWriteTree(tree_, text, nullptr), "kept");  // not emptied
    ArborDLL_StrWriteSons(tree_, text, inner);
    EXPECT_STREQ(text, "kept 42");
    ArborDLL_StrWriteList(tree_, text, list);
    EXPECT_STREQ(text, "kept 42 name,");
    EXPECT_TRUE(Messages().empty());
}

// A discarded element is left out with all below it: the 42 goes with its node, though its own
// leaf is alive. The message tells the place: 124 for a leaf, 123 for an inner node and 122 for
// the root. 154 stands for a bad handler.
TEST_F(TextWriterTest, KilledElementsAreJumped) {
    char text[64];
    x->kind = KILLED;
    inner->kind = KILLED;
    EXPECT_STREQ(ArborDLL_StrWriteTree(tree_, text, root), "SELECT name");
    EXPECT_EQ(Messages(), (std::vector<int>{124, 123}));
    // A discarded root empties the text, where a null root leaves it as it was.
    EXPECT_STREQ(ArborDLL_StrWriteTree(tree_, text, inner), "");
    EXPECT_EQ(Messages(), std::vector<int>{122});
    EXPECT_STREQ(ArborDLL_StrWriteTree(3, text, root), "");
    EXPECT_EQ(Messages(), std::vector<int>{154});
}

TEST_F(TextWriterTest, LetterWithoutWriterIsJumped) {
    // This replaces the writers set by the fixture and names none for C, so that leaf is left out
    // with 159.
    ASSERT_EQ(ArborDLL_FctsForTxtWrite(tree_, TestModule(), "IKX", "Test_Write."), 1);
    char text[64];
    EXPECT_STREQ(ArborDLL_StrWriteTree(tree_, text, root), "SELECT name,");
    EXPECT_EQ(Messages(), std::vector<int>{159});
}

struct NotationCase {
    const char* name;
    int tree;  // which tree of MakeTree
    const char* structure;
    const char* mixed;
};

class NotationTest : public TextWriterTest, public ::testing::WithParamInterface<NotationCase> {
protected:
    void* MakeTree(int which) {
        switch (which) {
            case 0: {
                // The example: [K,(I,X),-]
                return MakeNode(1, {k, MakeList(2, {i, x}), nullptr});
            }
            case 1:
                return MakeNode(1, {nullptr, nullptr, nullptr});
            case 2:
                return c;
            case 3:
                return nullptr;
            case 4: {
                // MakeList cannot give an empty list, as it returns null without sons. So one is
                // made with a null son, which ArborDLL_UndoCreateList then takes out again.
                ListHead* empty = ArborDLL_CreateList(tree_, 3, nullptr, nullptr);
                ArborDLL_UndoCreateList(tree_, empty);
                return MakeNode(1, {MakeNode(2, {}), empty});
            }
            default: {
                Leaf* dead = MakeLeaf('I', "dead");
                dead->kind = KILLED;
                return MakeList(4, {dead, MakeNode(5, {c, k})});
            }
        }
    }
};

TEST_P(NotationTest, StructureAndMixedWithTheirLengths) {
    const NotationCase& n = GetParam();
    void* tree = MakeTree(n.tree);
    char text[128];
    EXPECT_STREQ(ArborDLL_StrWriteTreeStructure(text, tree), n.structure);
    EXPECT_EQ(ArborDLL_StrWriteTreeStructureLength(tree), static_cast<int32_t>(std::strlen(n.structure)));
    EXPECT_STREQ(ArborDLL_StrWriteTreeMixed(tree_, text, tree), n.mixed);
    EXPECT_EQ(ArborDLL_StrWriteTreeMixedLength(tree_, tree), static_cast<int32_t>(std::strlen(n.mixed)));
    // It must start empty: for the null root ArborDLL_StrWriteTree leaves the buffer alone, and
    // strlen would run over unset bytes.
    char plain[128] = "";
    ArborDLL_StrWriteTree(tree_, plain, tree);
    EXPECT_EQ(ArborDLL_StrWriteTreeLength(tree_, tree), static_cast<int32_t>(std::strlen(plain)));
    // The Killed case can leave messages behind; they are fetched and not compared.
    Messages();
}

// Square brackets stand for a node, round ones for a list, a minus for a null pointer and an
// asterisk for a discarded element. A leaf is its kind letter in the structure and its text in
// braces in the mixed form, so C becomes { 42}. A comma inside a text is not escaped, as {,}
// shows.
INSTANTIATE_TEST_SUITE_P(
    Trees, NotationTest,
    ::testing::Values(NotationCase{"Example", 0, "[K,(I,X),-]", "[{SELECT},({ name},{,}),-]"},
                      NotationCase{"NullSons", 1, "[-,-,-]", "[-,-,-]"},
                      NotationCase{"LoneLeaf", 2, "C", "{ 42}"}, NotationCase{"NullRoot", 3, "-", "-"},
                      NotationCase{"EmptyNodeAndList", 4, "[[],()]", "[[],()]"},
                      NotationCase{"Killed", 5, "(*,[C,K])", "(*,[{ 42},{SELECT}])"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextWriterTest, NullOutputs) {
    EXPECT_EQ(ArborDLL_StrWriteTreeStructure(nullptr, root), nullptr);
    EXPECT_EQ(ArborDLL_StrWriteTreeMixed(tree_, nullptr, root), nullptr);
    // No tree has length 0, whereas an error gives -1, so a caller must test for a negative value
    // before using the length as a size.
    EXPECT_EQ(ArborDLL_StrWriteTreeLength(tree_, nullptr), 0);
    EXPECT_EQ(ArborDLL_StrWriteTreeLength(-1, root), -1);
    EXPECT_EQ(Messages(), std::vector<int>{154});
}

// Every bounded writer, given exactly the room it needs, then one byte less.
struct BoundedCase {
    const char* name;
    int writer;  // 0 plain, 1 structure, 2 mixed
};

class BoundedTest : public TextWriterTest, public ::testing::WithParamInterface<BoundedCase> {
protected:
    char* Write(char* text, size_t capacity) {
        switch (GetParam().writer) {
            case 0:
                return ArborDLL_StrWriteTreeBounded(tree_, text, capacity, root);
            case 1:
                return ArborDLL_StrWriteTreeStructureBounded(text, capacity, root);
            default:
                return ArborDLL_StrWriteTreeMixedBounded(tree_, text, capacity, root);
        }
    }
    int32_t Length() {
        switch (GetParam().writer) {
            case 0:
                return ArborDLL_StrWriteTreeLength(tree_, root);
            case 1:
                return ArborDLL_StrWriteTreeStructureLength(root);
            default:
                return ArborDLL_StrWriteTreeMixedLength(tree_, root);
        }
    }
};

TEST_P(BoundedTest, FitsExactlyAndFailsCleanlyWhenTooSmall) {
    int32_t length = Length();
    ASSERT_GT(length, 0);
    // The filler and the 16 spare bytes make a write behind the capacity visible.
    std::string buffer(static_cast<size_t>(length) + 16, '#');
    EXPECT_EQ(Write(buffer.data(), static_cast<size_t>(length) + 1), buffer.data());
    EXPECT_EQ(std::strlen(buffer.c_str()), static_cast<size_t>(length));
    EXPECT_TRUE(Messages().empty());

    // The first capacity lacks just the byte for the terminator, since length does not count it. A
    // capacity of 1 has room for the terminator alone, so the text must be empty.
    for (size_t capacity : {static_cast<size_t>(length), size_t{5}, size_t{1}}) {
        buffer.assign(static_cast<size_t>(length) + 16, '#');
        EXPECT_EQ(Write(buffer.data(), capacity), nullptr) << capacity;
        // Nothing past the capacity, and a terminated text inside it.
        EXPECT_EQ(buffer.find_first_not_of('#', capacity), std::string::npos) << capacity;
        EXPECT_LT(std::strlen(buffer.c_str()), capacity);
        EXPECT_EQ(Messages(), std::vector<int>{161});
    }
    // With capacity 0 not even a terminator may be written, so the first filler byte stays.
    buffer.assign(8, '#');
    EXPECT_EQ(Write(buffer.data(), 0), nullptr);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(Messages(), std::vector<int>{161});
}

INSTANTIATE_TEST_SUITE_P(Writers, BoundedTest,
                         ::testing::Values(BoundedCase{"Plain", 0}, BoundedCase{"Structure", 1},
                                           BoundedCase{"Mixed", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextWriterTest, AppendHelperKeepsToTheRoom) {
    char text[8];
    // Outside any bounded walk the append is not limited.
    EXPECT_EQ(ArborDLL_TxtAppend(text, "abc", 3), text + 3);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(ArborDLL_TxtRoom(text), SIZE_MAX);
    EXPECT_EQ(ArborDLL_TxtAppend(nullptr, "a", 1), nullptr);
}

// A writer that only counts, as the length twins of the token kernel do,
// given a constant empty placeholder: nothing may be written into it.
int g_counted = 0;
void CountOnly(char*, void* leaf) {
    g_counted += static_cast<int>(std::strlen(static_cast<Leaf*>(leaf)->text));
}

TEST_F(TextWriterTest, ConstantPlaceholderIsNeverWritten) {
    static const winapi::ExportEntry kCounter[] = {{"Count_Only", winapi::AsProc(CountOnly)}};
    HINSTANCE counter = winapi::RegisterModule("treecounter", nullptr, 0, kCounter, 1);
    ASSERT_EQ(ArborDLL_FctsForTxtWrite(tree_, counter, "IKCX", "Count_Only..."), 1);
    // ArborDLL_StrWriteTree normally empties its buffer first. Here the text is already empty, and
    // even storing a zero over the zero would write to constant storage and could crash the test.
    static const char kPlaceholder[] = "";  // read-only storage
    g_counted = 0;
    ArborDLL_StrWriteTree(tree_, const_cast<char*>(kPlaceholder), root);
    // 6 for SELECT, 5 for the name with its blank, 1 for the comma and 3 for the 42 with its
    // blank.
    EXPECT_EQ(g_counted, 15);
    winapi::UnregisterModule(counter);
}

// A writer that asks to append more than any buffer holds: the bounded
// walks fail cleanly instead of writing past their buffer.
void AppendHuge(char* text, void*) {
    // The source holds one character, so the length SIZE_MAX must be refused before any copying. A
    // room check that adds 1 for the terminator would wrap to 0 and accept it.
    ArborDLL_TxtAppend(text + std::strlen(text), "x", SIZE_MAX);
}

TEST_F(TextWriterTest, AppendOfAnyLengthStaysInsideTheBuffer) {
    static const winapi::ExportEntry kHuge[] = {{"Append_Huge", winapi::AsProc(AppendHuge)}};
    HINSTANCE huge = winapi::RegisterModule("treehuge", nullptr, 0, kHuge, 1);
    ASSERT_EQ(ArborDLL_FctsForTxtWrite(tree_, huge, "IKCX", "Append_Huge."), 1);
    // Lambdas without captures convert to plain function pointers, which gives the three calls one
    // signature. The length entry has no buffer to fill, so it ignores text and capacity and
    // expects 160 instead of 161.
    const struct {
        const char* name;
        bool (*write)(int32_t handler, char* text, size_t capacity, void* root);
        int message;
    } cases[] = {
        {"tree",
         [](int32_t h, char* t, size_t n, void* r) {
             return ArborDLL_StrWriteTreeBounded(h, t, n, r) != nullptr;
         },
         161},
        {"mixed",
         [](int32_t h, char* t, size_t n, void* r) {
             return ArborDLL_StrWriteTreeMixedBounded(h, t, n, r) != nullptr;
         },
         161},
        {"length", [](int32_t h, char*, size_t, void* r) { return ArborDLL_StrWriteTreeLength(h, r) >= 0; },
         160},
    };
    for (const auto& c : cases) {
        char text[16];
        std::memset(text, '#', sizeof text);
        EXPECT_FALSE(c.write(tree_, text, 8, root)) << c.name;
        EXPECT_EQ(std::string(text + 8, 8), std::string(8, '#')) << c.name;
        // The tree has four leaves with this writer, yet there is one message: the failure is not
        // reported again for each leaf.
        EXPECT_EQ(Messages(), std::vector<int>{c.message}) << c.name;
    }
    winapi::UnregisterModule(huge);
}

// A text longer than the 65520 bytes of the old fixed work areas.
TEST_F(TreeTest, LongTextsAreMeasuredAndWritten) {
    static const std::string kChunk(1000, 'z');
    std::vector<void*> leaves;
    for (int n = 0; n < 100; ++n) leaves.push_back(MakeLeaf('I', kChunk.c_str()));
    Node* big = MakeNode(1, leaves);
    EXPECT_EQ(ArborDLL_StrWriteTreeLength(tree_, big), 100000);
    // 100000 characters, two braces for each of 100 leaves, 99 commas between them and the two
    // brackets of the node make 100301.
    EXPECT_EQ(ArborDLL_StrWriteTreeMixedLength(tree_, big), 100000 + 2 * 100 + 99 + 2);
    std::string text(100001, '\0');
    EXPECT_NE(ArborDLL_StrWriteTreeBounded(tree_, text.data(), text.size(), big), nullptr);
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, big, text.c_str(), text.c_str() + 99999), leaves.back());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TreeTest, DeepChainIsWrittenWithoutRecursion) {
    Node* top = MakeNode(1, {nullptr, nullptr});
    Node* last = top;
    for (int n = 0; n < 100000; ++n) {
        Node* node = MakeNode(1, {nullptr, nullptr});
        // Even steps hang the next node in the first place and odd steps in the second, so the
        // null son comes now after and now before the deep branch.
        last->sons[n % 2] = node;
        last = node;
    }
    last->sons[0] = MakeLeaf('I', "deep");
    EXPECT_EQ(ArborDLL_StrWriteTreeLength(tree_, top), 4);
    char text[8];
    EXPECT_STREQ(ArborDLL_StrWriteTreeBounded(tree_, text, sizeof text, top), "deep");
    // Each of the 100001 nodes adds two brackets, a comma and a minus for its null son, and the
    // leaf adds one letter: 400005.
    EXPECT_GT(ArborDLL_StrWriteTreeStructureLength(top), 400000);
}

TEST_F(TextWriterTest, LeafFromTextPosition) {
    char text[64];
    ArborDLL_StrWriteTree(tree_, text, root);  // "SELECT name, 42"
    // SELECT covers 0 to 5, the name with its blank 6 to 10, the comma 11 and the number with its
    // blank 12 to 14.
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, root, text, text), k);
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, root, text, text + 5), k);
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, root, text, text + 6), i);  // the blank belongs to " name"
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, root, text, text + 11), x);
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, root, text, text + 14), c);
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, root, text, text + 15), nullptr);  // the end: no message
    EXPECT_TRUE(Messages().empty());

    char other[64];
    std::strcpy(other, text);
    // Position 1 lies before the altered byte, yet the call fails with 98: text behind the
    // position is compared too.
    other[3] = 'X';
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, root, other, other + 1), nullptr);
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, nullptr, text, text), nullptr);
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, root, text + 2, text + 1), nullptr);
    EXPECT_EQ(ArborDLL_LeafFromTxtPtr(7, root, text, text), nullptr);
    // 98 is for the differing text, 94 for the null root, 96 for a position before the start and
    // 97 for the bad handler.
    EXPECT_EQ(Messages(), (std::vector<int>{98, 94, 96, 97}));
}

// A discarded leaf inside the tree: writing the text reports it (124), and
// the search for the leaf reports it again (127) when it passes over it.
TEST_F(TextWriterTest, LeafFromTextPositionReportsDiscardedLeavesPassedOver) {
    x->kind = KILLED;
    char text[64];
    ArborDLL_StrWriteTree(tree_, text, root);
    ASSERT_STREQ(text, "SELECT name 42");
    // Drops the 124 raised by the writing above, so that each case below sees only its own
    // messages.
    Messages();
    // Without the comma the number with its blank covers 11 to 13, so offset 12 falls on the 4.
    const struct {
        long offset;
        Leaf* expected;
        std::vector<int> messages;
    } cases[] = {
        {0, k, {124}},        // found before the discarded leaf
        {7, i, {124}},        // the leaf just before it
        {12, c, {124, 127}},  // found after it
    };
    for (const auto& t : cases) {
        EXPECT_EQ(ArborDLL_LeafFromTxtPtr(tree_, root, text, text + t.offset), t.expected) << t.offset;
        EXPECT_EQ(Messages(), t.messages) << t.offset;
    }
}

}  // namespace
}  // namespace treetest
