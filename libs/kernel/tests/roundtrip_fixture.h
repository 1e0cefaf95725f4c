// Lexing real texts with the four lexers through the kernel in list mode,
// and writing them back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errorhub/errorhub.h"
#include "kernel/nucleus.h"
#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"

// Lines joined with CR LF, as script files hold them.
inline std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The text as the restitution gives it back: tabs become the blanks up to
// the next tab stop (every 8 columns), and the blanks and line breaks after
// the last token or comment are not written (nothing stands there).
inline std::string ExpandTabs(const std::string& text) {
    std::string out;
    int col = 1;
    for (char c : text) {
        if (c == '\t') {
            int next = ((col - 1) / 8 + 1) * 8 + 1;
            out.append(static_cast<std::size_t>(next - col), ' ');
            col = next;
        } else {
            out += c;
            col = c == '\n' ? 1 : col + 1;
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\r' || out.back() == '\n')) out.pop_back();
    return out;
}

class RoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        FaultlogDLL_Test_Clear();
        hNodes = HeapwardDLL_AllocMemoryHandler(48);
        hTokens = HeapwardDLL_AllocMemoryHandler(64);
        hTables = HeapwardDLL_AllocMemoryHandler(20);
        symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
        ASSERT_NE(symbols, nullptr);
    }

    void TearDown() override {
        NucleusDLL_SetMappingEnv(nullptr, nullptr, nullptr, nullptr);
        if (handler >= 0) {
            ArborDLL_DelListOfTrees(handler, ArborDLL_GetListOfTrees(handler));
            EXPECT_EQ(ArborDLL_FreeTreeHandler(handler), 1);
        }
        EXPECT_EQ(NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves()), 1);
        EXPECT_EQ(NucleusDLL_DelCommentList(NucleusDLL_GetCommentList()), 1);
        EXPECT_EQ(LexiconDLL_Delete(symbols), 1);
        EXPECT_EQ(HeapwardDLL_GetBalance(hTokens), 0);
        EXPECT_EQ(HeapwardDLL_GetBalance(hNodes), 0);
        EXPECT_EQ(HeapwardDLL_GetBalance(hTables), 0);
        HeapwardDLL_FreeMemoryHandler(hNodes);
        HeapwardDLL_FreeMemoryHandler(hTokens);
        HeapwardDLL_FreeMemoryHandler(hTables);
        EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 0);
    }

    // Lexes the text in list mode; the last code (-1 at a clean end).
    int Lex(int dialect, const std::string& text) {
        text_ = text;
        unsigned long length = static_cast<unsigned long>(text_.size());
        switch (dialect) {
            case TSQL_49X:
                Lex_49x_DLL_PrepareToScan(nullptr, text_.data(), length);
                Lex_49x_DLL_EnableGoMatching(1);
                break;
            case TSQL_S10:
            case TSQL_S10_FULL:
                Lex_s10_DLL_PrepareToScan(nullptr, text_.data(), length);
                Lex_s10_DLL_EnableGoMatching(1);
                break;
            case TSQL_P23:
                Lex_p23_DLL_PrepareToScan(nullptr, text_.data(), length);
                break;
            default:
                Lex_m60_DLL_PrepareToScan(nullptr, text_.data(), length);
                Lex_m60_DLL_EnableGoMatching(1);
                break;
        }
        EXPECT_EQ(NucleusDLL_Init(dialect, 1, 0, 1, 0, 0, hNodes, hTokens), 1);
        NucleusDLL_FetchTokenInit(nullptr, symbols);
        int code = 0;
        for (int i = 0; i < 1000000; ++i) {
            code = NucleusDLL_FetchToken();
            if (code == -1 || code >= 32000) break;
        }
        Lex_m60_DLL_EnableGoMatching(0);
        Lex_s10_DLL_EnableGoMatching(0);
        Lex_49x_DLL_EnableGoMatching(0);
        return code;
    }

    // Writes the leaf chain and the trailing comments back, leaf by leaf.
    static std::string RestituteLeaves() {
        std::vector<char> out(1 << 20);
        out[0] = 'z';
        NucleusDLL_Append_Token(nullptr, nullptr);
        for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr;
             leaf = static_cast<TreeElt*>(leaf)->next)
            NucleusDLL_Append_Token(out.data(), leaf);
        Keyword pseudo{};
        pseudo.kind = COMMENT_PSEUDO_LEAF;
        pseudo.pos.comments = NucleusDLL_GetCommentList();
        NucleusDLL_Append_Token(out.data(), &pseudo);
        return std::string(out.data());
    }

    // A list over the leaf chain in a tree handler of the kernel's leaf kinds.
    void* BuildTree() {
        handler = ArborDLL_AllocTreeHandler(NUCLEUS_LEAF_ALPHABET, hNodes);
        EXPECT_GE(handler, 0);
        EXPECT_EQ(ArborDLL_FctsForTxtWrite(
                      handler, NucleusDLL_GetDLLinstance(), NUCLEUS_LEAF_ALPHABET,
                      "NucleusDLL_Append_SglId,NucleusDLL_Append_Keyword,NucleusDLL_Append_Cst,"
                      "NucleusDLL_Append_SglCh"),
                  1);
        ListHead* list = nullptr;
        for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr;
             leaf = static_cast<TreeElt*>(leaf)->next)
            list = ArborDLL_CreateList(handler, ABSTRACT, list, leaf);
        return list;
    }

    std::string TreeText(void* root, Comment* trailing) {
        std::vector<char> out(1 << 20);
        EXPECT_EQ(NucleusDLL_Tree_2_Text(handler, out.data(), root, trailing), 1);
        return std::string(out.data());
    }

    int hNodes = -1, hTokens = -1, hTables = -1;
    int handler = -1;
    tbl_symb* symbols = nullptr;
    std::string text_;
};
