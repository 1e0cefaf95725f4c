// AnalystDLL_AnalyzeTSQL: the checks of the arguments, the memory handlers
// and the symbol table, then the lexing loop (nAction 1) or the parse
// (nAction 2 or 3) of the dialect's lexer and grammar through the kernel.

#include "analyzer/analyst.h"
#include "analyzer/analyst_module.h"
#include "analyzer/dialects.h"
#include "errorhub/errorhub.h"
#include "memkeeper/memkeeper.h"
#include "tree/arbor_elements.h"
#include "tree/arbor_handlers.h"
#include "tree/arbor_navigation.h"

using namespace analyst;

namespace {

// Runs one analysis of an SQL text and leaves its results in the caller's TSQLinfo. The arguments
// travel in a Request, and the count of held records decides after the checks whether the run goes
// on. Handlers and symbol table come first, then the lexer is set up on the text, then the kernel
// is initialised. Last comes either LexingLoop, which pulls the tokens itself, or RunParse, where
// the grammar's yyparse takes control. Both write into the same record, so a run that stops early
// leaves there what earlier stages built, for the caller to free.
constexpr int kSymbolChains = 16;
// Sizing hints for memkeeper.
constexpr int kTablesHint = 20;
constexpr int kNodesHint = 48;
constexpr int kTokensHint = 64;

struct Request {
    int32_t dialect;
    int32_t action;
    int32_t list;
    int32_t tree;
    int32_t tables;
    int32_t recordKeywords;
    int32_t matchGo;
    int32_t sarg;
    const char* text;
};

// Strictly 0 or 1: a flag of 2 is refused, although the tests against 0 further down would take it
// as set.
bool IsFlag(int32_t value) {
    return value == 0 || value == 1;
}

// Files one message for every check that fails.
void CheckArguments(const Request& r) {
    if (FindDialect(r.dialect) == nullptr) File(kMsgBadDialect, __LINE__);
    if (r.action < 1 || r.action > 3) File(kMsgBadAction, __LINE__);
    if (!IsFlag(r.list)) File(kMsgBadBuildList, __LINE__);
    if (!IsFlag(r.tree)) File(kMsgBadBuildTree, __LINE__);
    if (!IsFlag(r.tables)) File(kMsgBadBuildTables, __LINE__);
    if (!IsFlag(r.recordKeywords)) File(kMsgBadRecordKeywords, __LINE__);
    if (!IsFlag(r.matchGo)) File(kMsgBadMatchGo, __LINE__);
    // The dependencies are tested apart from the ranges, so one call can file several messages.
    // With action 1, tree 1, list 0 and tables 0, the three tree checks below each file one.
    if (r.list != 0 && r.tables == 0) File(kMsgListNeedsTables, __LINE__);
    if (r.tree != 0 && r.action < 2) File(kMsgTreeNeedsParse, __LINE__);
    if (r.tree != 0 && r.tables == 0) File(kMsgTreeNeedsTables, __LINE__);
    if (r.tree != 0 && r.list == 0) File(kMsgTreeNeedsList, __LINE__);
    if (r.text == nullptr) File(kMsgNullText, __LINE__);
}

// Creates the handler in `field` unless it holds a valid one.
void EnsureHandler(int32_t& field, int hint, Message failed) {
    // A valid number left by the caller is kept, which is how several analyses share one handler.
    // Otherwise the new number goes straight into the caller's record through the reference, and
    // the caller then has it to free.
    if (HeapwardDLL_GoodMemHandlerNo(field) == 1) return;
    field = HeapwardDLL_AllocMemoryHandler(hint);
    if (HeapwardDLL_GoodMemHandlerNo(field) != 1) File(failed, __LINE__);
}

// Token codes must lie strictly between 0 and LEXERR_NUL_BYTE; a code outside that span ends the
// loop.
bool IsLexerStop(int32_t code) {
    return code <= 0 || code >= LEXERR_NUL_BYTE;
}

void TakeLexerPosition(const LexerOps& lexer, TSQLinfo* info) {
    lexer.currentTokenPos(&info->nTokRow, &info->nTokCol);
    info->nTokLen = lexer.yyLeng();
}

// Works in two modes. With a list, the kernel fetches each token and is given the trace window and
// symbol table up front, so the loop body does nothing more. Without one, the lexer is called
// directly, and the loop itself records positions, shows tokens and inserts identifiers.
void LexingLoop(const Dialect& dialect, const Request& r, TSQLinfo* info, HWND trace) {
    const LexerOps& lexer = *dialect.lexer;
    if (r.list == 0 && trace != nullptr) NucleusDLL_DisplayToken(1, nullptr, trace, nullptr);
    if (r.list != 0) NucleusDLL_FetchTokenInit(trace, info->lpSymbolTable);
    info->nLexStatus = 0;
    if (r.tables != 0) info->nTablesStatus = 0;
    int32_t code;
    for (;;) {
        code = r.list != 0 ? NucleusDLL_FetchToken() : lexer.yylex();
        // Every lexer error ends the loop (32005 included), not only 32000-32002.
        if (IsLexerStop(code)) break;
        if (r.list != 0) continue;
        TokPos pos{};
        lexer.currentTokenPos(&pos.firstRow, &pos.firstCol);
        lexer.nextTokenPos(&pos.nextRow, &pos.nextCol);
        // Stored on every turn, so the record still locates the last token examined when the loop
        // ends or an insertion fails.
        info->nTokRow = pos.firstRow;
        info->nTokCol = pos.firstCol;
        info->nTokLen = lexer.yyLeng();
        if (trace != nullptr) {
            // Comments and quoted strings are read through their own lexer calls; other tokens
            // come from yyText.
            const char* text = code == TOKEN_COMMENT  ? lexer.commentAddr()
                               : code == TOKEN_STRING ? lexer.quotedStringAddr()
                                                      : lexer.yyText();
            NucleusDLL_DisplayToken(0, text, trace, &pos);
        }
        // Reached only without a list, so the early return below leaves no leaves or comments to
        // hand over. The table filled so far stays in info.
        if (code == TOKEN_IDENTIFIER && r.tables != 0 &&
            LexiconDLL_Symbol_Inserts(lexer.yyText(), info->lpSymbolTable) == nullptr) {
            File(kMsgSymbolInsert, __LINE__);
            info->nTablesStatus = 1;
            return;
        }
    }
    if (r.list != 0 && code >= 0) TakeLexerPosition(lexer, info);
    info->nLexStatus = code >= 0 ? code : 0;
    if (r.tables != 0) info->nTablesStatus = 0;
    if (r.list != 0) {
        info->nTokensCount = NucleusDLL_GetTokensCount();
        info->lpLeaves = NucleusDLL_GetListOfLeaves();
        info->lpComments = NucleusDLL_GetCommentList();
    }
}

// Stops after filing a message when the grammar cannot be prepared.
void RunParse(const Dialect& dialect, const Request& r, TSQLinfo* info, HWND trace) {
    const GrammarOps* grammar = dialect.grammar;
    // A missing grammar and a failed preparation end alike: one message, with nLexStatus and
    // nParseStatus still at the -1 set by Reset.
    if (grammar == nullptr ||
        grammar->prepareToParse(r.action, r.tree, r.tables, r.recordKeywords, r.sarg, r.dialect, -1) != 1) {
        File(dialect.prepareFailed, __LINE__);
        return;
    }
    // Has to come before yyparse, since it gives the kernel the trace window and the table for the
    // tokens about to be fetched.
    NucleusDLL_FetchTokenInit(trace, info->lpSymbolTable);
    if (r.action == 3) info->nAction3Status = 0;
    if (r.tables != 0) info->nTablesStatus = 0;

    info->nParseStatus = grammar->yyparse();
    TakeLexerPosition(*dialect.lexer, info);
    info->nLexStatus = NucleusDLL_GetLexerError();
    info->nTokensCount = NucleusDLL_GetTokensCount();
    // With leaves but no tree the kernel still makes a leaf per token: they
    // are handed over too, or nobody could free them.
    if (r.list != 0) info->lpLeaves = NucleusDLL_GetListOfLeaves();
    // Taken whatever yyparse returned, so that trees begun by a rejected parse can still be freed;
    // lpRoot is set only for status 0.
    if (r.tree != 0) info->lpTrees = ArborDLL_GetListOfTrees(ArborDLL_GetTsqlTreeId());
    const bool lexiconError = NucleusDLL_GetLexiconError() != 0;
    switch (info->nParseStatus) {
        case 0:
            if (lexiconError) info->nTablesStatus = 1;
            if (r.tree != 0) {
                info->lpRoot = grammar->getRoot();
                ArborDLL_BuildFathers(info->lpRoot);
            }
            break;
        // Result 1 covers both a real syntax error and trouble below the grammar, and the held
        // errors tell them apart. With no lexicon error and no NUCLEUS record, 1 becomes -5;
        // either kind of error turns it into -4.
        case 1:
            if (lexiconError) {
                info->nParseStatus = -4;
                info->nTablesStatus = 1;
            } else if (FaultlogDLL_GetErrorsCount("NUCLEUS", ERRHUB_SEV_ALL) > 0) {
                info->nParseStatus = -4;
                if (r.tables != 0) info->nTablesStatus = 0;
            } else {
                info->nParseStatus = -5;
            }
            break;
        // These two codes are already in the form the caller expects; just the table status may
        // need correcting.
        case -2:
        case -4:
            if (lexiconError) info->nTablesStatus = 1;
            break;
        default:
            break;
    }
    if (r.list != 0) info->lpComments = NucleusDLL_GetCommentList();
}

// Leaves the three memory-handler fields alone, because they are input from the caller. The old
// pointers are overwritten without being freed, so a record must be emptied by its owner before it
// is used again.
void Reset(TSQLinfo* info) {
    info->lpSymbolTable = nullptr;
    info->lpRoot = nullptr;
    info->lpComments = nullptr;
    info->lpLeaves = nullptr;
    info->lpTrees = nullptr;
    info->nLexStatus = -1;
    info->nParseStatus = -1;
    info->nAction3Status = -1;
    info->nTablesStatus = -1;
    info->nTokRow = -1;
    info->nTokCol = -1;
    info->nTokLen = -1;
    info->nTokensCount = -1;
}

}  // namespace

void AnalystDLL_AnalyzeTSQL(int32_t nTSQL_Version, TSQLinfo* info, HWND hTraceWnd, int32_t nLexParam,
                            const char* lpszText, unsigned long ulTextLength, int32_t nAction,
                            int32_t nBuildList, int32_t nBuildTree, int32_t nBuildTables,
                            int32_t nRecordKeywords, int32_t nMatchGO, int32_t nComputeSarg) {
    // Comes before the null test, so even a call without a record uses up the installed hook.
    RunCleanupHook();
    if (info == nullptr) return;
    Reset(info);
    const Request r{nTSQL_Version,   nAction,  nBuildList,   nBuildTree, nBuildTables,
                    nRecordKeywords, nMatchGO, nComputeSarg, lpszText};
    CheckArguments(r);
    // Counts records held from earlier calls as well as those just filed, so valid arguments are
    // refused too until errorhub is drained.
    if (HeldRecords() > 0) return;

    if (r.tables != 0 || r.list != 0) EnsureHandler(info->hMemTables, kTablesHint, kMsgHandlerTables);
    if (r.tree != 0 || r.list != 0) EnsureHandler(info->hMemTokens, kTokensHint, kMsgHandlerTokens);
    if (r.tree != 0) EnsureHandler(info->hMemNodes, kNodesHint, kMsgHandlerNodes);
    // Asked again because EnsureHandler reports failure only by filing. Handlers that were created
    // remain in info.
    if ((r.tables != 0 || r.list != 0 || r.tree != 0) && HeldRecords() > 0) return;

    if (r.tables != 0 || r.list != 0) {
        info->lpSymbolTable =
            LexiconDLL_Create(kSymbolChains, DISTINCT_UPPER_AND_LOWER_CASES, info->hMemTables);
        if (info->lpSymbolTable == nullptr) {
            File(kMsgNoSymbolTable, __LINE__);
            return;
        }
    }

    // FindDialect cannot give null here: an unknown value has filed kMsgBadDialect, and the first
    // test of HeldRecords has returned.
    const Dialect& dialect = *FindDialect(r.dialect);
    const LexerOps& lexer = *dialect.lexer;
    lexer.prepareToScan(nullptr, lpszText, ulTextLength);
    // Set to 0 explicitly when not wanted, so the setting does not depend on the text lexed
    // before.
    if (dialect.goMatching) lexer.enableGoMatching(nMatchGO != 0 ? 1 : 0);
    lexer.setAdditionalParams(nTSQL_Version, -1, nLexParam);

    if (NucleusDLL_Init(nTSQL_Version, r.list, r.tree, r.tables, r.recordKeywords, 0, info->hMemNodes,
                        info->hMemTokens) != 1) {
        File(kMsgKernelInit, __LINE__);
        return;
    }
    if (r.action == 1)
        LexingLoop(dialect, r, info, hTraceWnd);
    else
        RunParse(dialect, r, info, hTraceWnd);
    // Also after a failed symbol insertion or preparation: the next text of
    // this lexer must not find GO matching left on.
    if (nMatchGO != 0 && dialect.goMatching) lexer.enableGoMatching(0);
}
