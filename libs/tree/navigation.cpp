// Father links, climbing, first/last/n-th leaf, list iteration, list edits
// and measures of a tree.
#include "tree/arbor_internal.h"
#include "tree/walk.h"

using namespace arbor;

namespace {

// N-th leaf countdown: the leaves still to pass (kept between calls).
int32_t g_nthCountdown = 0;

// The list iterator (one at a time in the process).
struct ListIterator {
    // List given to the latest GET_1ST or GET_LAST. GET_NEXT and GET_PREV compare their own
    // argument with it, so one iteration cannot drift onto another list.
    void* list;
    // Plain pointer kept between calls, so the element must still be in its list when GET_NEXT or
    // GET_PREV follows its links. It is null once the iteration ran off an end or was refused.
    ListElt* current;
    // GET_STOP here means that no iteration is open, which is also the state at program start.
    int32_t lastAction;
};
ListIterator g_iterator = {nullptr, nullptr, GET_STOP};

// Guards LabelOf: a leaf has no label to read, so callers test this first.
bool IsNodeOrList(const void* element) {
    SonKind kind = KindOf(element);
    return kind == NODE || kind == LIST;
}

int32_t LabelOf(const void* element) {
    return static_cast<const NodeOrListElem*>(element)->label;
}

// The climbs are as good as these links. ArborDLL_BuildFathers sets them, and the relinking done
// in this file does not touch them.
void* FatherOf(const void* element) {
    return static_cast<const TreeElt*>(element)->father;
}

// Whether `element` is one of the elements of `list`; the refusal (a
// chain that loops, an element elsewhere) is filed.
bool Belongs(const ListHead* list, const ListElt* element) {
    // Either end is accepted at once, before the chain is checked, so an end element passes
    // without a message even when the chain loops.
    if (element == list->first || element == list->last) return true;
    // Must come before the loop below, which has no bound of its own and would run forever on a
    // chain that loops.
    if (!ListChainEnds(list)) return false;
    for (const ListElt* e = list->first; e != nullptr; e = e->next)
        if (e == element) return true;
    File(kMsgNotInList, __LINE__);
    return false;
}

// Works from the element's own links without searching, so the caller must already know that the
// element is in this list. Taking out the single element of a list leaves both first and last
// null.
void Unlink(ListHead* list, ListElt* element) {
    if (element->prev != nullptr)
        element->prev->next = element->next;
    else
        list->first = element->next;
    if (element->next != nullptr)
        element->next->prev = element->prev;
    else
        list->last = element->prev;
    element->next = element->prev = nullptr;
}

// The first leaf in walk order (or reverse order), passing over killed
// elements with their message.
void* FindLeaf(void* root, bool reverse, int killedMessage) {
    void* found = nullptr;
    Walk(root, reverse, [&](void* element, void*, uint32_t) {
        SonKind kind = KindOf(element);
        if (kind == KILLED) {
            // A killed element costs a message, not the search: the walk goes on with what follows
            // it, and its sons are not entered.
            File(killedMessage, __LINE__);
            return Step::Skip;
        }
        if (IsLeafKind(kind)) {
            found = element;
            return Step::Stop;
        }
        return Step::Descend;
    });
    return found;
}

// The next (or previous) element from `from` on whose son is not null.
ListElt* NonNullFrom(ListElt* from, bool forwards) {
    // `from` itself counts, so to advance a caller passes the neighbour of its current element.
    // With sons {a, null, b}, starting forwards at the second element gives the third.
    ListElt* e = from;
    while (e != nullptr && e->son == nullptr) e = forwards ? e->next : e->prev;
    return e;
}

// Takes `element` out of `list` and gives its memory back to the handler:
// 1, or 0 with a message for a bad handler or a failed release.
int32_t UnlinkAndRelease(int32_t handler, ListHead* list, ListElt* element, int32_t releaseMessage) {
    // The handler is looked up before the list is touched, so a bad handler leaves the list whole.
    // A failed release comes after Unlink: the result is 0 as well, but the element is already out
    // of the list.
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgListEditBadHandler, __LINE__);
        return 0;
    }
    Unlink(list, element);
    if (!Release(h->memHandler, element)) {
        File(releaseMessage, __LINE__);
        return 0;
    }
    return 1;
}

}  // namespace

void ArborDLL_BuildFathers(void* root) {
    Walk(root, false, [](void* element, void* parent, uint32_t) {
        SonKind kind = KindOf(element);
        // The root comes without a parent and its father link is left as it was. After a call on a
        // subtree, a climb can therefore still go on above that subtree's root.
        if (parent == nullptr) {
            if (kind == KILLED) File(kMsgFathersKilledRoot, __LINE__);
            return Step::Descend;
        }
        if (kind == KILLED) {
            File(kMsgFathersKilledSon, __LINE__);
            return Step::Skip;
        }
        static_cast<TreeElt*>(element)->father = parent;
        return Step::Descend;
    });
}

// The climb begins with the element itself, so an element of the wanted kind is its own answer. A
// null element gives null.
void* ArborDLL_ClimbUpToDesiredKind(void* element, SonKind kind) {
    for (void* e = element; e != nullptr; e = FatherOf(e))
        if (KindOf(e) == kind) return e;
    return nullptr;
}

// Leaves carry no label and are passed over without ending the climb.
void* ArborDLL_ClimbUpToLabeledElt(void* element, int32_t label) {
    for (void* e = element; e != nullptr; e = FatherOf(e))
        if (IsNodeOrList(e) && LabelOf(e) == label) return e;
    return nullptr;
}

// The climb ends at the first element that does not match. With labels 5, 5, 3, 5 from the bottom
// up and label 5, the result is the second element, not the fourth. A leaf as start gives null at
// once.
void* ArborDLL_ClimbUpSoLongLabelMatch(void* element, int32_t label) {
    void* highest = nullptr;
    for (void* e = element; e != nullptr && IsNodeOrList(e) && LabelOf(e) == label; e = FatherOf(e))
        highest = e;
    return highest;
}

void* ArborDLL_ClimbUpToLabeledEltMultiple(void* element, const int32_t* labels) {
    if (LabelTableLoad(labels) == 0) {
        File(kMsgClimbLabelTable, __LINE__);
        return nullptr;
    }
    // A match ends the loop through its condition and not through a return, so that
    // LabelTableRelease runs whether or not something was found.
    void* found = nullptr;
    for (void* e = element; e != nullptr && found == nullptr; e = FatherOf(e))
        if (IsNodeOrList(e) && LabelTableQuery(LabelOf(e), labels)) found = e;
    LabelTableRelease();
    return found;
}

void* ArborDLL_Find1stLeaf(void* element) {
    return FindLeaf(element, false, kMsgFirstLeafKilled);
}

void* ArborDLL_FindLastLeaf(void* element) {
    return FindLeaf(element, true, kMsgLastLeafKilled);
}

void* ArborDLL_FindNthLeaf(void* element, int32_t n) {
    if (n < 0) {
        File(kMsgNthLeafBadIndex, __LINE__);
        return nullptr;
    }
    // A positive n starts a new count, while n = 0 carries on with what the previous call left
    // over. With n = 5 on a tree of three leaves the result is null and 2 remain; a call with n =
    // 0 on a second tree then gives its second leaf. Once a leaf was found the count is 0, and n =
    // 0 gives null. The count is shared by the whole process.
    if (n > 0) g_nthCountdown = n;
    if (g_nthCountdown <= 0) return nullptr;
    void* found = nullptr;
    Walk(element, false, [&](void* e, void*, uint32_t) {
        SonKind kind = KindOf(e);
        if (kind == KILLED) {
            File(kMsgNthLeafKilled, __LINE__);
            return Step::Skip;
        }
        if (IsLeafKind(kind)) {
            if (--g_nthCountdown == 0) {
                found = e;
                return Step::Stop;
            }
            return Step::Skip;
        }
        return Step::Descend;
    });
    return found;
}

// Gives the son and not the list element. Elements with a null son are passed over, so null means
// the end of the list or a refusal.
void* ArborDLL_IterateListSons(void* list, int32_t action) {
    ListIterator& it = g_iterator;
    switch (action) {
        case GET_STOP:
            it.current = nullptr;
            break;
        case GET_1ST:
        case GET_LAST:
            // Remembered before the checks, so after a refused start GET_NEXT on the same list
            // quietly gives null instead of filing a second message.
            it.list = list;
            it.current = nullptr;
            if (list == nullptr) break;
            if (KindOf(list) != LIST) {
                File(KindOf(list) == KILLED ? kMsgIterateKilled : kMsgIterateNotAList, __LINE__);
                break;
            }
            // The chain is checked here, once per start. The steps made by GET_NEXT and GET_PREV
            // rely on it, since NonNullFrom would not end on a loop without sons.
            if (!ListChainEnds(static_cast<ListHead*>(list), action == GET_LAST)) break;
            it.current = action == GET_1ST ? NonNullFrom(static_cast<ListHead*>(list)->first, true)
                                           : NonNullFrom(static_cast<ListHead*>(list)->last, false);
            break;
        case GET_NEXT:
        case GET_PREV:
            if (it.lastAction == GET_STOP) {
                File(action == GET_NEXT ? kMsgIterateNextFirst : kMsgIteratePrevFirst, __LINE__);
                it.current = nullptr;
            } else if (list != it.list) {
                File(kMsgIterateListChanged, __LINE__);
                it.current = nullptr;
            } else if (it.current != nullptr) {
                it.current = action == GET_NEXT ? NonNullFrom(it.current->next, true)
                                                : NonNullFrom(it.current->prev, false);
            }
            break;
        default:
            File(kMsgIterateBadAction, __LINE__);
            it.current = nullptr;
            break;
    }
    // Recorded for refused and unknown actions too. After those, GET_NEXT no longer counts as
    // coming first.
    it.lastAction = action;
    return it.current != nullptr ? it.current->son : nullptr;
}

int32_t ArborDLL_SetEltAs1stOfList(ListHead* list, ListElt* element) {
    if (list == nullptr || element == nullptr) {
        File(kMsgFirstOfListNull, __LINE__);
        return 0;
    }
    if (KindOf(list) != LIST) {
        File(kMsgNotAList, __LINE__);
        return 0;
    }
    // Nothing to move, and nothing is unlinked. Otherwise the element is taken out and put back in
    // front: a, b, c with c chosen becomes c, a, b, and last moves to b.
    if (element == list->first) return 1;
    if (!Belongs(list, element)) return 0;
    Unlink(list, element);
    element->next = list->first;
    element->prev = nullptr;
    if (list->first != nullptr)
        list->first->prev = element;
    else
        list->last = element;
    list->first = element;
    return 1;
}

// Puts a new element holding `son` in front of `element`. A null list yields a new ABSTRACT list,
// and an empty list or a null `element` means appending through ArborDLL_CreateList. Null reports
// a failure.
ListHead* ArborDLL_InsertInList(int32_t handler, ListHead* list, ListElt* element, void* son) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgListEditBadHandler, __LINE__);
        return nullptr;
    }
    if (list == nullptr) return ArborDLL_CreateList(handler, ABSTRACT, nullptr, son);
    if (KindOf(list) != LIST) {
        File(kMsgNotAList, __LINE__);
        return nullptr;
    }
    if (list->first == nullptr || element == nullptr)
        return ArborDLL_CreateList(handler, list->label, list, son);
    // Checked before the allocation, so a refusal has no block to give back.
    if (!Belongs(list, element)) return nullptr;
    auto* fresh = static_cast<ListElt*>(Allocate(h->memHandler, sizeof(ListElt)));
    if (fresh == nullptr) {
        File(kMsgListEltNoMemory, __LINE__);
        return nullptr;
    }
    fresh->son = son;
    fresh->next = element;
    // The old neighbour has to be read and relinked before element->prev is overwritten at the
    // end, or the front part of the list would be cut off.
    fresh->prev = element->prev;
    if (element->prev != nullptr)
        element->prev->next = fresh;
    else
        list->first = fresh;
    element->prev = fresh;
    return list;
}

// Compares pointers and gives the first element that holds the son. A null `son` therefore finds
// the first empty element.
ListElt* ArborDLL_FindEltBySonPtr(const ListHead* list, const void* son) {
    if (list == nullptr || KindOf(list) != LIST || !ListChainEnds(list)) return nullptr;
    for (ListElt* e = list->first; e != nullptr; e = e->next)
        if (e->son == son) return e;
    return nullptr;
}

// 2 means that no element holds the son, and the handler is not looked at in that case. The son
// itself is not released, and a son held twice loses one element per call.
int32_t ArborDLL_DetachSonFromList(int32_t handler, ListHead* list, void* son) {
    ListElt* element = ArborDLL_FindEltBySonPtr(list, son);
    if (element == nullptr) return 2;
    return UnlinkAndRelease(handler, list, element, kMsgDetachSonRelease);
}

// Shares the result codes of ArborDLL_DetachSonFromList: 2 for nothing detached, else 1 or 0 from
// UnlinkAndRelease.
int32_t ArborDLL_DetachListEltFromList(int32_t handler, ListHead* list, ListElt* element) {
    if (element == nullptr || list == nullptr) return 2;
    if (KindOf(list) != LIST) {
        File(kMsgNotAList, __LINE__);
        return 2;
    }
    if (!Belongs(list, element)) return 2;
    return UnlinkAndRelease(handler, list, element, kMsgDetachEltRelease);
}

uint32_t ArborDLL_GetTreeMaxDepth(void* root) {
    uint32_t deepest = 0;
    WalkEnd end = Walk(root, false, [&](void* element, void*, uint32_t depth) {
        if (KindOf(element) == KILLED) {
            File(kMsgDepthKilled, __LINE__);
            return Step::Skip;
        }
        if (depth > deepest) deepest = depth;
        return Step::Descend;
    });
    // A walk that was cut short gives 0 rather than the depth reached so far. Killed elements do
    // not count towards the depth.
    return end == WalkEnd::Completed ? deepest : 0;
}

// Finds both end leaves by walking, then counts along the `next` links between them, so the leaves
// must be chained in walk order. No leaf at all gives -1, a null element 0.
int32_t ArborDLL_CountLeaves(void* element) {
    if (element == nullptr) return 0;
    void* first = ArborDLL_Find1stLeaf(element);
    void* last = ArborDLL_FindLastLeaf(element);
    if (first == nullptr || last == nullptr) return -1;
    int32_t count = 1;
    // Starts at 1 for the first leaf. For a, b, c the steps to b and c make 3; a single leaf is
    // both first and last, and the loop does not run.
    for (void* leaf = first; leaf != last; ++count) {
        leaf = static_cast<TreeElt*>(leaf)->next;
        if (leaf == nullptr) return -1;  // the chain does not reach the last leaf
    }
    return count;
}

// Counts father links from `lower` up: 0 for the same element, 1 for its father, 2 for the father
// of that. The father links must have been built.
uint32_t ArborDLL_GetEltsDeltaDepth(void* upper, void* lower) {
    if (upper == nullptr || lower == nullptr) return ARBOR_NOT_AN_ANCESTOR;
    uint32_t steps = 0;
    for (void* e = lower; e != nullptr; e = FatherOf(e), ++steps)
        if (e == upper) return steps;
    return ARBOR_NOT_AN_ANCESTOR;
}
