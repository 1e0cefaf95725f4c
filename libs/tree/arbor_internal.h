// What the source files of treekeeper share: the handler record, the slot
// table, the message numbers and the filing of messages.
#pragma once

#include <cstdlib>
#include <cstring>

#include "tree/arbor.h"

namespace arbor {

// State of the text search of one handler.
struct TextSearchState {
    char* userText;  // copy of the written text handed to the caller
    size_t userCapacity;
    char* workText;  // the text that is searched (quotes blanked, maybe reversed)
    size_t workCapacity;
    ARBOR_FindAllCallback findAll;
    int32_t lastKind;  // -32768: none
    void* lastRoot;
    char* position;  // current match in the work text
    int32_t workLength;
    int32_t patternLength;
    int32_t lastDirection;  // direction of the last FIND_FIRST; -32768: none
    int32_t workReversed;   // 1 when the work text is laid out backwards
    char pattern[256];      // the pattern as searched (reversed backwards)
};

struct TreeHandler {
    int32_t memHandler;
    char alphabet[256];
    int32_t alphabetLength;
    // Leaf function tables by kind byte, as bound (see the accessors below).
    FARPROC deleteFcts[256];
    FARPROC displayFcts[256];
    FARPROC writeFcts[256];
    int32_t patternInstalled;
    ARBOR_PatternParms pattern;
    TextSearchState search;
    void* firstTree;
    void* lastTree;
};

constexpr int32_t kNone = -32768;

inline ARBOR_DeleteFct DeleteFct(const TreeHandler* h, SonKind kind) {
    return reinterpret_cast<ARBOR_DeleteFct>(h->deleteFcts[kind]);
}
inline ARBOR_DisplayFct DisplayFct(const TreeHandler* h, SonKind kind) {
    return reinterpret_cast<ARBOR_DisplayFct>(h->displayFcts[kind]);
}
inline ARBOR_TxtWriteFct WriteFct(const TreeHandler* h, SonKind kind) {
    return reinterpret_cast<ARBOR_TxtWriteFct>(h->writeFcts[kind]);
}

// The handler of a taken slot, or nullptr.
TreeHandler* Handler(int32_t number);

// Files message `number` of the library's string table (severity 1).
void File(int number, int line);

// Shows a message box through the prompt service.
void Box(const char* text, const char* caption, unsigned int style);

// The module key of the library (caption of its warning boxes).
const char* ModuleKey();

inline SonKind KindOf(const void* element) {
    return *static_cast<const SonKind*>(element);
}
inline bool IsLeafKind(SonKind kind) {
    return kind != NODE && kind != LIST && kind != KILLED;
}

// Releases a block to a memory handler: true on success.
bool Release(int32_t memHandler, void* block);
void* Allocate(int32_t memHandler, size_t size);

// Internal steps shared between the source files.

// Whether the chain of elements of `list`, followed forwards (next) or
// backwards (prev), ends; a chain that loops back on itself files
// kMsgListLoops. Every walk checks a list so before it goes along it.
bool ListChainEnds(const ListHead* list, bool backwards = false);
int32_t AppendToListOfTrees(TreeHandler* h, void* element);
int32_t IsAmongElts(int32_t labelOrCommand, const int32_t* labels);
int32_t LabelTableLoad(const int32_t* labels);  // 1 loaded (or left to an outer walk), 0 refused
void LabelTableRelease();
bool LabelTableQuery(int32_t label, const int32_t* labels);
void ReleaseWidthwiseQueue();
void ResetTextSearch(TreeHandler* h);
void BlankQuotedStrings(char* text, char blank);

// A growable stack of plain values for the walks, so that no walk recurses.
// Push reports an allocation failure instead of throwing.
template <typename T>
class WalkStack {
public:
    WalkStack() = default;
    WalkStack(const WalkStack&) = delete;
    WalkStack& operator=(const WalkStack&) = delete;
    ~WalkStack() { std::free(items_); }

    bool Push(const T& item) {
        if (size_ == capacity_) {
            size_t grown = capacity_ == 0 ? 64 : capacity_ * 2;
            void* block = std::realloc(items_, grown * sizeof(T));
            if (block == nullptr) return false;
            items_ = static_cast<T*>(block);
            capacity_ = grown;
        }
        items_[size_++] = item;
        return true;
    }
    bool Empty() const { return size_ == 0; }
    T& Top() { return items_[size_ - 1]; }
    void Pop() { --size_; }
    size_t Size() const { return size_; }
    T& operator[](size_t i) { return items_[i]; }

private:
    T* items_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// Message numbers of the string table.
enum Message : int {
    kMsgAllocBadMemHandler = 0,
    kMsgAllocDuplicateLetter = 1,
    kMsgAllocBadAlphabet = 2,
    kMsgAllocForbiddenLetter = 3,
    kMsgAllocNoMemory = 4,
    kMsgAllocNoSlot = 5,
    kMsgFreeBadHandler = 6,
    kMsgNodeNoMemory = 7,
    kMsgNodeSonsNoMemory = 8,
    kMsgNodeSonsRelease = 9,
    kMsgNodeRelease = 10,
    kMsgBindNoModule = 12,
    kMsgBindNotFound = 13,
    kMsgDeleteBindNoAlphabet = 14,
    kMsgDisplayBindNoAlphabet = 15,
    kMsgBindNoNames = 17,
    kMsgBindTooMany = 18,
    kMsgBindTooFew = 19,
    kMsgDeleteBindBadHandler = 22,
    kMsgDisplayBindBadHandler = 23,
    kMsgListHeadNoMemory = 24,
    kMsgListEltNoMemory = 25,
    kMsgDeleteListEltRelease = 26,
    kMsgDeleteListHeadRelease = 27,
    kMsgNotSonsNotAList = 29,
    kMsgNotSonsEltRelease = 30,
    kMsgNotSonsHeadRelease = 31,
    kMsgDelListOfTreesBadKind = 34,
    kMsgResetBadHandler = 35,
    kMsgGetListBadHandler = 36,
    kMsgAppendBadLast = 37,
    kMsgAppendBadNew = 38,
    kMsgInstallBadHandler = 39,
    kMsgInstallNoModule = 40,
    kMsgInstallNoCallbackName = 41,
    kMsgInstallNotFound = 42,
    kMsgInstallNoSearchBit = 43,
    kMsgInstallBadKind = 44,
    kMsgInstallNeedSubAlphabet = 45,
    kMsgInstallNoSubAlphabet = 46,
    kMsgInstallUnknownLetter = 47,
    kMsgExecBadHandler = 48,
    kMsgExecNotInstalled = 49,
    kMsgExecIllegalResult = 50,
    kMsgExecCallbackLost = 51,
    kMsgExecLabelTable = 52,
    kMsgClimbLabelTable = 53,
    kMsgGetPatternBadHandler = 54,
    kMsgReplaceBadHandler = 55,
    kMsgReplaceBadBlock = 56,
    kMsgFinishPatternBadHandler = 59,
    kMsgWriteBindBadHandler = 60,
    kMsgWriteBindNoModule = 61,
    kMsgWriteBindNoAlphabet = 62,
    kMsgWriteBindNoNames = 63,
    kMsgWriteBindNotFound = 64,
    kMsgWriteBindTooMany = 65,
    kMsgWriteBindTooFew = 66,
    kMsgFinishSearchBadHandler = 73,
    kMsgFindBadHandler = 74,
    kMsgFindNullArgument = 75,
    kMsgFindBadKind = 76,
    kMsgFindDirectionChanged = 77,
    kMsgFindAllNeedsCallback = 78,
    kMsgFindCallbackNotFound = 79,
    kMsgFindNextFirst = 80,
    kMsgFindNoCallbackAllowed = 81,
    kMsgFindRootChanged = 82,
    kMsgFindUserArea = 83,
    kMsgFindWorkArea = 84,
    kMsgFindErrorsWhileWriting = 85,
    kMsgFindComment = 86,
    kMsgFindPairedLists = 87,
    kMsgFindEmptyPattern = 88,
    kMsgFindPatternTooLong = 89,
    kMsgFindPairedCounts = 90,
    kMsgFindNewlineInPattern = 92,
    kMsgFindBadMap = 93,
    kMsgLeafNullArgument = 94,
    kMsgLeafWorkArea = 95,
    kMsgLeafPointerBefore = 96,
    kMsgLeafBadHandler = 97,
    kMsgLeafTextDiffers = 98,
    kMsgMatchLostLeaf = 99,
    kMsgMatchLostNode = 100,
    kMsgMatchLostList = 101,
    kMsgFirstOfListNull = 102,
    kMsgNthLeafBadIndex = 103,
    kMsgFindEltNoSearchBit = 104,
    kMsgFindEltBadKind = 105,
    kMsgFindEltNeedSubAlphabet = 106,
    kMsgFindEltNoSubAlphabet = 107,
    kMsgFindEltUnknownLetter = 108,
    kMsgDetachEltRelease = 109,
    kMsgDetachSonRelease = 110,
    kMsgUndoNotAList = 111,
    kMsgUndoEmptyList = 112,
    kMsgWalkKilledSingle = 113,
    kMsgWalkKilledMultiple = 114,
    kMsgDisplayKilledNode = 115,
    kMsgDisplayKilledList = 116,
    kMsgDeleteKilledNode = 117,
    kMsgDeleteKilledList = 118,
    kMsgDelListOfTreesKilled = 119,
    kMsgAppendKilledLast = 120,
    kMsgAppendKilledNew = 121,
    kMsgWriteKilledRoot = 122,
    kMsgWriteKilledInNode = 123,
    kMsgWriteKilledInList = 124,
    kMsgFathersKilledRoot = 125,
    kMsgFathersKilledSon = 126,
    kMsgLeafAtOffsetKilled = 127,
    kMsgFirstLeafKilled = 128,
    kMsgNthLeafKilled = 129,
    kMsgFindEltKilled = 130,
    kMsgFindEltKilledInNode = 131,
    kMsgFindEltKilledInList = 132,
    kMsgIterateKilled = 133,
    kMsgTypeKilled = 134,
    kMsgDepthKilled = 135,
    kMsgLastLeafKilled = 136,
    kMsgIterateNotAList = 137,
    kMsgIterateNextFirst = 138,
    kMsgIteratePrevFirst = 139,
    kMsgIterateListChanged = 140,
    kMsgIterateBadAction = 141,
    kMsgTypeNull = 142,
    kMsgTypeLeaf = 143,
    kMsgQueueNoMemory = 144,
    kMsgQueueRelease = 145,
    kMsgNestingTooDeep = 146,
    kMsgNestingNoPattern = 147,
    kMsgTsqlTreeNotSet = 148,
    kMsgFindBadLength = 149,
    // Checks of our own, beyond those every caller was trusted with.
    kMsgCreateBadHandler = 150,
    kMsgDeleteBadHandler = 151,
    kMsgListOfTreesBadHandler = 152,
    kMsgDisplayBadHandler = 153,
    kMsgWriteBadHandler = 154,
    kMsgListEditBadHandler = 155,
    kMsgFindEltBadHandler = 156,
    kMsgBindAlphabetTooLong = 157,
    kMsgNoDeleteFunction = 158,
    kMsgNoWriteFunction = 159,
    kMsgWalkNoMemory = 160,
    kMsgTextTooLong = 161,
    kMsgNotInList = 162,
    kMsgInstallSubAlphabetTooLong = 164,
    kMsgNotAList = 165,
    kMsgListLoops = 166,
};

}  // namespace arbor
