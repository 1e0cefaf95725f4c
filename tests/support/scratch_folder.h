// A folder of a test's own: made fresh under the system's temporary folder
// when the object is made ("<prefix>-XXXXXX", through mkdtemp, so that tests
// running in parallel processes never share one), and removed with all it
// holds when the object goes. Made() is false when the folder could not be
// made; a fixture checks it in SetUp.
#pragma once

#include <string>

namespace testsupport {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "gantry-test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool Made() const { return !root_.empty(); }
    // The folder, without a trailing '/' ("" when it could not be made).
    const std::string& root() const { return root_; }

    // root/name.
    std::string Path(const std::string& name) const { return root_ + "/" + name; }
    // root/name made (with the folders on the way), and its path.
    std::string Folder(const std::string& name) const;
    // Writes the bytes to root/name, replacing what was there.
    void Write(const std::string& name, const std::string& bytes) const;
    // The bytes of root/name ("" when it cannot be read).
    std::string Read(const std::string& name) const;

    // Removes everything the folder holds; the folder itself stays.
    void Empty() const;

private:
    std::string root_;
};

}  // namespace testsupport
