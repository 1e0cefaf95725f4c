// What the tree tests share: a test module whose exported leaf functions
// and callbacks the library binds by name, test leaves, and a fixture with a
// memory handler, a tree handler over the alphabet "IKCX", a scripted prompt
// service and the messages the library filed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errorhub/errorhub.h"
#include "memkeeper/memkeeper.h"
#include "tests/support/scripted_prompt.h"
#include "tree/arbor.h"

namespace treetest {

// A leaf as the token kernel makes them: the common header, then its text.
struct Leaf {
    SonKind kind;
    void* father;
    void* next;  // leaf chain
    const char* text;
};

// What the test module's functions saw.
struct Journal {
    std::vector<std::string> deleted;            // texts of the leaves deleted, in order
    std::vector<std::string> displayed;          // texts of the leaves displayed
    std::vector<std::pair<void*, int>> matches;  // pattern callback calls (element, kind or status)
    std::vector<int> answers;                    // scripted answers of the pattern callback (1 when empty)
    int deleteResult = 1;                        // what the delete function returns for a live leaf
    std::vector<std::string> findAll;            // FIND_ALL callback: the text from each match on
    int findAllAnswer = 1;
    int findAllLastAnswer = 1;
    // Run by the pattern callback at a match (for nested searches); its
    // result replaces the scripted answer when set.
    int (*onMatch)(void* element, SonKind kind) = nullptr;
    // Test_Inner: a second pattern callback (for searches run by callbacks).
    std::vector<std::pair<void*, int>> inner;
    int (*onInner)(void* element, SonKind kind) = nullptr;
};

Journal& Log();
int LeafMemory();  // the memory handler the test leaves come from

// The test module (registered once) and its name.
HINSTANCE TestModule();

// Name lists of the test module's functions for the alphabet IKCX.
inline constexpr const char* kDeleteNames = "Test_Delete,Test_Delete,Test_Delete,Test_Delete";
inline constexpr const char* kDisplayNames = "Test_Display.";
inline constexpr const char* kWriteNames = "Test_Write.";

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A leaf of `kind` whose text is `text`, appended to the leaf chain.
    Leaf* MakeLeaf(char kind, const char* text);
    Node* MakeNode(int32_t label, std::vector<void*> sons);
    ListHead* MakeList(int32_t label, std::vector<void*> sons);

    // The message numbers the library filed since the last call, in order.
    std::vector<int> Messages();
    // The texts of the boxes shown since the last call, as "caption|text".
    std::vector<std::string> Boxes();

    int mem_ = -1;
    int tree_ = -1;
    Leaf* lastLeaf_ = nullptr;
    winapi::ScriptedPrompt prompt_;
    winapi::PromptScope* promptScope_ = nullptr;
};

}  // namespace treetest
