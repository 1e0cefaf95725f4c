// The leaf-writing core shared by the text writers, the text search and the
// leaf finder: the write limit that ArborDLL_TxtAppend enforces, the walk
// that lets each leaf append its text, and work areas sized from the text
// actually written.
#pragma once

#include <cstdint>
#include <cstring>

#include "tree/arbor_internal.h"
#include "tree/walk.h"

namespace arbor {

// The buffer of the bounded walk under way and what it would have needed.
struct WriteLimit {
    char* start;
    size_t capacity;  // bytes, terminator included
    bool overflow;
    size_t needed;  // bytes a piece that did not fit asked for
};

// Installs a limit (or none, with a null start) for the life of the object;
// the limit of an enclosing walk comes back afterwards.
class LimitScope {
public:
    LimitScope(char* start, size_t capacity);
    ~LimitScope();
    LimitScope(const LimitScope&) = delete;
    LimitScope& operator=(const LimitScope&) = delete;
    WriteLimit& Limit() { return limit_; }

private:
    WriteLimit limit_;
    WriteLimit* outer_;
};

constexpr size_t kUnbounded = SIZE_MAX;

// Lets every leaf below `root` append its text at the end of `text`, in walk
// order; killed elements are skipped with their message (`killedRoot` for
// the root itself). onLeaf(leaf, lengthBefore, lengthAfter) follows each
// leaf. With a capacity, a text that does not fit stops the walk and the
// outcome tells what was needed; the text stays terminated inside the
// capacity. A list whose chain loops ends the walk (its message filed) and
// the text is cut back to what it was.
struct WriteOutcome {
    bool fits;
    size_t needed;
    bool looped = false;
};

// Length of `text` (at most `capacity`) after a writer appended to a text of
// `before` characters. Writers extend the text and may take back a few
// characters first (a separating blank), so the scan starts a little before
// the old end instead of at the start: walks stay linear in the text.
inline size_t TextLength(const char* text, size_t capacity, size_t before) {
    constexpr size_t kTakeBack = 64;
    size_t from = before > kTakeBack ? before - kTakeBack : 0;
    return from + strnlen(text + from, capacity - from);
}

template <typename OnLeaf>
WriteOutcome WriteLeaves(TreeHandler* h, char* text, size_t capacity, void* root, int killedRoot,
                         OnLeaf&& onLeaf) {
    LimitScope scope(capacity == kUnbounded ? nullptr : text, capacity);
    WriteLimit& limit = scope.Limit();
    size_t length = TextLength(text, capacity, 0);
    const size_t start = length;
    WalkEnd end = Walk(root, false, [&](void* element, void* parent, uint32_t) {
        SonKind kind = KindOf(element);
        if (kind == KILLED) {
            int message = parent == nullptr        ? killedRoot
                          : KindOf(parent) == NODE ? kMsgWriteKilledInNode
                                                   : kMsgWriteKilledInList;
            File(message, __LINE__);
            return Step::Skip;
        }
        if (!IsLeafKind(kind)) return Step::Descend;
        ARBOR_TxtWriteFct fn = WriteFct(h, kind);
        if (fn == nullptr) {
            File(kMsgNoWriteFunction, __LINE__);
            return Step::Skip;
        }
        fn(text, element);
        if (limit.overflow) return Step::Stop;
        size_t after = TextLength(text, capacity, length);
        if (after == capacity) {  // a writer went past the limit without asking
            limit.overflow = true;
            limit.needed = capacity * 2;
            text[capacity - 1] = '\0';
            return Step::Stop;
        }
        onLeaf(element, length, after);
        length = after;
        return Step::Skip;
    });
    if (end == WalkEnd::Looped) {
        if (start < capacity) text[start] = '\0';
        return WriteOutcome{false, 0, true};
    }
    return WriteOutcome{!limit.overflow, limit.needed};
}

// A block of plain memory that grows on demand.
struct Area {
    char* text = nullptr;
    size_t capacity = 0;
};

constexpr size_t kFirstAreaSize = 65520;
constexpr size_t kLargestArea = size_t{1} << 30;

bool Reserve(Area& area, size_t bytes);
void Free(Area& area);

// Writes the text of `root` into `area`, growing it until the text fits.
// onStart() runs before each try, onLeaf as for WriteLeaves. Completed,
// NoMemory when the area cannot grow (nothing filed) or Looped.
template <typename OnStart, typename OnLeaf>
WalkEnd WriteMeasured(TreeHandler* h, Area& area, void* root, int killedRoot, OnStart&& onStart,
                      OnLeaf&& onLeaf) {
    if (!Reserve(area, kFirstAreaSize)) return WalkEnd::NoMemory;
    for (;;) {
        area.text[0] = '\0';
        onStart();
        WriteOutcome outcome = WriteLeaves(h, area.text, area.capacity, root, killedRoot, onLeaf);
        if (outcome.fits) return WalkEnd::Completed;
        if (outcome.looped) return WalkEnd::Looped;
        size_t grown = area.capacity * 2;
        if (outcome.needed > grown) grown = outcome.needed;
        if (grown > kLargestArea || !Reserve(area, grown)) return WalkEnd::NoMemory;
    }
}

}  // namespace arbor
