// Packed text and its length through the tree manager, the echo into an
// edit sink, and the tree handlers made by Init.

#include "kernel_fixture.h"
#include "tests/support/string_edit_sink.h"

namespace {

struct PackedCase {
    const char* name;
    std::vector<ScriptToken> tokens;  // positions do not matter to the packed text
    // Expected text, where a blank stands only between two word-like tokens. SELECT and COUNT get
    // one, while ")" and FROM touch. A go token sits on a line of its own, with CR LF before and
    // after it.
    const char* packed;
};

void PrintTo(const PackedCase& c, std::ostream* os) {
    *os << c.name;
}

// Every token gets row 1, column 1, so an expected blank or line break in the table can only come
// from the packing rules.
ScriptToken T(int code, const char* text) {
    return Tok(code, text, 1, 1);
}

// The cases cover the choices of separator. In GoFirst the CR LF before go is written even though
// no text precedes it.
const PackedCase kPackedCases[] = {
    {"CountStarThenGo",
     {T(374, "SELECT"), T(305, "COUNT"), T('(', "("), T('*', "*"), T(')', ")"), T(328, "FROM"), T(274, "t"),
      T(410, "go")},
     "SELECT COUNT(*)FROM t\r\ngo\r\n"},
    {"FirstLeafIsACharacter", {T('(', "("), T(274, "a"), T(')', ")"), T(274, "b")}, "(a)b"},
    {"ConstantsAndVariables",
     {T(375, "SET"), T(418, "@n"), T('=', "="), T(413, "12"), T(259, "AND"), T(417, "'it''s'")},
     "SET @n=12 AND 'it''s'"},
    {"GoBetweenBatches",
     {T(393, "USE"), T(274, "db"), T(410, "go"), T(374, "SELECT"), T(413, "1"), T(410, "go")},
     "USE db\r\ngo\r\nSELECT 1\r\ngo\r\n"},
    {"GoFirst", {T(410, "go"), T(360, "PRINT"), T(417, "'x'")}, "\r\ngo\r\nPRINT 'x'"},
};

class PackedText : public KernelTest, public ::testing::WithParamInterface<PackedCase> {
protected:
    // A list of the parser-mode leaves of the tokens, in the kernel's tree handler.
    void* BuildList(const std::vector<ScriptToken>& tokens) {
        Init(1, 1);
        Start(tokens);
        FetchAll();
        int handler = ArborDLL_GetTsqlTreeId();
        // The list starts as null and CreateList returns its head, so the result has to be
        // assigned on every round. With no leaves the null stays, which is why the callers check
        // for it.
        ListHead* list = nullptr;
        // The step to next runs after the leaf has gone into the list, so the loop relies on
        // CreateList leaving the leaf chain linked.
        for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr;
             leaf = static_cast<TreeElt*>(leaf)->next)
            list = ArborDLL_CreateList(handler, ABSTRACT, list, leaf);
        return list;
    }

    void FreeList() {
        int handler = ArborDLL_GetTsqlTreeId();
        EXPECT_EQ(ArborDLL_DelListOfTrees(handler, ArborDLL_GetListOfTrees(handler)), 1);
        FreeProducts();
    }
};

TEST_P(PackedText, TextAndLengthAgree) {
    const PackedCase& c = GetParam();
    void* list = BuildList(c.tokens);
    ASSERT_NE(list, nullptr);
    int handler = ArborDLL_GetTsqlTreeId();
    // Old contents show that the writer starts at the beginning of the buffer and does not append.
    char text[256] = "stale text";
    EXPECT_STREQ(ArborDLL_StrWriteTree(handler, text, list), c.packed);
    // The length leaves out the closing NUL: "(a)b" counts 4, and the COUNT case counts 27 with
    // its two CR LF pairs around go.
    EXPECT_EQ(NucleusDLL_Tree_2_PackedLength(handler, list), static_cast<long>(std::strlen(c.packed)));
    // The packed writers are back in place after the measurement.
    EXPECT_STREQ(ArborDLL_StrWriteTree(handler, text, list), c.packed);
    FreeList();
}

INSTANTIATE_TEST_SUITE_P(Kernel, PackedText, ::testing::ValuesIn(kPackedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackedText, BoundedWalkNeverWritesPastItsBuffer) {
    void* list = BuildList(kPackedCases[0].tokens);
    int handler = ArborDLL_GetTsqlTreeId();
    // Sixteen bytes are offered to the writer and eight more stand behind them as a guard.
    char text[16 + 8];
    // The fill leaves no NUL in the buffer, so a strlen below 16 proves that the writer closed the
    // text inside its bound.
    std::memset(text, '#', sizeof text);
    // The full text needs 27 characters and a NUL, so 16 bytes cannot hold it and the call answers
    // null.
    EXPECT_EQ(ArborDLL_StrWriteTreeBounded(handler, text, 16, list), nullptr);
    EXPECT_LT(std::strlen(text), 16u);
    for (std::size_t i = 16; i < sizeof text; ++i) EXPECT_EQ(text[i], '#') << i;
    FaultlogDLL_Test_Clear();
    FreeList();
}

TEST_F(KernelTest, PackedLengthOfNoRootIsZero) {
    EXPECT_EQ(NucleusDLL_Tree_2_PackedLength(0, nullptr), 0);
}

TEST_F(KernelTest, EchoRebuildsTheLayoutInTheSink) {
    winapi::StringEditSink sink;
    Init(1, 0);
    // Gaps follow from the positions. Row 3, column 5 gives two line breaks and four blanks. FROM
    // starts at column 3 and ends before column 7, so t at column 8 gets one blank.
    Start({Tok(374, "SELECT", 3, 5), Tok(274, "a", 3, 12), Tok(374, "FROM", 4, 3), Tok(274, "t", 4, 8),
           Tok(411, "-- c", 4, 10)},
          &sink);
    FetchAll();
    EXPECT_EQ(sink.GetText(), "\r\n\r\n    SELECT a\r\n  FROM t -- c");
    EXPECT_GT(sink.ScrollCount(), 0u);
    FreeProducts();
}

TEST_F(KernelTest, EchoCountsLinesAfterAMultiLineComment) {
    winapi::StringEditSink sink;
    Init(1, 0);
    // The comment starts on row 1 and ends on row 2 before column 5. The token b on row 3
    // therefore gets one line break; counting from the comment's first row would give two.
    Start({Tok(274, "a", 1, 1), ScriptToken{411, "/* x\r\ny */", 1, 3, 2, 5}, Tok(274, "b", 3, 2)}, &sink);
    FetchAll();
    EXPECT_EQ(sink.GetText(), "a /* x\r\ny */\r\n b");
    FreeProducts();
}

TEST_F(KernelTest, EchoAppendsAnOverlappingTokenRightAfterThePreviousOne) {
    winapi::StringEditSink sink;
    NucleusDLL_DisplayToken(1, nullptr, &sink, nullptr);
    TokPos first{1, 5, 1, 9}, overlapping{1, 6, 1, 7};
    NucleusDLL_DisplayToken(0, "abcd", &sink, &first);
    // The previous token ended before column 9 and this one starts at column 6. The gap would be
    // negative, so no blank is written.
    NucleusDLL_DisplayToken(0, "x", &sink, &overlapping);
    EXPECT_EQ(sink.GetText(), "    abcdx");
}

TEST_F(PackedText, DisplayTreeEchoesEveryLeafWithItsComments) {
    Init(1, 1);
    Start({Tok(411, "-- head", 1, 1), Tok(374, "Select", 2, 1), Tok(42, "*", 2, 8), Tok(328, "FROM", 3, 1),
           Tok(274, "t", 3, 6)});
    FetchAll();
    int handler = ArborDLL_GetTsqlTreeId();
    ListHead* list = nullptr;
    // The comment token is not in this chain of leaves. It reaches the echo through the leaf that
    // carries it.
    for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr; leaf = static_cast<TreeElt*>(leaf)->next)
        list = ArborDLL_CreateList(handler, ABSTRACT, list, leaf);
    // The echo adds to what the sink holds, and positions count from row 1, column 1, not from the
    // old text. The first comment thus follows it without a gap.
    winapi::StringEditSink sink("old text ");
    NucleusDLL_DisplayTree(&sink, reinterpret_cast<Node*>(list));
    // Parser-mode keywords are shown in the table's letters.
    EXPECT_EQ(sink.GetText(), "old text -- head\r\nSELECT *\r\nFROM t");
    FreeList();
}

TEST_F(KernelTest, EachInitWithATreeMakesANewHandler) {
    Init(1, 1);
    int first = ArborDLL_GetTsqlTreeId();
    Init(1, 1);
    int second = ArborDLL_GetTsqlTreeId();
    EXPECT_NE(first, second);
    // The first handler must still be good after the second Init, which makes a new one and does
    // not replace the old.
    EXPECT_EQ(ArborDLL_GoodTreeHandlerNo(first), 1);
    EXPECT_EQ(ArborDLL_GoodTreeHandlerNo(second), 1);
}

TEST_F(KernelTest, InitFailsWhenNoTreeHandlerCanBeMade) {
    // The -1 stands where the node memory handler belongs, so the tree handler cannot be made and
    // Init has to report failure.
    EXPECT_EQ(NucleusDLL_Init(TSQL_M60_FULL, 1, 1, 1, 0, 0, -1, hTokens), 0);
    EXPECT_EQ(KernelMessages(), std::vector<int>{15});
    EXPECT_EQ(ArborDLL_GetTsqlTreeId(), -1);
    FaultlogDLL_Test_Clear();
}

TEST_F(KernelTest, TreeHandlerBindsTheKernelsExportedCallbacks) {
    HINSTANCE kernel = NucleusDLL_GetDLLinstance();
    ASSERT_NE(kernel, nullptr);
    // Callbacks are found by their name as a string, so a renamed export would still compile and
    // fail only at lookup. The list is four families for four leaf kinds.
    for (const char* name :
         {"NucleusDLL_Display_SglId", "NucleusDLL_Display_Keyword", "NucleusDLL_Display_Cst",
          "NucleusDLL_Display_SglCh", "NucleusDLL_Delete_SglId", "NucleusDLL_Delete_Keyword",
          "NucleusDLL_Delete_Cst", "NucleusDLL_Delete_SglCh", "NucleusDLL_Append_SglId",
          "NucleusDLL_Append_Keyword", "NucleusDLL_Append_Cst", "NucleusDLL_Append_SglCh",
          "NucleusDLL_AppendLength_SglId", "NucleusDLL_AppendLength_Keyword", "NucleusDLL_AppendLength_Cst",
          "NucleusDLL_AppendLength_SglCh"})
        EXPECT_NE(GetProcAddress(kernel, name), nullptr) << name;
}

TEST_F(PackedText, DeleteTreeFreesLeavesThroughTheKernel) {
    void* list = BuildList(kPackedCases[0].tokens);
    int handler = ArborDLL_GetTsqlTreeId();
    // No FreeList follows, so the zero balance shows that this one call released the leaves as
    // well as the list over them.
    EXPECT_EQ(ArborDLL_DeleteTree(handler, list), 1);
    EXPECT_EQ(HeapwardDLL_GetBalance(hTokens), 0);
}

}  // namespace
