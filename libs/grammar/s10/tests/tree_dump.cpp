/*
 * Turns a tree into text and answers questions about its nodes. Dumping recurses by itself over
 * nodes, lists and leaves, because it must also show null sons and list labels. The son-count
 * check and the label search share one prefix walk that shows its visitor nodes only. Everything
 * reads the tree without changing it.
 */
#include "tree_dump.h"

#include "kernel/nucleus.h"
#include "tree/arbor_elements.h"

namespace tree_dump {

namespace {

std::string Label(int32_t label) {
    return label == ABSTRACT ? "A" : std::to_string(label);
}

// Only the low byte of the mark counts. Both sides become unsigned char, so a constant with its
// top bit set still compares equal.
bool Marked(uint32_t mark) {
    return static_cast<unsigned char>(mark & 0xFF) == static_cast<unsigned char>(LEAF_COLUMN_MARK);
}

// The visitor's false skips the sons of that node, not the rest of the walk. Lists are passed
// through without a visit, so their labels are never seen, and leaves and nulls end the recursion.
template <typename Visit>
void Walk(const void* element, Visit&& visit) {
    if (element == nullptr) return;
    const SonKind kind = static_cast<const TreeElt*>(element)->kind;
    if (kind == NODE) {
        const Node* node = static_cast<const Node*>(element);
        if (!visit(node)) return;
        for (int32_t i = 0; i < node->nSons; ++i) Walk(node->sons[i], visit);
    } else if (kind == LIST) {
        for (const ListElt* e = static_cast<const ListHead*>(element)->first; e != nullptr; e = e->next)
            Walk(e->son, visit);
    }
}

}  // namespace

// The leaf must not be null; Dump handles null before it gets here.
std::string LeafText(const void* leaf) {
    switch (static_cast<const TreeElt*>(leaf)->kind) {
        case LEAF_SGLID: {
            const SglId* id = static_cast<const SglId*>(leaf);
            std::string text = id->element->text;
            return Marked(id->mark) ? "<" + text + ">" : text;
        }
        case LEAF_KEYWORD:
            return NucleusDLL_Code_2_Keyword(static_cast<const Keyword*>(leaf)->code);
        case LEAF_CST:
            return static_cast<const Cst*>(leaf)->szCst;
        case LEAF_SGLCH: {
            const SglCh* ch = static_cast<const SglCh*>(leaf);
            std::string text(1, ch->character);
            return Marked(ch->mark) ? "<" + text + ">" : text;
        }
        default:
            return "?";
    }
}

// A 3002 node with a PRINT keyword and a null son gives "(3002 PRINT -)", so a missing son stays
// visible in its place.
std::string Dump(const void* element) {
    if (element == nullptr) return "-";
    const SonKind kind = static_cast<const TreeElt*>(element)->kind;
    if (kind == NODE) {
        const Node* node = static_cast<const Node*>(element);
        std::string out = "(" + Label(node->label);
        for (int32_t i = 0; i < node->nSons; ++i) out += " " + Dump(node->sons[i]);
        return out + ")";
    }
    if (kind == LIST) {
        const ListHead* list = static_cast<const ListHead*>(element);
        std::string out = "{" + Label(list->label);
        for (const ListElt* e = list->first; e != nullptr; e = e->next) out += " " + Dump(e->son);
        return out + "}";
    }
    return LeafText(element);
}

std::vector<std::string> SonCountFaults(const void* element, const SonCounts& table) {
    std::vector<std::string> faults;
    Walk(element, [&](const Node* node) {
        if (node->label != ABSTRACT) {
            auto allowed = table.find(node->label);
            // With 2 and 3 allowed for 3002, a node of four sons gives "3002: 4 sons". A label
            // missing from the table is reported the same way.
            if (allowed == table.end() || allowed->second.count(node->nSons) == 0)
                faults.push_back(Label(node->label) + ": " + std::to_string(node->nSons) + " sons");
        }
        return true;
    });
    return faults;
}

const void* Find(const void* element, int32_t label) {
    const void* found = nullptr;
    Walk(element, [&](const Node* node) {
        // After a match the remaining siblings are still visited, but this refuses each at once,
        // so the first match stands.
        if (found != nullptr) return false;
        if (node->label == label) {
            found = node;
            return false;
        }
        return true;
    });
    return found;
}

const void* Son(const void* node, int i) {
    // The kind is checked before the cast, so a list or a leaf gives null just as a null element
    // does.
    if (node == nullptr || static_cast<const TreeElt*>(node)->kind != NODE) return nullptr;
    const Node* n = static_cast<const Node*>(node);
    return i >= 0 && i < n->nSons ? n->sons[i] : nullptr;
}

}  // namespace tree_dump
