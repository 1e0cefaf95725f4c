// The profile file calls of winapi/profile.h, with batched writes.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "profile_file.h"
#include "profile_text.h"
#include "winapi/profile.h"

using winapi::detail::ProfileText;
using winapi::detail::ReadProfileFile;
using winapi::detail::ReadResult;

namespace {

// One lock for every profile file: a write reads, edits and replaces the
// file, and no other call of this process may come between.
std::mutex& ProfileMutex() {
    // Built on first use, so a call made from another file's static constructor already finds it.
    // The mutex is not recursive: code that holds it must not call one of the public functions
    // below, which lock it themselves.
    static std::mutex mutex;
    return mutex;
}

// Permission bits asked for through SetProfileFileMode, keyed by resolved path. Store looks them
// up for a file that has yet to be created. Guarded by ProfileMutex.
std::map<std::string, mode_t>& CreateModes() {
    static std::map<std::string, mode_t> modes;
    return modes;
}

// Atomic because SetProfileCommitHook swaps it without taking ProfileMutex. The hook runs while
// that mutex is held, so it must not call back into the profile functions.
std::atomic<winapi::ProfileCommitHook> commitHook{nullptr};

// The files an open batch has read or changed, by path.
struct BatchedFile {
    // The whole edited profile, which stands in for the file on disk until the batch is committed.
    ProfileText profile;
    bool missing = false;  // the file did not exist when the batch read it
    bool changed = false;
    bool bareName = false;  // named without a folder: lives in the settings folder
};

// One batch for the whole process, not one per thread: while a ProfileBatch is open, writes from
// other threads collect here too. Guarded by ProfileMutex.
struct Batch {
    // Number of ProfileBatch objects now open; zero means that writes go straight to disk.
    int depth = 0;
    std::map<std::string, BatchedFile> files;
};

Batch& CurrentBatch() {
    static Batch batch;
    return batch;
}

const char* OrWinIni(const char* fileName) {
    return fileName != nullptr ? fileName : "win.ini";
}

bool IsBareName(const char* fileName) {
    return std::strchr(fileName, '/') == nullptr;
}

// Must be called with ProfileMutex held. Inside a batch the pending copy wins, so a read sees
// writes that are not on disk yet. A missing file and an unreadable one both give an empty
// profile, which makes lookups fall back to their defaults.
ProfileText Load(const std::string& path) {
    if (CurrentBatch().depth > 0) {
        auto it = CurrentBatch().files.find(path);
        if (it != CurrentBatch().files.end()) return it->second.profile;
    }
    std::string text;
    if (ReadProfileFile(path, text) != ReadResult::Ok) return ProfileText();
    return ProfileText(text);
}

// Replaces the file with the profile's text, creating the settings folder
// and giving a new file its mode. Returns 0 or the last-error code.
uint32_t Store(const std::string& path, const ProfileText& profile, bool missing, bool bareName) {
    // Only a bare name lives in the settings folder; for a name with a folder, that folder has to
    // exist already.
    if (missing && bareName) winapi::EnsureSettingsFolder();
    // The mode matters for a new file only, since ReplaceProfileFile keeps the bits of an existing
    // one.
    auto mode = CreateModes().find(path);
    mode_t newMode = mode != CreateModes().end() ? mode->second : winapi::detail::DefaultFileMode();
    return winapi::detail::ReplaceProfileFile(path, profile.Text(), newMode, commitHook.load());
}

// Needs size of at least 1, or size - 1 would wrap around; GetPrivateProfileStringA returns early
// on 0. The count leaves out the closing NUL: "hello" with size 4 stores "hel" and returns 3.
uint32_t CopyValue(std::string_view value, char* buffer, uint32_t size) {
    std::size_t n = std::min<std::size_t>(value.size(), size - 1);
    if (n > 0) std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<uint32_t>(n);
}

// A list of NUL-terminated names closed by a second NUL; cut to size-2
// characters (and still closed by two NULs) when it does not fit.
uint32_t CopyList(const std::vector<std::string>& names, char* buffer, uint32_t size) {
    // The names "a" and "bc" make a list of 5 characters and need a buffer of 6. With size 5 the
    // first 3 characters are copied, two NULs follow, and the result is 3.
    std::string list;
    for (const std::string& n : names) {
        list += n;
        list += '\0';
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        // An empty list has no NUL of its own, so the second one is added here. Size is at least 2
        // at this point, which keeps index 1 in range.
        if (list.empty()) buffer[1] = '\0';
        return static_cast<uint32_t>(list.empty() ? 0 : list.size());
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

// A line break in a name or value would be stored as extra lines and read back as something else.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Parsing ends a section name at the first ']', so a name holding one could not be found again.
bool ValidSection(const char* section) {
    return !HasLineBreak(section) && std::strchr(section, ']') == nullptr;
}

// A key is read up to the first '=', and a line that starts with '[' or ';' is taken for a header
// or a comment. Keys of those forms would not read back as the same entry. An empty key passes.
bool ValidKey(const char* key) {
    std::string_view name = winapi::detail::Trim(key);
    return !HasLineBreak(key) && std::strchr(key, '=') == nullptr &&
           (name.empty() || (name.front() != '[' && name.front() != ';'));
}

// Reads as far as the digits go: "12abc" gives 12, "0x1F" gives 1 * 16 + 15 = 31, and text without
// a leading number gives 0.
int32_t ParseInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    unsigned base = 10;
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    uint32_t value = 0;  // wraps like the Windows conversion does
    for (; i < text.size(); ++i) {
        char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        value = value * base + digit;
    }
    // Negating in unsigned arithmetic avoids signed overflow, so "-2147483648" comes out as the
    // smallest int32_t.
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

// Section and key names as the file holds them: blanks around a name are no
// part of it, so " Key " and "Key" name the same entry.
std::string Name(const char* text) {
    return std::string(winapi::detail::Trim(text));
}

// Sets the last error and returns the 0 that means failure, so a caller can do both in one return
// statement.
int Fail(uint32_t code) {
    SetLastError(code);
    return 0;
}

}  // namespace

uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                                  char* buffer, uint32_t size, const char* fileName) {
    // Without room for even a closing NUL, nothing may be written.
    if (buffer == nullptr || size == 0) return 0;
    std::string path = winapi::ProfilePath(OrWinIni(fileName));
    std::lock_guard<std::mutex> lock(ProfileMutex());
    ProfileText profile = Load(path);
    // A null section asks for the section names, whatever the key is; a null key asks for the keys
    // of that section.
    if (section == nullptr) return CopyList(profile.SectionNames(), buffer, size);
    if (key == nullptr) return CopyList(profile.KeyNames(Name(section)), buffer, size);
    // A key that is present but empty returns the empty value, not the default.
    if (auto value = profile.Value(Name(section), Name(key))) return CopyValue(*value, buffer, size);
    std::string_view fallback = defaultValue != nullptr ? defaultValue : "";
    // Only trailing spaces are cut from the default, so "abc  " becomes "abc" while tabs stay.
    std::size_t end = fallback.find_last_not_of(' ');
    fallback = end == std::string_view::npos ? std::string_view() : fallback.substr(0, end + 1);
    return CopyValue(fallback, buffer, size);
}

int32_t GetPrivateProfileIntA(const char* section, const char* key, int32_t defaultValue,
                              const char* fileName) {
    if (section == nullptr || key == nullptr) return defaultValue;
    std::string path = winapi::ProfilePath(OrWinIni(fileName));
    std::lock_guard<std::mutex> lock(ProfileMutex());
    auto value = Load(path).Value(Name(section), Name(key));
    // Unlike the string call, an empty value counts as absent here. A value that is not a number
    // still gives 0, not the default.
    if (!value || value->empty()) return defaultValue;
    return ParseInt(*value);
}

int WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                               const char* fileName) {
    fileName = OrWinIni(fileName);
    // A null file name has become "win.ini" by now, but an empty one is refused. Checking
    // everything before the lock means a bad argument never touches a file.
    if (section == nullptr || *fileName == '\0' || !ValidSection(section) ||
        (key != nullptr && !ValidKey(key)) || (value != nullptr && HasLineBreak(value)))
        return Fail(ERROR_INVALID_PARAMETER);
    std::string path = winapi::ProfilePath(fileName);

    std::lock_guard<std::mutex> lock(ProfileMutex());
    Batch& batch = CurrentBatch();
    // Outside a batch the iterator is set to end(), which reads below as "not cached" and forces a
    // fresh read from disk.
    auto cached = batch.depth > 0 ? batch.files.find(path) : batch.files.end();
    ProfileText profile;
    bool missing = false;
    if (cached != batch.files.end()) {
        profile = cached->second.profile;
        missing = cached->second.missing;
    } else {
        std::string text;
        ReadResult read = ReadProfileFile(path, text);
        // A file that exists but cannot be read is never replaced: its
        // content would be lost.
        if (read == ReadResult::Failed) return Fail(ERROR_ACCESS_DENIED);
        profile = ProfileText(text);
        missing = read == ReadResult::Missing;
    }
    const std::string sectionName = Name(section);
    // A null key deletes the whole section and ignores the value; a null value deletes just the
    // key.
    bool changed = key == nullptr     ? profile.DeleteSection(sectionName)
                   : value == nullptr ? profile.DeleteKey(sectionName, Name(key))
                                      : profile.Set(sectionName, Name(key), value);
    // No change is a success without a write, so deleting from a missing file does not create it.
    if (!changed) return 1;
    if (batch.depth > 0) {
        // The entry is created on the first change. Later edits start from it and carry its
        // missing flag along, so the flag keeps telling what the disk held at that first read.
        BatchedFile& file = batch.files[path];
        file.profile = std::move(profile);
        file.missing = missing;
        file.changed = true;
        // Sticky, because different spellings can resolve to one path, and a single bare one is
        // enough to call for the settings folder.
        file.bareName = file.bareName || IsBareName(fileName);
        return 1;
    }
    if (uint32_t error = Store(path, profile, missing, IsBareName(fileName))) return Fail(error);
    return 1;
}

uint32_t GetProfileStringA(const char* section, const char* key, const char* defaultValue, char* buffer,
                           uint32_t size) {
    return GetPrivateProfileStringA(section, key, defaultValue, buffer, size, "win.ini");
}

int32_t GetProfileIntA(const char* section, const char* key, int32_t defaultValue) {
    return GetPrivateProfileIntA(section, key, defaultValue, "win.ini");
}

int WriteProfileStringA(const char* section, const char* key, const char* value) {
    return WritePrivateProfileStringA(section, key, value, "win.ini");
}

namespace winapi {

bool SetProfileFileMode(const char* fileName, unsigned int mode) {
    if (fileName == nullptr || *fileName == '\0') return false;
    std::string path = ProfilePath(fileName);
    std::lock_guard<std::mutex> lock(ProfileMutex());
    // Recorded before the file is looked for, so that a file created later gets the mode as well.
    // With no file there yet, recording it is all there is to do and the call succeeds.
    CreateModes()[path] = static_cast<mode_t>(mode & 07777);
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return true;
    return chmod(path.c_str(), static_cast<mode_t>(mode & 07777)) == 0;
}

// Returns the hook that was set before, so the caller can put it back.
ProfileCommitHook SetProfileCommitHook(ProfileCommitHook hook) {
    return commitHook.exchange(hook);
}

ProfileBatch::ProfileBatch() {
    std::lock_guard<std::mutex> lock(ProfileMutex());
    // Only the batch that raises the depth from 0 is outermost, and only that one writes the
    // files.
    outermost_ = CurrentBatch().depth++ == 0;
}

// A batch that goes out of scope is committed, not dropped. The result is lost here, so a caller
// that needs it calls Commit itself.
ProfileBatch::~ProfileBatch() {
    if (!committed_) Commit();
}

bool ProfileBatch::Commit() {
    if (committed_) return true;
    // Set before the work starts, so the destructor does not repeat a commit that failed.
    committed_ = true;
    std::lock_guard<std::mutex> lock(ProfileMutex());
    Batch& batch = CurrentBatch();
    --batch.depth;
    // An inner batch leaves its changes in place for the outermost one to write.
    if (!outermost_) return true;
    uint32_t lastError = 0;
    for (auto& [path, file] : batch.files) {
        if (!file.changed) continue;
        // One failing file does not stop the others; the error of the last failure is the one
        // reported.
        if (uint32_t error = Store(path, file.profile, file.missing, file.bareName)) lastError = error;
    }
    // Pending edits are dropped whether or not they reached the disk, so the next batch starts
    // empty.
    batch.files.clear();
    if (lastError != 0) {
        Fail(lastError);
        return false;
    }
    return true;
}

}  // namespace winapi
