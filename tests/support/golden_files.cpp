/*
 * Compares test output with stored files, and in update mode writes the output there first.
 * ExpectGolden runs the update, then reads the file back and reports the first difference as a
 * non-fatal failure, so the calling test goes on.
 */
#include "golden_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace testsupport {

bool UpdatingGoldens() {
    const char* value = std::getenv("GANTRY_UPDATE_GOLDENS");
    return value != nullptr && std::string(value) != "" && std::string(value) != "0";
}

void UpdateGolden(const std::string& path, const std::string& bytes) {
    if (!UpdatingGoldens()) return;
    // Opening an ofstream creates no folders, so they must exist first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadGolden(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ExpectGolden(const std::string& path, const std::string& bytes) {
    UpdateGolden(path, bytes);
    if (!std::filesystem::exists(path)) {
        ADD_FAILURE() << "no golden file " << path;
        return;
    }
    const std::string golden = ReadGolden(path);
    if (golden == bytes) return;
    std::istringstream a(golden), b(bytes);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) break;
        if (la != lb || ha != hb) {
            ADD_FAILURE() << path << " line " << line << ":\n  golden: " << (ha ? la : "<end>")
                          << "\n  written: " << (hb ? lb : "<end>");
            return;
        }
    }
    // Reached when the lines agree but the bytes do not, as with "a" against "a" plus a final
    // newline.
    ADD_FAILURE() << path << " differs";
}

}  // namespace testsupport
