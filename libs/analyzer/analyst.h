// sqlanalyzer: one call turns an SQL text of a chosen dialect into the
// products of analysis its caller asks for (leaves and comments, a symbol
// table, a syntax tree) with the statuses of the run; a fragment can be
// checked against a grammar start symbol; the identifiers of a text can be
// renamed or mapped with its layout kept.
//
// The library drives the dialect's lexer and grammar with the token kernel
// between them. It never shows anything and never raises: every failure is
// filed with errorhub under the module key ANALYST (severity 1), and while
// records of ANALYST are held every analysis is refused, so callers drain
// errorhub after a failure. All state is process-wide and single-threaded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gantry_export.h"
#include "hugetext/hugetext.h"
#include "kernel/nucleus.h"
#include "winapi/module.h"
#include "winapi/window.h"

// The result record of one analysis. The caller allocates it, sets the three
// memory-handler fields (valid handler numbers to share them between
// analyses, or -1 to have the analysis create them) and afterwards owns and
// frees everything it points to: LexiconDLL_Delete, NucleusDLL_DelListOfLeaves,
// NucleusDLL_DelCommentList, ArborDLL_DelListOfTrees (or ArborDLL_DeleteTree),
// ArborDLL_FreeTreeHandler of ArborDLL_GetTsqlTreeId(), and the handlers.
// The field order is part of the interface: callers copy the record whole.
struct TSQLinfo {
    tbl_symb* lpSymbolTable;  // the text's identifiers, when leaves or tables were asked for
    Node* lpRoot;             // the tree, father links built, after an accepted parse with a tree
    Comment* lpComments;      // the comments after the last token
    void* lpLeaves;           // first leaf of the creation-order leaf chain
    void* lpTrees;            // first element of the tree handler's list of trees
    int32_t nLexStatus;       // -1 not run; 0 lexed to the end; else the lexer or kernel code that stopped it
    int32_t nParseStatus;     // -1 not run; 0 accepted; -5 rejected; -4 build or kernel trouble; -2 stack
    int32_t nAction3Status;   // 0 when the run had nAction 3, else -1
    int32_t nTablesStatus;    // -1 no table built; 0 built cleanly; 1 recording a symbol failed
    int32_t nTokRow;          // row, column and length of the last token examined; -1 when none
    int32_t nTokCol;
    int32_t nTokLen;
    long nTokensCount;   // tokens fetched through the kernel; -1 when it did not fetch
    int32_t hMemTables;  // memkeeper handler of the symbol table
    int32_t hMemNodes;   // ... of the tree's nodes and lists
    int32_t hMemTokens;  // ... of the leaves and comments
};

// Analyses one text. nTSQL_Version is one of TSQL_49X ... TSQL_P23
// (kernel/nucleus.h). nAction 1 lexes only, 2 lexes and parses, 3 does so
// with the grammar first emptying its own error handler. nBuildList builds
// the leaves and comments (needs nBuildTables); nBuildTree the tree (needs
// nAction 2 or 3, nBuildList and nBuildTables); nBuildTables records every
// identifier. nRecordKeywords and nComputeSarg go to the kernel and the
// grammar; nMatchGO turns the lexer's GO matching on for this text (not for
// p23); nLexParam goes to the lexer. hTraceWnd, when not null, receives the
// tokens as they are read. The outcome is in *info and in errorhub.
GANTRY_C_EXPORT void AnalystDLL_AnalyzeTSQL(int32_t nTSQL_Version, TSQLinfo* info, HWND hTraceWnd,
                                            int32_t nLexParam, const char* lpszText,
                                            unsigned long ulTextLength, int32_t nAction, int32_t nBuildList,
                                            int32_t nBuildTree, int32_t nBuildTables, int32_t nRecordKeywords,
                                            int32_t nMatchGO, int32_t nComputeSarg);

// Installs a clean-up hook: the function `lpszProcName` exported by module
// `hInstance` (found with GetProcAddress), called once with no arguments at
// the start of the next analysis or syntax check and then uninstalled.
// (null, null) uninstalls. 1 installed or uninstalled; 0 after filing an
// error (a hook is installed already, a bad module or name, an unknown name).
GANTRY_C_EXPORT int32_t AnalystDLL_InstallSqlCleanupFct(HINSTANCE hInstance, const char* lpszProcName);

// Syntax check of a fragment: the parser jump `nParserJump` (407 expression,
// 408 search condition, 409 SELECT statement) is put ahead of the text.
// *lpnStatus: 1 accepted or empty; 0 a syntax error or a text that ends too
// soon; 2 the analysis filed records of ANALYST; 3 any other failure. Row,
// column and length locate the token where the parse stopped (-1 when the
// status is 1 or the analysis did not get that far). Returns 1 when the
// status is 1; 0 otherwise, or without a status when an argument is null.
GANTRY_C_EXPORT int32_t AnalystDLL_CheckTextSyntax(int32_t nParserJump, const char* lpszText,
                                                   int32_t nTSQL_Version, int32_t* lpnStatus, int32_t* lpnRow,
                                                   int32_t* lpnCol, int32_t* lpnLength);

// The identifier rewriters write the text again with its layout kept,
// identifiers renamed through `lpCouples` (pairs ended by a null old name)
// or mapped through the two map tables. `lpszOutput` holds `outputCapacity`
// bytes; a result that does not fit with its terminator is refused before
// anything is written (the output is left empty). `lpMap` is a hugetext
// character map or null; HMAP_NONE (0x80000001, what _hmapdefine gives for
// an empty map text) is refused. *lpnCleanupOk becomes 0 when releasing
// what the re-lexing built failed; *lpnRow, *lpnCol locate the token of a
// text that ends too soon (-1 otherwise). Each pointer may be null.
// 1 rewritten (or nothing to do), 0 failure.
GANTRY_C_EXPORT int32_t AnalystDLL_Substitute_Identifiers(int32_t nTSQL_Version, int32_t nLexParam,
                                                          const char* lpszText, char* lpszOutput,
                                                          std::size_t outputCapacity, HMAP lpMap,
                                                          const hstr_couple* lpCouples, int32_t* lpnCleanupOk,
                                                          int32_t* lpnRow, int32_t* lpnCol);
// lpRST holds the names in the spelling to produce, lpMST their mapped
// texts pointing back to it (AnalystDLL_Build_Map_Tables).
GANTRY_C_EXPORT int32_t AnalystDLL_Map_Identifiers(int32_t nTSQL_Version, int32_t nLexParam,
                                                   const char* lpszText, char* lpszOutput,
                                                   std::size_t outputCapacity, tbl_symb* lpRST,
                                                   tbl_symb* lpMST, HMAP lpMap, int32_t* lpnCleanupOk,
                                                   int32_t* lpnRow, int32_t* lpnCol);

// The map tables. Order of use: ALLOC_TABLES (both pointers must be null);
// RECORD_ASSOC once per symbol (lpMap and hpszSymbol given; a symbol whose
// mapped text passes 2047 characters is refused); Map_Identifiers as often
// as needed; FREE_TABLES. Several pairs may live at once; they share one
// memory handler, freed with the last table. 1 done, 0 after filing an error.
inline constexpr int32_t BLDMAPST_RECORD_ASSOC = 0;
inline constexpr int32_t BLDMAPST_ALLOC_TABLES = 1;
inline constexpr int32_t BLDMAPST_FREE_TABLES = 2;
GANTRY_C_EXPORT int32_t AnalystDLL_Build_Map_Tables(int32_t nCommand, tbl_symb** lplpRST, tbl_symb** lplpMST,
                                                    HMAP lpMap, const char* hpszSymbol);
