// The 27 entries of the version-control toolkit, bound by name from the
// library loaded with dlopen.
#pragma once

#include <string>

#include "pvcstoolkit/pvcstoolkit.h"

struct PvcsToolkitEntries {
#define PVCS_ENTRY(name) decltype(&::name) name = nullptr;
#include "pvcs/toolkit_entry_list.h"
#undef PVCS_ENTRY
};

// The entry names, in binding order.
extern const char* const kPvcsEntryNames[27];

// Binds every entry from `module` (a dlopen handle); the name of the first
// missing entry, empty when all were found.
std::string BindToolkitEntries(void* module, PvcsToolkitEntries& entries);
