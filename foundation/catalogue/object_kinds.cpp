#include "foundation/catalogue/object_kinds.h"

namespace {
const char* const kKindLabels[kKindCount] = {
    "Rule", "Default", "UDT",     "Table",    "Key",   "Index",
    "View", "S.Proc",  "Trigger", "User/Grp", "Perm.", "UserMsg",
};
}  // namespace

const char* KindLabel(int32_t kind) {
    return IsValidKind(kind) ? kKindLabels[kind] : "";
}
