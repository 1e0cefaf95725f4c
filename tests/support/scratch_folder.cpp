/*
 * Makes, fills, reads and removes a test's folder; an empty root_ stands for a folder that was not
 * made.
 */
#include "scratch_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the name it made over the X's in `pattern`, so root_ is taken from it only
    // afterwards.
    if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports a failed removal instead of throwing, which would end
    // the program from a destructor.
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

std::string ScratchFolder::Folder(const std::string& name) const {
    std::filesystem::create_directories(Path(name));
    return Path(name);
}

void ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string ScratchFolder::Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    // A stream that did not open yields no characters, hence "".
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScratchFolder::Empty() const {
    if (root_.empty()) return;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(root_, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace testsupport
