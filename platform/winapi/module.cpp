/*
 * Keeps a registry of named modules and answers string and export lookups from the tables each one
 * registered. One list owns the records for good, and a second holds those currently registered. A
 * handle is a record's address, checked against the second list before it is dereferenced, so
 * lookups on an unregistered module simply find nothing.
 */
#include "winapi/module.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

struct ModuleRecord {
    // An owned copy, unlike the borrowed tables below, so the caller's name may go away after
    // registration.
    std::string name;
    const winapi::StringEntry* strings = nullptr;
    std::size_t stringCount = 0;
    const winapi::ExportEntry* exports = nullptr;
    std::size_t exportCount = 0;
};

namespace {

// Records are never freed while the process runs so that a stale handle
// held by a caller never points into released memory; unregistering only
// takes the module out of the list.
std::vector<std::unique_ptr<ModuleRecord>>& Modules() {
    // Built on first use, so a library registering during static initialization finds the list
    // ready.
    static std::vector<std::unique_ptr<ModuleRecord>> modules;
    return modules;
}

std::vector<ModuleRecord*>& Live() {
    static std::vector<ModuleRecord*> live;
    return live;
}

bool IsLive(const ModuleRecord* m) {
    const auto& live = Live();
    // Compares addresses without reading through the pointer, so even a made-up handle can be
    // tested.
    return m != nullptr && std::find(live.begin(), live.end(), m) != live.end();
}

}  // namespace

namespace winapi {

HINSTANCE RegisterModule(const char* name, const StringEntry* strings, std::size_t stringCount,
                         const ExportEntry* exports, std::size_t exportCount) {
    if (name == nullptr || *name == '\0') return nullptr;
    // Finds live modules only: re-registering keeps the handle and the first spelling of the name,
    // while a name that was unregistered gets a new record and its old handle stays dead.
    ModuleRecord* record = GetModuleHandleA(name);
    if (record == nullptr) {
        Modules().push_back(std::make_unique<ModuleRecord>());
        record = Modules().back().get();
        record->name = name;
        Live().push_back(record);
    }
    record->strings = strings;
    // A null table counts as empty, which keeps the lookup loops from indexing it.
    record->stringCount = strings ? stringCount : 0;
    record->exports = exports;
    record->exportCount = exports ? exportCount : 0;
    return record;
}

void UnregisterModule(HINSTANCE module) {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), module), live.end());
}

const char* ModuleName(HINSTANCE module) {
    return IsLive(module) ? module->name.c_str() : nullptr;
}

}  // namespace winapi

HMODULE GetModuleHandleA(const char* name) {
    if (name == nullptr) return nullptr;
    for (ModuleRecord* m : Live())
        if (strcasecmp(m->name.c_str(), name) == 0) return m;
    return nullptr;
}

int LoadStringA(HINSTANCE module, unsigned int id, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    // Cleared before the lookups, so a failed load still leaves a terminated, empty string.
    buffer[0] = '\0';
    if (!IsLive(module)) return 0;
    for (std::size_t i = 0; i < module->stringCount; ++i) {
        const winapi::StringEntry& s = module->strings[i];
        // Negative ids are skipped before the cast; otherwise -1 would match 4294967295.
        if (s.id >= 0 && static_cast<unsigned int>(s.id) == id && s.text != nullptr) {
            // With size 4, "Cancel" is cut to "Can" and 3 is returned.
            std::size_t n = std::min<std::size_t>(std::strlen(s.text), static_cast<std::size_t>(size - 1));
            std::memcpy(buffer, s.text, n);
            buffer[n] = '\0';
            return static_cast<int>(n);
        }
    }
    return 0;
}

// The first matching entry wins. The caller must cast the result back to the function's real type
// before calling it.
FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (!IsLive(module) || name == nullptr) return nullptr;
    for (std::size_t i = 0; i < module->exportCount; ++i)
        if (module->exports[i].name != nullptr && std::strcmp(module->exports[i].name, name) == 0)
            return module->exports[i].address;
    return nullptr;
}
