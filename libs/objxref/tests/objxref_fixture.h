// Shared pieces of the objectxref tests: boxes captured, a registered
// reference list, and trees built by hand with named leaves, searched
// through the library's callbacks bound by their exported names.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "errorhub/errorhub.h"
#include "memkeeper/memkeeper.h"
#include "objxref/objxref.h"
#include "tests/support/scripted_prompt.h"
#include "tree/arbor.h"

namespace xreftest {

// A leaf of the hand-built trees: the tree manager's header, then its text.
struct Leaf {
    SonKind kind;
    void* father;
    void* next;
    const char* text;
};

// The names on the list, first node first.
std::vector<std::string> Names(const st_ObjXref_List& list);

class XrefTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A node of `label` with the given sons.
    Node* N(int32_t label, std::vector<void*> sons);
    Leaf* L(const std::string& text);
    // Runs the library's callback over the tree as its search does: the
    // result of the walk (1 completed, -1 error).
    int32_t Walk(const char* callback, const std::vector<int32_t>& kinds, void* root);
    std::vector<std::string> Boxes() const { return prompt_.Messages(); }

    st_ObjXref_List list_{nullptr, 0};
    winapi::ScriptedPrompt prompt_;
    int mem_ = -1;
    int32_t tree_ = -1;

private:
    winapi::PromptScope* scope_ = nullptr;
    std::deque<std::string> texts_;
};

}  // namespace xreftest
