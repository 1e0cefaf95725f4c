// Writing a subtree as text through the leaves' text-write functions, the
// structure and mixed notations, their bounded and length twins, and the
// append helper of the text-write functions.
#include <cstdlib>
#include <cstring>

#include "tree/text_internal.h"

namespace arbor {
namespace {

// Writes a subtree in three forms: the leaves' text alone, the bracketed structure notation, and a
// mix of both with each leaf's text in braces. The text form runs through WriteLeaves, the other
// two through WriteStructure into an Out. The leaves' write functions are handed only a pointer,
// so a bounded walk publishes its buffer here through a LimitScope. ArborDLL_TxtAppend checks each
// piece against it and records a refusal there, which the walk reads after every leaf.
WriteLimit* g_limit = nullptr;

// Compares addresses as integers because `at` may belong to an unrelated buffer, where ordering
// pointers is not defined. The end is inclusive: a pointer just past the buffer still counts as
// inside, so that ArborDLL_TxtAppend refuses it instead of writing without a limit.
bool InLimit(const char* at) {
    if (g_limit == nullptr || g_limit->start == nullptr) return false;
    auto p = reinterpret_cast<uintptr_t>(at);
    auto s = reinterpret_cast<uintptr_t>(g_limit->start);
    return p >= s && p - s <= g_limit->capacity;
}

}  // namespace

// outer_ takes the enclosing limit before the body replaces it, so scopes must end in reverse
// order of their creation. A null start suspends an enclosing limit, since InLimit is then false
// for every address.
LimitScope::LimitScope(char* start, size_t capacity) : limit_{start, capacity, false, 0}, outer_(g_limit) {
    g_limit = &limit_;
}

LimitScope::~LimitScope() {
    g_limit = outer_;
}

// Never shrinks. When realloc fails the old block stays valid, and the area still owns it with its
// old capacity, so the caller must still free it.
bool Reserve(Area& area, size_t bytes) {
    if (area.capacity >= bytes) return true;
    void* block = std::realloc(area.text, bytes);
    if (block == nullptr) return false;
    area.text = static_cast<char*>(block);
    area.capacity = bytes;
    return true;
}

void Free(Area& area) {
    std::free(area.text);
    area = Area{};
}

namespace {

// Output of the structure and mixed writers: counts what it writes, and
// writes it while there is room (always leaving room for the terminator).
struct Out {
    char* text;       // nullptr: count only
    size_t capacity;  // bytes, terminator included
    size_t length = 0;
    bool overflow = false;

    void Put(char c) {
        if (text != nullptr) {
            // One byte is kept for the terminator: with capacity 4, three characters fit and the
            // fourth Put finds 3 + 1 >= 4. The text already written stays terminated, and length
            // no longer moves.
            if (length + 1 >= capacity) {
                overflow = true;
                return;
            }
            text[length] = c;
            text[length + 1] = '\0';
        }
        ++length;
    }
};

// The structure notation of `root`. `leaf` writes one leaf and returns
// false to stop (mixed notation); null writes the leaf's letter.
template <typename Leaf>
bool WriteStructure(Out& out, void* root, Leaf&& leaf) {
    struct Frame {
        void* element;
        int32_t index;
        ListElt* cursor;
    };
    WalkStack<Frame> stack;
    // Writes one element: a node or a list opens and is continued from the stack.
    auto emit = [&](void* element) -> bool {
        if (element == nullptr) {
            out.Put('-');
            return true;
        }
        SonKind kind = KindOf(element);
        if (kind == KILLED) {
            out.Put('*');
            return true;
        }
        if (kind == NODE) {
            out.Put('[');
            if (!stack.Push(Frame{element, 0, nullptr})) {
                File(kMsgWalkNoMemory, __LINE__);
                return false;
            }
            return true;
        }
        if (kind == LIST) {
            // Checked before the list opens, because following a chain that loops would never
            // reach the closing parenthesis.
            if (!ListChainEnds(static_cast<const ListHead*>(element))) return false;
            out.Put('(');
            if (!stack.Push(Frame{element, 0, static_cast<ListHead*>(element)->first})) {
                File(kMsgWalkNoMemory, __LINE__);
                return false;
            }
            return true;
        }
        return leaf(element);
    };
    if (!emit(root)) return false;
    // Put reports no failure itself, so the overflow flag is tested on each turn; otherwise the
    // walk would go on through the whole tree without writing.
    while (!stack.Empty() && !out.overflow) {
        Frame& f = stack.Top();
        void* son;
        if (KindOf(f.element) == NODE) {
            const Node* n = static_cast<const Node*>(f.element);
            // A node without a son array is written as an empty pair of brackets, whatever nSons
            // says.
            if (n->sons == nullptr || f.index >= n->nSons) {
                out.Put(']');
                stack.Pop();
                continue;
            }
            if (f.index > 0) out.Put(',');
            // The index, like the cursor below, moves on before emit runs: emit may push a new
            // frame, and f is not touched after that.
            son = n->sons[f.index++];
        } else {
            if (f.cursor == nullptr) {
                out.Put(')');
                stack.Pop();
                continue;
            }
            if (f.cursor != static_cast<const ListHead*>(f.element)->first) out.Put(',');
            son = f.cursor->son;
            f.cursor = f.cursor->next;
        }
        if (!emit(son)) return false;
    }
    // Catches an overflow in the last Put, such as the final bracket or a root that is a single
    // leaf, which no later turn of the loop would see.
    return !out.overflow;
}

// Null sons keep their place here, unlike in Walk. A node holding a leaf of kind I, a null son, a
// killed element and an empty list gives [I,-,*,()], which is 10 characters and needs 11 bytes.
bool WriteStructureOnly(Out& out, void* root) {
    return WriteStructure(out, root, [&](void* leaf) {
        out.Put(static_cast<char>(KindOf(leaf)));
        return true;
    });
}

// Mixed notation into a real buffer: each leaf's text-write function is
// called on the empty end of the output, inside the buffer's limit.
bool WriteMixed(TreeHandler* h, Out& out, void* root) {
    return WriteStructure(out, root, [&](void* leaf) {
        out.Put('{');
        if (out.overflow) return false;
        ARBOR_TxtWriteFct fn = WriteFct(h, KindOf(leaf));
        if (fn == nullptr) {
            // The leaf then appears as an empty pair of braces and the walk continues.
            File(kMsgNoWriteFunction, __LINE__);
        } else {
            // The limit starts at the whole output, not at `end`, so the room left takes account
            // of what is already written.
            LimitScope scope(out.text, out.capacity);
            char* end = out.text + out.length;
            *end = '\0';
            fn(end, leaf);
            if (scope.Limit().overflow) {
                out.overflow = true;
                *end = '\0';
                return false;
            }
            // strnlen stops at the end of the buffer, so a sum equal to the capacity means that no
            // terminator was found inside it.
            size_t added = strnlen(end, out.capacity - out.length);
            if (out.length + added >= out.capacity) {  // a writer that did not ask
                out.overflow = true;
                out.text[out.capacity - 1] = '\0';
                return false;
            }
            out.length += added;
        }
        out.Put('}');
        return !out.overflow;
    });
}

void NoLeaf(void*, size_t, size_t) {}

}  // namespace
}  // namespace arbor

using namespace arbor;

// Returns the new end, so calls can be chained; after a refusal the null result makes the
// following appends do nothing. A null piece only writes the terminator. With capacity 10 and 6
// characters used, a piece of 3 fits, while one of 4 is refused and records 11 bytes as needed.
char* ArborDLL_TxtAppend(char* at, const char* piece, size_t length) {
    if (at == nullptr) return nullptr;
    if (piece == nullptr) length = 0;
    if (InLimit(at)) {
        // Compared without adding to `length`, which may be any size_t.
        size_t used = static_cast<size_t>(at - g_limit->start);
        // The first test must come first: it keeps the subtraction in the second from wrapping
        // below zero.
        if (used >= g_limit->capacity || length > g_limit->capacity - used - 1) {
            g_limit->overflow = true;
            size_t needed = length > SIZE_MAX - used - 1 ? SIZE_MAX : used + length + 1;
            if (needed > g_limit->needed) g_limit->needed = needed;
            return nullptr;
        }
    }
    // memmove, since the piece may overlap the place it is written to.
    if (length > 0) std::memmove(at, piece, length);
    at[length] = '\0';
    return at + length;
}

// Counts characters that can still be appended, terminator excluded: capacity 10 with 6 used gives
// 3. An address outside the current limit's buffer gives kUnbounded.
size_t ArborDLL_TxtRoom(const char* at) {
    if (at == nullptr) return 0;
    if (!InLimit(at)) return kUnbounded;
    size_t used = static_cast<size_t>(at - g_limit->start);
    return used + 1 >= g_limit->capacity ? 0 : g_limit->capacity - used - 1;
}

char* ArborDLL_StrWriteTree(int32_t handler, char* text, void* root) {
    if (text == nullptr || root == nullptr) return text;
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgWriteBadHandler, __LINE__);
        return text;
    }
    // An empty text is left unwritten: callers that only measure pass a
    // constant empty placeholder that no text-write function writes into.
    if (text[0] != '\0') text[0] = '\0';
    WriteLeaves(h, text, kUnbounded, root, kMsgWriteKilledRoot, NoLeaf);
    return text;
}

// Appends to the text already there, which must be terminated; ArborDLL_StrWriteTree clears it
// first. The caller must provide enough room, as no limit is set.
void ArborDLL_StrWriteSons(int32_t handler, char* text, Node* node) {
    if (text == nullptr || node == nullptr) return;
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgWriteBadHandler, __LINE__);
        return;
    }
    WriteLeaves(h, text, kUnbounded, node, kMsgWriteKilledInNode, NoLeaf);
}

void ArborDLL_StrWriteList(int32_t handler, char* text, ListHead* list) {
    if (text == nullptr || list == nullptr) return;
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgWriteBadHandler, __LINE__);
        return;
    }
    WriteLeaves(h, text, kUnbounded, list, kMsgWriteKilledInList, NoLeaf);
}

char* ArborDLL_StrWriteTreeBounded(int32_t handler, char* text, size_t capacity, void* root) {
    if (text == nullptr) return nullptr;
    if (capacity == 0) {
        File(kMsgTextTooLong, __LINE__);
        return nullptr;
    }
    // Returns before the text is cleared, so a null root leaves the buffer as it was.
    if (root == nullptr) return text;
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgWriteBadHandler, __LINE__);
        return nullptr;
    }
    text[0] = '\0';
    WriteOutcome outcome = WriteLeaves(h, text, capacity, root, kMsgWriteKilledRoot, NoLeaf);
    if (!outcome.fits) {
        // A looping list has already filed its own message. After an overflow the buffer still
        // holds a terminated part of the text, although null is returned.
        if (!outcome.looped) File(kMsgTextTooLong, __LINE__);
        return nullptr;
    }
    return text;
}

char* ArborDLL_StrWriteTreeStructure(char* text, void* root) {
    return ArborDLL_StrWriteTreeStructureBounded(text, kUnbounded, root);
}

char* ArborDLL_StrWriteTreeStructureBounded(char* text, size_t capacity, void* root) {
    if (text == nullptr) return nullptr;
    if (capacity == 0) {
        File(kMsgTextTooLong, __LINE__);
        return nullptr;
    }
    text[0] = '\0';
    Out out{text, capacity};
    if (!WriteStructureOnly(out, root)) {
        // Without an overflow, the failure was a looping list or a stack that could not grow, and
        // its message is already filed.
        if (out.overflow) File(kMsgTextTooLong, __LINE__);
        return nullptr;
    }
    return text;
}

char* ArborDLL_StrWriteTreeMixed(int32_t handler, char* text, void* root) {
    return ArborDLL_StrWriteTreeMixedBounded(handler, text, kUnbounded, root);
}

char* ArborDLL_StrWriteTreeMixedBounded(int32_t handler, char* text, size_t capacity, void* root) {
    if (text == nullptr) return nullptr;
    if (capacity == 0) {
        File(kMsgTextTooLong, __LINE__);
        return nullptr;
    }
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgWriteBadHandler, __LINE__);
        return nullptr;
    }
    text[0] = '\0';
    Out out{text, capacity};
    if (!WriteMixed(h, out, root)) {
        if (out.overflow) File(kMsgTextTooLong, __LINE__);
        return nullptr;
    }
    return text;
}

int32_t ArborDLL_StrWriteTreeLength(int32_t handler, void* root) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgWriteBadHandler, __LINE__);
        return -1;
    }
    if (root == nullptr) return 0;
    Area area;
    WalkEnd written = WriteMeasured(
        h, area, root, kMsgWriteKilledRoot, [] {}, NoLeaf);
    // Read before the area is freed, and only after a completed walk, as the area may hold no
    // block at all otherwise.
    size_t length = written == WalkEnd::Completed ? std::strlen(area.text) : 0;
    Free(area);
    if (written == WalkEnd::Looped) return -1;
    if (written != WalkEnd::Completed || length > INT32_MAX) {
        File(kMsgWalkNoMemory, __LINE__);
        return -1;
    }
    return static_cast<int32_t>(length);
}

// With no buffer, Out only counts, so no area is needed. The terminator is not included, and a
// null root counts 1 for its dash.
int32_t ArborDLL_StrWriteTreeStructureLength(void* root) {
    Out out{nullptr, kUnbounded};
    if (!WriteStructureOnly(out, root) || out.length > INT32_MAX) return -1;
    return static_cast<int32_t>(out.length);
}

int32_t ArborDLL_StrWriteTreeMixedLength(int32_t handler, void* root) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgWriteBadHandler, __LINE__);
        return -1;
    }
    // The leaves' share is known only by writing them: write into an area
    // that grows until the text fits.
    Area area;
    size_t capacity = kFirstAreaSize;
    int32_t result = -1;
    // Each try writes the whole tree again, so the leaves' functions may run several times.
    // Doubling from 65520 allows at most 15 tries, the last with 1073479680 bytes.
    while (capacity <= kLargestArea && Reserve(area, capacity)) {
        area.text[0] = '\0';
        Out out{area.text, area.capacity};
        bool done = WriteMixed(h, out, root);
        // Only an overflow is worth another try; a looping list would fail the same way in a
        // larger area.
        if (done || !out.overflow) {
            if (done && out.length <= INT32_MAX) result = static_cast<int32_t>(out.length);
            break;
        }
        capacity *= 2;
    }
    Free(area);
    return result;
}
