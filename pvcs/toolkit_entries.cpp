/*
 * Expands one entry list twice, into a table of names and into one dlsym lookup per name, so both
 * keep the same order.
 */
#include "pvcs/toolkit_entries.h"

#include <dlfcn.h>

const char* const kPvcsEntryNames[27] = {
#define PVCS_ENTRY(name) #name,
#include "pvcs/toolkit_entry_list.h"
#undef PVCS_ENTRY
};

std::string BindToolkitEntries(void* module, PvcsToolkitEntries& entries) {
    // Lookups fill a local copy first, so a missing entry leaves the caller's entries unchanged.
    PvcsToolkitEntries bound;
#define PVCS_ENTRY(name)                                                       \
    bound.name = reinterpret_cast<decltype(bound.name)>(dlsym(module, #name)); \
    if (bound.name == nullptr) return #name;
#include "pvcs/toolkit_entry_list.h"
#undef PVCS_ENTRY
    entries = bound;
    return {};
}
