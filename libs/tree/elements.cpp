// Nodes and lists: creation, release, the list of trees, list counts and
// the display walks.
#include <climits>

#include "tree/arbor_internal.h"
#include "tree/walk.h"

namespace arbor {

// Builds nodes and lists from the handler's memory, strings new ones on a list of trees, and
// releases, counts or displays them. The ends of that list, firstTree and lastTree, are the state
// that creation, reset and retrieval share. Release takes two routes: DeleteWalk goes down through
// sons from a root, while ArborDLL_DelListOfTrees follows the next links and leaves sons alone.
// Nodes and list heads are marked KILLED before their block goes back, and later calls test for
// that mark. ListChainEnds checks a list before its elements are released or counted.
int32_t AppendToListOfTrees(TreeHandler* h, void* element) {
    if (h->lastTree != nullptr) {
        SonKind last = KindOf(h->lastTree);
        if (last == KILLED) {
            File(kMsgAppendKilledLast, __LINE__);
            return 0;
        }
        if (last != NODE && last != LIST) {
            File(kMsgAppendBadLast, __LINE__);
            return 0;
        }
    }
    SonKind kind = KindOf(element);
    if (kind == KILLED) {
        File(kMsgAppendKilledNew, __LINE__);
        return 0;
    }
    if (kind != NODE && kind != LIST) {
        File(kMsgAppendBadNew, __LINE__);
        return 0;
    }
    // The new tail must end the chain, whatever its next held before. With A first and B last,
    // appending C sets B->next and lastTree to C; on an empty list C becomes both ends.
    static_cast<TreeElt*>(element)->next = nullptr;
    if (h->lastTree == nullptr)
        h->firstTree = element;
    else
        static_cast<TreeElt*>(h->lastTree)->next = element;
    h->lastTree = element;
    return 1;
}

namespace {

// A new list head holding nothing yet.
ListHead* NewListHead(TreeHandler* h, int32_t label) {
    auto* head = static_cast<ListHead*>(Allocate(h->memHandler, sizeof(ListHead)));
    if (head == nullptr) return nullptr;
    head->kind = LIST;
    head->father = nullptr;
    head->next = nullptr;
    head->label = label;
    head->sarg = 0;
    head->reserved = 0;
    head->first = nullptr;
    head->last = nullptr;
    return head;
}

// The son is stored as given and may be null: such an element counts in ArborDLL_GetListLength but
// not in ArborDLL_CountListSons. It belongs to no list until LinkLast.
ListElt* NewListElt(TreeHandler* h, void* son) {
    auto* elt = static_cast<ListElt*>(Allocate(h->memHandler, sizeof(ListElt)));
    if (elt == nullptr) return nullptr;
    elt->next = nullptr;
    elt->prev = nullptr;
    elt->son = son;
    return elt;
}

// Keeps first and last both null or both set, the prev links in step with the next links, and the
// last element's next null, which is how DeleteWalk recognises the last element.
void LinkLast(ListHead* list, ListElt* elt) {
    elt->next = nullptr;
    elt->prev = list->last;
    if (list->last == nullptr)
        list->first = elt;
    else
        list->last->next = elt;
    list->last = elt;
}

// Marks a node killed and returns its son array and the node to the memory
// handler; false when a release failed (its message filed).
bool KillNode(TreeHandler* h, Node* node) {
    bool ok = true;
    // The mark is written while the block is still ours; nothing may be written to it after the
    // release.
    node->kind = KILLED;
    // The array goes first because its address is held in the node. A failure here still lets the
    // node itself be released.
    if (node->sons != nullptr && !Release(h->memHandler, node->sons)) {
        File(kMsgNodeSonsRelease, __LINE__);
        ok = false;
    }
    if (!Release(h->memHandler, node)) {
        File(kMsgNodeRelease, __LINE__);
        ok = false;
    }
    return ok;
}

// The elements must have been dealt with before this call, since the chain is reached through the
// head. The caller passes the message so that deletion with and without sons can report
// differently.
bool KillListHead(TreeHandler* h, ListHead* list, int failMessage) {
    list->kind = KILLED;
    if (!Release(h->memHandler, list)) {
        File(failMessage, __LINE__);
        return false;
    }
    return true;
}

// The leaf goes to the function found for its kind, and a nonzero answer means success. A kind
// without a function is a failure here, whereas DisplayWalk passes over it silently.
bool DeleteLeaf(TreeHandler* h, void* leaf) {
    ARBOR_DeleteFct fn = DeleteFct(h, KindOf(leaf));
    if (fn == nullptr) {
        File(kMsgNoDeleteFunction, __LINE__);
        return false;
    }
    return fn(leaf) != 0;
}

// Releases a tree from any root. A node's sons go last to first, and son 0,
// when it is a node, is released after its father; a list's elements go
// first to last, and the son list of the last element after its head. The
// walk keeps its own stack, and a failed release does not stop it. A list
// whose chain loops is left whole: releasing along it would come back to
// released elements.
int32_t DeleteWalk(TreeHandler* h, void* root, int killedRootMessage) {
    if (root == nullptr) return 1;
    SonKind rootKind = KindOf(root);
    if (rootKind == KILLED) {
        File(killedRootMessage, __LINE__);
        return 0;
    }
    // A lone leaf is settled without a stack, so the frames below hold nodes and lists.
    if (IsLeafKind(rootKind)) return DeleteLeaf(h, root) ? 1 : 0;

    struct Frame {
        void* element;
        int32_t index;    // next son of a node, counting down
        ListElt* cursor;  // next element of a list
    };
    auto frameOf = [](void* element) {
        Frame f{element, -1, nullptr};
        if (KindOf(element) == NODE) {
            const Node* n = static_cast<const Node*>(element);
            // With three sons the index runs 2, 1, 0 and then -1, which tells the loop to release
            // the node. A node without a son array starts at -1 and is released on its first turn.
            f.index = n->sons != nullptr ? n->nSons - 1 : -1;
        } else {
            f.cursor = static_cast<ListHead*>(element)->first;
        }
        return f;
    };

    int32_t result = 1;
    WalkStack<Frame> stack;
    auto push = [&](void* element) {
        // The chain is checked before the frame goes in, because after the first release the list
        // could no longer be left whole. A refused list turns the result to 0 while the rest of
        // the walk goes on.
        if (KindOf(element) == LIST && !ListChainEnds(static_cast<const ListHead*>(element))) {
            result = 0;
            return;
        }
        if (!stack.Push(frameOf(element))) {
            File(kMsgWalkNoMemory, __LINE__);
            result = 0;
        }
    };
    push(root);
    while (!stack.Empty()) {
        // f refers to a slot of the stack, so whatever is needed after a Pop or push is copied to
        // a local first.
        Frame& f = stack.Top();
        if (KindOf(f.element) == NODE) {
            auto* node = static_cast<Node*>(f.element);
            if (f.index < 0) {
                stack.Pop();
                if (!KillNode(h, node)) result = 0;
                continue;
            }
            // Lowered before the son is pushed, so that the frame carries on with the next lower
            // son when it is on top again.
            int32_t i = f.index--;
            void* son = node->sons[i];
            if (son == nullptr) continue;
            SonKind kind = KindOf(son);
            if (kind == KILLED) {
                File(kMsgDeleteKilledNode, __LINE__);
                result = 0;
            } else if (kind == NODE && i == 0) {
                // Son 0 is the last one visited, so the father has nothing left to do and can go
                // first. A chain of nodes linked through son 0 therefore keeps a single frame on
                // the stack, however long it is.
                stack.Pop();
                if (!KillNode(h, node)) result = 0;
                push(son);
            } else if (kind == NODE || kind == LIST) {
                push(son);
            } else if (!DeleteLeaf(h, son)) {
                result = 0;
            }
        } else {
            auto* list = static_cast<ListHead*>(f.element);
            ListElt* elt = f.cursor;
            if (elt == nullptr) {
                stack.Pop();
                if (!KillListHead(h, list, kMsgDeleteListHeadRelease)) result = 0;
                continue;
            }
            // next and son are read before the release, as the element may not be touched
            // afterwards.
            f.cursor = elt->next;
            void* son = elt->son;
            bool lastElement = elt->next == nullptr;
            if (!Release(h->memHandler, elt)) {
                File(kMsgDeleteListEltRelease, __LINE__);
                result = 0;
            }
            if (son == nullptr) continue;
            SonKind kind = KindOf(son);
            if (kind == KILLED) {
                File(kMsgDeleteKilledList, __LINE__);
                result = 0;
            } else if (kind == LIST && lastElement) {
                // The last element is already released, so the head can go before its son list is
                // pushed, and lists nested in last place do not deepen the stack. A node in last
                // place is pushed above the list instead, and the head is released once that node
                // is done.
                stack.Pop();
                if (!KillListHead(h, list, kMsgDeleteListHeadRelease)) result = 0;
                push(son);
            } else if (kind == NODE || kind == LIST) {
                push(son);
            } else if (!DeleteLeaf(h, son)) {
                result = 0;
            }
        }
    }
    return result;
}

void DisplayWalk(int32_t handler, HWND window, void* root, int killedRootMessage) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        // A null root leaves nothing to display, so a bad handler is then not reported.
        if (root != nullptr) File(kMsgDisplayBadHandler, __LINE__);
        return;
    }
    Walk(root, false, [&](void* element, void* parent, uint32_t) {
        SonKind kind = KindOf(element);
        if (kind == KILLED) {
            // A null parent stands for the root, whose message the calling export chose. Further
            // down, the kind of the parent decides the message.
            int message = parent == nullptr        ? killedRootMessage
                          : KindOf(parent) == NODE ? kMsgDisplayKilledNode
                                                   : kMsgDisplayKilledList;
            File(message, __LINE__);
            return Step::Skip;
        }
        if (IsLeafKind(kind)) {
            ARBOR_DisplayFct fn = DisplayFct(h, kind);
            if (fn != nullptr) fn(window, element);
        }
        return Step::Descend;
    });
}

}  // namespace
}  // namespace arbor

using namespace arbor;

Node* ArborDLL_CreateNode(int32_t handler, int32_t label, int32_t nSons) {
    // Refused without a message, unlike the other failures of this function.
    if (nSons < 0) return nullptr;
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgCreateBadHandler, __LINE__);
        return nullptr;
    }
    auto* node = static_cast<Node*>(Allocate(h->memHandler, sizeof(Node)));
    if (node == nullptr) {
        File(kMsgNodeNoMemory, __LINE__);
        return nullptr;
    }
    node->kind = NODE;
    node->father = nullptr;
    node->next = nullptr;
    node->label = label;
    node->sarg = 0;
    node->reserved = 0;
    node->nSons = nSons;
    node->sons = nullptr;
    if (nSons > 0) {
        node->sons = static_cast<void**>(Allocate(h->memHandler, sizeof(void*) * static_cast<size_t>(nSons)));
        if (node->sons == nullptr) {
            File(kMsgNodeSonsNoMemory, __LINE__);
            // The node is not on the list of trees yet, so it can go back without being unlinked.
            node->kind = KILLED;
            Release(h->memHandler, node);
            return nullptr;
        }
        // Slots not filled yet must be null: DeleteWalk skips a null son but would treat other
        // values as elements.
        for (int32_t i = 0; i < nSons; ++i) node->sons[i] = nullptr;
    }
    AppendToListOfTrees(h, node);
    return node;
}

// When first is a list, elt goes to its end, the same head is returned and label is not used.
// Otherwise a new list is made, holding first (unless null) and then elt. With nodes A, B and C,
// passing A and B gives a list of length 2; passing that list and C makes it 3. Only a new head is
// appended to the list of trees.
ListHead* ArborDLL_CreateList(int32_t handler, int32_t label, void* first, void* elt) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgCreateBadHandler, __LINE__);
        return nullptr;
    }
    // Allocated before anything is changed, so that a failure leaves an existing list as it was.
    ListElt* element = NewListElt(h, elt);
    if (element == nullptr) {
        File(kMsgListEltNoMemory, __LINE__);
        return nullptr;
    }
    if (first != nullptr && KindOf(first) == LIST) {
        auto* list = static_cast<ListHead*>(first);
        LinkLast(list, element);
        return list;
    }
    ListHead* head = NewListHead(h, label);
    if (head == nullptr) {
        File(kMsgListHeadNoMemory, __LINE__);
        Release(h->memHandler, element);
        return nullptr;
    }
    if (first != nullptr) {
        ListElt* firstElement = NewListElt(h, first);
        if (firstElement == nullptr) {
            File(kMsgListEltNoMemory, __LINE__);
            // Both new blocks go back, while first and elt stay with the caller.
            head->kind = KILLED;
            Release(h->memHandler, head);
            Release(h->memHandler, element);
            return nullptr;
        }
        LinkLast(head, firstElement);
    }
    LinkLast(head, element);
    AppendToListOfTrees(h, head);
    return head;
}

// Takes back one append by passing the last element to ArborDLL_DetachListEltFromList; a result
// other than 1 counts as failure.
int32_t ArborDLL_UndoCreateList(int32_t handler, ListHead* list) {
    if (list == nullptr || KindOf(list) != LIST) {
        File(kMsgUndoNotAList, __LINE__);
        return 0;
    }
    if (list->last == nullptr) {
        File(kMsgUndoEmptyList, __LINE__);
        return 0;
    }
    return ArborDLL_DetachListEltFromList(handler, list, list->last) == 1 ? 1 : 0;
}

// Takes a node, a list or a leaf, as ArborDLL_DeleteList does; the two differ in the message filed
// for a root already killed.
int32_t ArborDLL_DeleteTree(int32_t handler, void* root) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgDeleteBadHandler, __LINE__);
        return 0;
    }
    return DeleteWalk(h, root, kMsgDeleteKilledNode);
}

int32_t ArborDLL_DeleteList(int32_t handler, void* root) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgDeleteBadHandler, __LINE__);
        return 0;
    }
    return DeleteWalk(h, root, kMsgDeleteKilledList);
}

// Releases the elements and the head but not the sons, which stay with the caller. A null root
// succeeds before the handler is even looked up, and a looped chain is refused before the first
// release.
int32_t ArborDLL_DeleteListNotSons(int32_t handler, void* root) {
    if (root == nullptr) return 1;
    if (KindOf(root) != LIST) {
        File(kMsgNotSonsNotAList, __LINE__);
        return 0;
    }
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgDeleteBadHandler, __LINE__);
        return 0;
    }
    auto* list = static_cast<ListHead*>(root);
    if (!ListChainEnds(list)) return 0;
    int32_t result = 1;
    ListElt* elt = list->first;
    while (elt != nullptr) {
        ListElt* next = elt->next;
        elt->son = nullptr;
        if (!Release(h->memHandler, elt)) {
            File(kMsgNotSonsEltRelease, __LINE__);
            result = 0;
        }
        elt = next;
    }
    list->first = list->last = nullptr;
    if (!KillListHead(h, list, kMsgNotSonsHeadRelease)) result = 0;
    return result;
}

void ArborDLL_ResetListOfTrees(int32_t handler) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgResetBadHandler, __LINE__);
        return;
    }
    // Only the two ends are forgotten. The elements stay allocated and linked, so a first element
    // fetched earlier with ArborDLL_GetListOfTrees can still be passed to ArborDLL_DelListOfTrees.
    h->firstTree = nullptr;
    h->lastTree = nullptr;
}

void* ArborDLL_GetListOfTrees(int32_t handler) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgGetListBadHandler, __LINE__);
        return nullptr;
    }
    // Null here means an empty list; for a bad handler null comes with a message.
    return h->firstTree;
}

// Releases along the next links without entering sons: nodes and new list heads are appended at
// creation, so a son on the list has its own turn, and following sons too would release it twice.
// Leaf sons are not released, and the handler's firstTree and lastTree stay as they were.
int32_t ArborDLL_DelListOfTrees(int32_t handler, void* first) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgListOfTreesBadHandler, __LINE__);
        return 0;
    }
    int32_t result = 1;
    for (void* element = first; element != nullptr;) {
        SonKind kind = KindOf(element);
        if (kind == KILLED) {
            File(kMsgDelListOfTreesKilled, __LINE__);
            // The walk stops here because the next link of a killed element cannot be relied on.
            return 0;
        }
        if (kind != NODE && kind != LIST) {
            File(kMsgDelListOfTreesBadKind, __LINE__);
            return 0;
        }
        // Read before the element is released below.
        void* next = static_cast<TreeElt*>(element)->next;
        if (kind == NODE) {
            if (!KillNode(h, static_cast<Node*>(element))) result = 0;
        } else if (auto* list = static_cast<ListHead*>(element); !ListChainEnds(list)) {
            result = 0;  // left whole, as a tree deletion leaves it
        } else {
            for (ListElt* elt = list->first; elt != nullptr;) {
                ListElt* nextElt = elt->next;
                if (!Release(h->memHandler, elt)) {
                    File(kMsgDeleteListEltRelease, __LINE__);
                    result = 0;
                }
                elt = nextElt;
            }
            list->first = list->last = nullptr;
            if (!KillListHead(h, list, kMsgDeleteListHeadRelease)) result = 0;
        }
        element = next;
    }
    return result;
}

// Brent's cycle detection: linear in the chain, constant memory, so that a
// damaged chain neither hangs a walk nor overflows a count.
bool arbor::ListChainEnds(const ListHead* list, bool backwards) {
    const ListElt* mark = backwards ? list->last : list->first;
    const ListElt* e = mark;
    // mark stays put for power steps, then jumps to e and power doubles. For a -> b -> c -> b,
    // mark moves to b after one step, e goes on to c and back to b, and meeting mark there proves
    // the loop.
    for (size_t power = 1, steps = 0; e != nullptr;) {
        e = backwards ? e->prev : e->next;
        if (e == mark && e != nullptr) {
            File(kMsgListLoops, __LINE__);
            return false;
        }
        if (++steps == power) {
            mark = e;
            power *= 2;
            steps = 0;
        }
    }
    return true;
}

namespace {

// Whether `list` can be walked: a live list whose chain of elements ends.
// The failure is filed.
bool WalkableList(const ListHead* list) {
    SonKind kind = KindOf(list);
    if (kind != LIST) {
        File(kind == KILLED ? kMsgTypeKilled : kMsgNotAList, __LINE__);
        return false;
    }
    return ListChainEnds(list);
}

// The three counting exports differ only in the test they pass. For a list holding a node, a null
// son and a leaf, the length is 3, the sons are 2 and the sons of kind NODE are 1.
template <typename Counted>
int32_t CountElements(const ListHead* list, Counted counted) {
    // A null list counts 0 silently; a killed element, another kind or a looped chain also counts
    // 0, with a message.
    if (list == nullptr || !WalkableList(list)) return 0;
    int64_t count = 0;
    for (const ListElt* e = list->first; e != nullptr; e = e->next)
        if (counted(e)) ++count;
    // Counted in 64 bits and capped, so that a huge list cannot turn into a negative count.
    return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

}  // namespace

int32_t ArborDLL_CountListSons(const ListHead* list) {
    return CountElements(list, [](const ListElt* e) { return e->son != nullptr; });
}

int32_t ArborDLL_CountListSonsByKind(const ListHead* list, SonKind kind) {
    return CountElements(list,
                         [kind](const ListElt* e) { return e->son != nullptr && KindOf(e->son) == kind; });
}

int32_t ArborDLL_GetListLength(const ListHead* list) {
    return CountElements(list, [](const ListElt*) { return true; });
}

void ArborDLL_DisplaySons(int32_t handler, HWND window, void* root) {
    DisplayWalk(handler, window, root, kMsgDisplayKilledNode);
}

void ArborDLL_DisplayList(int32_t handler, HWND window, void* root) {
    DisplayWalk(handler, window, root, kMsgDisplayKilledList);
}
