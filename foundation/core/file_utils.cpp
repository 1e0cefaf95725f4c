#include "foundation/core/file_utils.h"

#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

std::string GetWorkingDirectory() {
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) {
            return std::string();
        }
        buffer.resize(buffer.size() * 2);
    }
    std::string directory(buffer.data());
    if (directory.empty() || directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

bool FileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

std::time_t GetFileModifiedTime(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return -1;
    }
    return status.st_mtime;
}

int32_t FillListWithFiles(TextListControl& list, const std::string& pattern) {
    glob_t found{};
    int32_t count = 0;
    if (glob(pattern.c_str(), GLOB_NOSORT, nullptr, &found) == 0) {
        for (std::size_t i = 0; i < found.gl_pathc; ++i) {
            struct stat status {};
            const char* path = found.gl_pathv[i];
            if (stat(path, &status) != 0 || S_ISDIR(status.st_mode)) {
                continue;
            }
            const char* slash = std::strrchr(path, '/');
            list.AddString(slash != nullptr ? slash + 1 : path);
            ++count;
        }
    }
    globfree(&found);
    return count;
}

char* TrimTrailingBlanks(char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    std::size_t length = std::strlen(text);
    while (length > 0 && std::isspace(static_cast<unsigned char>(text[length - 1]))) {
        text[--length] = '\0';
    }
    return text;
}

std::string& TrimTrailingBlanks(std::string& text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
}

std::string GeneratedStem(const std::string& stem, bool useNames83) {
    return useNames83 ? Lower(stem.substr(0, 8)) : stem;
}

std::string GeneratedName(const std::string& name, bool useNames83) {
    return useNames83 ? Lower(name) : name;
}
