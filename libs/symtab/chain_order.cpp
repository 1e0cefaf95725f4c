#include "symtab/chain_order.h"

#include <cstddef>
#include <cstring>

#include "memkeeper/memkeeper.h"
#include "symtab/symbol_order.h"

namespace lexicon {

namespace {

struct Entry {
    uint64_t key;
    symbol_elt* element;
};

// Entries a node holds before it splits; one more fits, for the moment
// between an insertion and the split it causes.
constexpr uint32_t kFanout = 32;
// A tree built from a chain fills its leaves this far, so that the next
// insertions do not split them at once.
constexpr uint32_t kBuildFill = 24;
// Deeper than any tree can grow: a node splits only when full, so a tree of
// depth d has held at least 16^(d-1) elements.
constexpr int kMaxDepth = 24;

}  // namespace

// A leaf holds the elements; an inner node holds `count` children, and entry
// i (i >= 1) is the first element of children[i] (entry 0 is not read).
// The keys lie together ahead of the elements, so that a search reads a
// node's keys in one sweep of a few cache lines; inner nodes are allocated
// with the children after the elements.
struct OrderNode {
    uint32_t count;
    uint32_t leaf;  // 1 for a leaf
    uint64_t keys[kFanout + 1];
    symbol_elt* elements[kFanout + 1];

    Entry At(uint32_t i) const { return {keys[i], elements[i]}; }
    void Set(uint32_t i, const Entry& entry) {
        keys[i] = entry.key;
        elements[i] = entry.element;
    }
    // Moves entries [from, count) to start at `to`.
    void Shift(uint32_t from, uint32_t to) {
        std::memmove(keys + to, keys + from, (count - from) * sizeof(uint64_t));
        std::memmove(elements + to, elements + from, (count - from) * sizeof(symbol_elt*));
    }
};

namespace {

OrderNode** Children(OrderNode* node) {
    return reinterpret_cast<OrderNode**>(node + 1);
}
OrderNode* const* Children(const OrderNode* node) {
    return reinterpret_cast<OrderNode* const*>(node + 1);
}
static_assert(sizeof(OrderNode) % alignof(OrderNode*) == 0, "children follow the entries aligned");

OrderNode* NewNode(const tbl_symb& table, bool leaf) {
    const std::size_t size = sizeof(OrderNode) + (leaf ? 0 : (kFanout + 1) * sizeof(OrderNode*));
    auto* node = static_cast<OrderNode*>(HeapwardDLL_BytesAlloc(table.memHandler, size, 0, nullptr));
    if (node != nullptr) node->leaf = leaf ? 1 : 0;
    return node;
}

void FreeNode(const tbl_symb& table, OrderNode* node) {
    HeapwardDLL_BytesFree(table.memHandler, node, 0, nullptr);
}

// The number of keys of entries [from, count) below `key`, plus `from`:
// where `key` starts among them. A plain sweep, which the compiler turns
// into vector compares.
uint32_t KeysBelow(const OrderNode& node, uint32_t from, uint64_t key) {
    uint32_t below = from;
    for (uint32_t i = from; i < node.count; ++i) below += node.keys[i] < key ? 1 : 0;
    return below;
}

// The first entry of a leaf not lower than `text` (key `key`).
uint32_t LowerBound(const tbl_symb& table, const OrderNode& leaf, uint64_t key, const char* text) {
    uint32_t at = KeysBelow(leaf, 0, key);
    while (at < leaf.count && leaf.keys[at] == key && CompareTexts(table, leaf.elements[at]->text, text) < 0)
        ++at;
    return at;
}

// The child of an inner node whose elements `text` falls among: the last
// whose first element is not above it (the first child when there is none).
uint32_t ChildOf(const tbl_symb& table, const OrderNode& node, uint64_t key, const char* text) {
    uint32_t after = KeysBelow(node, 1, key);
    while (after < node.count && node.keys[after] == key &&
           CompareTexts(table, node.elements[after]->text, text) <= 0)
        ++after;
    return after - 1;
}

struct Step {
    OrderNode* node;
    uint32_t child;
};

// The inner nodes from the root down to the leaf of `text`, and that leaf.
struct Path {
    Step steps[kMaxDepth];
    int depth = 0;
    OrderNode* leaf = nullptr;
};

bool Descend(const tbl_symb& table, OrderNode* root, uint64_t key, const char* text, Path& path) {
    OrderNode* node = root;
    while (node->leaf == 0) {
        if (path.depth == kMaxDepth) return false;
        const uint32_t child = ChildOf(table, *node, key, text);
        path.steps[path.depth++] = {node, child};
        node = Children(node)[child];
    }
    path.leaf = node;
    return true;
}

// Every change of any tree of the thread counts here, so that a place found
// before it is known to be stale. (A table is used by one thread at a time;
// each thread keeps its own place.)
thread_local uint64_t gGeneration = 1;

// Where OrderBefore last looked, kept for the insertion that follows it (a
// symbol table's insertion looks for its text's place, makes the element,
// then adds it): the insertion takes the same path without descending again.
struct LastPlace {
    uint64_t generation = 0;
    const OrderNode* root = nullptr;
    uint64_t key = 0;
    const char* text = nullptr;  // the text looked for; read only while the place is current
    Path path;
};
thread_local LastPlace gLast;

// The last element of the subtree.
symbol_elt* Last(const OrderNode* node) {
    while (node->leaf == 0) node = Children(node)[node->count - 1];
    return node->elements[node->count - 1];
}

// Makes `entry` the first element of the subtree that the path's steps below
// `depth` lead to: the separator of the nearest step that is not its
// parent's first child.
void NewFirst(Path& path, int depth, const Entry& entry) {
    for (int d = depth - 1; d >= 0; --d) {
        if (path.steps[d].child > 0) {
            path.steps[d].node->Set(path.steps[d].child, entry);
            return;
        }
    }
}

// Splits a node holding kFanout + 1 entries into itself and a new right
// sibling, whose first element is written to `first`; null when the
// allocation failed.
OrderNode* Split(const tbl_symb& table, OrderNode& node, Entry& first) {
    OrderNode* right = NewNode(table, node.leaf != 0);
    if (right == nullptr) return nullptr;
    const uint32_t keep = node.count / 2;
    right->count = node.count - keep;
    std::memcpy(right->keys, node.keys + keep, right->count * sizeof(uint64_t));
    std::memcpy(right->elements, node.elements + keep, right->count * sizeof(symbol_elt*));
    if (node.leaf == 0)
        std::memcpy(Children(right), Children(&node) + keep, right->count * sizeof(OrderNode*));
    node.count = keep;
    first = right->At(0);
    return right;
}

// Puts `child` (first element `first`) right after position `at` of an
// inner node.
void InsertChild(OrderNode& node, uint32_t at, OrderNode* child, const Entry& first) {
    const uint32_t to = at + 1;
    std::memmove(Children(&node) + to + 1, Children(&node) + to, (node.count - to) * sizeof(OrderNode*));
    node.Shift(to, to + 1);
    node.Set(to, first);
    Children(&node)[to] = child;
    ++node.count;
}

}  // namespace

uint64_t OrderKey(const tbl_symb& table, const char* text) {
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

OrderNode* OrderBuild(const tbl_symb& table, const symbol_elt* head) {
    ++gGeneration;
    OrderNode* root = nullptr;
    // Leaves are filled from the chain in order and each is hung on the
    // rightmost path, which splits as it fills: the tree is built by
    // appending, but leaves stay kBuildFill full.
    OrderNode* leaf = nullptr;
    for (const symbol_elt* e = head; e != nullptr; e = e->next) {
        const Entry entry{OrderKey(table, e->text), const_cast<symbol_elt*>(e)};
        if (leaf != nullptr && leaf->count < kBuildFill) {
            leaf->Set(leaf->count++, entry);
            continue;
        }
        OrderNode* fresh = NewNode(table, true);
        if (fresh == nullptr) {
            OrderFree(table, root);
            return nullptr;
        }
        fresh->Set(0, entry);
        fresh->count = 1;
        if (root == nullptr) {
            root = leaf = fresh;
            continue;
        }
        // Hang the new leaf right of the last one, splitting full nodes of
        // the rightmost path on the way back up.
        Path path;
        OrderNode* node = root;
        while (node->leaf == 0 && path.depth < kMaxDepth) {
            path.steps[path.depth++] = {node, node->count - 1};
            node = Children(node)[node->count - 1];
        }
        OrderNode* child = fresh;
        Entry first = entry;
        int d = path.depth - 1;
        for (; child != nullptr && d >= 0; --d) {
            OrderNode& parent = *path.steps[d].node;
            InsertChild(parent, parent.count - 1, child, first);
            child = parent.count > kFanout ? Split(table, parent, first) : nullptr;
            if (parent.count > kFanout) {  // the split failed
                OrderFree(table, root);
                return nullptr;
            }
        }
        if (child != nullptr) {
            OrderNode* top = NewNode(table, false);
            if (top == nullptr) {
                OrderFree(table, root);
                OrderFree(table, child);
                return nullptr;
            }
            top->Set(0, root->At(0));
            Children(top)[0] = root;
            top->Set(1, first);
            Children(top)[1] = child;
            top->count = 2;
            root = top;
        }
        leaf = fresh;
    }
    return root;
}

symbol_elt* OrderBefore(const tbl_symb& table, const OrderNode* root, uint64_t key, const char* text) {
    if (root == nullptr) return nullptr;
    Path& path = gLast.path;
    path.depth = 0;
    gLast.generation = 0;
    if (!Descend(table, const_cast<OrderNode*>(root), key, text, path)) return nullptr;
    gLast.generation = gGeneration;
    gLast.root = root;
    gLast.key = key;
    gLast.text = text;
    const uint32_t at = LowerBound(table, *path.leaf, key, text);
    if (at > 0) return path.leaf->elements[at - 1];
    // The leaf's first element is not below `text`: the element before is
    // the last of the subtree left of the nearest step that has one.
    for (int d = path.depth - 1; d >= 0; --d)
        if (path.steps[d].child > 0) return Last(Children(path.steps[d].node)[path.steps[d].child - 1]);
    return nullptr;
}

bool OrderInsert(const tbl_symb& table, OrderNode*& root, symbol_elt* element) {
    const Entry entry{OrderKey(table, element->text), element};
    const bool placed = gLast.generation == gGeneration && gLast.root == root && gLast.key == entry.key &&
                        CompareTexts(table, gLast.text, element->text) == 0;
    ++gGeneration;
    if (root == nullptr) {
        root = NewNode(table, true);
        if (root == nullptr) return false;
        root->Set(0, entry);
        root->count = 1;
        return true;
    }
    Path path;
    if (placed)
        path = gLast.path;
    else if (!Descend(table, root, entry.key, element->text, path))
        return false;
    OrderNode& leaf = *path.leaf;
    const uint32_t at = LowerBound(table, leaf, entry.key, element->text);
    leaf.Shift(at, at + 1);
    leaf.Set(at, entry);
    ++leaf.count;
    if (at == 0) NewFirst(path, path.depth, entry);
    // Splits go up the path as far as nodes overflow.
    OrderNode* node = &leaf;
    for (int d = path.depth; node->count > kFanout; --d) {
        Entry first;
        OrderNode* right = Split(table, *node, first);
        if (right == nullptr) return false;
        if (d == 0) {
            OrderNode* top = NewNode(table, false);
            if (top == nullptr) {
                // The root takes its entries back (they are still in place).
                const uint32_t moved = right->count;
                FreeNode(table, right);
                node->count += moved;
                return false;
            }
            top->Set(0, node->At(0));
            Children(top)[0] = node;
            top->Set(1, first);
            Children(top)[1] = right;
            top->count = 2;
            root = top;
            return true;
        }
        const Step& step = path.steps[d - 1];
        InsertChild(*step.node, step.child, right, first);
        node = step.node;
    }
    return true;
}

bool OrderRemove(const tbl_symb& table, OrderNode*& root, const symbol_elt* element) {
    if (root == nullptr) return true;
    ++gGeneration;
    const uint64_t key = OrderKey(table, element->text);
    Path path;
    if (!Descend(table, root, key, element->text, path)) return false;
    OrderNode* node = path.leaf;
    const uint32_t at = LowerBound(table, *node, key, element->text);
    if (at == node->count || node->elements[at] != element) return false;
    node->Shift(at + 1, at);
    --node->count;
    int depth = path.depth;
    if (node->count > 0) {
        if (at == 0) NewFirst(path, depth, node->At(0));
        return true;
    }
    // An emptied node leaves its parent, and so on up.
    for (;;) {
        FreeNode(table, node);
        if (depth == 0) {
            root = nullptr;
            return true;
        }
        const Step step = path.steps[--depth];
        OrderNode& parent = *step.node;
        const uint32_t gone = step.child;
        std::memmove(Children(&parent) + gone, Children(&parent) + gone + 1,
                     (parent.count - gone - 1) * sizeof(OrderNode*));
        parent.Shift(gone + 1, gone);
        --parent.count;
        if (parent.count > 0) {
            // The first child went: the next one's first element (now
            // entry 0) is the parent's first.
            if (gone == 0) NewFirst(path, depth, parent.At(0));
            // An inner root of one child gives way to it.
            if (depth == 0 && parent.count == 1) {
                root = Children(&parent)[0];
                FreeNode(table, &parent);
            }
            return true;
        }
        node = &parent;
    }
}

bool OrderFree(const tbl_symb& table, OrderNode* root) {
    if (root == nullptr) return true;
    ++gGeneration;
    bool freed = true;
    if (root->leaf == 0)
        for (uint32_t i = 0; i < root->count; ++i) freed = OrderFree(table, Children(root)[i]) && freed;
    return HeapwardDLL_BytesFree(table.memHandler, root, 0, nullptr) != 0 && freed;
}

}  // namespace lexicon
