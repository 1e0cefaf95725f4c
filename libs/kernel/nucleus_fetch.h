// The kernel's analysis configuration, token fetching, the parser-jump
// queue, the accessors and the freeing of a leaf chain.
#pragma once

#include "kernel/nucleus.h"

// Opens an analysis configuration, in force until the next call. With
// nBuildTree a new tree handler (leaf alphabet "IKCX", elements from
// hMemNodes) is made, becomes the tree manager's SQL tree handler and gets
// the kernel's leaf functions bound by name; the handler belongs to the
// caller. With nBuildList or nBuildTree the leaves come from hMemTokens.
// The sixth argument is ignored. 1, or 0 when making or binding the tree
// handler failed (no handler is left allocated then).
GANTRY_C_EXPORT int32_t NucleusDLL_Init(int32_t nTSQL_Version, int32_t nBuildList, int32_t nBuildTree,
                                        int32_t nBuildTables, int32_t nRecordKeywords, int32_t ignored,
                                        int32_t hMemNodes, int32_t hMemTokens);

// Starts a new text (after the dialect's lexer was given it): counters,
// errors, pending comments and leaf chain start afresh. `echoWindow`, when
// not null, receives the echo of every token.
GANTRY_C_EXPORT void NucleusDLL_FetchTokenInit(HWND echoWindow, tbl_symb* symbols);

// The next token code. List mode (list flag without tree flag): every token
// becomes a leaf; -1 at the end, 32004 on failure. Parser mode (otherwise):
// queued parser jumps first; with the tree flag each token becomes a leaf
// whose address goes into the first word of yylval; -1 at the end, 32003 on
// failure. Lexer errors (32000-32002) are returned as they are.
GANTRY_C_EXPORT int32_t NucleusDLL_FetchToken(void);

GANTRY_C_EXPORT YYSTYPE* NucleusDLL_Get_yylval_ptr(void);

// ORs `bits` into the parser-error accumulator when flag is not 0; returns
// the accumulator. While it is not 0 every parser-mode fetch fails.
GANTRY_C_EXPORT int32_t NucleusDLL_HandleParserErrors(int32_t flag, int32_t bits);

// Parser-jump queue (first in, first out, at most 10 codes).
inline constexpr int32_t NUCLEUS_MAX_PARSER_JUMPS = 10;
GANTRY_C_EXPORT int32_t NucleusDLL_AddParserJump(int32_t code);  // 1 queued, 0 full
GANTRY_C_EXPORT int32_t NucleusDLL_GetParserJump(void);          // oldest code, 0 when empty
GANTRY_C_EXPORT void NucleusDLL_CleanParserJumps(void);

GANTRY_C_EXPORT int32_t NucleusDLL_GetLexerError(void);
GANTRY_C_EXPORT int32_t NucleusDLL_GetLexiconError(void);
GANTRY_C_EXPORT long NucleusDLL_GetTokensCount(void);

// First comment still pending (after the end of a text: the comments that
// follow its last token).
GANTRY_C_EXPORT Comment* NucleusDLL_GetCommentList(void);
// First leaf of the leaf chain.
GANTRY_C_EXPORT void* NucleusDLL_GetListOfLeaves(void);
// Frees the leaves from `first` on along the chain links, each by its kind.
// 1 when every leaf was freed; 0 when a free failed or a killed or unknown
// record was met (the walk ends there). Null gives 1.
GANTRY_C_EXPORT int32_t NucleusDLL_DelListOfLeaves(void* first);

GANTRY_C_EXPORT HINSTANCE NucleusDLL_GetDLLinstance(void);

// Echoes every leaf below the node into the window, in tree order.
GANTRY_C_EXPORT void NucleusDLL_DisplayTree(HWND window, Node* node);
