// Tree handler slots, the alphabet checks, binding leaf functions by name,
// the SQL tree handler and the type query.
#include <string>

#include "tree_fixture.h"

namespace treetest {
namespace {

using HandlerTest = TreeTest;

// The fixture already holds one slot, tree_, so the loop starts at 1 and takes the remaining
// ARBOR_MAX_HANDLERS - 1. The next request must then fail with -1 and message 5. Messages() hands
// back the message numbers filed since its last call and clears them, so each expectation covers
// just the calls made since the one before.
TEST_F(HandlerTest, SlotsAreTakenLowestFirstAndReused) {
    std::vector<int> taken{tree_};
    for (int i = 1; i < ARBOR_MAX_HANDLERS; ++i) {
        int h = ArborDLL_AllocTreeHandler("IK", mem_);
        ASSERT_GE(h, 0);
        taken.push_back(h);
    }
    EXPECT_EQ(ArborDLL_AllocTreeHandler("IK", mem_), -1);
    EXPECT_EQ(Messages(), std::vector<int>{5});

    // Index 7 is a slot taken by the loop, not tree_, which sits at index 0. With the table full,
    // the released slot is the only free one, so the next allocation has to return the same
    // number.
    int released = taken[7];
    EXPECT_EQ(ArborDLL_FreeTreeHandler(released), 1);
    EXPECT_EQ(ArborDLL_GoodTreeHandlerNo(released), 0);
    EXPECT_EQ(ArborDLL_AllocTreeHandler("IK", mem_), released);
    // tree_ was not allocated by this test, so it is left alone. The slot released above is open
    // again under the same number, which is why every entry of taken can be freed once without a
    // message.
    for (int h : taken)
        if (h != tree_) ArborDLL_FreeTreeHandler(h);
    EXPECT_TRUE(Messages().empty());
}

struct AllocCase {
    const char* name;
    std::string alphabet;
    bool goodMemory;
    // Zero cannot mark acceptance, because it is a real message number: the one expected for a bad
    // memory handler.
    int message;  // -1: accepted
};

class AllocTest : public TreeTest, public ::testing::WithParamInterface<AllocCase> {};

// Builds the longest alphabet the tests expect to be accepted. Codes 2 to 255 are 254 letters, and
// leaving out '*' makes 253, each different. Code 0 would end the C string, while 1 and '*' are
// refused with message 3. Codes from 128 up turn negative where char is signed, so this alphabet
// also exercises letters outside plain ASCII.
std::string AllButForbidden() {
    std::string letters;
    for (int c = 2; c < 256; ++c)
        if (c != '*') letters.push_back(static_cast<char>(c));
    return letters;
}

// A refusal must file exactly one message, so a case with two faults shows which check runs first.
// "II" with a bad memory handler gives 0 and not the duplicate's 1; 255 times 'a' gives the
// length's 2, although its letters repeat as well.
TEST_P(AllocTest, ChecksInOrder) {
    const AllocCase& c = GetParam();
    // 9999 plays the memory handler number that is not valid. The alphabet travels as a C string,
    // so it ends at the first zero byte.
    int h = ArborDLL_AllocTreeHandler(c.alphabet.c_str(), c.goodMemory ? mem_ : 9999);
    if (c.message < 0) {
        ASSERT_GE(h, 0);
        EXPECT_TRUE(Messages().empty());
        // An accepted case gives its slot back, so the cases do not use up the handler table
        // between them.
        ArborDLL_FreeTreeHandler(h);
    } else {
        EXPECT_EQ(h, -1);
        EXPECT_EQ(Messages(), std::vector<int>{c.message});
    }
}

// In "I\x01K" the hex escape stops before K, which is no hex digit, so the string is the three
// letters I, code 1 and K. The lambda turns the name field into the test's name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Alphabets, AllocTest,
    ::testing::Values(AllocCase{"Plain", "IKCX", true, -1},
                      AllocCase{"AllLetters", AllButForbidden(), true, -1},
                      AllocCase{"TooLong", std::string(255, 'a'), true, 2}, AllocCase{"Empty", "", true, 2},
                      AllocCase{"Duplicate", "IKCI", true, 1}, AllocCase{"Killed", "IK*", true, 3},
                      AllocCase{"One", "I\x01K", true, 3}, AllocCase{"BadMemoryFirst", "II", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A null alphabet gets the same message, 2, as an empty one. -1 and ARBOR_MAX_HANDLERS lie just
// outside the two ends of the valid range. Four calls leave three messages, because
// ArborDLL_GoodTreeHandlerNo answers 0 for a bad number without filing anything.
TEST_F(HandlerTest, NullAlphabetAndBadNumbersAreRefused) {
    EXPECT_EQ(ArborDLL_AllocTreeHandler(nullptr, mem_), -1);
    EXPECT_EQ(ArborDLL_FreeTreeHandler(-1), 0);
    EXPECT_EQ(ArborDLL_FreeTreeHandler(ARBOR_MAX_HANDLERS), 0);
    EXPECT_EQ(ArborDLL_GoodTreeHandlerNo(12345), 0);
    EXPECT_EQ(Messages(), (std::vector<int>{2, 6, 6}));
}

TEST_F(HandlerTest, SqlTreeHandlerFilesWhileUnset) {
    // Puts the unset state in place explicitly, so the result does not depend on what was set
    // before.
    ArborDLL_SetTsqlTreeId(-1);
    EXPECT_EQ(ArborDLL_GetTsqlTreeId(), -1);
    // The second read shows that the message is filed on each call while the number is unset, not
    // just on the first.
    EXPECT_EQ(ArborDLL_GetTsqlTreeId(), -1);
    EXPECT_EQ(Messages(), (std::vector<int>{148, 148}));
    ArborDLL_SetTsqlTreeId(tree_);
    EXPECT_EQ(ArborDLL_GetTsqlTreeId(), tree_);
    EXPECT_TRUE(Messages().empty());
}

// Binding: which letters end up bound, and the result and message.
struct BindCase {
    const char* name;
    const char* names;
    int32_t result;
    std::vector<int> messages;
    // This can hold letters even when result is 0, since a refused list keeps the bindings made
    // before the fault was met.
    const char* bound;  // letters with a write function afterwards
};

class BindTest : public TreeTest, public ::testing::WithParamInterface<BindCase> {};

// Binds the write functions, then finds out which letters are bound by writing a tree. The return
// value alone cannot tell, because a failed call may have bound some of them.
TEST_P(BindTest, BindsLettersInOrder) {
    const BindCase& c = GetParam();
    EXPECT_EQ(ArborDLL_FctsForTxtWrite(tree_, TestModule(), "IKCX", c.names), c.result);
    EXPECT_EQ(Messages(), c.messages);
    // Write one leaf of each letter: only the bound ones write their text.
    Leaf* i = MakeLeaf('I', "i");
    Leaf* k = MakeLeaf('K', "k");
    Leaf* cst = MakeLeaf('C', "c");
    Leaf* x = MakeLeaf('X', "x");
    // The leaves stand in alphabet order, so the written text comes out in the order in which the
    // expected text is built below.
    Node* root = MakeNode(1, {i, k, cst, x});
    char text[32];
    // The buffer needs no initial value, because ArborDLL_StrWriteTree starts the string itself
    // instead of appending. Four letters and the terminator fit easily in 32 bytes.
    ArborDLL_StrWriteTree(tree_, text, root);
    std::string written;
    // Walks the alphabet and keeps the bound letters in lower case, matching the leaf texts: 'K' -
    // 'A' + 'a' is 'k'. For a bound value of "IK" the expected text is "ik".
    for (char letter : std::string("IKCX"))
        if (std::string(c.bound).find(letter) != std::string::npos)
            written.push_back(static_cast<char>(letter - 'A' + 'a'));
    EXPECT_EQ(std::string(text), written);
    Messages();  // the unbound letters' refusals
}

INSTANTIATE_TEST_SUITE_P(
    NameLists, BindTest,
    ::testing::Values(
        BindCase{"FourNames", "Test_Write,Test_Write,Test_Write,Test_Write", 1, {}, "IKCX"},
        BindCase{"PointServesTheRest", "Test_Write,Test_Write.anything", 1, {}, "IKCX"},
        BindCase{"TwoWithoutPoint", "Test_Write,Test_Write", 0, {66}, "IK"},
        BindCase{"ThreeNames", "Test_Write,Test_Write,Test_Write", 0, {66}, "IKC"},
        BindCase{"FiveNames", "Test_Write,Test_Write,Test_Write,Test_Write,Test_Write", 0, {65}, "IKCX"},
        BindCase{"UnknownName", "Test_Write,Nope,Test_Write,Test_Write", 0, {64}, "I"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandlerTest, BindingReadsAConstantNameList) {
    // A list in read-only storage: the library must not write into it.
    static const char kNames[] = "Test_Delete,Test_Delete,Test_Delete,Test_Delete";
    EXPECT_EQ(ArborDLL_FctsForDelete(tree_, TestModule(), "IKCX", kNames), 1);
    // Catches a write even where the storage is not protected. Splitting the list in place, for
    // instance, would put a zero byte over the first comma and leave just "Test_Delete".
    EXPECT_STREQ(kNames, "Test_Delete,Test_Delete,Test_Delete,Test_Delete");
}

struct BindRefusal {
    const char* name;
    // Used directly as the index into binds in the test below, so the two orders must stay the
    // same.
    int table;  // 0 delete, 1 display, 2 write
    bool badHandler;
    bool noModule;
    const char* alphabet;
    const char* names;
    int message;
};

class BindRefusalTest : public TreeTest, public ::testing::WithParamInterface<BindRefusal> {};

// The three binding functions share one signature and one set of checks, but each reports under
// its own numbers: a bad handler is 22 for delete, 23 for display and 60 for write.
TEST_P(BindRefusalTest, RefusesWithTheTablesMessage) {
    const BindRefusal& c = GetParam();
    // 19 serves as a handler number that is not in use, so this depends on no open handler having
    // it.
    int h = c.badHandler ? 19 : tree_;
    HINSTANCE module = c.noModule ? nullptr : TestModule();
    using Bind = int32_t (*)(int32_t, HINSTANCE, const char*, const char*);
    Bind binds[] = {ArborDLL_FctsForDelete, ArborDLL_FctsForDisplay, ArborDLL_FctsForTxtWrite};
    EXPECT_EQ(binds[c.table](h, module, c.alphabet, c.names), 0);
    EXPECT_EQ(Messages(), std::vector<int>{c.message});
}

// Each row has a single fault, so the rows say nothing about the order of the checks. Null and
// empty strings are both refused, for the alphabet and for the names. An unknown name gives 13 in
// the display table, where the write table gives 64.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BindRefusalTest,
    ::testing::Values(BindRefusal{"DeleteBadHandler", 0, true, false, "I", "Test_Delete", 22},
                      BindRefusal{"DisplayBadHandler", 1, true, false, "I", "Test_Display", 23},
                      BindRefusal{"WriteBadHandler", 2, true, false, "I", "Test_Write", 60},
                      BindRefusal{"DeleteNoModule", 0, false, true, "I", "Test_Delete", 12},
                      BindRefusal{"WriteNoModule", 2, false, true, "I", "Test_Write", 61},
                      BindRefusal{"DeleteNoAlphabet", 0, false, false, "", "Test_Delete", 14},
                      BindRefusal{"DisplayNullAlphabet", 1, false, false, nullptr, "Test_Display", 15},
                      BindRefusal{"WriteNoAlphabet", 2, false, false, "", "Test_Write", 62},
                      BindRefusal{"DisplayNoNames", 1, false, false, "I", "", 17},
                      BindRefusal{"WriteNullNames", 2, false, false, "I", nullptr, 63},
                      BindRefusal{"DisplayUnknown", 1, false, false, "I", "Test_Nothing", 13}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandlerTest, GetTypeOfEachKind) {
    Node* node = MakeNode(42, {});
    // The type belongs to the list itself, so a list whose only son is null still has one.
    ListHead* list = MakeList(43, {nullptr});
    Leaf* leaf = MakeLeaf('I', "a");
    EXPECT_EQ(ArborDLL_GetType(node), 42);
    EXPECT_EQ(ArborDLL_GetType(list), 43);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ArborDLL_GetType(leaf), ARBOR_BAD_TYPE);
    EXPECT_EQ(ArborDLL_GetType(nullptr), ARBOR_BAD_TYPE);
    // The kind is overwritten by hand while the leaf's memory is still held, so the query can read
    // it. A killed element then gets its own message, 134, in place of the 143 of a living leaf.
    leaf->kind = KILLED;
    EXPECT_EQ(ArborDLL_GetType(leaf), ARBOR_BAD_TYPE);
    EXPECT_EQ(Messages(), (std::vector<int>{143, 142, 134}));
}

TEST_F(HandlerTest, MessagesCarryTheirTexts) {
    ArborDLL_FreeTreeHandler(-3);
    // Reads the filed record itself, since Messages() yields only numbers.
    CErrorDescription* record = FaultlogDLL_GetError("ARBOR", ERRHUB_SEV_ALL);
    // An assertion, because the lines below read through the pointer.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetMsgNo(), 6);
    EXPECT_EQ(record->GetSeverity(), 1);
    EXPECT_STREQ(record->GetFunction(), "<unknown>");
    EXPECT_STREQ(record->GetErrorMsg(),
                 "The value passed to this function doesn't correspond to a valid number returned by "
                 "ArborDLL_AllocTreeHandler().");
    // Only this part of the host file name is pinned, so the rest of it may vary.
    EXPECT_NE(std::string(record->GetHostFile()).find("ARBOR."), std::string::npos);
}

TEST_F(HandlerTest, ExportsAreFoundByName) {
    // GetModuleHandleA finds a module that is already loaded and adds no reference, so there is
    // nothing to release afterwards.
    HINSTANCE library = GetModuleHandleA("treekeeper");
    ASSERT_NE(library, nullptr);
    // Every function the callers bind or call by name.
    const char* const names[] = {"ArborDLL_AllocTreeHandler",
                                 "ArborDLL_GoodTreeHandlerNo",
                                 "ArborDLL_FreeTreeHandler",
                                 "ArborDLL_SetTsqlTreeId",
                                 "ArborDLL_GetTsqlTreeId",
                                 "ArborDLL_FctsForDelete",
                                 "ArborDLL_FctsForDisplay",
                                 "ArborDLL_FctsForTxtWrite",
                                 "ArborDLL_GetType",
                                 "ArborDLL_SetFctPtrs",
                                 "ArborDLL_CreateNode",
                                 "ArborDLL_CreateList",
                                 "ArborDLL_UndoCreateList",
                                 "ArborDLL_DeleteTree",
                                 "ArborDLL_DeleteList",
                                 "ArborDLL_DeleteListNotSons",
                                 "ArborDLL_ResetListOfTrees",
                                 "ArborDLL_GetListOfTrees",
                                 "ArborDLL_DelListOfTrees",
                                 "ArborDLL_CountListSons",
                                 "ArborDLL_CountListSonsByKind",
                                 "ArborDLL_GetListLength",
                                 "ArborDLL_DisplaySons",
                                 "ArborDLL_DisplayList",
                                 "ArborDLL_InstallPatternSearch",
                                 "ArborDLL_InstallMultiplePatternsSearch",
                                 "ArborDLL_InstallNthPatternSearch",
                                 "ArborDLL_InstallNthMultiplePatternsSearch",
                                 "ArborDLL_ExecuteSearchings",
                                 "ArborDLL_FinishPatternSearch",
                                 "ArborDLL_GetCurrentPattern",
                                 "ArborDLL_ReplacePattern",
                                 "ArborDLL_GenericExecSearchingMultiple",
                                 "ArborDLL_StrWriteTree",
                                 "ArborDLL_StrWriteSons",
                                 "ArborDLL_StrWriteList",
                                 "ArborDLL_StrWriteTreeStructure",
                                 "ArborDLL_StrWriteTreeMixed",
                                 "ArborDLL_FindTsqlString",
                                 "ArborDLL_FinishTsqlStringSearch",
                                 "ArborDLL_LeafFromTxtPtr",
                                 "ArborDLL_BuildFathers",
                                 "ArborDLL_ClimbUpToDesiredKind",
                                 "ArborDLL_ClimbUpToLabeledElt",
                                 "ArborDLL_ClimbUpSoLongLabelMatch",
                                 "ArborDLL_ClimbUpToLabeledEltMultiple",
                                 "ArborDLL_Find1stLeaf",
                                 "ArborDLL_FindNthLeaf",
                                 "ArborDLL_FindLastLeaf",
                                 "ArborDLL_IterateListSons",
                                 "ArborDLL_SetEltAs1stOfList",
                                 "ArborDLL_InsertInList",
                                 "ArborDLL_Find1stMatchingElt",
                                 "ArborDLL_Find1stMatchingEltWidthwise",
                                 "ArborDLL_DetachSonFromList",
                                 "ArborDLL_DetachListEltFromList",
                                 "ArborDLL_FindEltBySonPtr",
                                 "ArborDLL_GetTreeMaxDepth",
                                 "ArborDLL_CountLeaves",
                                 "ArborDLL_GetEltsDeltaDepth",
                                 "SARG_Set",
                                 "SARG_Get",
                                 "SARG_SetAsCste",
                                 "SARG_SetAsCol",
                                 "SARG_SetAsOpe",
                                 "SARG_SetAsJoin",
                                 "SARG_SetAsOuterJoin",
                                 "SARG_GetIfCste",
                                 "SARG_GetIfCol",
                                 "SARG_GetIfOpe",
                                 "SARG_GetIfJoin",
                                 "SARG_GetIfOuterJoin",
                                 "SARG_SetAsSarg",
                                 "SARG_GetIfSarg",
                                 "SARG_Show",
                                 "ArborDLL_TxtAppend",
                                 "ArborDLL_TxtRoom",
                                 "ArborDLL_StrWriteTreeBounded",
                                 "ArborDLL_StrWriteTreeStructureBounded",
                                 "ArborDLL_StrWriteTreeMixedBounded",
                                 "ArborDLL_StrWriteTreeLength",
                                 "ArborDLL_StrWriteTreeStructureLength",
                                 "ArborDLL_StrWriteTreeMixedLength"};
    // An expectation rather than an assertion, so one run lists every missing name. The lookup
    // needs the exact exported spelling, which a decorated C++ name would not match.
    for (const char* name : names) EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
    // This function must stay out of the exports.
    EXPECT_EQ(GetProcAddress(library, "ArborDLL_AppendToListOfTrees"), nullptr);
}

}  // namespace
}  // namespace treetest
