// The library's own module (defined in TBL_SYMB.cpp) and the numbers of the
// messages of its string table.
#pragma once

#include <climits>

#include "common/library_module.h"
#include "symtab/lexicon.h"

namespace lexicon {

enum Message : int {
    kMsgBadMemHandler = 0,
    kMsgZeroHeight = 1,
    kMsgBadCaseMode = 2,
    kMsgAllocTable = 3,
    kMsgAllocHeads = 4,
    kMsgFreeText = 5,
    kMsgFreeElement = 6,
    kMsgFreeHeads = 7,
    kMsgFreeTable = 8,
    kMsgAllocElement = 9,
    kMsgAllocText = 10,
    kMsgNullTable = 11,
    kMsgNullEntry = 12,
    kMsgNoFreeEntry = 13,
    kMsgBadEntry = 14,
    kMsgEntryTableMismatch = 15,
    kMsgBadAction = 16,
    kMsgAllocCursors = 17,
    kMsgFreeCursors = 18,
    kMsgDeletedTable = 19,
};

gantry::LibraryModule& Module();

// Files `message` with the source line of the failing check (severity 1).
void FileError(Message message, int sourceLine);

// A deleted table keeps this chain count in its header, which memkeeper's
// quarantine leaves readable, so that every later call can refuse it.
inline constexpr int32_t kDeletedTable = INT32_MIN;

// True, after filing why, when `table` (not null) was deleted.
inline bool RefuseDeleted(const tbl_symb& table, int sourceLine) {
    if (table.nMax != kDeletedTable) return false;
    FileError(kMsgDeletedTable, sourceLine);
    return true;
}

// True while an enumerator walks `table` (lexicon_enumerate.cpp).
bool WalkRunning(const tbl_symb& table);

}  // namespace lexicon
