// What the source files of sqlanalyzer share: the message numbers, the
// filing of messages, the count of the module's held records and the
// clean-up hook.
#pragma once

namespace analyst {

// Message numbers of the library's string table.
enum Message : int {
    kMsgBadDialect = 0,
    kMsgBadAction = 1,
    kMsgBadBuildList = 2,
    kMsgBadBuildTree = 3,
    kMsgBadBuildTables = 4,
    kMsgBadRecordKeywords = 5,
    kMsgBadMatchGo = 6,
    kMsgTreeNeedsParse = 7,
    kMsgListNeedsTables = 8,
    kMsgTreeNeedsTables = 9,
    kMsgTreeNeedsList = 10,
    kMsgNullText = 11,
    kMsgNoSymbolTable = 12,
    kMsgKernelInit = 13,
    kMsgPrepare49x = 14,
    kMsgPrepareS10 = 15,
    kMsgPrepareM60 = 16,
    kMsgPrepareP23 = 17,
    kMsgSymbolInsert = 18,
    kMsgHandlerTables = 19,
    kMsgHandlerNodes = 20,
    kMsgHandlerTokens = 21,
    kMsgHookInstalled = 22,
    kMsgHookBadModule = 23,
    kMsgHookEmptyName = 24,
    kMsgHookUnknownName = 25,
    kMsgSubstituteNullOutput = 26,
    kMsgMapNullOutput = 27,
    kMsgInvalidMap = 28,
    kMsgSubstituteFailed = 29,
    kMsgTablesNullPointers = 30,
    kMsgRecordNeedsArgs = 31,
    kMsgRecordRst = 32,
    kMsgRecordMst = 33,
    kMsgCommandNoArgs = 34,
    kMsgTablesHandler = 35,
    kMsgTablesAlloc = 36,
    kMsgTablesHandlerFree = 37,
    kMsgBadCommand = 38,
    kMsgMapNullTables = 39,
    kMsgMapFailed = 40,
};

// Files the message with severity 1.
void File(Message message, int sourceLine);

// Number of records of the module ANALYST held by errorhub, any severity.
int HeldRecords();

// Calls the installed clean-up hook, if any, and uninstalls it.
void RunCleanupHook();

}  // namespace analyst
