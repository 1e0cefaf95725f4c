/*
 * Holds the order of the shipped files and turns lists of them into text and back.
 * GenerateProductList walks the slots of ProductOrder, looks up size and mode in the staging tree
 * and reports what no slot took. FormatProductList and ParseProductList are two halves of one line
 * format and must change together. The parser refuses the whole list at the first bad line, so a
 * caller gets either all entries or none.
 */
#include "setup/core/product_list.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "setup/core/file_ops.h"

namespace setup {

namespace {

// The folder `tree` under `root` and everything under it, relative to
// `root`, in name order; true for a folder. Links are not followed.
std::map<std::string, bool> TreeOf(const std::string& root, const std::string& tree) {
    namespace fs = std::filesystem;
    // Sorted by path, so a folder comes before what it contains: "a" sorts ahead of "a/b".
    std::map<std::string, bool> entries;
    std::error_code ec;
    // The root must end in a slash, since the names are joined without one. A missing folder, or a
    // link in its place, gives an empty map.
    if (!fs::is_directory(fs::symlink_status(root + tree, ec))) return entries;
    entries[tree] = true;
    for (fs::recursive_directory_iterator it(root + tree, ec), end; !ec && it != end; it.increment(ec))
        entries[tree + "/" + it->path().lexically_relative(root + tree).string()] =
            it->is_directory(ec) && !it->is_symlink(ec);
    return entries;
}

}  // namespace

const std::vector<ProductSlot>& ProductOrder() {
    using enum Condition;
    // Generated lists follow this order, and the copy pass follows the list. A path ending in a
    // slash stands for a whole folder tree, which is expanded when the list is generated.
    static const std::vector<ProductSlot> order = {
        {"lib/libwinapi.so", Gantry, Handler::Copy},
        {"lib/libdbcreator.so", Gantry, Handler::Copy},
        {"lib/libcubeanim.so", Gantry, Handler::Copy},
        {"lib/libprintkit.so", Gantry, Handler::Copy},
        {"lib/liberrorhub.so", Gantry, Handler::Copy},
        {kRuntimeCheckC, Gantry, Handler::RuntimeCheck},
        {"lib/libhugetext.so", Gantry, Handler::Copy},
        {"lib/libtokenkernel.so", Gantry, Handler::Copy},
        {"lib/libobjectxref.so", Gantry, Handler::Copy},
        {"lib/libmslexer.so", Gantry, Handler::Copy},
        {"bin/gy36news.txt", Gantry, Handler::Copy},
        {"lib/libsyblexer.so", Gantry, Handler::Copy},
        {"bin/gantry", Gantry, Handler::Copy},
        {"share/icons/hicolor/scalable/apps/gantry.svg", Gantry, Handler::Copy},
        {"lib/libmetacommand.so", Gantry, Handler::Copy},
        {"lib/libtreekeeper.so", Gantry, Handler::Copy},
        {"lib/libsqlanalyzer.so", Gantry, Handler::Copy},
        {"lib/libsqlbridge.so", Gantry, Handler::Copy},
        {"share/gantry/demo/demo.catalogue", Gantry, Handler::Copy},
        {"lib/libsymboltable.so", Gantry, Handler::Copy},
        {"lib/libaltgrammar.so", Gantry, Handler::Copy},
        {"lib/libaltlexer.so", Gantry, Handler::Copy},
        {"lib/libmsgrammar.so", Gantry, Handler::Copy},
        {"lib/libmemkeeper.so", Gantry, Handler::Copy},
        {"lib/libplgrammar.so", Gantry, Handler::Copy},
        {"lib/libsybgrammar.so", Gantry, Handler::Copy},
        {"lib/libpllexer.so", Gantry, Handler::Copy},
        {kRuntimeCheckQt, Gantry, Handler::RuntimeCheck},
        {"lib/libappcomm.so", Gantry, Handler::Copy},
        {"lib/libpvcstoolkit.so", Gantry, Handler::Copy},
        {"bin/pvcsuser", Gantry, Handler::Copy},
        {"share/gantry/pvcs/", Gantry, Handler::Copy},
        {kProductListFileName, Always, Handler::Copy},
        {"setupdesk", Always, Handler::Copy},
        {"bin/removekit", Always, Handler::Copy},
        {"overview/gy/gantry-overview.html", Always, Handler::Copy},
    };
    return order;
}

bool IsSafeRelativePath(const std::string& path) {
    if (!HasPlainParts(path)) return false;  // a leading slash makes an empty first part
    // A newline in a path would split its entry over two lines of the list, so control characters
    // are refused along with it.
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

// One line for each entry, such as "G copy 0755 1234 bin/gantry". The path stands last because it
// may contain blanks.
std::string FormatProductList(const std::vector<ProductEntry>& entries) {
    std::string text;
    for (const ProductEntry& e : entries) {
        text += e.condition == Condition::Gantry ? "G " : "A ";
        text += e.handler == Handler::Copy ? "copy " : e.handler == Handler::Folder ? "folder " : "check ";
        text += e.executable ? "0755 " : "0644 ";
        text += std::to_string(e.bytes) + " " + e.path + "\n";
    }
    return text;
}

std::optional<std::vector<ProductEntry>> ParseProductList(const std::string& text, std::string* error) {
    std::vector<ProductEntry> entries;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Captures the line number by reference, so the message names the line being read at the time.
    // Lines count from 1, empty ones included.
    auto fail = [&](const std::string& why) -> std::optional<std::vector<ProductEntry>> {
        if (error != nullptr) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string condition, handler, mode, bytes;
        if (!(fields >> condition >> handler >> mode >> bytes)) return fail("too few fields");
        ProductEntry e;
        if (condition == "G")
            e.condition = Condition::Gantry;
        else if (condition == "A")
            e.condition = Condition::Always;
        else
            return fail("unknown condition " + condition);
        if (handler == "copy")
            e.handler = Handler::Copy;
        else if (handler == "check")
            e.handler = Handler::RuntimeCheck;
        else if (handler == "folder")
            e.handler = Handler::Folder;
        else
            return fail("unknown handler " + handler);
        if (mode == "0755")
            e.executable = true;
        else if (mode != "0644")
            return fail("unknown mode " + mode);
        // Digits only, because stoull would accept a sign. Eighteen digits stay below the 64-bit
        // limit of about 1.8e19, so the conversion cannot overflow and throw.
        if (bytes.empty() || bytes.find_first_not_of("0123456789") != std::string::npos || bytes.size() > 18)
            return fail("bad size " + bytes);
        e.bytes = std::stoull(bytes);
        // Exactly one character is dropped and the rest of the line is the path, so further blanks
        // belong to the name.
        fields.get();  // the one blank before the path
        std::getline(fields, e.path);
        if (!IsSafeRelativePath(e.path)) return fail("unsafe path " + e.path);
        entries.push_back(std::move(e));
    }
    // A text without entries is a valid, empty list and not an error.
    return entries;
}

GeneratedList GenerateProductList(const std::vector<std::string>& installed, const std::string& stageRoot) {
    // The staging root must not be empty, as back() needs a last character. The closing slash
    // keeps "/stage2/x" from passing as a file under "/stage".
    const std::string prefix = stageRoot.back() == '/' ? stageRoot : stageRoot + "/";
    std::set<std::string> present;
    std::vector<std::string> outside;
    for (const std::string& path : installed) {
        if (path.rfind(prefix, 0) != 0) {
            // Kept with its full path and reported at the end among the unplaced files.
            outside.push_back(path);
            continue;
        }
        // "cmake --install" names a file of the staging root "./name".
        std::string relative = path.substr(prefix.size());
        while (relative.rfind("./", 0) == 0) relative.erase(0, 2);
        // "/stage/./setupdesk" ends up as "setupdesk", the form the slots use; a path named twice
        // is held once.
        present.insert(relative);
    }

    GeneratedList list;
    std::set<std::string> placed;
    std::size_t self = std::string::npos;
    // One entry of a slot; a copied file only when the build ships it.
    auto add = [&](const std::string& path, Condition condition, Handler handler) {
        ProductEntry e;
        e.path = path;
        e.condition = condition;
        e.handler = handler;
        // The list's own entry is taken without looking for the file, because its size depends on
        // the text being built. Its index is kept so the size can be filled in at the end.
        if (handler == Handler::Copy && path == kProductListFileName) {
            self = list.entries.size();
        } else if (handler == Handler::Copy) {
            struct stat st {};
            // A slot whose file is not in the build is left out without a report. Runtime check
            // entries skip this test and are always listed.
            if (!present.count(path) || stat((prefix + path).c_str(), &st) != 0) return;
            e.bytes = static_cast<uint64_t>(st.st_size);
            // The owner's execute bit decides between 0755 and 0644 in the list.
            e.executable = (st.st_mode & S_IXUSR) != 0;
        } else if (handler == Handler::Folder) {
            e.executable = true;
        }
        placed.insert(e.path);
        list.entries.push_back(std::move(e));
    };
    for (const ProductSlot& slot : ProductOrder()) {
        const std::string path = slot.path;
        if (path.back() != '/') {
            add(path, slot.condition, slot.handler);
            continue;
        }
        // The tree is read from the disk, not from the installed paths. A file found there that
        // the build did not install is dropped by the test in add, while its folder is still
        // listed.
        for (const auto& [relative, folder] : TreeOf(prefix, path.substr(0, path.size() - 1)))
            add(relative, slot.condition, folder ? Handler::Folder : slot.handler);
    }
    // Installed files that no slot took are handed back, so that a new file in the build can be
    // noticed and given a slot.
    for (const std::string& path : present)
        if (!placed.count(path)) list.unplaced.push_back(path);
    list.unplaced.insert(list.unplaced.end(), outside.begin(), outside.end());

    // The list holds its own size: a few rounds settle the number of digits.
    for (int round = 0; round < 4 && self != std::string::npos; ++round)
        list.entries[self].bytes = FormatProductList(list.entries).size();
    // By now the list's own size agrees with its text. With 998 bytes besides the number and a
    // first value of 0, the rounds give 999, 1001, 1002 and 1002 again.
    return list;
}

}  // namespace setup
