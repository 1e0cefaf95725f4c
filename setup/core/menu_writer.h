// A menu group of the desktop (freedesktop menus): a .directory file, a
// merged .menu file that makes the group a submenu of Applications, and
// one .desktop file per item. File names come from a slug of the group
// name; the texts inside are escaped by the Desktop Entry rules.
#pragma once

#include <string>
#include <vector>

#include "setup/core/install_places.h"
#include "setup/core/setup_app.h"

namespace setup {

// [a-z0-9-]: letters lowered, every other run of bytes one "-", none at
// either end; "group" when nothing is left.
std::string MenuSlug(const std::string& name);

// A string value of a desktop entry: valid UTF-8, with "\\", "\n", "\t",
// "\r" escaped and a leading blank as "\s".
std::string DesktopStringValue(const std::string& text);

// One argument of an Exec value: in double quotes with '"', '`', '$' and
// '\' escaped, '%' doubled, then escaped as a string value.
std::string DesktopExecArgument(const std::string& argument);

// The Name= values of the .directory files in "desktop-directories" under
// the data home and each data folder, sorted, each once.
std::vector<std::string> ListExistingGroups(const MenuPlaces& places);

class MenuWriter {
public:
    // Each file written, and each folder made for one, is recorded in
    // `written`.
    MenuWriter(MenuPlaces places, WrittenPaths& written);

    // Writes the group's .directory and merged .menu files; false when
    // neither could be written.
    bool CreateGroup(const std::string& name);
    // One item of the group just created: a program started by its path,
    // or a document opened with xdg-open. False when it was not written. A
    // program's icon is a file's absolute path; none when empty.
    bool AddProgram(const std::string& path, const std::string& title, const std::string& icon = "");
    bool AddDocument(const std::string& path, const std::string& title);

    // The file names of the current group.
    std::string DirectoryFile() const;
    std::string MenuFile() const;
    std::string ItemFile(const std::string& title) const;

private:
    bool WriteItem(const std::string& exec, const std::string& title, const std::string& icon);
    bool Write(const std::string& path, const std::string& text);

    MenuPlaces places_;
    WrittenPaths& written_;
    std::string slug_;
};

}  // namespace setup
