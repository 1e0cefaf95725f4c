#include "symtab/lexicon_index.h"

#include <cstddef>
#include <cstring>

#include "memkeeper/memkeeper.h"
#include "symtab/symbol_order.h"

// The header of the block; `capacity` slots follow it.
struct lexicon_index {
    uint32_t capacity;  // slots, a power of two
    uint32_t used;      // slots holding an element or a removal mark
    uint32_t live;      // slots holding an element
    uint32_t padding;
    // Per chain, null until the chain grows long: elements of the chain in
    // its order, about every kFenceGap-th one, where a walk may start.
    struct lexicon_fence** fences;
};

// Sampled elements of one chain, ascending; `capacity` entries follow.
struct lexicon_fence {
    uint32_t count;
    uint32_t capacity;
};

namespace lexicon {
namespace {

struct Slot {
    uint64_t hash;
    symbol_elt* element;  // null: never used; kRemoved: used, then removed
};
static_assert(sizeof(lexicon_index) % alignof(Slot) == 0, "slots follow the header aligned");

// A walk of a chain longer than this leaves a fence at its middle.
constexpr uint32_t kFenceGap = 16;

// A fence: the element, and the first 8 bytes of its text as the table
// compares them (folded in the case-blind mode, zeros past the end), high
// byte first, so that most steps of a search compare two integers and read
// no element.
struct FencePost {
    uint64_t key;
    symbol_elt* element;
};

FencePost* Fences(lexicon_fence& fence) {
    return reinterpret_cast<FencePost*>(&fence + 1);
}

uint64_t KeyOf(const tbl_symb& table, const char* text) {
    const bool fold = table.bCase_Sensitive == CONFOND_UPPER_AND_LOWER_CASES;
    uint64_t key = 0;
    int k = 0;
    if (text != nullptr) {
        for (; k < 8 && text[k] != '\0'; ++k) {
            unsigned char c = static_cast<unsigned char>(text[k]);
            if (fold && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
            key = key << 8 | c;
        }
    }
    return k == 0 ? 0 : key << (8 * (8 - k));
}

// < 0, 0 or > 0 as the fence sorts before, with or after `text` (of key `key`).
int CompareFence(const tbl_symb& table, const FencePost& fence, uint64_t key, const char* text) {
    if (fence.key != key) return fence.key < key ? -1 : 1;
    return CompareTexts(table, fence.element->text, text);
}

Slot* Slots(lexicon_index& index) {
    return reinterpret_cast<Slot*>(&index + 1);
}
const Slot* Slots(const lexicon_index& index) {
    return reinterpret_cast<const Slot*>(&index + 1);
}

symbol_elt* const kRemoved = reinterpret_cast<symbol_elt*>(alignof(symbol_elt));
constexpr uint32_t kFirstCapacity = 16;

std::size_t BlockSize(uint32_t capacity) {
    return sizeof(lexicon_index) + static_cast<std::size_t>(capacity) * sizeof(Slot);
}

lexicon_index* Allocate(int32_t memHandler, uint32_t capacity) {
    // Blocks come zero-filled: every slot starts empty.
    auto* index =
        static_cast<lexicon_index*>(HeapwardDLL_BytesAlloc(memHandler, BlockSize(capacity), 0, nullptr));
    if (index != nullptr) index->capacity = capacity;
    return index;
}

void Place(lexicon_index& index, uint64_t hash, symbol_elt* element) {
    const uint32_t mask = index.capacity - 1;
    for (uint32_t i = static_cast<uint32_t>(hash) & mask;; i = (i + 1) & mask) {
        if (Slots(index)[i].element == nullptr) {
            Slots(index)[i] = {hash, element};
            ++index.used;
            ++index.live;
            return;
        }
    }
}

// A new index of `capacity` slots holding the live elements of `old`.
lexicon_index* Rebuilt(const tbl_symb& table, const lexicon_index& old, uint32_t capacity) {
    lexicon_index* index = Allocate(table.memHandler, capacity);
    if (index == nullptr) return nullptr;
    index->fences = old.fences;
    for (uint32_t i = 0; i < old.capacity; ++i) {
        const Slot& slot = Slots(old)[i];
        if (slot.element != nullptr && slot.element != kRemoved) Place(*index, slot.hash, slot.element);
    }
    return index;
}

// Frees the fences of every chain; false when a free failed.
bool FreeFences(const tbl_symb& table, lexicon_index& index) {
    if (index.fences == nullptr) return true;
    bool freed = true;
    for (int32_t chain = 0; chain < table.nMax; ++chain)
        if (index.fences[chain] != nullptr)
            freed = HeapwardDLL_BytesFree(table.memHandler, index.fences[chain], 0, nullptr) != 0 && freed;
    freed = HeapwardDLL_BytesFree(table.memHandler, index.fences, 0, nullptr) != 0 && freed;
    index.fences = nullptr;
    return freed;
}

void Drop(tbl_symb& table) {
    FreeFences(table, *table.index);
    HeapwardDLL_BytesFree(table.memHandler, table.index, 0, nullptr);
    table.index = nullptr;
}

// Puts `element` at `position` of the chain's fences, growing them; nothing
// changes when memory runs out (the walks are only longer).
void AddFence(tbl_symb& table, int32_t chain, uint32_t position, symbol_elt* element) {
    lexicon_index& index = *table.index;
    if (index.fences == nullptr) {
        const std::size_t size = static_cast<std::size_t>(table.nMax) * sizeof(lexicon_fence*);
        index.fences =
            static_cast<lexicon_fence**>(HeapwardDLL_BytesAlloc(table.memHandler, size, 0, nullptr));
        if (index.fences == nullptr) return;
    }
    lexicon_fence* fence = index.fences[chain];
    if (fence == nullptr || fence->count == fence->capacity) {
        const uint32_t capacity = fence == nullptr ? 8 : fence->capacity * 2;
        auto* grown = static_cast<lexicon_fence*>(HeapwardDLL_BytesAlloc(
            table.memHandler, sizeof(lexicon_fence) + capacity * sizeof(FencePost), 0, nullptr));
        if (grown == nullptr) return;
        grown->capacity = capacity;
        if (fence != nullptr) {
            grown->count = fence->count;
            std::memcpy(Fences(*grown), Fences(*fence), fence->count * sizeof(FencePost));
            HeapwardDLL_BytesFree(table.memHandler, fence, 0, nullptr);
        }
        index.fences[chain] = fence = grown;
    }
    FencePost* at = Fences(*fence);
    std::memmove(at + position + 1, at + position, (fence->count - position) * sizeof(FencePost));
    at[position] = {KeyOf(table, element->text), element};
    ++fence->count;
}

}  // namespace

uint64_t IndexHash(const tbl_symb& table, const char* text) {
    const bool fold = table.bCase_Sensitive == CONFOND_UPPER_AND_LOWER_CASES;
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a, then a final mix of the bits
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p != '\0'; ++p) {
        unsigned char c = *p;
        if (fold && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        h = (h ^ c) * 0x100000001b3ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

lexicon_index* NewIndex(int32_t memHandler) {
    return Allocate(memHandler, kFirstCapacity);
}

symbol_elt* IndexFind(const tbl_symb& table, uint64_t hash, const char* text) {
    const lexicon_index& index = *table.index;
    const uint32_t mask = index.capacity - 1;
    for (uint32_t i = static_cast<uint32_t>(hash) & mask;; i = (i + 1) & mask) {
        const Slot& slot = Slots(index)[i];
        if (slot.element == nullptr) return nullptr;
        if (slot.hash == hash && slot.element != kRemoved &&
            CompareTexts(table, slot.element->text, text) == 0)
            return slot.element;
    }
}

void IndexAdd(tbl_symb& table, uint64_t hash, symbol_elt* element) {
    lexicon_index* index = table.index;
    // At most three slots in four used, so that a search meets an empty one.
    if ((static_cast<uint64_t>(index->used) + 1) * 4 > static_cast<uint64_t>(index->capacity) * 3) {
        // Removal marks alone are cleared by a rebuild of the same size.
        const uint32_t capacity = (static_cast<uint64_t>(index->live) + 1) * 2 > index->capacity
                                      ? index->capacity * 2
                                      : index->capacity;
        lexicon_index* grown = capacity <= (uint32_t{1} << 30) ? Rebuilt(table, *index, capacity) : nullptr;
        if (grown == nullptr) {
            Drop(table);
            return;
        }
        HeapwardDLL_BytesFree(table.memHandler, index, 0, nullptr);
        table.index = index = grown;
    }
    Place(*index, hash, element);
}

void IndexRemove(tbl_symb& table, uint64_t hash, const symbol_elt* element) {
    lexicon_index& index = *table.index;
    const uint32_t mask = index.capacity - 1;
    for (uint32_t i = static_cast<uint32_t>(hash) & mask;; i = (i + 1) & mask) {
        Slot& slot = Slots(index)[i];
        if (slot.element == nullptr) return;
        if (slot.element == element) {
            slot.element = kRemoved;
            --index.live;
            return;
        }
    }
}

symbol_elt** IndexFindLink(tbl_symb& table, int32_t chain, const char* text) {
    symbol_elt** link = &table.heads[chain];
    lexicon_fence* fence = table.index->fences != nullptr ? table.index->fences[chain] : nullptr;
    // The first fence not lower than `text`; the walk starts after the one before.
    uint32_t position = 0;
    if (fence != nullptr && fence->count > 0) {
        const FencePost* at = Fences(*fence);
        const uint64_t key = KeyOf(table, text);
        uint32_t high = fence->count;
        while (position < high) {
            const uint32_t middle = position + (high - position) / 2;
            if (CompareFence(table, at[middle], key, text) < 0)
                position = middle + 1;
            else
                high = middle;
        }
        if (position > 0) link = &at[position - 1].element->next;
    }
    uint32_t steps = 0;
    symbol_elt* halfway = nullptr;
    while (*link != nullptr && CompareTexts(table, (*link)->text, text) < 0) {
        if (++steps == kFenceGap / 2) halfway = *link;
        link = &(*link)->next;
    }
    if (steps >= kFenceGap && halfway != nullptr) AddFence(table, chain, position, halfway);
    return link;
}

void IndexForget(tbl_symb& table, int32_t chain, const symbol_elt* element) {
    lexicon_fence* fence = table.index->fences != nullptr ? table.index->fences[chain] : nullptr;
    if (fence == nullptr) return;
    FencePost* at = Fences(*fence);
    for (uint32_t i = 0; i < fence->count; ++i) {
        if (at[i].element != element) continue;
        std::memmove(at + i, at + i + 1, (fence->count - i - 1) * sizeof(FencePost));
        --fence->count;
        return;
    }
}

bool IndexRelease(tbl_symb& table) {
    lexicon_index* index = table.index;
    if (index == nullptr) return true;
    bool freed = FreeFences(table, *index);
    freed = HeapwardDLL_BytesFree(table.memHandler, index, 0, nullptr) != 0 && freed;
    table.index = nullptr;
    return freed;
}

void IndexClear(tbl_symb& table) {
    lexicon_index& index = *table.index;
    if (index.fences != nullptr)
        for (int32_t chain = 0; chain < table.nMax; ++chain)
            if (index.fences[chain] != nullptr) index.fences[chain]->count = 0;
    std::memset(Slots(index), 0, static_cast<std::size_t>(index.capacity) * sizeof(Slot));
    index.used = 0;
    index.live = 0;
}

}  // namespace lexicon
