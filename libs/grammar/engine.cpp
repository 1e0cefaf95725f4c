// The run of one parse: preparing, the stacks' growth into movable global
// memory and their release, the reduction hook and the root.

#include <algorithm>
#include <cstring>
#include <iterator>

#include "common/library_module.h"
#include "grammar/grammar_engine.h"

namespace gantry::grammar {

EngineState& State() {
    static EngineState state;
    return state;
}

void File(int message, int sourceLine, int severity) {
    Module().FileError(message, sourceLine, severity);
}

int32_t PrepareToParse(int32_t nAction, int32_t nBuildTree, int32_t nComputeSarg, int32_t nTSQL_Version) {
    EngineState& s = State();
    s.dialect = nTSQL_Version;
    s.buildTree = nBuildTree;
    s.computeSarg = nBuildTree != 0 ? nComputeSarg : 0;
    s.root = nullptr;
    if (nBuildTree != 0) {
        s.treeHandler = ArborDLL_GetTsqlTreeId();
        if (!ArborDLL_GoodTreeHandlerNo(s.treeHandler)) {
            File(kMsgNoTreeHandler, __LINE__, kSeverityAction);
            return 0;
        }
    }
    if (nAction > 2) ErrorHandler().CleanHandler(0);
    std::fill(std::begin(s.context), std::end(s.context), 0);
    return 1;
}

namespace {

// Unlocks and frees one stack block; a failure is filed with the two given
// messages. A block whose unlock fails is still freed (a locked block can be
// freed), so that no block outlives the parse.
void ReleaseBlock(HGLOBAL& block, bool& locked, int unlockMessage, int freeMessage) {
    if (block == nullptr) return;
    if (locked) {
        SetLastError(NO_ERROR);
        if (GlobalUnlock(block) != 0 || GetLastError() != NO_ERROR)
            File(unlockMessage, __LINE__, kSeverityEngine);
    }
    if (GlobalFree(block) == block) File(freeMessage, __LINE__, kSeverityEngine);
    block = nullptr;
    locked = false;
}

void ReleaseStacks(EngineState& s) {
    ReleaseBlock(s.stateBlock, s.stateLocked, kMsgReleaseUnlockStates, kMsgReleaseFreeStates);
    ReleaseBlock(s.valueBlock, s.valueLocked, kMsgReleaseUnlockValues, kMsgReleaseFreeValues);
}

// Gives the block `bytes` bytes: a new block, or the old one unlocked and
// resized. False on failure (an old block is then kept for the release).
bool Resize(HGLOBAL& block, bool& locked, std::size_t bytes) {
    if (block == nullptr) {
        block = GlobalAlloc(GHND, bytes);
        return block != nullptr;
    }
    SetLastError(NO_ERROR);
    int stillLocked = GlobalUnlock(block);
    locked = stillLocked != 0;
    if (stillLocked != 0 || GetLastError() != NO_ERROR) return false;
    return GlobalReAlloc(block, bytes, GHND) != nullptr;
}

void* Lock(HGLOBAL block, bool& locked) {
    void* address = GlobalLock(block);
    locked = address != nullptr;
    return address;
}

bool Fail(EngineState& s, int message, int line) {
    File(message, line, kSeverityEngine);
    s.failure = kParseStackFailure;
    return false;
}

}  // namespace

bool GrowBlocks(void** states, std::size_t stateSize, void** values, std::size_t used,
                std::ptrdiff_t* capacity) {
    EngineState& s = State();
    if (*capacity >= kMaxDepth) return Fail(s, kMsgStackOverflow, __LINE__);
    bool fromFrame = s.stateBlock == nullptr;
    std::ptrdiff_t grown = std::min(*capacity * 2, kMaxDepth);
    std::size_t count = static_cast<std::size_t>(grown);
    // Once the state block is unlocked its old address is gone.
    if (!fromFrame) *states = nullptr;
    bool statesOk = Resize(s.stateBlock, s.stateLocked, count * stateSize);
    bool valuesOk = statesOk && Resize(s.valueBlock, s.valueLocked, count * sizeof(YYSTYPE));
    if (!statesOk || !valuesOk) return Fail(s, kMsgStackAlloc, __LINE__);
    void* stateAddress = Lock(s.stateBlock, s.stateLocked);
    void* valueAddress = stateAddress != nullptr ? Lock(s.valueBlock, s.valueLocked) : nullptr;
    if (stateAddress == nullptr || valueAddress == nullptr) return Fail(s, kMsgStackLock, __LINE__);
    if (fromFrame) {
        std::memcpy(stateAddress, *states, used * stateSize);
        std::memcpy(valueAddress, *values, used * sizeof(YYSTYPE));
    }
    *states = stateAddress;
    *values = valueAddress;
    *capacity = grown;
    return true;
}

int32_t Parse(int (*parse)()) {
    EngineState& s = State();
    s.failure = 0;
    s.root = nullptr;
    s.stateBlock = s.valueBlock = nullptr;
    s.stateLocked = s.valueLocked = false;
    int raw = parse();
    ReleaseStacks(s);
    s.reducedQty = 0;
    s.valueTop = nullptr;
    int32_t result = s.failure != 0 ? s.failure
                     : raw == 0     ? kParseAccepted
                     : raw == 2     ? kParseStackFailure
                                    : kParseRejected;
    // The start rule can be reduced before the parse fails.
    if (result != kParseAccepted) s.root = nullptr;
    return result;
}

void SetRoot(YYSTYPE value) {
    EngineState& s = State();
    s.root = s.buildTree != 0 ? static_cast<Node*>(value.leaf) : nullptr;
}

YYSTYPE Reduce(std::ptrdiff_t length, YYSTYPE* top) {
    EngineState& s = State();
    s.reducedQty = static_cast<int32_t>(length);
    s.valueTop = top;
    return length > 0 ? top[1 - length] : YYSTYPE{};
}

int32_t ReducedQty() {
    return State().reducedQty;
}

YYSTYPE* ValueAt(int32_t position) {
    EngineState& s = State();
    if (s.valueTop == nullptr || position < 1 || position > s.reducedQty) return nullptr;
    return s.valueTop + (position - s.reducedQty);
}

}  // namespace gantry::grammar
