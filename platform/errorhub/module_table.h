// The modules known to the error handler, and how a key names one.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Number of held records of one module per severity value. Severities are a
// handful of small values, so a short list beats a map.
class SeverityCounts {
public:
    void Add(int severity, int delta);
    int Count(int mask) const;
    void Clear() { counts_.clear(); }

private:
    std::vector<std::pair<int, int>> counts_;  // severity, records held
};

struct ErrorModule {
    std::string key;  // lower-case file part of the source path, without extension
    SeverityCounts counts;
};

class ModuleTable {
public:
    ModuleTable();

    // The module of a source path, made known on first sight with its key,
    // its file name and the path itself as names. A null or empty path gives
    // the module of unknown origin.
    ErrorModule* Register(const char* sourcePath);

    // The module that `key` names (module key, file name or full path, in
    // any letter case), or nullptr.
    ErrorModule* Find(const char* key);

    ErrorModule* Unknown() { return unknown_; }

    template <typename F>
    void ForEach(F f) {
        for (ErrorModule& m : modules_) f(m);
    }

private:
    ErrorModule* ByKey(const std::string& key);

    std::deque<ErrorModule> modules_;                      // stable addresses
    std::unordered_map<std::string, ErrorModule*> keys_;   // module key -> module
    std::unordered_map<std::string, ErrorModule*> names_;  // file name or path -> module
    ErrorModule* unknown_;
    std::string scratch_;  // lower-cased key of the last lookup, reused
};
