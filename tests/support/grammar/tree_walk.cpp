/*
 * Reads a grammar tree through untyped pointers, telling nodes, lists and leaves apart by the kind
 * in their common TreeElt part. The one-level readers give null or 0 for what does not fit, so
 * that calls can be nested without checks between them. The searches go through the whole tree
 * with tree_dump::ForEachNode.
 */
#include "tree_walk.h"

#include "kernel/nucleus.h"
#include "tree/arbor_elements.h"
#include "tree_dump.h"

namespace tree_walk {

const void* Son(const void* node, int i) {
    if (node == nullptr || static_cast<const TreeElt*>(node)->kind != NODE) return nullptr;
    const auto* n = static_cast<const Node*>(node);
    return i >= 0 && i < n->nSons ? n->sons[i] : nullptr;
}

const void* Element(const void* list, int i) {
    if (list == nullptr) return nullptr;
    // What is not a list counts as a list of one: i 0 gives the element itself, i 1 null.
    if (static_cast<const TreeElt*>(list)->kind != LIST) return i == 0 ? list : nullptr;
    const ListElt* e = static_cast<const ListHead*>(list)->first;
    while (e != nullptr && i-- > 0) e = e->next;
    return e != nullptr ? e->son : nullptr;
}

int32_t LabelOf(const void* element) {
    if (element == nullptr) return 0;
    SonKind kind = static_cast<const TreeElt*>(element)->kind;
    if (kind == NODE) return static_cast<const Node*>(element)->label;
    if (kind == LIST) return static_cast<const ListHead*>(element)->label;
    return 0;
}

const void* Find(const void* element, int32_t label) {
    const void* found = nullptr;
    tree_dump::ForEachNode(element, [&](const Node* node) {
        // The walk cannot be stopped from here and goes on to the end, so the null test is what
        // keeps the first match.
        if (found == nullptr && node->label == label) found = node;
    });
    return found;
}

std::vector<std::string> SonCountFaults(const void* element, const SonCounts& table, Unlisted unlisted) {
    std::vector<std::string> faults;
    tree_dump::ForEachNode(element, [&](const Node* node) {
        if (node->label == ABSTRACT) return;
        auto allowed = table.find(node->label);
        // With 9001 listed as {1, 2}, a 9001 node of three sons gives "9001: 3 sons".
        if (allowed == table.end() ? unlisted == Unlisted::Fault : allowed->second.count(node->nSons) == 0)
            faults.push_back(std::to_string(node->label) + ": " + std::to_string(node->nSons) + " sons");
    });
    return faults;
}

}  // namespace tree_walk
