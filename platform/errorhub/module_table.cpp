/*
 * Turns source paths into modules and finds the module that a key names. Registering lower-cases
 * the path, cuts out the file part and its extension, and enters the module under its key in one
 * map and under file name and path in the other. Lookups lower-case their text the same way and
 * try the keys before the names.
 */
#include "errorhub/module_table.h"

#include <cctype>
#include <cstring>

#include "errorhub/errorhub.h"

namespace {

void LowerInto(std::string& out, const char* text) {
    out.assign(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

void SeverityCounts::Add(int severity, int delta) {
    for (auto& [sev, n] : counts_) {
        if (sev == severity) {
            n += delta;
            return;
        }
    }
    // A delta of 0 still adds the row, which lets ErrorStore::Add make room before it counts.
    counts_.emplace_back(severity, delta);
}

int SeverityCounts::Count(int mask) const {
    int total = 0;
    for (const auto& [sev, n] : counts_)
        if ((sev & mask) != 0) total += n;
    return total;
}

ModuleTable::ModuleTable() {
    unknown_ = ByKey(ERRHUB_UNKNOWN_MODULE);
}

ErrorModule* ModuleTable::ByKey(const std::string& key) {
    auto it = keys_.find(key);
    if (it != keys_.end()) return it->second;
    ErrorModule& m = modules_.emplace_back();
    m.key = key;
    keys_.emplace(key, &m);
    return &m;
}

ErrorModule* ModuleTable::Register(const char* sourcePath) {
    if (sourcePath == nullptr || *sourcePath == '\0') return unknown_;
    std::string path;
    LowerInto(path, sourcePath);
    auto known = names_.find(path);
    if (known != names_.end()) return known->second;

    const std::size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    // /a/ANALYST.cpp gives the file analyst.cpp and the key analyst. A dot in first place starts
    // no extension, so a file .cpp keeps .cpp as its key.
    std::string key = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
    // A path ending in a separator has no file part; it is still a name of
    // its own module.
    if (key.empty()) key = path;

    ErrorModule* m = ByKey(key);
    if (!file.empty()) names_.emplace(file, m);  // the first module with this file name keeps it
    names_.emplace(path, m);
    return m;
}

ErrorModule* ModuleTable::Find(const char* key) {
    if (key == nullptr || *key == '\0') return nullptr;
    LowerInto(scratch_, key);
    auto it = keys_.find(scratch_);
    if (it != keys_.end()) return it->second;
    auto named = names_.find(scratch_);
    return named == names_.end() ? nullptr : named->second;
}
