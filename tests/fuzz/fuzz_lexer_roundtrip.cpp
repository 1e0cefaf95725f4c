// The lexers and the token kernel together: a text is lexed through the
// kernel, written back leaf by leaf, and the written text must lex to the
// same codes as the original.
#include <string>
#include <vector>

#include "errorhub/errorhub.h"
#include "fuzz_check.h"
#include "kernel/nucleus.h"
#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"

namespace {

struct Lexer {
    int dialect;
    // The functions of one lexer, called in this order: prepare with the text, switch matching on,
    // then yylex until the end. goMatching may be null, as for TSQL_P23, so callers test it first.
    void (*prepare)(HWND, const char*, unsigned long);
    void (*goMatching)(int);
    int (*yylex)();
};

const Lexer kLexers[] = {
    {TSQL_M60, Lex_m60_DLL_PrepareToScan, Lex_m60_DLL_EnableGoMatching, Lex_m60_DLL_yylex},
    {TSQL_S10, Lex_s10_DLL_PrepareToScan, Lex_s10_DLL_EnableGoMatching, Lex_s10_DLL_yylex},
    {TSQL_49X, Lex_49x_DLL_PrepareToScan, Lex_49x_DLL_EnableGoMatching, Lex_49x_DLL_yylex},
    {TSQL_P23, Lex_p23_DLL_PrepareToScan, nullptr, Lex_p23_DLL_yylex},
};

// The codes of the text up to its end; empty when the lexer refuses it.
std::vector<int> Codes(const Lexer& lexer, const std::string& text) {
    lexer.prepare(nullptr, text.data(), static_cast<unsigned long>(text.size()));
    if (lexer.goMatching) lexer.goMatching(1);
    std::vector<int> codes;
    for (;;) {
        const int code = lexer.yylex();
        // Codes from 32000 up are refusals. The codes gathered so far are dropped, so a refused
        // text looks like one without tokens.
        if (code >= 32000) return {};
        if (code == 0 || code == -1) break;
        codes.push_back(code);
    }
    if (lexer.goMatching) lexer.goMatching(0);
    return codes;
}

std::string Restitute() {
    // The result is read back as a C string, so it ends at the first zero byte.
    std::vector<char> out(1 << 20);
    out[0] = '\0';
    NucleusDLL_Append_Token(nullptr, nullptr);
    for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr; leaf = static_cast<TreeElt*>(leaf)->next)
        NucleusDLL_Append_Token(out.data(), leaf);
    // The comment list goes to the writer through a leaf made here, appended after the real ones.
    Keyword pseudo{};
    pseudo.kind = COMMENT_PSEUDO_LEAF;
    pseudo.pos.comments = NucleusDLL_GetCommentList();
    NucleusDLL_Append_Token(out.data(), &pseudo);
    return std::string(out.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    const Lexer& lexer = kLexers[data[0] % 4];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // A zero byte would cut the written text short in Restitute, and the comparison would fail for
    // no fault of the lexers.
    if (text.find('\0') != std::string::npos) return 0;
    // The reference codes come from the lexer alone, without the kernel. Leaving on an empty list
    // here comes before any handler is allocated, so there is nothing to free.
    const std::vector<int> original = Codes(lexer, text);
    if (original.empty()) return 0;

    const int hNodes = HeapwardDLL_AllocMemoryHandler(48);
    const int hTokens = HeapwardDLL_AllocMemoryHandler(64);
    const int hTables = HeapwardDLL_AllocMemoryHandler(20);
    tbl_symb* symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
    FUZZ_CHECK(symbols != nullptr);
    // Codes has run the lexer to the end of the text, so it is prepared again before the kernel
    // fetches from it.
    lexer.prepare(nullptr, text.data(), static_cast<unsigned long>(text.size()));
    if (lexer.goMatching) lexer.goMatching(1);
    FUZZ_CHECK(NucleusDLL_Init(lexer.dialect, 1, 0, 1, 0, 0, hNodes, hTokens) == 1);
    NucleusDLL_FetchTokenInit(nullptr, symbols);
    int code = 0;
    // Allows two fetches more than the text has characters, 5 for a text of 3, so the loop ends
    // even if the end code never comes. Unlike in Codes, a 0 does not stop it.
    for (size_t i = 0; i <= text.size() + 1; ++i) {
        code = NucleusDLL_FetchToken();
        if (code == -1 || code >= 32000) break;
    }
    if (lexer.goMatching) lexer.goMatching(0);
    // Only a text fetched to its end is compared. After a refusal the leaves are incomplete, but
    // the cleanup below still has to run.
    if (code == -1) {
        const std::string written = Restitute();
        const std::vector<int> again = Codes(lexer, written);
        FUZZ_CHECK(again == original);
    }
    // The lists and the symbol table are deleted while the memory handlers given for them still
    // exist. The handlers go last.
    FUZZ_CHECK(NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves()) == 1);
    FUZZ_CHECK(NucleusDLL_DelCommentList(NucleusDLL_GetCommentList()) == 1);
    FUZZ_CHECK(LexiconDLL_Delete(symbols) == 1);
    HeapwardDLL_FreeMemoryHandler(hNodes);
    HeapwardDLL_FreeMemoryHandler(hTokens);
    HeapwardDLL_FreeMemoryHandler(hTables);
    FaultlogDLL_Test_Clear();
    return 0;
}
