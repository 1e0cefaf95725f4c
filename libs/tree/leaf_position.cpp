// The leaf whose written text covers a position in the text of a subtree.
#include <cstring>

#include "tree/text_internal.h"

using namespace arbor;

namespace {

// Each leaf with the length of the text once it had written.
struct LeafEnd {
    void* leaf;
    size_t end;
};

// The search for the leaf passes over the discarded elements met in walk
// order before it (the whole tree when there is none): each is reported.
void ReportKilledBefore(void* root, const void* found) {
    Walk(root, false, [&](void* element, void*, uint32_t) {
        if (element == found) return Step::Stop;
        if (KindOf(element) != KILLED) return Step::Descend;
        File(kMsgLeafAtOffsetKilled, __LINE__);
        return Step::Skip;
    });
}

}  // namespace

void* ArborDLL_LeafFromTxtPtr(int32_t handler, void* root, const char* text, const char* pointer) {
    if (root == nullptr || text == nullptr || pointer == nullptr) {
        File(kMsgLeafNullArgument, __LINE__);
        return nullptr;
    }
    auto p = reinterpret_cast<uintptr_t>(pointer);
    auto t = reinterpret_cast<uintptr_t>(text);
    if (p < t) {
        File(kMsgLeafPointerBefore, __LINE__);
        return nullptr;
    }
    size_t length = std::strlen(text);
    size_t offset = p - t;
    if (offset >= length) return nullptr;
    TreeHandler* h = Handler(handler);
    if (h == nullptr) {
        File(kMsgLeafBadHandler, __LINE__);
        return nullptr;
    }

    // One walk writes the text into a work area sized by the text itself and
    // notes where each leaf's text ends; a text that a writer puts before a
    // leaf's own characters (a separating blank) belongs to that leaf.
    Area area;
    WalkStack<LeafEnd> ends;
    bool recorded = true;
    WalkEnd written = WriteMeasured(
        h, area, root, kMsgWriteKilledRoot,
        [&] {
            while (!ends.Empty()) ends.Pop();
            recorded = true;
        },
        [&](void* leaf, size_t, size_t after) {
            if (!ends.Push(LeafEnd{leaf, after})) recorded = false;
        });
    void* found = nullptr;
    if (written == WalkEnd::Looped) {
        // refused, its message filed
    } else if (written != WalkEnd::Completed || !recorded) {
        File(kMsgLeafWorkArea, __LINE__);
    } else if (std::strcmp(area.text, text) != 0) {
        File(kMsgLeafTextDiffers, __LINE__);
    } else {
        // The first leaf whose text ends past the offset.
        for (size_t i = 0; i < ends.Size() && found == nullptr; ++i)
            if (ends[i].end > offset) found = ends[i].leaf;
        ReportKilledBefore(root, found);
    }
    Free(area);
    return found;
}
