/*
 * Renders a tree as one line of text by recursion: DumpTree reads an element's kind, descends into
 * nodes and lists, and hands everything else to LeafText.
 */
#include "p23_tree_dump.h"

#include "kernel/nucleus.h"
#include "tree/arbor.h"
#include "tree/arbor_elements.h"

namespace {

std::string LeafText(const void* leaf) {
    switch (static_cast<const TreeElt*>(leaf)->kind) {
        case LEAF_SGLID: {
            const symbol_elt* element = static_cast<const SglId*>(leaf)->element;
            return element != nullptr ? element->text : "<no symbol>";
        }
        case LEAF_KEYWORD:
            return NucleusDLL_Code_2_Keyword(static_cast<const Keyword*>(leaf)->code);
        case LEAF_CST:
            return static_cast<const Cst*>(leaf)->szCst;
        case LEAF_SGLCH:
            // The std::string makes + concatenate; a bare literal plus a char would be pointer
            // arithmetic.
            return std::string("'") + static_cast<const SglCh*>(leaf)->character + "'";
        default:
            return "<unknown leaf>";
    }
}

std::string Label(int32_t label) {
    // The trailing space parts the label from the first son, so label 7 without sons gives "(#7
    // )".
    return label == ABSTRACT ? "" : "#" + std::to_string(label) + " ";
}

}  // namespace

std::string DumpTree(const void* element) {
    if (element == nullptr) return "-";
    // The pointer is untyped, so kind must be readable through TreeElt before the concrete cast is
    // chosen.
    SonKind kind = static_cast<const TreeElt*>(element)->kind;
    if (kind == NODE) {
        const Node* node = static_cast<const Node*>(element);
        std::string out = "(" + Label(node->label);
        // Null sons still print, so positions stay countable: three sons with a null middle give
        // two spaces around "-".
        for (int32_t i = 0; i < node->nSons; ++i) out += (i ? " " : "") + DumpTree(node->sons[i]);
        return out + ")";
    }
    if (kind == LIST) {
        const ListHead* list = static_cast<const ListHead*>(element);
        std::string out = "[" + Label(list->label);
        for (const ListElt* e = list->first; e != nullptr; e = e->next)
            out += (e != list->first ? " " : "") + DumpTree(e->son);
        return out + "]";
    }
    return LeafText(element);
}
