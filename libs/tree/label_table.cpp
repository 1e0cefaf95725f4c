// The label table: answers in one step whether a node label is in the label
// array of the multiple-label walk under way. Nested users (a callback that
// runs its own multiple-label search or climb) leave it to the outer walk
// and scan their arrays.
#include <cstring>

#include "tree/arbor_internal.h"
#include "winapi/prompt.h"

namespace arbor {
namespace {

constexpr int32_t kLoad = -1;
constexpr int32_t kRelease = -2;
constexpr int32_t kTableSize = 65536;

struct LabelTable {
    unsigned char marks[kTableSize];
    bool active;
    int32_t nesting;
};

LabelTable g_table = {};

bool InTable(int32_t label) {
    return label >= 0 && label < kTableSize;
}

bool Scan(int32_t label, const int32_t* labels) {
    for (const int32_t* p = labels; *p != ARBOR_END_OF_LABELS; ++p)
        if (*p == label) return true;
    return false;
}

}  // namespace

int32_t LabelTableLoad(const int32_t* labels) {
    if (labels == nullptr) return 0;
    if (g_table.active) {
        ++g_table.nesting;
        return 1;
    }
    // Always filled afresh: an array at the same address as last time may
    // hold other labels now.
    std::memset(g_table.marks, 0, sizeof g_table.marks);
    for (const int32_t* p = labels; *p != ARBOR_END_OF_LABELS; ++p) {
        if (*p == ABSTRACT) {
            Box("ERROR: Array cannot contain the 'ABSTRACT' element", ModuleKey(), MB_OK | MB_ICONWARNING);
            return 0;
        }
        if (!InTable(*p)) return 1;  // the table stays inactive: queries scan
    }
    for (const int32_t* p = labels; *p != ARBOR_END_OF_LABELS; ++p) g_table.marks[*p] = 1;
    g_table.active = true;
    g_table.nesting = 0;
    return 1;
}

void LabelTableRelease() {
    if (!g_table.active) return;
    if (g_table.nesting == 0)
        g_table.active = false;
    else
        --g_table.nesting;
}

bool LabelTableQuery(int32_t label, const int32_t* labels) {
    if (label == ABSTRACT || labels == nullptr) return false;
    if (g_table.active && g_table.nesting == 0 && InTable(label)) return g_table.marks[label] != 0;
    return Scan(label, labels);
}

// The one entry of the three: -1 loads the array, -2 releases the table,
// any other value is a label to look for. The walkers call the three
// functions above directly, so that a label of -1 or -2 is never taken for
// a command.
int32_t IsAmongElts(int32_t labelOrCommand, const int32_t* labels) {
    if (labelOrCommand == kLoad) return LabelTableLoad(labels);
    if (labelOrCommand == kRelease) {
        LabelTableRelease();
        return 1;
    }
    return LabelTableQuery(labelOrCommand, labels) ? 1 : 0;
}

}  // namespace arbor
