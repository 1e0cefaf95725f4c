// The sqlanalyzer library's module: its start-up (marker, registration with
// errorhub and with the module registry), its string table and the table of
// its exported functions.

#include "analyzer/analyst.h"

#include <iterator>

#include "analyzer/analyst_module.h"
#include "common/library_module.h"

namespace {

using namespace analyst;

const winapi::StringEntry kStrings[] = {
    {kMsgBadDialect, "Unknown value for variable 'nTSQL_Version': Use one of defines from NUCLEUS.H."},
    {kMsgBadAction, "Unknown value for variable 'nAction': only 1, 2 or 3 is a legal value ."},
    {kMsgBadBuildList, "Unknown value for variable 'nBuildList': only 0 or 1 is a legal value."},
    {kMsgBadBuildTree, "Unknown value for variable 'nBuildTree': only 0 or 1 is a legal value."},
    {kMsgBadBuildTables, "Unknown value for variable 'nBuildTables': only 0 or 1 is a legal value."},
    {kMsgBadRecordKeywords, "Unknown value for variable 'nRecordKeywords': only 0 or 1 is a legal value."},
    {kMsgBadMatchGo, "Unknown value for variable 'nMatchGO': only 0 or 1 is a legal value."},
    {kMsgTreeNeedsParse, "'nAction' must not be 1 if tree is to be built."},
    {kMsgListNeedsTables, "'nBuildTables' must be 1 if tokens list is to be built."},
    {kMsgTreeNeedsTables, "'nBuildTables' must be 1 if tree is to be built."},
    {kMsgTreeNeedsList, "'nBuildList' must be 1 if tree is to be built."},
    {kMsgNullText, "The pointer to buffer area containing T-SQL text to be analyzed is NULL."},
    {kMsgNoSymbolTable, "Can't create an empty symbols-table."},
    {kMsgKernelInit, "Call to NucleusDLL_Init(...) failed."},
    {kMsgPrepare49x, "Call to Parse_49x_DLL_PrepareToParse(...) failed."},
    {kMsgPrepareS10, "Call to Parse_s10_DLL_PrepareToParse(...) failed."},
    {kMsgPrepareM60, "Call to Parse_m60_DLL_PrepareToParse(...) failed."},
    {kMsgPrepareP23, "Call to Parse_p23_DLL_PrepareToParse(...) failed."},
    {kMsgSymbolInsert, "A problem occured while inserting a symbol in symbols-table."},
    {kMsgHandlerTables, "A problem occured while attempting to create a new RAM handler for symbols-table."},
    {kMsgHandlerNodes,
     "A problem occured while attempting to create a new RAM handler for nodes of syntaxic tree."},
    {kMsgHandlerTokens,
     "A problem occured while attempting to create a new RAM handler for tokens of T-SQL text."},
    {kMsgHookInstalled, "There is already an installed callback function, sorry."},
    {kMsgHookBadModule, "The DLL instance handle host of your callback function is incorrect."},
    {kMsgHookEmptyName, "The name of your callback function is empty."},
    {kMsgHookUnknownName,
     "Callback function was not installed because the function name is unknown in its host DLL."},
    {kMsgSubstituteNullOutput, "A NULL pointer has been given for area in which text is to be rewritten."},
    {kMsgMapNullOutput, "A NULL pointer has been given for area in which text is to be rewritten."},
    {kMsgInvalidMap, "Invalid map given in argument."},
    {kMsgSubstituteFailed, "An error occured during execution of function, sorry."},
    {kMsgTablesNullPointers,
     "Invalid NULL pointer(s) given for lplpRST or/and lplpMST symbols table reference."},
    {kMsgRecordNeedsArgs,
     "Both arguments <lpMap> and <hpszSymbol> should be non-NULL when function is called with "
     "BLDMAPST_RECORD_ASSOC."},
    {kMsgRecordRst, "Cannot record a new symbol into the referenced symbols table, sorry."},
    {kMsgRecordMst, "Cannot record a new symbol into the referencing symbols table, sorry."},
    {kMsgCommandNoArgs,
     "Both arguments <lpMap> and <hpszSymbol> should be NULL when function is called with "
     "BLDMAPST_ALLOC_TABLES "
     "or BLDMAPST_FREE_TABLES."},
    {kMsgTablesHandler, "Cannot allocate a RAM handler to meet you request, sorry."},
    {kMsgTablesAlloc, "Cannot allocate 2 symbols tables, sorry."},
    {kMsgTablesHandlerFree,
     "Warning - A problem occured while deallocating the function's RAM handler, sorry."},
    {kMsgBadCommand, "Invalid parameter value for <nCommand>."},
    {kMsgMapNullTables, "A NULL pointer were given for lpRST or/and lpMST symbols table."},
    {kMsgMapFailed, "An error occured during execution of function, sorry."},
};

#define ANALYST_EXPORT(name) \
    { #name, winapi::AsProc(name) }

const winapi::ExportEntry kExports[] = {
    ANALYST_EXPORT(AnalystDLL_AnalyzeTSQL),     ANALYST_EXPORT(AnalystDLL_InstallSqlCleanupFct),
    ANALYST_EXPORT(AnalystDLL_CheckTextSyntax), ANALYST_EXPORT(AnalystDLL_Substitute_Identifiers),
    ANALYST_EXPORT(AnalystDLL_Map_Identifiers), ANALYST_EXPORT(AnalystDLL_Build_Map_Tables),
};

// Built at library load, before any function of the library can run.
gantry::LibraryModule gModule("sqlanalyzer", "ANALYST", __FILE__, kStrings, std::size(kStrings), kExports,
                              std::size(kExports));

}  // namespace

namespace analyst {

void File(Message message, int sourceLine) {
    gModule.FileError(message, sourceLine, 1);
}

int HeldRecords() {
    return FaultlogDLL_GetErrorsCount(gModule.ModuleKey(), ERRHUB_SEV_ALL);
}

}  // namespace analyst
