/*
 * Adapts the shared tree dump for the s10 tests: the one-line form, the son-count check and the
 * label search all go through tree_dump, and the last two gather their answer in a visitor run
 * over the nodes.
 */
#include "s10_tree.h"

#include "grammar/tests/tree_dump.h"
#include "kernel/nucleus.h"
#include "tree/arbor_elements.h"

namespace s10_tree {

std::string Dump(const void* element) {
    // The huge width leaves no reason to wrap, and the loop then strips the closing newlines.
    std::string line = tree_dump::Dump(element, {.width = 1 << 30});
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

std::vector<std::string> SonCountFaults(const void* element, const SonCounts& table) {
    std::vector<std::string> faults;
    tree_dump::ForEachNode(element, [&](const Node* node) {
        if (node->label == ABSTRACT) return;
        auto allowed = table.find(node->label);
        if (allowed == table.end() || allowed->second.count(node->nSons) == 0)
            faults.push_back(std::to_string(node->label) + ": " + std::to_string(node->nSons) + " sons");
    });
    return faults;
}

const void* Find(const void* element, int32_t label) {
    const void* found = nullptr;
    tree_dump::ForEachNode(element, [&](const Node* node) {
        // The visitor cannot stop the walk, so the null test keeps a later match from replacing
        // the first.
        if (found == nullptr && node->label == label) found = node;
    });
    return found;
}

const void* Son(const void* node, int i) {
    if (node == nullptr || static_cast<const TreeElt*>(node)->kind != NODE) return nullptr;
    const Node* n = static_cast<const Node*>(node);
    return i >= 0 && i < n->nSons ? n->sons[i] : nullptr;
}

}  // namespace s10_tree
