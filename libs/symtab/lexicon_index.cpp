#include "symtab/lexicon_index.h"

#include <cstddef>
#include <cstring>

#include "memkeeper/memkeeper.h"
#include "symtab/chain_order.h"
#include "symtab/symbol_order.h"

// The header of the block; `capacity` slots follow it, then one byte per
// chain, 1 while the chain is out of order.
struct lexicon_index {
    uint32_t capacity;   // slots, a power of two
    uint32_t used;       // slots holding an element or a removal mark
    uint32_t live;       // slots holding an element
    uint32_t unordered;  // chains out of order
    // Per chain, null until the chain grows long: the tree of its order,
    // where a new text finds its place (see chain_order.h).
    lexicon::OrderNode** orders;
};

namespace lexicon {
namespace {

struct Slot {
    uint64_t hash;
    symbol_elt* element;  // null: never used; kRemoved: used, then removed
};
static_assert(sizeof(lexicon_index) % alignof(Slot) == 0, "slots follow the header aligned");

// A chain whose walk from its head takes this many steps gets its tree.
constexpr uint32_t kOrderAfter = 16;

Slot* Slots(lexicon_index& index) {
    return reinterpret_cast<Slot*>(&index + 1);
}
const Slot* Slots(const lexicon_index& index) {
    return reinterpret_cast<const Slot*>(&index + 1);
}

symbol_elt* const kRemoved = reinterpret_cast<symbol_elt*>(alignof(symbol_elt));
constexpr uint32_t kFirstCapacity = 16;

std::size_t BlockSize(uint32_t capacity, int32_t chains) {
    return sizeof(lexicon_index) + static_cast<std::size_t>(capacity) * sizeof(Slot) +
           static_cast<std::size_t>(chains);
}

lexicon_index* Allocate(int32_t memHandler, uint32_t capacity, int32_t chains) {
    // Blocks come zero-filled: every slot starts empty, every chain in order.
    auto* index = static_cast<lexicon_index*>(
        HeapwardDLL_BytesAlloc(memHandler, BlockSize(capacity, chains), 0, nullptr));
    if (index != nullptr) index->capacity = capacity;
    return index;
}

unsigned char* Unordered(lexicon_index& index) {
    return reinterpret_cast<unsigned char*>(Slots(index) + index.capacity);
}
const unsigned char* Unordered(const lexicon_index& index) {
    return reinterpret_cast<const unsigned char*>(Slots(index) + index.capacity);
}

// Puts `chain` back in ascending order when inserts left it out of order;
// its tree went when it fell out of order.
void OrderChain(tbl_symb& table, int32_t chain) {
    lexicon_index& index = *table.index;
    if (index.unordered == 0 || Unordered(index)[chain] == 0) return;
    SortChain(table, table.heads[chain]);
    Unordered(index)[chain] = 0;
    --index.unordered;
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
    lexicon_index* index = Allocate(table.memHandler, capacity, table.nMax);
    if (index == nullptr) return nullptr;
    index->orders = old.orders;
    index->unordered = old.unordered;
    std::memcpy(Unordered(*index), Unordered(old), static_cast<std::size_t>(table.nMax));
    for (uint32_t i = 0; i < old.capacity; ++i) {
        const Slot& slot = Slots(old)[i];
        if (slot.element != nullptr && slot.element != kRemoved) Place(*index, slot.hash, slot.element);
    }
    return index;
}

// Frees the tree of every chain; false when a free failed.
bool FreeOrders(const tbl_symb& table, lexicon_index& index) {
    if (index.orders == nullptr) return true;
    bool freed = true;
    for (int32_t chain = 0; chain < table.nMax; ++chain)
        freed = OrderFree(table, index.orders[chain]) && freed;
    freed = HeapwardDLL_BytesFree(table.memHandler, index.orders, 0, nullptr) != 0 && freed;
    index.orders = nullptr;
    return freed;
}

void Drop(tbl_symb& table) {
    // Without the index the chains are walked in order: each is put back in it.
    IndexOrderChains(table);
    FreeOrders(table, *table.index);
    HeapwardDLL_BytesFree(table.memHandler, table.index, 0, nullptr);
    table.index = nullptr;
}

// The tree of `chain`, built from the chain when it has none; null when it
// cannot be made (the chain is walked instead).
OrderNode* OrderOf(tbl_symb& table, int32_t chain) {
    lexicon_index& index = *table.index;
    if (index.orders == nullptr) {
        const std::size_t size = static_cast<std::size_t>(table.nMax) * sizeof(OrderNode*);
        index.orders = static_cast<OrderNode**>(HeapwardDLL_BytesAlloc(table.memHandler, size, 0, nullptr));
        if (index.orders == nullptr) return nullptr;
    }
    if (index.orders[chain] == nullptr) index.orders[chain] = OrderBuild(table, table.heads[chain]);
    return index.orders[chain];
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

lexicon_index* NewIndex(int32_t memHandler, int32_t chains) {
    return Allocate(memHandler, kFirstCapacity, chains);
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
    OrderChain(table, chain);
    OrderNode* const* orders = table.index->orders;
    if (orders != nullptr && orders[chain] != nullptr) {
        symbol_elt* before = OrderBefore(table, orders[chain], OrderKey(table, text), text);
        return before != nullptr ? &before->next : &table.heads[chain];
    }
    symbol_elt** link = &table.heads[chain];
    uint32_t steps = 0;
    while (*link != nullptr && CompareTexts(table, (*link)->text, text) < 0) {
        link = &(*link)->next;
        ++steps;
    }
    // A long walk gives the chain its tree, for the next texts.
    if (steps >= kOrderAfter) OrderOf(table, chain);
    return link;
}

void IndexLinkedUnordered(tbl_symb& table, int32_t chain) {
    lexicon_index& index = *table.index;
    symbol_elt* head = table.heads[chain];
    if (head->next == nullptr || CompareTexts(table, head->text, head->next->text) < 0) {
        // Still in order: the chain's tree, where there is one, takes the new head.
        IndexLinked(table, chain, head);
        return;
    }
    if (Unordered(index)[chain] == 0) {
        Unordered(index)[chain] = 1;
        ++index.unordered;
    }
    // The chain's tree no longer matches it; a walk builds it again once the
    // chain is back in order.
    if (index.orders != nullptr && index.orders[chain] != nullptr) {
        OrderFree(table, index.orders[chain]);
        index.orders[chain] = nullptr;
    }
}

void IndexOrderChains(tbl_symb& table) {
    if (table.index == nullptr || table.heads == nullptr) return;
    for (int32_t chain = 0; table.index->unordered > 0 && chain < table.nMax; ++chain)
        OrderChain(table, chain);
}

void IndexLinked(tbl_symb& table, int32_t chain, symbol_elt* element) {
    OrderNode** orders = table.index->orders;
    if (orders == nullptr || orders[chain] == nullptr) return;
    if (!OrderInsert(table, orders[chain], element)) {
        // The tree may lack the element: it goes, and the chain is walked
        // until a walk builds it again.
        OrderFree(table, orders[chain]);
        orders[chain] = nullptr;
    }
}

void IndexForget(tbl_symb& table, int32_t chain, const symbol_elt* element) {
    OrderNode** orders = table.index->orders;
    if (orders != nullptr && !OrderRemove(table, orders[chain], element)) {
        OrderFree(table, orders[chain]);
        orders[chain] = nullptr;
    }
}

bool IndexRelease(tbl_symb& table) {
    lexicon_index* index = table.index;
    if (index == nullptr) return true;
    bool freed = FreeOrders(table, *index);
    freed = HeapwardDLL_BytesFree(table.memHandler, index, 0, nullptr) != 0 && freed;
    table.index = nullptr;
    return freed;
}

void IndexClear(tbl_symb& table) {
    lexicon_index& index = *table.index;
    if (index.orders != nullptr)
        for (int32_t chain = 0; chain < table.nMax; ++chain) {
            OrderFree(table, index.orders[chain]);
            index.orders[chain] = nullptr;
        }
    std::memset(Slots(index), 0, static_cast<std::size_t>(index.capacity) * sizeof(Slot));
    std::memset(Unordered(index), 0, static_cast<std::size_t>(table.nMax));
    index.used = 0;
    index.live = 0;
    index.unordered = 0;
}

}  // namespace lexicon
