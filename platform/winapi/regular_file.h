// Reading a whole file that must be a regular one of bounded size. The
// file is opened without blocking, so a pipe or a device in its place is
// refused at once instead of being waited on or read without end. Header
// only, for the programs that link none of our shared libraries.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

namespace winapi {

// The content of `path`; nothing when it cannot be opened or read, is not a
// regular file, or holds more than `maxBytes` bytes. `error` then tells why.
inline std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes,
                                                  std::string* error = nullptr) {
    auto fail = [error](const std::string& why) -> std::optional<std::string> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    std::string text;
    std::string why;
    if (fstat(fd, &st) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        why = "not a regular file";
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        why = "larger than " + std::to_string(maxBytes) + " bytes";
    char chunk[8192];
    while (why.empty()) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        if (n <= 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > maxBytes)
            why = "larger than " + std::to_string(maxBytes) + " bytes";  // grew while read
    }
    close(fd);
    if (!why.empty()) return fail(why);
    return text;
}

}  // namespace winapi
