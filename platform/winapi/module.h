// The module registry: what a Windows program gets from its DLL instance
// handles. Every gantry library registers itself once at load time with its
// name, its string table and its export table; the handle it gets back is its
// instance handle.
//
//  - LoadStringA reads the module's own string table.
//  - GetProcAddress looks a name up in that module's own export table, which
//    is how the libraries bind callbacks by name.
//
// Test programs register themselves the same way, so that a library can bind
// callbacks that a test defines.
#pragma once

#include <cstddef>

#include "gantry_export.h"

struct ModuleRecord;
using HINSTANCE = ModuleRecord*;
using HMODULE = ModuleRecord*;
using FARPROC = void (*)();

namespace winapi {

struct StringEntry {
    int id;
    const char* text;
};

struct ExportEntry {
    const char* name;
    FARPROC address;
};

// Casts any function pointer to the FARPROC an export table holds.
template <typename F>
FARPROC AsProc(F* fn) {
    return reinterpret_cast<FARPROC>(fn);
}

// Registers (or re-registers, replacing its tables) the module `name`.
// The tables are referenced, not copied: they must live as long as the module.
// Names compare case-insensitively, like module names do.
GANTRY_EXPORT HINSTANCE RegisterModule(const char* name, const StringEntry* strings, std::size_t stringCount,
                                       const ExportEntry* exports, std::size_t exportCount);

// Removes the module; its handle must not be used afterwards.
GANTRY_EXPORT void UnregisterModule(HINSTANCE module);

// The registered name of a module, or nullptr for an unknown handle.
GANTRY_EXPORT const char* ModuleName(HINSTANCE module);

}  // namespace winapi

// The handle of a registered module by name (case-insensitive), or nullptr.
GANTRY_C_EXPORT HMODULE GetModuleHandleA(const char* name);

// Copies string `id` of the module's table into `buffer` (at most size-1
// characters, always terminated). Returns the number of characters copied,
// 0 when the module or the string does not exist or the buffer is empty.
GANTRY_C_EXPORT int LoadStringA(HINSTANCE module, unsigned int id, char* buffer, int size);

// The address exported by the module under `name` (exact spelling), or nullptr.
GANTRY_C_EXPORT FARPROC GetProcAddress(HMODULE module, const char* name);
