// What the source files of tokenkernel share: the message numbers, the
// filing of messages, the memory calls and the kernel's module state.
#pragma once

#include <cstddef>

#include "kernel/lexer_binding.h"
#include "kernel/nucleus.h"

namespace nucleus {

// Message numbers of the kernel's string table.
enum Message : int {
    kMsgAllocComment = 0,
    kMsgAllocCommentText = 1,
    kMsgAllocSglId = 2,
    kMsgAllocKeyword = 3,
    kMsgAllocCst = 4,
    kMsgAllocCstText = 5,
    kMsgAllocSglCh = 6,
    kMsgFreeCommentText = 7,
    kMsgFreeComment = 8,
    kMsgFreeSglId = 9,
    kMsgFreeKeyword = 10,
    kMsgFreeCstText = 11,
    kMsgFreeCst = 12,
    kMsgFreeSglCh = 13,
    kMsgUnknownKeyword = 14,
    kMsgInitAllocHandler = 15,
    kMsgInitDisplay = 16,
    kMsgInitDelete = 17,
    kMsgInitTxtWrite = 18,
    kMsgUnknownLeafInList = 19,
    kMsgRowColUnknownLeaf = 21,
    kMsgTextNullOutput = 22,
    kMsgTextInstall = 23,
    kMsgTextRestore = 24,
    kMsgLengthInstall = 25,
    kMsgLengthRestore = 26,
    kMsgAppendUnknownLeaf = 27,
    kMsgAlreadyKilled = 28,
    kMsgKilledLeaf = 29,
    kMsgIncorrectCode = 30,
    kMsgFetchInterrupted = 31,
    kMsgPackedInstall = 32,
    kMsgPackedRestore = 33,
    kMsgNoLexer = 34,
};

// Files the message with severity 1.
void File(Message message, int sourceLine);

HINSTANCE Instance();

// Blocks of the leaf memory handler.
void* Allocate(std::size_t size);
bool Release(void* block);  // true on success; a null block is a success

// The kernel's process-wide state.
struct KernelState {
    int32_t dialect = 0;
    int32_t listFlag = 0;
    int32_t treeFlag = 0;
    int32_t tablesFlag = 0;
    int32_t recordKeywords = 0;
    int32_t treeHandler = -1;
    int32_t leafMemory = -1;
    tbl_symb* symbols = nullptr;
    HWND echoWindow = nullptr;
    int32_t lexerError = 0;
    int32_t lexiconError = 0;
    long tokenCount = 0;
    Comment* pendingFirst = nullptr;
    Comment* pendingLast = nullptr;
    void* leafFirst = nullptr;
    void* leafLast = nullptr;
    TokInfo listPosition{};
    TokInfo parserPosition{};
    int32_t jumps[NUCLEUS_MAX_PARSER_JUMPS] = {};
    int32_t jumpHead = 0;
    int32_t jumpCount = 0;
    int32_t parserErrors = 0;
    YYSTYPE yylval{};
    LexerBinding lexer;
};

KernelState& State();

// The text of a keyword leaf as written: the table's text, re-cased into
// `buffer` when the leaf has a letter-case pattern.
inline constexpr std::size_t kKeywordBufferSize = 32;
const char* KeywordLeafText(const Keyword* leaf, char (&buffer)[kKeywordBufferSize]);

// The text of an identifier leaf's symbol element ("" when it has none).
const char* SglIdText(const SglId* leaf);

// The position record of a leaf by its kind; null for any other record.
TokInfo* LeafPosition(void* leaf);

// The names of the packed writers, bound into the text-write table of a
// tree handler at initialisation and put back after every measurement.
extern const char kPackedWriterNames[];

// The output position shared by the packed writers and the restitution
// writer, with the packed writers' glue flag and the length counter.
struct WriterState {
    char* base = nullptr;    // the output text the cursor belongs to
    char* cursor = nullptr;  // after the last character written
    int32_t glue = 1;        // 1: the next token is written without a blank
    long counter = 0;        // packed length counter
};
WriterState& Writer();

// Starts writing at the start of `text`.
void StartAt(char* text);
// Keeps the cursor inside `text`: when `text` is not the output the cursor
// belongs to, the cursor moves to its end.
void KeepCursorIn(char* text);
// Writes `length` characters at the cursor through the tree manager's
// bounded append and moves the cursor after them; false (nothing written)
// when they do not fit into the walk's buffer.
bool WriteAtCursor(const char* piece, std::size_t length);

}  // namespace nucleus
