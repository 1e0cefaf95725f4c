// The library's own module (defined in TBL_SYMB.cpp) and the numbers of the
// messages of its string table.
#pragma once

#include "common/library_module.h"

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
};

gantry::LibraryModule& Module();

// Files `message` with the source line of the failing check (severity 1).
void FileError(Message message, int sourceLine);

}  // namespace lexicon
