/*
 * Lists the source files under a root and pairs each with its quoted includes and the tree files
 * these lead to. ReadSources turns the root into an absolute base and sets up the search folders,
 * then lets Walk collect the paths. QuotedIncludes takes the names out of each text and leaves
 * `resolved` empty; Resolve fills it afterwards. Paths leave here relative to that one base, so a
 * file's folder and an include's target can be compared as plain strings.
 */
#include "tools/layercheck/source_tree.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace layercheck {

namespace {

const std::set<std::string> kSourceExtensions = {".h", ".hpp", ".c", ".cc", ".cpp", ".y", ".l"};
const std::set<std::string> kTestFolders = {"tests", "bench"};

// Works on the names alone, without the disk, so both paths must have the same absolute,
// normalized form: "/r/a/b.h" under "/r" gives "a/b.h".
std::string Relative(const fs::path& path, const fs::path& root) {
    return path.lexically_relative(root).generic_string();
}

// Appends in whatever order the directory iterator yields, so the caller has to sort. A folder
// that cannot be opened throws filesystem_error.
void Walk(const fs::path& folder, const fs::path& root, const FloorMap& map,
          std::vector<std::string>& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            // A linked folder is read where it stands, never twice.
            if (entry.is_symlink() || name.starts_with(".") || kTestFolders.count(name)) continue;
            if (map.IsSkipped(Relative(entry.path(), root))) continue;
            Walk(entry.path(), root, map, files);
        } else if (entry.is_regular_file() && kSourceExtensions.count(entry.path().extension().string())) {
            files.push_back(Relative(entry.path(), root));
        }
    }
}

// The tree file an include names, relative to the root, or "" when the
// include finds no file inside the tree.
std::string Resolve(const std::string& written, const fs::path& fileFolder,
                    const std::vector<fs::path>& includeDirs, const fs::path& root) {
    std::vector<fs::path> bases = {fileFolder};
    bases.insert(bases.end(), includeDirs.begin(), includeDirs.end());
    for (const fs::path& base : bases) {
        // Folding the dots gives one spelling per file: "../util.h" written in base/x becomes
        // base/util.h.
        const fs::path candidate = (base / written).lexically_normal();
        std::error_code ec;
        if (!fs::is_regular_file(candidate, ec)) continue;
        const std::string relative = Relative(candidate, root);
        // The first hit ends the search even outside the tree; trying later folders would name a
        // file that the search order does not reach.
        if (relative.starts_with("..")) return "";
        return relative;
    }
    return "";
}

}  // namespace

std::vector<Include> QuotedIncludes(const std::string& text) {
    std::vector<Include> includes;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#') continue;
        at = line.find_first_not_of(" \t", at + 1);
        // Only the prefix is compared: `#include_next` passes here, but is dropped below because
        // `_` is not a quote.
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
        at = line.find_first_not_of(" \t", at + 7);
        if (at == std::string::npos || line[at] != '"') continue;
        const size_t close = line.find('"', at + 1);
        if (close == std::string::npos || close == at + 1) continue;
        includes.push_back({number, line.substr(at + 1, close - at - 1), ""});
    }
    return includes;
}

std::vector<SourceFile> ReadSources(const fs::path& root, const FloorMap& map,
                                    const std::vector<fs::path>& includeDirs) {
    // Relative needs this form; a root given as "." would not match the absolute paths otherwise.
    const fs::path base = fs::absolute(root).lexically_normal();
    std::vector<fs::path> dirs;
    for (const fs::path& dir : includeDirs) dirs.push_back((base / dir).lexically_normal());
    // The root last, whatever folders were given: an include written from the
    // root is always found, so that a short list cannot hide it.
    if (std::find(dirs.begin(), dirs.end(), base) == dirs.end()) dirs.push_back(base);

    std::vector<std::string> paths;
    Walk(base, base, map, paths);
    // Makes the result independent of the file system's listing order.
    std::sort(paths.begin(), paths.end());

    std::vector<SourceFile> sources;
    for (const std::string& path : paths) {
        std::ifstream in(base / path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        SourceFile source{path, fs::path(path).parent_path().generic_string(), QuotedIncludes(text.str())};
        for (Include& include : source.includes) {
            include.resolved = Resolve(include.written, base / source.folder, dirs, base);
        }
        sources.push_back(std::move(source));
    }
    return sources;
}

}  // namespace layercheck
