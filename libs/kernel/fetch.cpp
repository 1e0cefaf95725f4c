// The kernel's analysis configuration, token fetching in its two modes and
// the parser-jump queue.

#include "errorhub/errorhub.h"
#include "hugetext/hugetext.h"
#include "kernel/kernel_module.h"

namespace nucleus {

KernelState& State() {
    static KernelState state;
    return state;
}

namespace {

const char kDisplayNames[] =
    "NucleusDLL_Display_SglId,NucleusDLL_Display_Keyword,NucleusDLL_Display_Cst,NucleusDLL_Display_SglCh";
const char kDeleteNames[] =
    "NucleusDLL_Delete_SglId,NucleusDLL_Delete_Keyword,NucleusDLL_Delete_Cst,NucleusDLL_Delete_SglCh";

void ForgetPending(KernelState& s) {
    s.pendingFirst = nullptr;
    s.pendingLast = nullptr;
}

void FreePending(KernelState& s) {
    NucleusDLL_DelCommentList(s.pendingFirst);
    ForgetPending(s);
}

void AppendPending(KernelState& s, Comment* comment) {
    comment->next = nullptr;
    if (s.pendingLast == nullptr)
        s.pendingFirst = comment;
    else
        s.pendingLast->next = comment;
    s.pendingLast = comment;
}

void AppendLeaf(KernelState& s, void* leaf) {
    static_cast<TreeElt*>(leaf)->next = nullptr;
    if (s.leafLast == nullptr)
        s.leafFirst = leaf;
    else
        static_cast<TreeElt*>(s.leafLast)->next = leaf;
    s.leafLast = leaf;
}

// Binds the dialect's lexer when it is not yet bound. Without one the fetch
// fails (after filing why): ending the text instead would let a grammar
// accept a script that was never read.
bool HaveLexer(KernelState& s) {
    if (!s.lexer.Bound() || s.lexer.dialect != s.dialect) s.lexer = BindLexer(s.dialect);
    if (s.lexer.Bound()) return true;
    File(kMsgNoLexer, __LINE__);
    return false;
}

// One token from the dialect's lexer with its position.
int32_t Lex(KernelState& s, TokInfo& position) {
    int32_t code = s.lexer.yylex();
    int row = 0, column = 0;
    s.lexer.currentTokenPos(&row, &column);
    position.firstRow = row;
    position.firstCol = column;
    row = column = 0;
    s.lexer.nextTokenPos(&row, &column);
    position.nextRow = row;
    position.nextCol = column;
    return code;
}

// The text the lexer gives for the token just read.
const char* TokenText(const KernelState& s, int32_t code) {
    const char* text = code == TOKEN_COMMENT  ? s.lexer.commentAddr()
                       : code == TOKEN_STRING ? s.lexer.quotedStringAddr()
                                              : s.lexer.yyText();
    return text != nullptr ? text : "";
}

// Whether the token's text is read: by the echo window, and by the leaf of
// a comment, name, constant or string, or of a keyword kept in the letter
// case it was typed in. The lexers copy a token's text only when asked.
bool NeedsText(const KernelState& s, int32_t code, bool keepCase) {
    if (s.echoWindow != nullptr) return true;
    switch (TokenClassOf(code)) {
        case TokenClass::Keyword:
            return keepCase;
        case TokenClass::SingleChar:
        case TokenClass::NoLeaf:
            return false;
        default:
            return true;
    }
}

void Echo(const KernelState& s, const char* text, const TokInfo& position) {
    if (s.echoWindow != nullptr) NucleusDLL_DisplayToken(0, text, s.echoWindow, &position);
}

enum class Made { Leaf, Comment, NoLeaf, Failed };

// Makes the leaf (or comment) of a classified token. With keepCase a keyword
// keeps the letter case it was typed in (list mode); otherwise it is written
// in the keyword table's letters (parser mode).
Made MakeLeaf(KernelState& s, int32_t code, const char* text, TokInfo& position, bool keepCase, void** leaf) {
    *leaf = nullptr;
    switch (TokenClassOf(code)) {
        case TokenClass::Comment: {
            Comment* comment = NucleusDLL_Alloc_Comment(&position, text);
            if (comment == nullptr) {
                File(kMsgFetchInterrupted, __LINE__);
                return Made::Failed;
            }
            AppendPending(s, comment);
            return Made::Comment;
        }
        case TokenClass::Identifier: {
            symbol_elt* element = LexiconDLL_Symbol_Inserts(text, s.symbols);
            *leaf = element != nullptr ? NucleusDLL_Alloc_SglId(&position, element) : nullptr;
            if (*leaf == nullptr) {
                s.lexiconError = 1;
                File(kMsgFetchInterrupted, __LINE__);
                return Made::Failed;
            }
            return Made::Leaf;
        }
        case TokenClass::Constant:
            *leaf = NucleusDLL_Alloc_Cst(&position, code, text);
            if (*leaf == nullptr) File(kMsgFetchInterrupted, __LINE__);
            break;
        case TokenClass::QuotedString:
            *leaf = NucleusDLL_Alloc_Cst(&position, code, text);
            break;
        case TokenClass::Keyword:
            *leaf = NucleusDLL_Alloc_Keyword(&position, code, keepCase ? _hstrcase2val(text) : 0);
            if (*leaf == nullptr) File(kMsgFetchInterrupted, __LINE__);
            break;
        case TokenClass::SingleChar:
            *leaf = NucleusDLL_Alloc_SglCh(&position, static_cast<char>(code));
            if (*leaf == nullptr) File(kMsgFetchInterrupted, __LINE__);
            break;
        case TokenClass::NoLeaf:
            return Made::NoLeaf;
        default:  // refused codes: parser jumps, 266 and the like
            File(kMsgIncorrectCode, __LINE__);
            return Made::Failed;
    }
    return *leaf != nullptr ? Made::Leaf : Made::Failed;
}

int32_t FetchList(KernelState& s) {
    for (;;) {
        if (!HaveLexer(s)) return NUCLEUS_LIST_FETCH_FAILED;
        TokInfo& position = s.listPosition;
        int32_t code = Lex(s, position);
        if (TokenClassOf(code) == TokenClass::LexerError) {
            FreePending(s);
            s.lexerError = code;
            return code;
        }
        position.comments = s.pendingFirst;
        ++s.tokenCount;
        if (code == 0 || code == TOKEN_END_OF_TEXT) return TOKEN_END_OF_TEXT;
        const char* text = NeedsText(s, code, true) ? TokenText(s, code) : "";
        Echo(s, text, position);
        void* leaf = nullptr;
        switch (MakeLeaf(s, code, text, position, true, &leaf)) {
            case Made::Comment:
                continue;
            case Made::NoLeaf:
                ForgetPending(s);
                return code;
            case Made::Failed:
                FreePending(s);
                return NUCLEUS_LIST_FETCH_FAILED;
            case Made::Leaf:
                AppendLeaf(s, leaf);
                ForgetPending(s);
                return code;
        }
    }
}

int32_t FetchParser(KernelState& s) {
    for (;;) {
        int32_t jump = NucleusDLL_GetParserJump();
        if (jump != 0) return jump;
        if (!HaveLexer(s)) return NUCLEUS_PARSER_FETCH_FAILED;
        TokInfo& position = s.parserPosition;
        int32_t code = Lex(s, position);
        if (TokenClassOf(code) == TokenClass::LexerError) {
            if (s.treeFlag) FreePending(s);
            s.lexerError = code;
            return code;
        }
        if (s.treeFlag) position.comments = s.pendingFirst;
        ++s.tokenCount;
        bool failed = false;
        if (s.parserErrors != 0) {
            failed = true;
        } else if (FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL) != 0) {
            File(kMsgFetchInterrupted, __LINE__);
            failed = true;
        }
        if (!failed) {
            if (code == 0 || code == TOKEN_END_OF_TEXT) return TOKEN_END_OF_TEXT;
            const char* text = NeedsText(s, code, false) ? TokenText(s, code) : "";
            Echo(s, text, position);
            if (!s.treeFlag) {
                TokenClass cls = TokenClassOf(code);
                if (cls == TokenClass::Comment) continue;
                if (cls == TokenClass::Identifier && s.tablesFlag &&
                    LexiconDLL_Symbol_Inserts(text, s.symbols) == nullptr) {
                    s.lexiconError = 1;
                    File(kMsgFetchInterrupted, __LINE__);
                    return NUCLEUS_PARSER_FETCH_FAILED;
                }
                return code;
            }
            void* leaf = nullptr;
            switch (MakeLeaf(s, code, text, position, false, &leaf)) {
                case Made::Comment:
                    continue;
                case Made::NoLeaf:
                    ForgetPending(s);
                    return code;
                case Made::Failed:
                    failed = true;
                    break;
                case Made::Leaf:
                    AppendLeaf(s, leaf);
                    s.yylval.leaf = leaf;
                    ForgetPending(s);
                    return code;
            }
        }
        if (s.treeFlag) FreePending(s);
        return NUCLEUS_PARSER_FETCH_FAILED;
    }
}

}  // namespace

}  // namespace nucleus

using namespace nucleus;

int32_t NucleusDLL_Init(int32_t nTSQL_Version, int32_t nBuildList, int32_t nBuildTree, int32_t nBuildTables,
                        int32_t nRecordKeywords, int32_t /*ignored*/, int32_t hMemNodes, int32_t hMemTokens) {
    KernelState& s = State();
    if (nBuildTree != 0) {
        ArborDLL_SetTsqlTreeId(-1);
        int32_t handler = ArborDLL_AllocTreeHandler(NUCLEUS_LEAF_ALPHABET, hMemNodes);
        if (handler < 0) {
            File(kMsgInitAllocHandler, __LINE__);
            return 0;
        }
        s.treeHandler = handler;
        ArborDLL_SetTsqlTreeId(handler);
        Message failure = kMsgInitAllocHandler;
        if (ArborDLL_FctsForDisplay(handler, Instance(), NUCLEUS_LEAF_ALPHABET, kDisplayNames) == 0)
            failure = kMsgInitDisplay;
        else if (ArborDLL_FctsForDelete(handler, Instance(), NUCLEUS_LEAF_ALPHABET, kDeleteNames) == 0)
            failure = kMsgInitDelete;
        else if (ArborDLL_FctsForTxtWrite(handler, Instance(), NUCLEUS_LEAF_ALPHABET, kPackedWriterNames) ==
                 0)
            failure = kMsgInitTxtWrite;
        if (failure != kMsgInitAllocHandler) {
            File(failure, __LINE__);
            ArborDLL_FreeTreeHandler(handler);
            s.treeHandler = -1;
            ArborDLL_SetTsqlTreeId(-1);
            return 0;
        }
    }
    s.dialect = nTSQL_Version;
    s.listFlag = nBuildList;
    s.treeFlag = nBuildTree;
    if (nBuildList != 0 || nBuildTree != 0) {
        s.leafMemory = hMemTokens;
        s.leafFirst = s.leafLast = nullptr;
        if (nBuildTree != 0 && ArborDLL_GoodTreeHandlerNo(s.treeHandler))
            ArborDLL_ResetListOfTrees(s.treeHandler);
    }
    s.recordKeywords = nRecordKeywords;
    s.tablesFlag = (nBuildTables != 0 || nBuildList != 0 || nBuildTree != 0) ? 1 : 0;
    s.lexer = BindLexer(s.dialect);
    return 1;
}

void NucleusDLL_FetchTokenInit(HWND echoWindow, tbl_symb* symbols) {
    KernelState& s = State();
    if (s.listFlag != 0 || s.treeFlag != 0) {
        s.pendingFirst = s.pendingLast = nullptr;
        s.leafFirst = s.leafLast = nullptr;
        if (s.treeFlag != 0 && ArborDLL_GoodTreeHandlerNo(s.treeHandler))
            ArborDLL_ResetListOfTrees(s.treeHandler);
    }
    if (s.tablesFlag != 0 || s.listFlag != 0) s.symbols = symbols;
    s.tokenCount = 0;
    s.lexerError = 0;
    s.lexiconError = 0;
    s.echoWindow = echoWindow;
    // A parser jump fetched before the first token must not carry a leaf of
    // the previous text.
    s.yylval = YYSTYPE{};
    if (echoWindow != nullptr) NucleusDLL_DisplayToken(1, nullptr, echoWindow, nullptr);
    s.lexer = BindLexer(s.dialect);
}

int32_t NucleusDLL_FetchToken(void) {
    KernelState& s = State();
    bool listMode = s.listFlag != 0 && s.treeFlag == 0;
    return listMode ? FetchList(s) : FetchParser(s);
}

YYSTYPE* NucleusDLL_Get_yylval_ptr(void) {
    return &State().yylval;
}

int32_t NucleusDLL_HandleParserErrors(int32_t flag, int32_t bits) {
    KernelState& s = State();
    if (flag != 0) s.parserErrors |= bits;
    return s.parserErrors;
}

int32_t NucleusDLL_AddParserJump(int32_t code) {
    KernelState& s = State();
    if (s.jumpCount >= NUCLEUS_MAX_PARSER_JUMPS) return 0;
    s.jumps[(s.jumpHead + s.jumpCount) % NUCLEUS_MAX_PARSER_JUMPS] = code;
    ++s.jumpCount;
    return 1;
}

int32_t NucleusDLL_GetParserJump(void) {
    KernelState& s = State();
    if (s.jumpCount == 0) return 0;
    int32_t code = s.jumps[s.jumpHead];
    s.jumpHead = (s.jumpHead + 1) % NUCLEUS_MAX_PARSER_JUMPS;
    --s.jumpCount;
    return code;
}

void NucleusDLL_CleanParserJumps(void) {
    State().jumpHead = 0;
    State().jumpCount = 0;
}

int32_t NucleusDLL_GetLexerError(void) {
    return State().lexerError;
}
int32_t NucleusDLL_GetLexiconError(void) {
    return State().lexiconError;
}
long NucleusDLL_GetTokensCount(void) {
    return State().tokenCount;
}
Comment* NucleusDLL_GetCommentList(void) {
    return State().pendingFirst;
}
void* NucleusDLL_GetListOfLeaves(void) {
    return State().leafFirst;
}
HINSTANCE NucleusDLL_GetDLLinstance(void) {
    return Instance();
}

int32_t NucleusDLL_DelListOfLeaves(void* first) {
    int32_t result = 1;
    for (void* leaf = first; leaf != nullptr;) {
        void* next = static_cast<TreeElt*>(leaf)->next;
        int32_t freed;
        switch (static_cast<TreeElt*>(leaf)->kind) {
            case LEAF_SGLID:
                freed = NucleusDLL_Delete_SglId(leaf);
                break;
            case LEAF_KEYWORD:
                freed = NucleusDLL_Delete_Keyword(leaf);
                break;
            case LEAF_CST:
                freed = NucleusDLL_Delete_Cst(leaf);
                break;
            case LEAF_SGLCH:
                freed = NucleusDLL_Delete_SglCh(leaf);
                break;
            case KILLED:
                File(kMsgAlreadyKilled, __LINE__);
                return 0;
            default:
                File(kMsgUnknownLeafInList, __LINE__);
                return 0;
        }
        if (freed != 1) result = 0;
        leaf = next;
    }
    return result;
}

void NucleusDLL_DisplayTree(HWND window, Node* node) {
    if (window == nullptr || node == nullptr) return;
    NucleusDLL_DisplayToken(1, nullptr, window, nullptr);
    ArborDLL_DisplaySons(State().treeHandler, window, node);
}
