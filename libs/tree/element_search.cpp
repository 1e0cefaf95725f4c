// The first element of a subtree that matches kind bits, single labels and
// a leaf sub-alphabet: depth first (pre-order) or breadth first.
#include <cstdlib>
#include <cstring>

#include "tree/arbor_internal.h"
#include "tree/walk.h"

using namespace arbor;

namespace {

struct Criteria {
    uint32_t kind;
    int32_t nodeLabel;
    int32_t listLabel;
    const char* subAlphabet;  // nullptr or "" when no letter is wanted
    bool matchAll;
};

// Checks the arguments in the order of the messages; false after a message.
bool Prepare(TreeHandler* h, uint32_t kind, int32_t nodeLabel, int32_t listLabel, const char* subAlphabet,
             Criteria& c) {
    if ((kind & 0x7u) == 0) {
        File(kMsgFindEltNoSearchBit, __LINE__);
        return false;
    }
    if ((kind & ~0x7u) != 0) {
        File(kMsgFindEltBadKind, __LINE__);
        return false;
    }
    bool leaves = (kind & SEARCH_ON_LEAVES) != 0;
    if (leaves && subAlphabet == nullptr) {
        File(kMsgFindEltNeedSubAlphabet, __LINE__);
        return false;
    }
    if (!leaves && subAlphabet != nullptr) {
        File(kMsgFindEltNoSubAlphabet, __LINE__);
        return false;
    }
    c = Criteria{kind, nodeLabel, listLabel, subAlphabet, false};
    if (subAlphabet != nullptr && std::strcmp(subAlphabet, ARBOR_MATCH_ALL) == 0) {
        c.matchAll = true;
        c.subAlphabet = "";
    } else if (subAlphabet != nullptr) {
        for (const char* p = subAlphabet; *p != '\0'; ++p) {
            if (std::strchr(h->alphabet, *p) == nullptr) {
                File(kMsgFindEltUnknownLetter, __LINE__);
                return false;
            }
        }
    }
    return true;
}

bool Matches(const Criteria& c, const void* element) {
    SonKind kind = KindOf(element);
    if (kind == NODE) {
        int32_t label = static_cast<const Node*>(element)->label;
        return (c.kind & SEARCH_ON_NODES) != 0 && (c.nodeLabel == ARBOR_ANY_LABEL || label == c.nodeLabel);
    }
    if (kind == LIST) {
        int32_t label = static_cast<const ListHead*>(element)->label;
        return (c.kind & SEARCH_ON_LISTS) != 0 && (c.listLabel == ARBOR_ANY_LABEL || label == c.listLabel);
    }
    if (kind == KILLED) return false;
    return (c.kind & SEARCH_ON_LEAVES) != 0 &&
           (c.matchAll || std::strchr(c.subAlphabet, static_cast<char>(kind)) != nullptr);
}

// The breadth-first queue: a ring that doubles when full and stays
// allocated from one search to the next.
struct Queue {
    void** ring = nullptr;
    size_t capacity = 0;
    size_t head = 0;
    size_t count = 0;
};
Queue g_queue;
constexpr size_t kFirstQueueSize = 64;

bool QueueReady() {
    if (g_queue.ring != nullptr) return true;
    g_queue.ring = static_cast<void**>(std::malloc(kFirstQueueSize * sizeof(void*)));
    if (g_queue.ring == nullptr) return false;
    g_queue.capacity = kFirstQueueSize;
    return true;
}

bool QueuePush(void* element) {
    if (g_queue.count == g_queue.capacity) {
        size_t grown = g_queue.capacity * 2;
        auto* ring = static_cast<void**>(std::malloc(grown * sizeof(void*)));
        if (ring == nullptr) return false;
        for (size_t i = 0; i < g_queue.count; ++i)
            ring[i] = g_queue.ring[(g_queue.head + i) % g_queue.capacity];
        std::free(g_queue.ring);
        g_queue.ring = ring;
        g_queue.capacity = grown;
        g_queue.head = 0;
    }
    g_queue.ring[(g_queue.head + g_queue.count) % g_queue.capacity] = element;
    ++g_queue.count;
    return true;
}

void* QueuePop() {
    void* element = g_queue.ring[g_queue.head];
    g_queue.head = (g_queue.head + 1) % g_queue.capacity;
    --g_queue.count;
    return element;
}

}  // namespace

namespace arbor {

void ReleaseWidthwiseQueue() {
    std::free(g_queue.ring);
    g_queue = Queue{};
}

}  // namespace arbor

void* ArborDLL_Find1stMatchingElt(int32_t handler, uint32_t kind, int32_t nodeLabel, int32_t listLabel,
                                  const char* subAlphabet, void* root) {
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgFindEltBadHandler, __LINE__);
        return nullptr;
    }
    Criteria c;
    if (!Prepare(h, kind, nodeLabel, listLabel, subAlphabet, c)) return nullptr;
    if (root == nullptr) return nullptr;
    if (KindOf(root) == KILLED) {
        File(kMsgFindEltKilled, __LINE__);
        return nullptr;
    }
    bool leaves = (c.kind & SEARCH_ON_LEAVES) != 0;
    void* found = nullptr;
    Walk(root, false, [&](void* element, void* parent, uint32_t) {
        SonKind k = KindOf(element);
        if (k == KILLED) {
            if (leaves)
                File(KindOf(parent) == NODE ? kMsgFindEltKilledInNode : kMsgFindEltKilledInList, __LINE__);
            return Step::Skip;
        }
        if (Matches(c, element)) {
            found = element;
            return Step::Stop;
        }
        return Step::Descend;
    });
    return found;
}

void* ArborDLL_Find1stMatchingEltWidthwise(int32_t handler, uint32_t kind, int32_t nodeLabel,
                                           int32_t listLabel, const char* subAlphabet, void* root) {
    if (handler < 0 && kind == 0 && nodeLabel == 0 && listLabel == 0 && subAlphabet == nullptr &&
        root == nullptr) {
        ReleaseWidthwiseQueue();
        return nullptr;
    }
    if (!QueueReady()) {
        File(kMsgQueueNoMemory, __LINE__);
        return nullptr;
    }
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgFindEltBadHandler, __LINE__);
        return nullptr;
    }
    Criteria c;
    if (!Prepare(h, kind, nodeLabel, listLabel, subAlphabet, c)) return nullptr;
    if (root == nullptr) return nullptr;

    g_queue.head = g_queue.count = 0;
    QueuePush(root);
    while (g_queue.count > 0) {
        void* element = QueuePop();
        SonKind k = KindOf(element);
        if (k == KILLED) {
            File(kMsgFindEltKilled, __LINE__);
            return nullptr;
        }
        if (Matches(c, element)) return element;
        bool queued = true;
        if (k == NODE) {
            const Node* n = static_cast<const Node*>(element);
            for (int32_t i = 0; queued && n->sons != nullptr && i < n->nSons; ++i)
                if (n->sons[i] != nullptr) queued = QueuePush(n->sons[i]);
        } else if (k == LIST) {
            if (!ListChainEnds(static_cast<ListHead*>(element))) return nullptr;
            for (ListElt* e = static_cast<ListHead*>(element)->first; queued && e != nullptr; e = e->next)
                if (e->son != nullptr) queued = QueuePush(e->son);
        }
        if (!queued) {
            File(kMsgQueueNoMemory, __LINE__);
            return nullptr;
        }
    }
    return nullptr;
}
