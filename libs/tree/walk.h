// The one tree walker of the library: pre-order, sons of a node first to
// last, elements of a list first to last (or both last to first), NULL sons
// skipped. It keeps its own stack, so that a chain of any depth never
// deepens the call stack.
#pragma once

#include "tree/arbor_internal.h"

namespace arbor {

enum class Step {
    Descend,  // go on below this element (for a node or a list)
    Skip,     // do not look below it
    Stop,     // end the walk
};

enum class WalkEnd {
    Completed,
    Stopped,
    NoMemory,  // the stack could not grow (a message has been filed)
    Looped,    // the chain of a list loops back on itself (a message has been filed)
};

struct WalkFrame {
    void* element;
    int32_t index;    // next son of a node
    ListElt* cursor;  // next element of a list
};

// Calls visit(element, parent, depth) for the root (parent nullptr, depth 0)
// and every non-null element below it, before the element's own sons.
// Killed elements and leaves are visited like the others; only nodes and
// lists are descended into, a list only once its chain is known to end.
template <typename Visit>
WalkEnd Walk(void* root, bool reverse, Visit&& visit) {
    if (root == nullptr) return WalkEnd::Completed;
    Step step = visit(root, static_cast<void*>(nullptr), 0u);
    if (step == Step::Stop) return WalkEnd::Stopped;
    SonKind rootKind = KindOf(root);
    if (step == Step::Skip || (rootKind != NODE && rootKind != LIST)) return WalkEnd::Completed;

    auto frameOf = [reverse](void* element) {
        WalkFrame f{element, 0, nullptr};
        if (KindOf(element) == NODE) {
            const Node* n = static_cast<const Node*>(element);
            f.index = reverse ? n->nSons - 1 : 0;
        } else {
            const ListHead* l = static_cast<const ListHead*>(element);
            f.cursor = reverse ? l->last : l->first;
        }
        return f;
    };

    WalkStack<WalkFrame> stack;
    if (rootKind == LIST && !ListChainEnds(static_cast<const ListHead*>(root), reverse))
        return WalkEnd::Looped;
    if (!stack.Push(frameOf(root))) {
        File(kMsgWalkNoMemory, __LINE__);
        return WalkEnd::NoMemory;
    }
    while (!stack.Empty()) {
        WalkFrame& f = stack.Top();
        void* parent = f.element;
        void* son = nullptr;
        bool found = false;
        if (KindOf(parent) == NODE) {
            const Node* n = static_cast<const Node*>(parent);
            while (!found && f.index >= 0 && f.index < n->nSons && n->sons != nullptr) {
                son = n->sons[f.index];
                f.index += reverse ? -1 : 1;
                found = son != nullptr;
            }
        } else {
            while (!found && f.cursor != nullptr) {
                son = f.cursor->son;
                f.cursor = reverse ? f.cursor->prev : f.cursor->next;
                found = son != nullptr;
            }
        }
        if (!found) {
            stack.Pop();
            continue;
        }
        step = visit(son, parent, static_cast<uint32_t>(stack.Size()));
        if (step == Step::Stop) return WalkEnd::Stopped;
        SonKind kind = KindOf(son);
        if (step == Step::Descend && (kind == NODE || kind == LIST)) {
            if (kind == LIST && !ListChainEnds(static_cast<const ListHead*>(son), reverse))
                return WalkEnd::Looped;
            if (!stack.Push(frameOf(son))) {
                File(kMsgWalkNoMemory, __LINE__);
                return WalkEnd::NoMemory;
            }
        }
    }
    return WalkEnd::Completed;
}

}  // namespace arbor
