/*
 * Writes a desktop menu group as small text files and reads the names of groups already there.
 * CreateGroup has to come first: it sets the slug that the file names and the category of later
 * items are made from. The merged menu includes whatever carries that category, which is how items
 * written separately land in the group. Text passes through the escaping helpers before it goes
 * into a file, and Write then records the folders and files it made in the shared WrittenPaths.
 */
#include "setup/core/menu_writer.h"

#include <dirent.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "setup/core/file_ops.h"
#include "setup/core/setup_files.h"
#include "setup/core/utf8.h"

namespace setup {

namespace {

// Escapes for text between tags only; quotes are left alone, so the result does not suit an
// attribute value.
std::string XmlText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A desktop entry's string value read back: the escapes undone.
std::string UnescapeDesktopValue(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            // Covers the doubled backslash, which becomes one. An unknown escape loses its
            // backslash and keeps its letter.
            default:
                out += value[i];
        }
    }
    return out;
}

// The Name= of the [Desktop Entry] group of a .directory file.
std::string DirectoryName(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Each header line switches the state, so a Name= in another group is passed over. A
        // translated "Name[de]=" does not match the prefix, and the first plain Name= ends the
        // search.
        if (!line.empty() && line.front() == '[')
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.rfind("Name=", 0) == 0)
            return UnescapeDesktopValue(line.substr(5));
    }
    return "";
}

const char* const kMenuDoctype =
    "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n";

}  // namespace

std::string MenuSlug(const std::string& name) {
    std::string slug;
    bool gap = false;
    for (const char c : name) {
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) {
            // The dash waits until a further letter or digit follows, which keeps it off both
            // ends: " Kelm & Co. " gives "kelm-co". Names that differ only in case or punctuation
            // share a slug, and with it their file names.
            if (gap && !slug.empty()) slug += '-';
            gap = false;
            slug += lower;
        } else {
            gap = true;
        }
    }
    return slug.empty() ? "group" : slug;
}

std::string DesktopStringValue(const std::string& text) {
    std::string out;
    // Made valid UTF-8 first, so the loop below can drop single ASCII control bytes without
    // cutting a character in two.
    for (const char c : ToValidUtf8(text)) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                // Only a blank at the front is escaped, so two leading blanks become "\s" and a
                // plain blank. The cast to unsigned keeps the bytes of non-ASCII characters, which
                // would be negative in a signed char and be dropped as control characters.
                if (c == ' ' && out.empty())
                    out += "\\s";
                else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
                    out += c;
        }
    }
    return out;
}

std::string DesktopExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        // Two layers of escaping follow each other, and the order matters because a reader undoes
        // them in reverse. The argument a$b becomes "a\$b" in quotes here, and DesktopStringValue
        // then doubles the backslash to "a\\$b".
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        // A single percent sign starts a field code in an Exec value, so a literal one is doubled.
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return DesktopStringValue(quoted);
}

std::vector<std::string> ListExistingGroups(const MenuPlaces& places) {
    // The set does the sorting and drops a name found under more than one root.
    std::set<std::string> names;
    std::vector<std::string> roots{places.dataHome};
    roots.insert(roots.end(), places.dataDirs.begin(), places.dataDirs.end());
    for (const std::string& root : roots) {
        const std::string folder = JoinPath(root, kDirectoryFolder);
        DIR* dir = opendir(folder.c_str());
        if (dir == nullptr) continue;
        while (const dirent* entry = readdir(dir)) {
            const std::string file = entry->d_name;
            // The suffix is 10 characters long, so the length test also rejects a file named just
            // ".directory".
            if (file.size() <= 10 || file.compare(file.size() - 10, 10, ".directory") != 0) continue;
            const std::optional<std::string> text = ReadWholeFile(JoinPath(folder, file));
            // An unreadable file is skipped and the search goes on, as it does above for a folder
            // that cannot be opened.
            if (!text) continue;
            const std::string name = DirectoryName(*text);
            if (!name.empty()) names.insert(name);
        }
        closedir(dir);
    }
    return {names.begin(), names.end()};
}

MenuWriter::MenuWriter(MenuPlaces places, WrittenPaths& written)
    : places_(std::move(places)), written_(written) {}

// Must agree with the name in the <Directory> element that CreateGroup writes, or the group's
// title and icon are not found.
std::string MenuWriter::DirectoryFile() const {
    return JoinPath(JoinPath(places_.dataHome, kDirectoryFolder), "gantry-" + slug_ + ".directory");
}

std::string MenuWriter::MenuFile() const {
    return JoinPath(JoinPath(places_.configHome, kMergedMenuFolder), "gantry-" + slug_ + ".menu");
}

// Two titles with the same slug in one group give the same file, so the later item replaces the
// earlier one.
std::string MenuWriter::ItemFile(const std::string& title) const {
    return JoinPath(JoinPath(places_.dataHome, kItemFolder),
                    "gantry-" + slug_ + "-" + MenuSlug(title) + ".desktop");
}

bool MenuWriter::Write(const std::string& path, const std::string& text) {
    std::vector<std::string> made;
    const bool folders = MakeFolders(ParentOf(path), &made);
    // Recorded even when the write below fails, because the folders remain.
    for (const std::string& folder : made) written_.AddFolder(folder);
    if (!folders || !WriteFileReplacing(path, text, 0644)) return false;
    written_.AddMenuFile(path);
    return true;
}

bool MenuWriter::CreateGroup(const std::string& name) {
    // Set before anything else, since the paths and the category below are built from it.
    slug_ = MenuSlug(name);
    const std::string directory =
        "[Desktop Entry]\nType=Directory\nName=" + DesktopStringValue(name) + "\nIcon=folder\n";
    const std::string category = "X-Gantry-" + slug_;
    const std::string menu = std::string(kMenuDoctype) +
                             "<Menu>\n"
                             "  <Name>Applications</Name>\n"
                             "  <Menu>\n"
                             "    <Name>gantry-" +
                             slug_ +
                             "</Name>\n"
                             "    <Directory>gantry-" +
                             slug_ +
                             ".directory</Directory>\n"
                             "    <Include>\n"
                             "      <Category>" +
                             XmlText(category) +
                             "</Category>\n"
                             "    </Include>\n"
                             "  </Menu>\n"
                             "</Menu>\n";
    // Both results are taken before they are combined; with the calls inside the || a first
    // success would skip the menu file.
    const bool wroteDirectory = Write(DirectoryFile(), directory);
    const bool wroteMenu = Write(MenuFile(), menu);
    return wroteDirectory || wroteMenu;
}

// The exec text must arrive already escaped, for it goes in as it stands; the title and icon are
// escaped here.
bool MenuWriter::WriteItem(const std::string& exec, const std::string& title, const std::string& icon) {
    std::string text =
        "[Desktop Entry]\nType=Application\nName=" + DesktopStringValue(title) + "\nExec=" + exec + "\n";
    if (!icon.empty()) text += "Icon=" + DesktopStringValue(icon) + "\n";
    // Has to be spelled exactly like the category in CreateGroup, or the item does not show in the
    // group.
    text += "Categories=X-Gantry-" + slug_ + ";\n";
    return Write(ItemFile(title), text);
}

bool MenuWriter::AddProgram(const std::string& path, const std::string& title, const std::string& icon) {
    return WriteItem(DesktopExecArgument(path), title, icon);
}

bool MenuWriter::AddDocument(const std::string& path, const std::string& title) {
    // Only the path is quoted, so that xdg-open stays the command and the path its single
    // argument.
    return WriteItem("xdg-open " + DesktopExecArgument(path), title, "");
}

}  // namespace setup
