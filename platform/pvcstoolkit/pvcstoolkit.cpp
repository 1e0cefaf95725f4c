// The toolkit's entries over the RCS tools and the RCS file parser.
#include "pvcstoolkit/pvcstoolkit.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "pvcstoolkit/archive_cache.h"
#include "pvcstoolkit/config_file.h"
#include "pvcstoolkit/labels.h"
#include "pvcstoolkit/rcs_file.h"
#include "pvcstoolkit/tool_runner.h"

namespace fs = std::filesystem;
using namespace pvcstk;

namespace {

// The names are gathered and sorted once when the search starts; `next` is the index of the one to
// hand out next, so files created later do not show up.
struct Search {
    std::vector<std::string> paths;
    size_t next = 0;
};

// One state serves the whole process. Archives and searches draw their handles from the same
// counter, which is not set back, so a number is not shared between the two maps and a closed
// handle does not come to mean another archive.
struct ToolkitState {
    bool configured = false;
    std::string archiveDirectories, loginSources, userFile, superUsers;
    std::string user;  // the logged-in user, empty when none
    std::map<intptr_t, std::string> archives;
    std::map<intptr_t, Search> searches;
    intptr_t nextHandle = 1;
};

// Entries call one another with the lock held, as PvcsOpenArchive does with PvcsGetArchiveInfo; a
// plain mutex would deadlock there.
std::recursive_mutex stateMutex;

ToolkitState& State() {
    static ToolkitState state;
    return state;
}

// The guard lives until the entry returns, so an entry that runs a tool holds off the others until
// the tool has ended.
#define LOCKED std::lock_guard<std::recursive_mutex> guard(stateMutex)

// Copies the whole text with its terminator or nothing: "1.10" needs a size of 5, and with 4 the
// buffer stays untouched.
bool CopyOut(const std::string& text, char* buffer, int32_t size) {
    if (buffer == nullptr || size <= 0 || text.size() + 1 > static_cast<size_t>(size)) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

// A path the tools cannot take for an option.
std::string ToolPath(const std::string& path) {
    // "-x,v" becomes "./-x,v", which names the same file.
    return !path.empty() && path[0] == '-' ? "./" + path : path;
}

// The archive path of a handle, or of -1 and a path.
bool ArchivePath(intptr_t archive, const char* path, std::string& out) {
    if (archive == kPvcsNoHandle) {
        if (path == nullptr || *path == '\0') return false;
        out = ToolPath(path);
        return true;
    }
    auto it = State().archives.find(archive);
    if (it == State().archives.end()) return false;
    out = it->second;
    return true;
}

// Parts are compared whole and with case, after blanks around them are cut: "HOST, VLOGIN" has
// VLOGIN but not LOGIN. An empty list still has one empty part, so an empty item would be found;
// callers must rule it out where that matters.
bool ListHas(const std::string& list, const std::string& item, const char* separators) {
    size_t begin = 0;
    while (begin <= list.size()) {
        size_t end = list.find_first_of(separators, begin);
        if (end == std::string::npos) end = list.size();
        std::string part = list.substr(begin, end - begin);
        const size_t b = part.find_first_not_of(" \t");
        const size_t e = part.find_last_not_of(" \t");
        part = b == std::string::npos ? std::string() : part.substr(b, e - b + 1);
        if (part == item) return true;
        begin = end + 1;
    }
    return false;
}

// Tells the form of a number only, such as "1.2"; whether the archive has that revision is for the
// caller to look up.
bool IsRevisionNumber(const std::string& text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// The revision that `text` names in `a`: null or empty the tip; "\label" a
// label; a revision number of the archive; else a label.
int32_t Resolve(const RcsArchive& a, const char* text, std::string& revision, std::string* label = nullptr) {
    std::string name = text != nullptr ? text : "";
    if (name.empty()) {
        if (a.head.empty()) return kPvcsErrNoRevision;
        revision = a.head;
        return kPvcsOk;
    }
    // The backslash makes a label that looks like a number reachable: "\1.2" is the label, "1.2"
    // the revision.
    const bool forcedLabel = name[0] == '\\';
    if (forcedLabel) name.erase(0, 1);
    if (!forcedLabel && IsRevisionNumber(name)) {
        if (a.Find(name) == nullptr) return kPvcsErrNoRevision;
        revision = name;
        return kPvcsOk;
    }
    const std::string symbol = LabelToSymbol(name);
    // Labels are compared in their encoded form, the way they are stored. `label` is filled on
    // this path alone, so it stays as the caller set it when the text named a number or the tip.
    for (const auto& [sym, rev] : a.symbols) {
        if (sym == symbol) {
            if (a.Find(rev) == nullptr) return kPvcsErrNoRevision;
            revision = rev;
            if (label != nullptr) *label = name;
            return kPvcsOk;
        }
    }
    return kPvcsErrLabelUndefined;
}

// The common start of the archive entries: finds the path, checks its ending, parses the file and
// gives the caller a copy of its own. Callers test the returned code as a condition, which relies
// on kPvcsOk being zero.
int32_t Load(intptr_t archive, const char* path, std::string& archivePath, RcsArchive& out) {
    if (!ArchivePath(archive, path, archivePath)) return kPvcsErrBadArgument;
    // At least one character must precede ",v". PvcsPutRevision counts on this ending when it cuts
    // two characters off the name.
    if (archivePath.size() < 3 || archivePath.compare(archivePath.size() - 2, 2, ",v") != 0)
        return kPvcsErrNotArchive;
    const auto parsed = ReadArchive(archivePath);
    if (!parsed) return kPvcsErrNotArchive;
    out = *parsed;
    return kPvcsOk;
}

// RCS dates are UTC: "YYYY.MM.DD.hh.mm.ss", years before 2000 in two digits.
uint32_t PackedLocalDate(const std::string& rcsDate) {
    int f[6] = {};
    size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        size_t end = rcsDate.find('.', pos);
        if (end == std::string::npos) end = rcsDate.size();
        f[i] = std::atoi(rcsDate.substr(pos, end - pos).c_str());
        pos = end + 1;
    }
    // A two-digit 99 becomes 1999; the tm year set next counts from 1900 again.
    if (f[0] < 100) f[0] += 1900;
    tm utc{};
    utc.tm_year = f[0] - 1900;
    utc.tm_mon = f[1] - 1;
    utc.tm_mday = f[2];
    utc.tm_hour = f[3];
    utc.tm_min = f[4];
    utc.tm_sec = f[5];
    // timegm reads the fields as UTC, and localtime_r then shifts them to the time zone of the
    // process.
    const time_t when = timegm(&utc);
    tm local{};
    localtime_r(&when, &local);
    // Seven bits hold the years since 1980, and an earlier year is stored as 0. Local time
    // 2024-03-04 14:05:30 gives year 44, month 3 at bit 7, day 4 at bit 11, hour 14 at bit 16,
    // minute 5 at bit 21 and 15 at bit 27, because seconds are kept in steps of two.
    const uint32_t year =
        local.tm_year + 1900 < 1980 ? 0 : static_cast<uint32_t>(local.tm_year + 1900 - 1980);
    return (year & 0x7F) | (static_cast<uint32_t>(local.tm_mon + 1) << 7) |
           (static_cast<uint32_t>(local.tm_mday) << 11) | (static_cast<uint32_t>(local.tm_hour) << 16) |
           (static_cast<uint32_t>(local.tm_min) << 21) | (static_cast<uint32_t>(local.tm_sec / 2) << 27);
}

int32_t Run(const std::vector<std::string>& argv) {
    ForgetArchives();  // a tool may change any archive it is given
    // The tool runs for the logged-in user, and its output is dropped: callers learn just whether
    // it succeeded.
    return RunTool(argv, State().user).Ok() ? kPvcsOk : kPvcsErrToolFailed;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A private folder for a copy of a workfile; removed with the object.
struct PrivateFolder {
    std::string path;
    PrivateFolder() {
        const char* tmp = std::getenv("TMPDIR");
        // A relative TMPDIR is passed over for /tmp. mkdtemp replaces the X's in place and makes
        // the folder for its owner alone; when it fails, `path` stays empty, and users of this
        // type have to test for that.
        std::string pattern = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/pvcstk-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~PrivateFolder() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

}  // namespace

extern "C" {

int32_t PvcsInit(const char* title) {
    return title == nullptr ? kPvcsErrBadArgument : kPvcsOk;
}

// Reads the file, fills the caller's record and then registers the four values as the toolkit's
// settings. The state is changed last, so a call that fails leaves the earlier configuration and
// login in force.
int32_t PvcsQueryConfiguration(const char* file, void* record, int32_t size, int32_t flags) {
    LOCKED;
    if (file == nullptr || record == nullptr) return kPvcsErrBadArgument;
    if (size < static_cast<int32_t>(sizeof(PvcsConfiguration))) return kPvcsErrBufferTooSmall;
    auto keys = ReadConfiguration(file);
    if (!keys) return kPvcsErrNoFile;
    ToolkitState& s = State();
    std::string dirs, login, users, supers;
    // With bit 0 of `flags` set, a key the file lacks keeps its registered value; without it, that
    // key becomes empty.
    if ((flags & 1) != 0 && s.configured) {
        dirs = s.archiveDirectories, login = s.loginSources, users = s.userFile, supers = s.superUsers;
    }
    auto take = [&keys](const char* key, std::string& field) {
        auto it = keys->find(key);
        if (it != keys->end()) field = it->second;
    };
    take("VCSDIR", dirs);
    take("LOGIN", login);
    take("USERFILE", users);
    take("SUPERUSER", supers);

    auto* out = static_cast<PvcsConfiguration*>(record);
    std::memset(out, 0, sizeof *out);
    // The four strings are packed one after another into the record's own text, each with its
    // terminator, and the pointers lead into it. A byte copy of the record would still point into
    // the first one.
    const std::string* parts[] = {&dirs, &login, &users, &supers};
    const char** pointers[] = {&out->archiveDirectories, &out->loginSources, &out->userFile,
                               &out->superUsers};
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        if (at + parts[i]->size() + 1 > sizeof out->text) return kPvcsErrBufferTooSmall;
        std::memcpy(out->text + at, parts[i]->c_str(), parts[i]->size() + 1);
        *pointers[i] = out->text + at;
        at += parts[i]->size() + 1;
    }
    // Whoever logged in under other login rules logs in again.
    if (users != s.userFile || login != s.loginSources) s.user.clear();
    s.configured = true;
    s.archiveDirectories = dirs, s.loginSources = login, s.userFile = users, s.superUsers = supers;
    return kPvcsOk;
}

int32_t PvcsLogin(const char* user, const char* password, int32_t) {
    LOCKED;
    ToolkitState& s = State();
    if (user == nullptr || password == nullptr) return kPvcsErrBadArgument;
    if (!s.configured) return kPvcsErrNoConfiguration;
    if (!IsRcsLogin(user)) return kPvcsErrBadUserId;
    // Passwords count only when VLOGIN is among the login sources and a user file is named;
    // otherwise the user is unknown and no file is read.
    if (!ListHas(s.loginSources, "VLOGIN", ",;") || s.userFile.empty()) return kPvcsErrUnknownUser;
    switch (CheckPassword(s.userFile, user, password)) {
        case PasswordCheck::Ok:
            s.user = user;
            return kPvcsOk;
        case PasswordCheck::WrongPassword:
            return kPvcsErrBadPassword;
        case PasswordCheck::UnknownUser:
            return kPvcsErrUnknownUser;
        case PasswordCheck::Unreadable:
            return kPvcsErrNoFile;
    }
    return kPvcsErrUnknownUser;
}

int32_t PvcsGetUserInfo(char* user, int32_t userSize, char* source, int32_t sourceSize, int32_t* loggedIn) {
    LOCKED;
    ToolkitState& s = State();
    // Cleared first so that each failing return below reports no login.
    if (loggedIn != nullptr) *loggedIn = 0;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // A missing entry is not an error to getpwuid_r: it returns 0 and leaves `found` null, so both
    // are tested. The name lies in `buffer`, hence the copy into a string.
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) != 0 || found == nullptr) {
        return kPvcsErrUnknownUser;
    }
    const std::string host = found->pw_name;
    // The name is handed out before the configuration is looked at, so a caller gets it even when
    // the login is then refused.
    if (!CopyOut(host, user, userSize)) return kPvcsErrBufferTooSmall;
    if (source != nullptr && sourceSize > 0 && !CopyOut("HOST", source, sourceSize))
        return kPvcsErrBufferTooSmall;
    if (!s.configured) return kPvcsErrNoConfiguration;
    if (!ListHas(s.loginSources, "HOST", ",;")) return kPvcsErrUnknownUser;
    if (!IsRcsLogin(host)) return kPvcsErrBadUserId;
    s.user = host;
    if (loggedIn != nullptr) *loggedIn = 1;
    return kPvcsOk;
}

int32_t PvcsQueryUserAccess(const char* user, const char* right, int32_t* granted, int32_t) {
    LOCKED;
    if (user == nullptr || right == nullptr || granted == nullptr) return kPvcsErrBadArgument;
    *granted = 0;
    if (!State().configured) return kPvcsErrNoConfiguration;
    // Any other right is answered with kPvcsOk and not granted. The empty user is ruled out
    // because ListHas would match it to an empty part of the list.
    if (std::strcmp(right, "SUPERUSER") == 0 && *user != '\0')
        *granted = ListHas(State().superUsers, user, ";,") ? 1 : 0;
    return kPvcsOk;
}

int32_t PvcsFindFirstArchive(intptr_t* search, const char* folderAndMask, char* buffer, int32_t size) {
    LOCKED;
    if (search == nullptr || folderAndMask == nullptr) return kPvcsErrBadArgument;
    *search = kPvcsNoHandle;
    const std::string whole = folderAndMask;
    const size_t slash = whole.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : whole.substr(0, slash == 0 ? 1 : slash);
    std::string mask = slash == std::string::npos ? whole : whole.substr(slash + 1);
    // As a file pattern "*.*" would pass over names without a dot; here it means all files, as
    // does an empty mask.
    if (mask == "*.*" || mask.empty()) mask = "*";
    Search found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // An entry that cannot be examined is skipped; its own error code keeps it from ending the
        // walk.
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        const std::string name = it->path().filename().string();
        // FNM_PERIOD hides names with a leading dot unless the mask begins with one.
        if (fnmatch(mask.c_str(), name.c_str(), FNM_PERIOD) == 0) found.paths.push_back(name);
    }
    // Covers a folder that cannot be opened and a walk broken off halfway, so no partial list is
    // returned.
    if (ec) return kPvcsErrNoFile;
    // A directory is read in no particular order; sorting makes the results repeatable.
    std::sort(found.paths.begin(), found.paths.end());
    const std::string prefix = folder == "/" ? "/" : folder + "/";
    for (std::string& p : found.paths) p = prefix + p;
    if (found.paths.empty()) return kPvcsErrNoMoreArchives;
    const intptr_t handle = State().nextHandle++;
    State().searches[handle] = std::move(found);
    KeepArchives(true);
    *search = handle;
    // The search is already registered here. If the buffer is too small for the first name, the
    // caller still holds a valid handle, can ask again, and has to end the search.
    return PvcsFindNextArchive(handle, buffer, size);
}

int32_t PvcsFindNextArchive(intptr_t search, char* buffer, int32_t size) {
    LOCKED;
    auto it = State().searches.find(search);
    if (it == State().searches.end()) return kPvcsErrBadArgument;
    Search& s = it->second;
    if (s.next >= s.paths.size()) return kPvcsErrNoMoreArchives;
    if (!CopyOut(s.paths[s.next], buffer, size)) return kPvcsErrBufferTooSmall;
    // Advanced after the copy succeeded, so a call with a larger buffer gets the same name and
    // skips none.
    ++s.next;
    return kPvcsOk;
}

int32_t PvcsEndArchiveSearch(intptr_t search) {
    LOCKED;
    const bool ended = State().searches.erase(search) != 0;
    // Other searches may still be open, and they share the kept archives.
    if (State().searches.empty()) KeepArchives(false);
    return ended ? kPvcsOk : kPvcsErrBadArgument;
}

int32_t PvcsGetArchiveInfo(intptr_t archive, const char* path, void* record, int32_t size) {
    LOCKED;
    if (record == nullptr) return kPvcsErrBadArgument;
    if (size < static_cast<int32_t>(sizeof(PvcsArchiveInfo))) return kPvcsErrBufferTooSmall;
    std::string archivePath;
    RcsArchive a;
    if (int32_t code = Load(archive, path, archivePath, a)) return code;
    auto* out = static_cast<PvcsArchiveInfo*>(record);
    std::memset(out, 0, sizeof *out);
    // The field has 16 bits, so a larger count is held at 65535 and does not wrap round.
    out->revisionCount = static_cast<uint16_t>(std::min<size_t>(a.deltas.size(), 0xFFFF));
    std::string name = BaseName(archivePath);
    if (name.size() > 2 && name.compare(name.size() - 2, 2, ",v") == 0) name.resize(name.size() - 2);
    if (!CopyOut(name, out->workfileName, sizeof out->workfileName)) return kPvcsErrBufferTooSmall;
    CopyOut(a.head, out->headRevision, sizeof out->headRevision);
    return kPvcsOk;
}

int32_t PvcsGetRevisionInfo(intptr_t archive, const char* path, const char* revision, uint16_t* count,
                            PvcsRevisionInfo* records, int32_t) {
    LOCKED;
    // `count` is the number of records on entry and the number filled on return; with a count of 0
    // the records may be null.
    if (count == nullptr || (records == nullptr && *count > 0)) return kPvcsErrBadArgument;
    std::string archivePath, start;
    RcsArchive a;
    if (int32_t code = Load(archive, path, archivePath, a)) return code;
    if (int32_t code = Resolve(a, revision, start)) return code;
    uint16_t filled = 0;
    // Walks the `next` links from the starting revision until the chain ends or the records are
    // full. On an RCS trunk these lead to older revisions: from 1.3 with a count of 2 come 1.3 and
    // 1.2.
    for (const RcsDelta* d = a.Find(start); d != nullptr && filled < *count; d = a.Find(d->next)) {
        PvcsRevisionInfo& r = records[filled];
        std::memset(&r, 0, sizeof r);
        r.date = PackedLocalDate(d->date);
        if (!CopyOut(d->revision, r.revision, sizeof r.revision)) return kPvcsErrBufferTooSmall;
        if (!CopyOut(d->author, r.author, sizeof r.author)) return kPvcsErrBufferTooSmall;
        ++filled;
    }
    *count = filled;
    return kPvcsOk;
}

int32_t PvcsGetLockInfo(intptr_t archive, const char* path, const char* revision, int32_t, uint16_t* count,
                        void* record, int32_t size) {
    LOCKED;
    if (record == nullptr) return kPvcsErrBadArgument;
    if (size < static_cast<int32_t>(sizeof(PvcsLockInfo))) return kPvcsErrBufferTooSmall;
    auto* out = static_cast<PvcsLockInfo*>(record);
    std::memset(out, 0, sizeof *out);
    // Both pointers lead to zeroed text, so they read as empty strings when no lock is found or a
    // later step fails.
    out->revision = out->text;
    out->locker = out->text;
    if (count != nullptr) *count = 0;
    std::string archivePath, wanted;
    RcsArchive a;
    if (int32_t code = Load(archive, path, archivePath, a)) return code;
    // Without a revision any lock will do. Resolve would turn the empty text into the tip and
    // narrow the search to it.
    if (revision != nullptr && *revision != '\0') {
        if (int32_t code = Resolve(a, revision, wanted)) return code;
    }
    // Reports the first lock that fits, so the count is 0 or 1. For 1.4 locked by ann the text is
    // "1.4", a zero, "ann", a zero, and the locker starts at offset 4.
    for (const auto& [locker, rev] : a.locks) {
        if (!wanted.empty() && rev != wanted) continue;
        if (rev.size() + locker.size() + 2 > sizeof out->text) return kPvcsErrBufferTooSmall;
        std::memcpy(out->text, rev.c_str(), rev.size() + 1);
        std::memcpy(out->text + rev.size() + 1, locker.c_str(), locker.size() + 1);
        out->locker = out->text + rev.size() + 1;
        if (count != nullptr) *count = 1;
        break;
    }
    return kPvcsOk;
}

int32_t PvcsVersionToRevision(intptr_t archive, const char* path, const char* label, uint16_t* count,
                              char* buffer, int32_t size) {
    LOCKED;
    if (label == nullptr || buffer == nullptr) return kPvcsErrBadArgument;
    std::string archivePath, revision, name;
    RcsArchive a;
    if (int32_t code = Load(archive, path, archivePath, a)) return code;
    // `name` is set when the text was a label and stays empty for a number. The buffer then takes
    // the revision and the label, each with its terminator: "1.2" and "REL1" need 3 + 4 + 2 = 9
    // bytes.
    if (int32_t code = Resolve(a, label, revision, &name)) return code;
    if (revision.size() + name.size() + 2 > static_cast<size_t>(size)) return kPvcsErrBufferTooSmall;
    std::memcpy(buffer, revision.c_str(), revision.size() + 1);
    std::memcpy(buffer + revision.size() + 1, name.c_str(), name.size() + 1);
    if (count != nullptr) *count = 1;
    return kPvcsOk;
}

int32_t PvcsGetRevision(intptr_t archive, const char* path, const char* workfile, const char* revision,
                        int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
    LOCKED;
    if (workfile == nullptr || *workfile == '\0') return kPvcsErrBadArgument;
    std::string archivePath, rev;
    RcsArchive a;
    if (int32_t code = Load(archive, path, archivePath, a)) return code;
    if (int32_t code = Resolve(a, revision, rev)) return code;
    // -p sends the revision to standard output and -ko leaves keyword strings as stored. The
    // archive is not changed, so this goes past Run and the kept archives stay. Reading needs no
    // login, hence the stand-by user name.
    const ToolResult r = RunTool({"co", "-q", "-p", "-ko", "-r" + rev, archivePath},
                                 State().user.empty() ? "nobody" : State().user);
    if (!r.Ok()) return kPvcsErrToolFailed;
    // Opened after co has succeeded, so a failed checkout does not empty an existing workfile.
    const int fd = open(workfile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return kPvcsErrNoFile;
    const bool ok = write(fd, r.out.data(), r.out.size()) == static_cast<ssize_t>(r.out.size());
    return close(fd) == 0 && ok ? kPvcsOk : kPvcsErrNoFile;
}

int32_t PvcsComputeArchiveName(const char* workfile, char* buffer, int32_t size) {
    if (workfile == nullptr || buffer == nullptr) return kPvcsErrBadArgument;
    const std::string name = BaseName(workfile);
    if (name.empty()) return kPvcsErrBadArgument;
    return CopyOut(name + ",v", buffer, size) ? kPvcsOk : kPvcsErrBufferTooSmall;
}

int32_t PvcsCreateArchive(const char* folder, const char* workfile, const char* description, int32_t, int32_t,
                          int32_t mode) {
    LOCKED;
    if (folder == nullptr || workfile == nullptr || (mode != kPvcsCreateKeep && mode != kPvcsCreateReplace)) {
        return kPvcsErrBadArgument;
    }
    if (State().user.empty()) return kPvcsErrNotLoggedIn;
    char name[256];
    if (int32_t code = PvcsComputeArchiveName(workfile, name, sizeof name)) return code;
    // Trailing slashes are cut, but a lone "/" stays the root.
    std::string dir = ToolPath(folder);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    const std::string target = dir + "/" + name;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return kPvcsErrNoFile;
    if (fs::exists(target, ec) && mode == kPvcsCreateKeep) return kPvcsErrArchiveExists;

    // Built beside its place and moved there whole.
    std::string pattern = dir + "/.pvcstk-XXXXXX";
    // The temporary folder is made inside the target folder so that the rename below stays on one
    // file system and puts the finished archive in place in one step.
    if (mkdtemp(pattern.data()) == nullptr) return kPvcsErrNoFile;
    const std::string built = pattern + "/" + name;
    // -i creates an archive without revisions. The description is joined to "-t-", so one that
    // begins with a dash is not read as an option.
    int32_t code = Run(
        {"rcs", "-q", "-i", "-ko", std::string("-t-") + (description != nullptr ? description : ""), built});
    if (code == kPvcsOk && rename(built.c_str(), target.c_str()) != 0) code = kPvcsErrNoFile;
    // After success this removes an empty folder, after a failure whatever the tool left in it.
    fs::remove_all(pattern, ec);
    return code;
}

int32_t PvcsOpenArchive(const char* path, char* workfile, int32_t workfileSize, char* archivePath,
                        int32_t archiveSize, int32_t, intptr_t* handle) {
    LOCKED;
    if (path == nullptr || handle == nullptr) return kPvcsErrBadArgument;
    *handle = kPvcsNoHandle;
    PvcsArchiveInfo info;
    // Reading the information proves that the path is an archive before a handle is given out, and
    // yields the workfile name.
    if (int32_t code = PvcsGetArchiveInfo(kPvcsNoHandle, path, &info, sizeof info)) return code;
    if (workfile != nullptr && !CopyOut(info.workfileName, workfile, workfileSize))
        return kPvcsErrBufferTooSmall;
    if (archivePath != nullptr && !CopyOut(path, archivePath, archiveSize)) return kPvcsErrBufferTooSmall;
    *handle = State().nextHandle++;
    // A handle stands for a path alone: no file stays open, and each call with it reads the
    // archive through ReadArchive again.
    State().archives[*handle] = path;
    return kPvcsOk;
}

int32_t PvcsLockRevisionGroup(intptr_t archive, const char* path, const char* revision, int32_t, int32_t,
                              int32_t) {
    LOCKED;
    std::string archivePath, rev;
    RcsArchive a;
    if (int32_t code = Load(archive, path, archivePath, a)) return code;
    if (State().user.empty()) return kPvcsErrNotLoggedIn;
    if (int32_t code = Resolve(a, revision, rev)) return code;
    for (const auto& [locker, locked] : a.locks) {
        // A lock the user already holds counts as success without running the tool; one held by
        // somebody else is refused.
        if (locked == rev) return locker == State().user ? kPvcsOk : kPvcsErrLocked;
    }
    return Run({"rcs", "-q", "-l" + rev, archivePath});
}

int32_t PvcsPutRevision(intptr_t archive, int32_t, int32_t, const char* workfile, const char* lockedRevision,
                        const char* revisionDescription, const char* archiveDescription, const char* label,
                        int32_t, int32_t, int32_t, int32_t) {
    LOCKED;
    (void)archiveDescription;  // given when the archive was created
    if (workfile == nullptr) return kPvcsErrBadArgument;
    std::string archivePath;
    RcsArchive a;
    // No path is passed, so a new revision needs a handle from PvcsOpenArchive.
    if (int32_t code = Load(archive, nullptr, archivePath, a)) return code;
    if (State().user.empty()) return kPvcsErrNotLoggedIn;

    // -f makes ci store a revision even when the workfile does not differ from the one before.
    std::vector<std::string> argv = {"ci", "-q", "-f"};
    // An archive without revisions has nothing that could be locked, so the check is left out and
    // the number is given outright.
    if (a.head.empty()) {
        argv.push_back("-r1.0");
    } else {
        std::string locked;
        // Null is refused here, although Resolve would take it for the tip; an empty string does
        // mean the tip.
        if (lockedRevision == nullptr || Resolve(a, lockedRevision, locked) != kPvcsOk)
            return kPvcsErrNotLocked;
        bool mine = false;
        for (const auto& [locker, rev] : a.locks) {
            // A lock of another user and no lock at all give different codes, so the caller can
            // tell waiting from locking first.
            if (rev == locked && locker != State().user) return kPvcsErrLocked;
            if (rev == locked) mine = true;
        }
        if (!mine) return kPvcsErrNotLocked;
        // ci puts the new revision after the one the user has locked.
    }
    if (revisionDescription != nullptr && *revisionDescription != '\0') {
        // The description is text: it can never be read as attributes.
        argv.push_back("-m" + JoinLog(RevisionLog{revisionDescription, {}}));
    }
    if (label != nullptr && *label != '\0') {
        // -N moves a symbol that already exists to the new revision, where -n would fail. The
        // backslash that marks a label is cut, as in Resolve, so that both arrive at the same
        // symbol.
        argv.push_back("-N" + LabelToSymbol(label[0] == '\\' ? label + 1 : label));
    }

    // ci removes the file it checks in: it gets a private copy, under the
    // archive's workfile name (ci pairs the two by name).
    PrivateFolder copy;
    if (copy.path.empty()) return kPvcsErrNoFile;
    std::string name = BaseName(archivePath);
    // Load has checked the ",v" ending, so there are two characters to cut: "report.c,v" gives
    // "report.c".
    name.resize(name.size() - 2);
    const std::string copied = copy.path + "/" + name;
    std::error_code ec;
    if (!fs::copy_file(workfile, copied, ec) || ec) return kPvcsErrNoFile;
    argv.push_back(copied);
    argv.push_back(archivePath);
    // `copy` is destroyed after Run has returned, so the file is there for as long as ci works.
    return Run(argv);
}

int32_t PvcsUnLockRevision(intptr_t archive, const char* path, const char* revision, int32_t) {
    LOCKED;
    std::string archivePath, rev;
    RcsArchive a;
    if (int32_t code = Load(archive, path, archivePath, a)) return code;
    if (int32_t code = Resolve(a, revision, rev)) return code;
    for (const auto& [locker, locked] : a.locks) {
        // Just the user's own lock is released; a revision that is free or locked by another is
        // left alone and reported as kPvcsOk.
        if (locked == rev && locker == State().user) return Run({"rcs", "-q", "-u" + rev, archivePath});
    }
    return kPvcsOk;
}

int32_t PvcsPutExtRevAttribute(intptr_t archive, const char* path, const char* revision, const void* record,
                               int32_t) {
    LOCKED;
    if (record == nullptr) return kPvcsErrBadArgument;
    const auto* in = static_cast<const PvcsAttributeRecord*>(record);
    // The record holds the name and the value, each ending in a zero that `length` counts. The
    // least is 3: a name of one letter and an empty value. The last byte must be zero so that the
    // value read below ends inside the text.
    if (in->length < 3 || in->length > sizeof in->text || in->text[in->length - 1] != '\0')
        return kPvcsErrBadArgument;
    const std::string name(in->text, strnlen(in->text, in->length));
    // A name that takes up the whole length leaves no room for a value.
    if (name.empty() || name.size() + 1 >= in->length) return kPvcsErrBadArgument;
    const std::string value(in->text + name.size() + 1);
    // Refuses a value with a zero inside it. "OWNER" and "ann" need 5 + 3 + 2 = 10; any other
    // length means further bytes behind the value.
    if (name.size() + value.size() + 2 != in->length) return kPvcsErrBadArgument;

    std::string archivePath, rev;
    RcsArchive a;
    if (int32_t code = Load(archive, path, archivePath, a)) return code;
    if (State().user.empty()) return kPvcsErrNotLoggedIn;
    if (int32_t code = Resolve(a, revision, rev)) return code;
    const RcsDelta& delta = *a.Find(rev);
    // Attributes of a revision someone else checked in are a SUPERUSER's to change.
    if (delta.author != State().user && !ListHas(State().superUsers, State().user, ";,"))
        return kPvcsErrNoAccess;
    // rcs -m replaces the whole message, so the log is split, one attribute changed and everything
    // joined again; text and other attributes are carried over.
    RevisionLog log = SplitLog(delta.log);
    // A known name gets its new value in place, which keeps names unique and their order
    // unchanged.
    auto it = std::find_if(log.attributes.begin(), log.attributes.end(),
                           [&](const auto& p) { return p.first == name; });
    if (it != log.attributes.end())
        it->second = value;
    else
        log.attributes.emplace_back(name, value);
    return Run({"rcs", "-q", "-m" + rev + ":" + JoinLog(log), archivePath});
}

int32_t PvcsGetExtRevAttribute(intptr_t archive, const char* path, const char* revision, const char* name,
                               void* record, int32_t size) {
    LOCKED;
    if (name == nullptr || record == nullptr) return kPvcsErrBadArgument;
    if (size < static_cast<int32_t>(sizeof(PvcsAttributeRecord))) return kPvcsErrBufferTooSmall;
    auto* out = static_cast<PvcsAttributeRecord*>(record);
    // Emptied first, so a failing call leaves a record that reads as having no attribute.
    out->length = 0;
    out->text[0] = '\0';
    std::string archivePath, rev;
    RcsArchive a;
    if (int32_t code = Load(archive, path, archivePath, a)) return code;
    if (int32_t code = Resolve(a, revision, rev)) return code;
    const RevisionLog log = SplitLog(a.Find(rev)->log);
    for (const auto& [n, value] : log.attributes) {
        if (n != name) continue;
        if (n.size() + value.size() + 2 > sizeof out->text) return kPvcsErrBufferTooSmall;
        std::memcpy(out->text, n.c_str(), n.size() + 1);
        std::memcpy(out->text + n.size() + 1, value.c_str(), value.size() + 1);
        // Counts both terminators, the same rule that PvcsPutExtRevAttribute checks, so a record
        // read here can be written back.
        out->length = static_cast<uint16_t>(n.size() + value.size() + 2);
        return kPvcsOk;
    }
    return kPvcsErrNoAttribute;
}

int32_t PvcsCloseArchive(intptr_t archive) {
    LOCKED;
    // Forgets the handle and does nothing to the archive: locks taken through it remain, and
    // PvcsCancelUpdate is the call that releases them.
    return State().archives.erase(archive) != 0 ? kPvcsOk : kPvcsErrBadArgument;
}

int32_t PvcsCancelUpdate(intptr_t archive) {
    LOCKED;
    std::string archivePath;
    RcsArchive a;
    if (int32_t code = Load(archive, nullptr, archivePath, a)) return code;
    // The loop goes over this call's own copy, so it is not disturbed when Run drops the kept
    // archives. It stops at the first failure, with the locks before that one already released.
    for (const auto& [locker, rev] : a.locks) {
        if (locker == State().user) {
            if (int32_t code = Run({"rcs", "-q", "-u" + rev, archivePath})) return code;
        }
    }
    return kPvcsOk;
}

int32_t PvcsCloseAll(void) {
    LOCKED;
    State().archives.clear();
    State().searches.clear();
    // Emptying the map of searches bypasses PvcsEndArchiveSearch, so keeping has to be ended here.
    // The configuration and the login stay.
    KeepArchives(false);
    return kPvcsOk;
}

int32_t PvcsIsArchive(const char* path) {
    // Takes no state lock, since ReadArchive has its own mutex and nothing else is shared. Unlike
    // Load, it goes by the contents and does not ask for a ",v" ending.
    return path != nullptr && ReadArchive(path) ? kPvcsOk : kPvcsErrNotArchive;
}

int32_t PvcsGetErrorMessage(int32_t code, char* buffer, int32_t size) {
    static const std::map<int32_t, const char*> texts = {
        {kPvcsOk, "No error"},
        {kPvcsErrBadArgument, "Bad argument"},
        {kPvcsErrNotArchive, "Not an archive"},
        {kPvcsErrArchiveExists, "The archive exists"},
        {kPvcsErrBufferTooSmall, "Buffer too small"},
        {kPvcsErrNoFile, "The file cannot be read or written"},
        {kPvcsErrToolFailed, "An RCS tool failed"},
        {kPvcsErrLabelUndefined, "The version label is not defined"},
        {kPvcsErrLocked, "The revision is locked by another user"},
        {kPvcsErrNotLocked, "The revision is not locked"},
        {kPvcsErrNoRevision, "No such revision"},
        {kPvcsErrNoAttribute, "No such attribute"},
        {kPvcsErrNoMoreArchives, "No more archives"},
        {kPvcsErrNoConfiguration, "No configuration registered"},
        {kPvcsErrNotLoggedIn, "Not logged in"},
        {kPvcsErrBadUserId, "The user id is not a valid login"},
        {kPvcsErrUnknownUser, "Unknown user"},
        {kPvcsErrBadPassword, "Wrong password"},
        {kPvcsErrNoAccess, "Only a SUPERUSER may change the attributes of another user's revision"},
        {kPvcsErrInUse, "The toolkit is in use"},
    };
    auto it = texts.find(code);
    const std::string text = it != texts.end() ? it->second : "Unknown error " + std::to_string(code);
    if (buffer == nullptr || size <= 0) return kPvcsErrBadArgument;
    // A text that is too long is cut, not withheld as in CopyOut: with a size of 4, "No error"
    // arrives as "No " together with kPvcsErrBufferTooSmall. strncpy writes no terminator when it
    // cuts, so the next line sets it.
    std::strncpy(buffer, text.c_str(), static_cast<size_t>(size) - 1);
    buffer[size - 1] = '\0';
    return text.size() + 1 > static_cast<size_t>(size) ? kPvcsErrBufferTooSmall : kPvcsOk;
}

int32_t PvcsLog(const char* path, char* buffer, int32_t size) {
    if (path == nullptr || buffer == nullptr || size <= 0) return kPvcsErrBadArgument;
    if (PvcsIsArchive(path) != kPvcsOk) return kPvcsErrNotArchive;
    const ToolResult r = RunTool({"rlog", path}, "nobody");
    if (!r.Ok()) return kPvcsErrToolFailed;
    // A log longer than the buffer is cut at size - 1 characters, and the call still returns
    // kPvcsOk.
    std::strncpy(buffer, r.out.c_str(), static_cast<size_t>(size) - 1);
    buffer[size - 1] = '\0';
    return kPvcsOk;
}

}  // extern "C"
