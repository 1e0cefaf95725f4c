// Tree handler slots, the SQL tree handler, binding of the leaf function
// tables by exported name and the type query of an element.
#include <cstring>

#include "memkeeper/memkeeper.h"
#include "tree/arbor_internal.h"

namespace arbor {
namespace {

// '-' for a free slot, '*' for a taken one.
char g_slotMap[ARBOR_MAX_HANDLERS + 1] = "--------------------";
// Runs parallel to g_slotMap: an entry is meant to be read only where the map holds '*'.
TreeHandler* g_handlers[ARBOR_MAX_HANDLERS] = {};
// Negative means that no handler has been set.
int32_t g_tsqlTreeId = -1;

FARPROC* g_fctTable = nullptr;
FARPROC g_fctFirst = nullptr;

}  // namespace

// Turns a caller's number into its handler, or null. The range test comes first because the number
// indexes the map; a freed number is refused until its slot is taken again.
TreeHandler* Handler(int32_t number) {
    if (number < 0 || number >= ARBOR_MAX_HANDLERS || g_slotMap[number] != '*') return nullptr;
    return g_handlers[number];
}

void* Allocate(int32_t memHandler, size_t size) {
    return HeapwardDLL_BytesAlloc(memHandler, size, 0, nullptr);
}

bool Release(int32_t memHandler, void* block) {
    return HeapwardDLL_BytesFree(memHandler, block, 0, nullptr) != 0;
}

namespace {

// The messages of one of the three binding exports.
struct BindMessages {
    // The constants below fill these fields by position, so a change of order here must be made
    // there too.
    int badHandler;
    int noModule;
    int noAlphabet;
    int noNames;
    int notFound;
    int tooMany;
    int tooFew;
};

// Deletion and display share their messages except those for a bad handler and a missing alphabet;
// the write binding has its own for each field.
constexpr BindMessages kDeleteMessages = {
    kMsgDeleteBindBadHandler, kMsgBindNoModule, kMsgDeleteBindNoAlphabet, kMsgBindNoNames, kMsgBindNotFound,
    kMsgBindTooMany,          kMsgBindTooFew};
constexpr BindMessages kDisplayMessages = {
    kMsgDisplayBindBadHandler, kMsgBindNoModule, kMsgDisplayBindNoAlphabet, kMsgBindNoNames, kMsgBindNotFound,
    kMsgBindTooMany,           kMsgBindTooFew};
constexpr BindMessages kWriteMessages = {
    kMsgWriteBindBadHandler, kMsgWriteBindNoModule, kMsgWriteBindNoAlphabet, kMsgWriteBindNoNames,
    kMsgWriteBindNotFound,   kMsgWriteBindTooMany,  kMsgWriteBindTooFew};

// Longest exported name we look up.
constexpr size_t kMaxName = 255;

// Binds one table: `table` holds 256 function pointers of one type.
int32_t BindByName(int32_t number, HINSTANCE module, const char* alphabet, const char* names, FARPROC* table,
                   const BindMessages& m) {
    TreeHandler* h = Handler(number);
    if (h == nullptr) {
        File(m.badHandler, __LINE__);
        return 0;
    }
    if (module == nullptr) {
        File(m.noModule, __LINE__);
        return 0;
    }
    if (alphabet == nullptr || *alphabet == '\0') {
        File(m.noAlphabet, __LINE__);
        return 0;
    }
    if (names == nullptr || *names == '\0') {
        File(m.noNames, __LINE__);
        return 0;
    }
    size_t length = std::strlen(alphabet);
    if (length > static_cast<size_t>(ARBOR_MAX_ALPHABET)) {
        File(kMsgBindAlphabetTooLong, __LINE__);
        return 0;
    }

    // From here on the previous binding is gone, and a later failure leaves the letters bound so
    // far in the table. The alphabet is one per handler, so each binding call replaces it, but
    // clears only the table it was given.
    std::memcpy(h->alphabet, alphabet, length + 1);
    h->alphabetLength = static_cast<int32_t>(length);
    for (int i = 0; i < 256; ++i) table[i] = nullptr;

    // The list is read in place: each name runs up to the next ',' (or the
    // end); a last name holding a '.' is cut there and serves every letter
    // left.
    const char* cursor = names;
    // Alphabet "abc" with names "F,G." binds a to F, and b and c to G through shared. With "F,G"
    // namesLeft turns false after b, and c fails as too few names.
    bool namesLeft = true;
    FARPROC shared = nullptr;
    for (size_t i = 0; i < length; ++i) {
        // Unsigned, so that a letter above 127 gives an index from 128 to 255 and not a negative
        // one.
        unsigned char letter = static_cast<unsigned char>(alphabet[i]);
        if (shared != nullptr) {
            table[letter] = shared;
            continue;
        }
        if (!namesLeft) {
            File(m.tooFew, __LINE__);
            return 0;
        }
        const char* comma = std::strchr(cursor, ',');
        size_t nameLength;
        bool servesRest = false;
        // A '.' is looked for only when no comma follows, so in an earlier name it stays part of
        // the name looked up.
        if (comma != nullptr) {
            nameLength = static_cast<size_t>(comma - cursor);
        } else {
            const char* point = std::strchr(cursor, '.');
            servesRest = point != nullptr;
            nameLength = servesRest ? static_cast<size_t>(point - cursor) : std::strlen(cursor);
        }
        char name[kMaxName + 1];
        FARPROC fn = nullptr;
        // A name too long for the buffer leaves fn null and is reported as not found.
        if (nameLength <= kMaxName) {
            std::memcpy(name, cursor, nameLength);
            name[nameLength] = '\0';
            fn = GetProcAddress(module, name);
        }
        if (fn == nullptr) {
            File(m.notFound, __LINE__);
            return 0;
        }
        table[letter] = fn;
        if (servesRest) {
            shared = fn;
        } else if (comma != nullptr) {
            cursor = comma + 1;
        } else {
            namesLeft = false;
        }
    }
    // A shared name leaves namesLeft true, hence both tests. Alphabet "ab" with names "F,G,H" ends
    // with H unread: the call fails although a and b are bound.
    if (shared == nullptr && namesLeft) {
        File(m.tooMany, __LINE__);
        return 0;
    }
    return 1;
}

}  // namespace
}  // namespace arbor

using namespace arbor;

// Returns the lowest free slot number, counted from 0, or -1 with a message. The arguments and the
// free slot are checked before memory is taken, and the slot is marked last, so a failed call
// leaves the map unchanged.
int32_t ArborDLL_AllocTreeHandler(const char* alphabet, int32_t memHandler) {
    if (HeapwardDLL_GoodMemHandlerNo(memHandler) == 0) {
        File(kMsgAllocBadMemHandler, __LINE__);
        return -1;
    }
    size_t length = alphabet == nullptr ? 0 : std::strlen(alphabet);
    if (length == 0 || length > static_cast<size_t>(ARBOR_MAX_ALPHABET)) {
        File(kMsgAllocBadAlphabet, __LINE__);
        return -1;
    }
    for (size_t i = 0; i < length; ++i) {
        // Each letter is searched for in the rest of the alphabet: in "abca" the first a is found
        // again at index 3.
        if (std::strchr(alphabet + i + 1, alphabet[i]) != nullptr) {
            File(kMsgAllocDuplicateLetter, __LINE__);
            return -1;
        }
    }
    for (size_t i = 0; i < length; ++i) {
        // A leaf letter equal to KILLED could not be told from the mark of a released element.
        if (alphabet[i] == '\x01' || alphabet[i] == KILLED) {
            File(kMsgAllocForbiddenLetter, __LINE__);
            return -1;
        }
    }
    const char* free = std::strchr(g_slotMap, '-');
    if (free == nullptr) {
        File(kMsgAllocNoSlot, __LINE__);
        return -1;
    }
    auto* h = static_cast<TreeHandler*>(Allocate(memHandler, sizeof(TreeHandler)));
    if (h == nullptr) {
        File(kMsgAllocNoMemory, __LINE__);
        return -1;
    }
    int32_t number = static_cast<int32_t>(free - g_slotMap);
    // Zeroing leaves the function tables without entries, the list of trees empty and userText
    // null, which ArborDLL_FreeTreeHandler can pass to free as it is.
    std::memset(h, 0, sizeof *h);
    h->memHandler = memHandler;
    std::memcpy(h->alphabet, alphabet, length + 1);
    h->alphabetLength = static_cast<int32_t>(length);
    h->search.lastKind = kNone;
    h->search.lastDirection = kNone;
    g_handlers[number] = h;
    g_slotMap[number] = '*';
    return number;
}

int32_t ArborDLL_GoodTreeHandlerNo(int32_t handler) {
    return Handler(handler) != nullptr ? 1 : 0;
}

int32_t ArborDLL_FreeTreeHandler(int32_t handler) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgFreeBadHandler, __LINE__);
        return 0;
    }
    // Both searches are finished while the number is still valid, and userText is freed before the
    // handler, which holds its pointer. The slot is given up last.
    ArborDLL_FinishPatternSearch(handler);
    ArborDLL_FinishTsqlStringSearch(handler);
    std::free(h->search.userText);
    h->search.userText = nullptr;
    h->search.userCapacity = 0;
    Release(h->memHandler, h);  // the result of this release is not used
    g_handlers[handler] = nullptr;
    g_slotMap[handler] = '-';
    return 1;
}

// The number is stored without a check; a negative one counts as not set.
void ArborDLL_SetTsqlTreeId(int32_t handler) {
    g_tsqlTreeId = handler;
}

int32_t ArborDLL_GetTsqlTreeId(void) {
    // The negative number is still returned after the message, so the caller has to test for it.
    if (g_tsqlTreeId < 0) File(kMsgTsqlTreeNotSet, __LINE__);
    return g_tsqlTreeId;
}

// For a bad handler the table passed is null, but BindByName tests the number first and returns
// before it touches the table. The display and write bindings work the same way.
int32_t ArborDLL_FctsForDelete(int32_t handler, HINSTANCE module, const char* alphabet, const char* names) {
    TreeHandler* h = Handler(handler);
    return BindByName(handler, module, alphabet, names, h ? h->deleteFcts : nullptr, kDeleteMessages);
}

int32_t ArborDLL_FctsForDisplay(int32_t handler, HINSTANCE module, const char* alphabet, const char* names) {
    TreeHandler* h = Handler(handler);
    return BindByName(handler, module, alphabet, names, h ? h->displayFcts : nullptr, kDisplayMessages);
}

int32_t ArborDLL_FctsForTxtWrite(int32_t handler, HINSTANCE module, const char* alphabet, const char* names) {
    TreeHandler* h = Handler(handler);
    return BindByName(handler, module, alphabet, names, h ? h->writeFcts : nullptr, kWriteMessages);
}

// Only nodes and lists carry a label. Null, a killed element and a leaf each file their own
// message and give ARBOR_BAD_TYPE.
int32_t ArborDLL_GetType(const void* element) {
    if (element == nullptr) {
        File(kMsgTypeNull, __LINE__);
        return ARBOR_BAD_TYPE;
    }
    SonKind kind = KindOf(element);
    if (kind == NODE) return static_cast<const Node*>(element)->label;
    if (kind == LIST) return static_cast<const ListHead*>(element)->label;
    File(kind == KILLED ? kMsgTypeKilled : kMsgTypeLeaf, __LINE__);
    return ARBOR_BAD_TYPE;
}

void ArborDLL_SetFctPtrs(FARPROC* table) {
    if (table != g_fctTable) {
        g_fctTable = table;
        g_fctFirst = table != nullptr ? table[0] : nullptr;
    }
}
