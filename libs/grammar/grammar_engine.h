// The parser runtime that every grammar library links: its module state,
// PrepareToParse, the run of one parse, the growth of the parser stacks into
// movable global memory and the filing of its failures.
//
// Each grammar library links its own copy of this code (a static library
// built with hidden visibility), so every library has its own state. All
// state is process-wide and single-threaded: one parse at a time, and one
// parse at a time in all grammar libraries together, since they share the
// token kernel's parser value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "errorhub/errorhub.h"
#include "kernel/nucleus.h"
#include "winapi/globalmem.h"

namespace gantry {
class LibraryModule;
}

namespace gantry::grammar {

// The parser stacks start in the parse routine's frame and grow into global
// memory, doubling, up to this many entries.
inline constexpr std::ptrdiff_t kInitialDepth = 400;
inline constexpr std::ptrdiff_t kMaxDepth = 131072;

// Context words a grammar can use (markers write them, gates read them).
inline constexpr int kContextWords = 8;

// Results of a parse.
inline constexpr int32_t kParseAccepted = 0;
inline constexpr int32_t kParseRejected = 1;
inline constexpr int32_t kParseStackFailure = -2;
inline constexpr int32_t kParseBuildFailure = -4;

// Message numbers of the grammar libraries' string tables.
enum Message : int {
    kMsgStackOverflow = 1,
    kMsgStackAlloc = 2,
    kMsgStackLock = 3,
    kMsgReleaseUnlockStates = 4,
    kMsgReleaseFreeStates = 5,
    kMsgReleaseUnlockValues = 6,
    kMsgReleaseFreeValues = 7,
    kMsgPatternTooLong = 100,
    kMsgPatternBadIndex = 101,
    kMsgPatternDigitExpected = 102,
    kMsgPatternTildeExpected = 103,
    kMsgPatternCommaExpected = 104,
    kMsgTreePatternLength = 105,
    kMsgListPatternLength = 106,
    kMsgTreeNotBuilt = 107,
    kMsgListNotBuilt = 108,
    kMsgNoTreeHandler = 109,
    kMsgListPatternKeepsList = 110,  // no text in the string table
};

inline constexpr int kSeverityAction = 2;
inline constexpr int kSeverityEngine = 4;

// One grammar library's module state.
struct EngineState {
    int32_t dialect = 0;
    int32_t buildTree = 0;
    int32_t computeSarg = 0;  // only ever set together with buildTree
    int32_t treeHandler = -1;
    Node* root = nullptr;
    int32_t context[kContextWords] = {};

    // The rule being reduced: its length and the top of the value stack.
    int32_t reducedQty = 0;
    YYSTYPE* valueTop = nullptr;

    // The stack blocks once the stacks have left the frame.
    HGLOBAL stateBlock = nullptr;
    HGLOBAL valueBlock = nullptr;
    bool stateLocked = false;
    bool valueLocked = false;
    // 0, or the result a stack or build failure imposes on the parse.
    int32_t failure = 0;
};

EngineState& State();

// Defined by each grammar library (grammar_library.h).
gantry::LibraryModule& Module();
CErrorHandler& ErrorHandler();

// Files message `message` of the library's string table.
void File(int message, int sourceLine, int severity);

int32_t PrepareToParse(int32_t nAction, int32_t nBuildTree, int32_t nComputeSarg, int32_t nTSQL_Version);

// Runs the generated parse routine and turns its end into the library's
// result; the stack blocks are released before it returns.
int32_t Parse(int (*parse)());

// The start rule's value becomes the root (with the build flag); it is kept
// only when the parse is accepted.
void SetRoot(YYSTYPE value);

// Called by the parse routine at every reduction, before the rule's action:
// records the rule's length and the value-stack top for the accessors, and
// gives the default value of the rule ($1, or null for an empty rule).
YYSTYPE Reduce(std::ptrdiff_t length, YYSTYPE* top);

// The accessors of the rule being reduced. ValueAt counts from 1; a
// position outside 1..length gives null.
int32_t ReducedQty();
YYSTYPE* ValueAt(int32_t position);

// The stacks' growth hook. `used` entries of each stack are in use; on
// success the stacks are the locked blocks and `capacity` is doubled. On a
// failure the capacity stays, which ends the parse, and the failure is kept
// so that the parse returns -2; `states` becomes null when the old state
// stack can no longer be read.
bool GrowBlocks(void** states, std::size_t stateSize, void** values, std::size_t used,
                std::ptrdiff_t* capacity);

// What the token kernel's code is for the parse routine: the end of the text
// (0 or below) is 0; the lexer's and the kernel's failure codes (32000 and
// up) stay above every grammar's highest token, where the parse routine
// takes them for the undefined token, and so does 256, which it would take
// for its error token.
inline constexpr int32_t kFirstFailureCode = 32000;
inline int TokenFor(int32_t code) {
    if (code <= 0) return 0;
    if (code == 256 || code >= kFirstFailureCode) return kFirstFailureCode;
    return code;
}

// The growth hook in the shape the parse routine calls it (byte counts).
template <typename StateT, typename SizeT>
void GrowStacks(StateT** states, std::ptrdiff_t stateBytes, YYSTYPE** values, SizeT* capacity) {
    void* s = *states;
    void* v = *values;
    std::ptrdiff_t cap = *capacity;
    std::size_t used = static_cast<std::size_t>(stateBytes) / sizeof(StateT);
    if (GrowBlocks(&s, sizeof(StateT), &v, used, &cap)) {
        *states = static_cast<StateT*>(s);
        *values = static_cast<YYSTYPE*>(v);
        *capacity = static_cast<SizeT>(cap);
    } else if (s == nullptr) {
        // The old state stack is gone: the parse routine still reads the
        // states in use while it unwinds, so it reads zeros instead.
        static StateT unwinding[kMaxDepth] = {};
        *states = unwinding;
    }
}

}  // namespace gantry::grammar
