// The kernel's test fixture: fresh memory handlers, a symbol table, an empty
// error handler and the scripted lexer; after each test every handler's
// balance must be back to zero.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "errorhub/errorhub.h"
#include "kernel/nucleus.h"
#include "memkeeper/memkeeper.h"
#include "scripted_lexer.h"

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FaultlogDLL_Test_Clear();
        HeapwardDLL_Test_FailNthAlloc(0);
        NucleusDLL_CleanParserJumps();
        scripted_lexer::Register();
        hNodes = HeapwardDLL_AllocMemoryHandler(48);
        hTokens = HeapwardDLL_AllocMemoryHandler(64);
        hTables = HeapwardDLL_AllocMemoryHandler(20);
        ASSERT_GE(hNodes, 0);
        ASSERT_GE(hTokens, 0);
        ASSERT_GE(hTables, 0);
        symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
        ASSERT_NE(symbols, nullptr);
    }

    void TearDown() override {
        HeapwardDLL_Test_FailNthAlloc(0);
        EXPECT_EQ(LexiconDLL_Delete(symbols), 1);
        for (int handler : treeHandlers) EXPECT_EQ(ArborDLL_FreeTreeHandler(handler), 1);
        EXPECT_EQ(HeapwardDLL_GetBalance(hTokens), 0) << "leaves or comments left allocated";
        EXPECT_EQ(HeapwardDLL_GetBalance(hNodes), 0) << "nodes or lists left allocated";
        EXPECT_EQ(HeapwardDLL_GetBalance(hTables), 0) << "symbols left allocated";
        HeapwardDLL_FreeMemoryHandler(hNodes);
        HeapwardDLL_FreeMemoryHandler(hTokens);
        HeapwardDLL_FreeMemoryHandler(hTables);
        scripted_lexer::Unregister();
        FaultlogDLL_Test_Clear();
    }

    // Init for dialect 5 with the given builds; a tree handler made is freed
    // at the end of the test.
    void Init(int list, int tree, int tables = 1, int dialect = TSQL_M60_FULL) {
        ASSERT_EQ(NucleusDLL_Init(dialect, list, tree, tables, 0, 0, hNodes, hTokens), 1);
        if (tree) treeHandlers.push_back(ArborDLL_GetTsqlTreeId());
    }

    void Start(std::vector<ScriptToken> script, HWND echo = nullptr) {
        scripted_lexer::Load(std::move(script));
        NucleusDLL_FetchTokenInit(echo, symbols);
    }

    // Fetches until the end, a lexer error or a failure; the codes returned.
    std::vector<int> FetchAll(int limit = 100) {
        std::vector<int> codes;
        for (int i = 0; i < limit; ++i) {
            int code = NucleusDLL_FetchToken();
            codes.push_back(code);
            if (code <= 0 || code >= 32000) break;
        }
        return codes;
    }

    // Frees the kernel's leaf chain and pending comments.
    void FreeProducts() {
        EXPECT_EQ(NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves()), 1);
        EXPECT_EQ(NucleusDLL_DelCommentList(NucleusDLL_GetCommentList()), 1);
    }

    // The kinds of the leaf chain, in order ("KIX").
    static std::string ChainKinds() {
        std::string kinds;
        for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr;
             leaf = static_cast<TreeElt*>(leaf)->next)
            kinds += static_cast<char>(static_cast<TreeElt*>(leaf)->kind);
        return kinds;
    }

    // The comments hanging on a leaf.
    static Comment* LeafComments(void* leaf) {
        switch (static_cast<TreeElt*>(leaf)->kind) {
            case LEAF_KEYWORD:
                return static_cast<Keyword*>(leaf)->pos.comments;
            case LEAF_SGLCH:
                return static_cast<SglCh*>(leaf)->pos.comments;
            case LEAF_SGLID:
                return static_cast<SglId*>(leaf)->pos.comments;
            case LEAF_CST:
                return static_cast<Cst*>(leaf)->pos.comments;
            default:
                return nullptr;
        }
    }

    static std::vector<std::string> CommentTexts(const Comment* list) {
        std::vector<std::string> texts;
        for (const Comment* c = list; c != nullptr; c = c->next) texts.emplace_back(c->lpComTxt);
        return texts;
    }

    // Message numbers the kernel filed, oldest first.
    static std::vector<int> KernelMessages() {
        const CErrorDescription* records[64];
        int n = FaultlogDLL_Test_ListErrors(records, 64);
        std::vector<int> numbers;
        for (int i = 0; i < n && i < 64; ++i)
            if (std::strstr(records[i]->GetHostFile(), "NUCLEUS") != nullptr)
                numbers.push_back(records[i]->GetMsgNo());
        return numbers;
    }

    int hNodes = -1, hTokens = -1, hTables = -1;
    tbl_symb* symbols = nullptr;
    std::vector<int> treeHandlers;
};

// Shorthands for script rows on one line of text.
inline ScriptToken Tok(int code, std::string text, int row, int col) {
    int len = static_cast<int>(text.size());
    return ScriptToken{code, std::move(text), row, col, row, col + len};
}
