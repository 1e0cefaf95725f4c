// The embedded servers known to the process, their folders, the DEMO server,
// and the backend that logs in to them.
#include "sqlbridge/embedded/registry.h"

#include <dirent.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/server.h"
#include "sqlbridge/embedded/session.h"
#include "sqlbridge/embedded/statement.h"
#include "sqlbridge/login.h"
#include "sqlbridge/routing.h"

namespace sqlbridge::embedded {
namespace {

// The recursive mutex guards all three members. It has to be recursive because FindServer holds it
// while calling DemoCatalogueFile, which takes it again on the same thread. A name in fixtures
// marks the server of the same key as one CloseEmbeddedServers must leave in place.
struct Registry {
    std::recursive_mutex mutex;
    std::map<std::string, std::shared_ptr<Server>> servers;  // by lower-case name
    std::map<std::string, bool> fixtures;                    // names held by fixtures
    std::string demoFile;
};

// The instance is never deleted, so code that runs during static destruction at exit still finds a
// live registry.
Registry& Reg() {
    static Registry* r = new Registry;
    return *r;
}

bool IsDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
bool IsFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ExeDir() {
    char buf[4096];
    // readlink writes no terminating zero, so the string is built from the returned length. For
    // /opt/g/bin/app the result is /opt/g/bin.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    std::string p(buf, static_cast<size_t>(n));
    return p.substr(0, p.rfind('/'));
}

}  // namespace

// Accepts 1 to 30 letters, digits, underscores and hyphens. As '.' and '/' are excluded, a valid
// name is a single folder directly under ServersFolder, and a leftover "DEMO.building" folder can
// never be listed or opened as a server.
bool IsServerName(const std::string& name) {
    if (name.empty() || name.size() > 30) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

std::string ServersFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. With /data the result is /data/gantry/servers.
    if (xdg && *xdg == '/') return std::string(xdg) + "/gantry/servers";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/share/gantry/servers";
}

// The environment variable wins over the path set by SetDemoCatalogueFile, and both are returned
// without checking that the file exists. The built-in places come last and count only when the
// file is there. An empty result means that none was found.
std::string DemoCatalogueFile() {
    if (const char* env = std::getenv("GANTRY_DEMO_CATALOGUE"); env && *env) return env;
    {
        std::lock_guard<std::recursive_mutex> lock(Reg().mutex);
        if (!Reg().demoFile.empty()) return Reg().demoFile;
    }
    std::string exe = ExeDir();
    // With the program in /opt/g/bin, the first place tried is /opt/g/bin/../share/gantry/demo,
    // that is /opt/g/share/gantry/demo.
    for (const std::string& p :
         {exe + "/../share/gantry/demo/demo.catalogue", exe + "/../data/demo/demo.catalogue",
          exe + "/../../data/demo/demo.catalogue", std::string("/usr/share/gantry/demo/demo.catalogue")})
        if (IsFile(p)) return p;
    return "";
}

// An empty path brings back the search of the built-in places. The setting matters only until DEMO
// has been built, because FindServer opens an existing DEMO folder without reading the catalogue.
void SetDemoCatalogueFile(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(Reg().mutex);
    Reg().demoFile = path;
}

// Replaces any server already registered under the name, whatever its case. IsServerName is not
// applied here, and FindServer looks in the map before checking the name, so a fixture may have a
// name that no folder could have.
void RegisterFixture(const std::string& name, std::shared_ptr<Server> server) {
    std::lock_guard<std::recursive_mutex> lock(Reg().mutex);
    Reg().servers[Lower(name)] = std::move(server);
    Reg().fixtures[Lower(name)] = true;
}

// This drops only the registry's reference: the server lives on while anyone else holds a
// shared_ptr to it.
void UnregisterFixture(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(Reg().mutex);
    Reg().servers.erase(Lower(name));
    Reg().fixtures.erase(Lower(name));
}

// The registry stays locked for the whole call, including the building of DEMO, so two first
// logins at once build it once and the second finds it in the map. With open false nothing on disk
// is touched. A null result leaves error unwritten when the name is simply unknown; error is
// filled when opening or building fails.
std::shared_ptr<Server> FindServer(const std::string& name, bool open, std::string* error) {
    Registry& r = Reg();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    auto it = r.servers.find(Lower(name));
    if (it != r.servers.end()) return it->second;
    if (!open || !IsServerName(name)) return nullptr;
    bool demo = Lower(name) == "demo";
    // Any spelling of demo leads to the folder DEMO. Other names keep the spelling they were
    // given.
    std::string folder = ServersFolder() + "/" + (demo ? std::string("DEMO") : name);
    // The file 1.sqlite is what marks a folder as a server; a folder without it counts as absent.
    bool exists = IsFile(folder + "/1.sqlite");
    if (!exists && !demo) return nullptr;
    try {
        if (exists) {
            auto server = std::make_shared<Server>(demo ? "DEMO" : name, folder);
            r.servers[Lower(name)] = server;
            return server;
        }
        // DEMO on first use: built in a fresh folder from the demo catalogue.
        std::string file = DemoCatalogueFile();
        if (file.empty()) {
            if (error) *error = "the demo catalogue file was not found";
            return nullptr;
        }
        // The server is built beside its final folder and renamed when complete. An interrupted or
        // failed load therefore leaves only the ".building" folder, and DEMO is never seen half
        // filled.
        std::string building = folder + ".building";
        std::string cmd;
        // Clears what an earlier unfinished build left behind, so that the new one starts empty.
        // Only plain entries are unlinked, and rmdir needs an empty folder, so this relies on the
        // build folder having no subfolders.
        if (IsDir(building)) {
            DIR* d = opendir(building.c_str());
            while (d) {
                dirent* e = readdir(d);
                if (!e) break;
                std::string n = e->d_name;
                if (n != "." && n != "..") unlink((building + "/" + n).c_str());
            }
            if (d) closedir(d);
            rmdir(building.c_str());
        }
        std::string why;
        {
            // The inner block drops this server and its builder before the folder is renamed under
            // them.
            auto server = std::make_shared<Server>("DEMO", building);
            ServerBuilder builder(server);
            if (!LoadCatalogueFile(builder, file, why)) {
                if (error) *error = why;
                return nullptr;
            }
        }
        // Both paths share a parent folder, so this is a rename within one directory. It fails if
        // DEMO already exists and is not empty.
        if (rename(building.c_str(), folder.c_str()) != 0) {
            if (error) *error = "cannot create " + folder;
            return nullptr;
        }
        // A new Server is opened on the final folder, since the one used for building was given
        // the temporary path.
        auto server = std::make_shared<Server>("DEMO", folder);
        r.servers[Lower(name)] = server;
        return server;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

// Looks only among registered servers and never opens one, so the result is null until the server
// has been opened or registered. The pointer leads into the server and is valid only while
// something still holds that server.
Journal* JournalOf(const std::string& server) {
    auto s = FindServer(server, false, nullptr);
    return s ? &s->journal : nullptr;
}

FaultPlan* FaultsOf(const std::string& server) {
    auto s = FindServer(server, false, nullptr);
    return s ? &s->faults : nullptr;
}

void SetReportedLayerType(int16_t type) {
    SetReportedLayerTypeValue(type);
}

namespace {

// Keeps no state between logins, so the single instance from EmbeddedBackend can serve every
// connection.
class EmbeddedBackendImpl : public Backend {
public:
    // Returns null only after an error has been reported. FindServer has released the registry
    // lock by the time the server's own lock is taken, so the two are not held together here.
    std::unique_ptr<sqlbridge::Session> Connect(const LoginRequest& req, Reporter& reporter) override {
        std::string why;
        auto server = FindServer(req.server, true, &why);
        if (!server) {
            reporter.Error(20012, 9, "The embedded server " + req.server + " cannot be opened: " + why + ".");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(server->mutex);
        int64_t suid = 0;
        std::string defaultDb;
        bool ok = false;
        try {
            ok = server->CheckLogin(req.user, req.password, suid, defaultDb);
        } catch (const std::exception& e) {
            reporter.Error(20012, 9, std::string("The embedded server cannot be read: ") + e.what());
            return nullptr;
        }
        if (!ok) {
            // The journal gets the user name but not the password.
            server->journal.Add("login-failed", req.user, "");
            reporter.Message(14, 4002, "Login failed.");
            reporter.Error(SQLB_ERR_LOGIN, 9, "Login incorrect.");
            return nullptr;
        }
        auto session = std::make_unique<EmbeddedSession>(server, reporter, suid, req.user, "master");
        try {
            // The session enters master first, so that a failure to enter the default database
            // leaves it somewhere usable.
            session->Enter("master", false);
            if (req.useDefaultDatabase && defaultDb != "master") session->Enter(defaultDb, true);
        } catch (const DamagedDatabase& e) {
            // The default database is damaged: the login stays in master.
            reporter.Message(14, 926, e.what());
        } catch (const std::exception& e) {
            // The default database cannot be read: the login stays in master.
            reporter.Message(20, 21, std::string("Internal error of the embedded server: ") + e.what());
        }
        // Records and announces the database the session really ended up in. If the default was
        // pubs but it was damaged, both say master.
        server->journal.Add("connect", req.user, session->database());
        reporter.Message(0, 5701, "Changed database context to '" + session->database() + "'.");
        return session;
    }
};

}  // namespace

// Journal and faults.

void Journal::Add(const std::string& kind, const std::string& text, const std::string& database,
                  const std::string& exact) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back({{kind, text, database, exact}});
    while (entries_.size() > capacity_) entries_.pop_front();
}

// Stores only the exact text and leaves the normalized form to Read, so the cost of Normalize
// falls on whoever reads the journal and not on each statement.
void Journal::AddStatement(const std::string& kind, const std::string& exact, const std::string& database) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (entries_.size() < capacity_) {
        entries_.push_back({{kind, {}, database, exact}, true});
        return;
    }
    // A full journal gives its oldest entry's room to the new one.
    Kept kept = std::move(entries_.front());
    entries_.pop_front();
    kept.entry.kind = kind;
    kept.entry.text.clear();
    kept.entry.database = database;
    kept.entry.exact = exact;
    kept.normalizeOnRead = true;
    entries_.push_back(std::move(kept));
    while (entries_.size() > capacity_) entries_.pop_front();
}

// Normalizes a copy, so the stored entry stays as it was and each read does the work again.
JournalEntry Journal::Read(const Kept& kept) {
    JournalEntry e = kept.entry;
    if (kept.normalizeOnRead) e.text = Normalize(e.exact);
    return e;
}

// A capacity of zero becomes one. Shrinking drops the oldest entries at once: from five entries to
// two, the last two remain.
void Journal::SetCapacity(std::size_t entries) {
    std::lock_guard<std::mutex> lock(mutex_);
    capacity_ = entries > 0 ? entries : 1;
    while (entries_.size() > capacity_) entries_.pop_front();
}

// Returns a copy, oldest first, which later additions do not change.
std::vector<JournalEntry> Journal::Entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<JournalEntry> out;
    out.reserve(entries_.size());
    for (const Kept& kept : entries_) out.push_back(Read(kept));
    return out;
}

// The member pointer picks which form of the statement to return. Entries of other kinds, such as
// "connect" and "login-failed", are left out.
std::vector<std::string> Journal::Statements(std::string JournalEntry::*form) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const Kept& kept : entries_)
        if (kept.entry.kind == "request" || kept.entry.kind == "refused") out.push_back(Read(kept).*form);
    return out;
}

std::vector<std::string> Journal::Requests() const {
    return Statements(&JournalEntry::text);
}

std::vector<std::string> Journal::ExactRequests() const {
    return Statements(&JournalEntry::exact);
}

void Journal::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}

void FaultPlan::Add(FaultRule rule) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back(std::move(rule));
}

void FaultPlan::RefuseStatement(const std::string& match, int32_t times) {
    FaultRule r;
    r.action = FaultRule::Refuse;
    r.match = match;
    r.times = times;
    Add(r);
}

// A negative row count is taken as 0.
void FaultPlan::StopAfterRows(const std::string& match, int32_t rows, int32_t times) {
    FaultRule r;
    r.action = FaultRule::StopAfterRows;
    r.match = match;
    r.rows = rows < 0 ? 0 : rows;
    r.times = times;
    Add(r);
}

namespace {

// The rules for messages before and after a statement differ only in their action.
FaultRule MessageRule(FaultRule::Action action, const std::string& match, int32_t number, int32_t severity,
                      const std::string& text, int32_t times) {
    FaultRule r;
    r.action = action;
    r.match = match;
    r.number = number;
    r.severity = severity;
    r.text = text;
    r.times = times;
    return r;
}

}  // namespace

void FaultPlan::MessageBefore(const std::string& match, int32_t number, int32_t severity,
                              const std::string& text, int32_t times) {
    Add(MessageRule(FaultRule::MessageBefore, match, number, severity, text, times));
}

void FaultPlan::MessageAfter(const std::string& match, int32_t number, int32_t severity,
                             const std::string& text, int32_t times) {
    Add(MessageRule(FaultRule::MessageAfter, match, number, severity, text, times));
}

void FaultPlan::KillConnection(const std::string& match, int32_t times) {
    FaultRule r;
    r.action = FaultRule::Kill;
    r.match = match;
    r.times = times;
    Add(r);
}

void FaultPlan::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.clear();
}

// Rules whose count has run down to 0 stay in the list, so this remains true until Clear.
bool FaultPlan::Armed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !rules_.empty();
}

// Returns the rules that apply to this statement, in the order they were added, and uses up one
// count of each. A rule matches when the statement begins with its text, ignoring case, so an
// empty text matches every statement.
std::vector<FaultRule> FaultPlan::Take(const std::string& statement) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<FaultRule> out;
    if (rules_.empty()) return out;
    std::string low = Lower(statement);
    for (FaultRule& r : rules_) {
        if (r.times == 0) continue;
        if (low.compare(0, r.match.size(), Lower(r.match)) != 0) continue;
        // A negative count is never reduced, so such a rule applies without limit. With times 2
        // the rule is returned twice and then skipped.
        if (r.times > 0) --r.times;
        out.push_back(r);
    }
    return out;
}

}  // namespace sqlbridge::embedded

namespace sqlbridge {

Backend& EmbeddedBackend() {
    static embedded::EmbeddedBackendImpl backend;
    return backend;
}

// Answers without opening or creating anything. DEMO is accepted even before its folder exists,
// since the first login builds it.
bool IsEmbeddedServer(const std::string& name) {
    using namespace embedded;
    if (FindServer(name, false, nullptr)) return true;
    if (!IsServerName(name)) return false;
    return Lower(name) == "demo" || IsFile(ServersFolder() + "/" + name + "/1.sqlite");
}

std::vector<std::string> EmbeddedServerNames() {
    using namespace embedded;
    std::vector<std::string> names{"DEMO"};
    // Names are compared without case and the first spelling stays: a registered "Sales" hides a
    // folder "sales".
    auto add = [&](const std::string& n) {
        for (const std::string& x : names)
            if (Lower(x) == Lower(n)) return;
        names.push_back(n);
    };
    {
        std::lock_guard<std::recursive_mutex> lock(Reg().mutex);
        for (auto& [key, server] : Reg().servers) add(server->name());
    }
    std::string folder = ServersFolder();
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (IsServerName(n) && IsFile(folder + "/" + n + "/1.sqlite")) add(n);
        }
        closedir(d);
    }
    return names;
}

std::string EmbeddedDescription() {
    return std::string("embedded server over SQLite ") + sqlite3_libversion();
}

// Forgets every server that is not a fixture. A later login opens it again from its folder.
void CloseEmbeddedServers() {
    using namespace embedded;
    std::lock_guard<std::recursive_mutex> lock(Reg().mutex);
    for (auto it = Reg().servers.begin(); it != Reg().servers.end();) {
        if (Reg().fixtures.count(it->first))
            ++it;
        else
            it = Reg().servers.erase(it);
    }
}

}  // namespace sqlbridge
