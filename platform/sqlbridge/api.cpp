// Start-up, logins, requests and the result cursor.
#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <set>
#include <string_view>

#include "sqlbridge/login.h"
#include "sqlbridge/routing.h"
#include "sqlbridge/sqlbridge.h"

namespace sqlbridge {
namespace {

struct LayerState {
    std::mutex mutex;
    std::set<SqlBridgeLogin*> logins;
    // Counts the logins that left the set (under the mutex): a handle a thread
    // found there is there still while no login has left since.
    std::atomic<uint64_t> departures{0};
    SQLB_MESSAGE_CALLBACK onMessage = nullptr;
    SQLB_ERROR_CALLBACK onError = nullptr;
    int16_t layerType = SQLB_LAYER_SYBASE_DBLIB;
};

LayerState& State() {
    static LayerState* state = new LayerState;  // outlives every static destructor
    return *state;
}

bool IsProcedureCall(const std::string& sql) {
    size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    std::string word;
    while (i < sql.size() && !std::isspace(static_cast<unsigned char>(sql[i])) && sql[i] != '(' &&
           sql[i] != ';')
        word += sql[i] >= 'A' && sql[i] <= 'Z' ? static_cast<char>(sql[i++] - 'A' + 'a') : sql[i++];
    static constexpr std::string_view statements[] = {
        "select", "set",       "insert",  "update", "delete",   "if",    "declare",
        "begin",  "create",    "drop",    "alter",  "use",      "print", "truncate",
        "grant",  "revoke",    "dump",    "load",   "while",    "dbcc",  "checkpoint",
        "return", "raiserror", "waitfor", "commit", "rollback", "save",  ""};
    if (word == "exec" || word == "execute") return true;
    for (std::string_view s : statements)
        if (word == s) return false;
    return true;
}

}  // namespace

void RaiseMessage(DBHANDLE handle, int32_t severity, int32_t number, const std::string& text) {
    SQLB_MESSAGE_CALLBACK cb = State().onMessage;
    if (cb) cb(handle, severity, number, text.c_str());
}

void RaiseError(DBHANDLE handle, int32_t number, int32_t severity, const std::string& text, int32_t osNumber,
                const std::string& osText) {
    SQLB_ERROR_CALLBACK cb = State().onError;
    if (cb) cb(handle, number, osNumber, severity, text.c_str(), osText.empty() ? nullptr : osText.c_str());
}

SqlBridgeLogin* Live(DBHANDLE handle) {
    if (!handle) return nullptr;
    LayerState& s = State();
    // The handle this thread found open last: a caller reads its rows through
    // one handle, call after call, so the set is looked up once per departure.
    struct Checked {
        SqlBridgeLogin* login = nullptr;
        uint64_t departures = 0;  // the count when it was found
    };
    thread_local Checked last;
    if (handle == last.login && s.departures.load(std::memory_order_acquire) == last.departures)
        return handle;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.logins.count(handle)) return nullptr;
    last = {handle, s.departures.load(std::memory_order_relaxed)};
    return handle;
}

SqlBridgeLogin* Usable(DBHANDLE handle) {
    SqlBridgeLogin* login = Live(handle);
    if (!login || !login->session || login->session->IsDead()) return nullptr;
    return login;
}

void DropResults(SqlBridgeLogin& login) {
    if (login.results) {
        login.results->Cancel();
        if (login.results->Failed()) login.failed = true;
        login.results.reset();
    }
    login.setNumber = 0;
    login.setOpen = false;
    login.nextSetReady = false;
    login.haveRow = false;
    login.inRequest = false;
}

bool StartRequest(SqlBridgeLogin& login, const std::string& sql) {
    DropResults(login);
    login.failed = false;
    login.procedureCall = IsProcedureCall(sql);
    login.inRequest = true;
    login.results = login.session->Execute(sql);
    if (!login.results) {
        login.failed = true;
        login.inRequest = false;
        return false;
    }
    if (login.session->IsDead()) {
        DropResults(login);
        login.failed = true;
        return false;
    }
    return true;
}

bool AdvanceSet(SqlBridgeLogin& login) {
    if (!login.results) return false;
    login.haveRow = false;
    if (login.nextSetReady) {
        login.columns = std::move(login.nextColumns);
        login.nextSetReady = false;
        ++login.setNumber;
        login.setOpen = true;
        return true;
    }
    std::vector<ColumnInfo> cols;
    if (login.results->NextSet(cols)) {
        login.columns = std::move(cols);
        ++login.setNumber;
        login.setOpen = true;
        return true;
    }
    DropResults(login);
    return false;
}

bool PeekNextSet(SqlBridgeLogin& login) {
    if (login.nextSetReady) return true;
    if (!login.results) return false;
    if (login.results->NextSet(login.nextColumns)) {
        login.nextSetReady = true;
        login.setOpen = false;
        return true;
    }
    DropResults(login);
    return false;
}

bool FetchRow(SqlBridgeLogin& login) {
    if (!login.results || !login.setOpen) {
        login.haveRow = false;
        return false;
    }
    if (login.results->NextRow(login.row)) {
        login.haveRow = true;
        return true;
    }
    login.setOpen = false;
    login.haveRow = false;
    return false;
}

int16_t ReportedLayerType() {
    return State().layerType;
}
void SetReportedLayerTypeValue(int16_t type) {
    State().layerType = type;
}

}  // namespace sqlbridge

using namespace sqlbridge;

void SqlBridgeLogin::Message(int32_t severity, int32_t number, const std::string& text) {
    if (inRequest && severity >= 11) failed = true;
    RaiseMessage(session ? this : nullptr, severity, number, text);
}

void SqlBridgeLogin::Error(int32_t number, int32_t severity, const std::string& text, int32_t osNumber,
                           const std::string& osText) {
    if (inRequest) failed = true;
    RaiseError(session ? this : nullptr, number, severity, text, osNumber, osText);
}

int16_t dbinitopenclient(int32_t, int32_t) {
    return ReportedLayerType();
}

void dbexitopenclient(int32_t) {
    std::set<SqlBridgeLogin*> open;
    {
        LayerState& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        open.swap(s.logins);
        s.departures.fetch_add(1, std::memory_order_release);
    }
    for (SqlBridgeLogin* login : open) {
        DropResults(*login);
        delete login;
    }
    State().onMessage = nullptr;
    State().onError = nullptr;
    CloseEmbeddedServers();
}

int dbgetopenclienttype(char* text, void** module, int32_t, int32_t) {
    if (module) *module = FreeTdsModule();
    if (!text) return 0;
    std::string d = "gantry sqlbridge: " + FreeTdsDescription() + "; " + EmbeddedDescription();
    std::strncpy(text, d.c_str(), 255);
    text[255] = '\0';
    return 1;
}

int dbgetmodulefilename(void* module, char* path, int32_t size) {
    if (!path || size <= 0) return 0;
    path[0] = '\0';
    if (!module) return 0;
    struct link_map* map = nullptr;
    if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return 0;
    std::strncpy(path, map->l_name, static_cast<size_t>(size - 1));
    path[size - 1] = '\0';
    return static_cast<int>(std::strlen(path));
}

void dbsetcallbackhandlers(SQLB_MESSAGE_CALLBACK message, SQLB_ERROR_CALLBACK error, int32_t, int32_t) {
    State().onMessage = message;
    State().onError = error;
}

DBHANDLE dbconnect(const char* server, const char* user, const char* password, const char* host,
                   const char* program, int32_t timeout, int32_t useDefaultDatabase, int32_t) {
    if (!server || !*server || !user) {
        RaiseError(nullptr, SQLB_ERR_USAGE, 7, "dbconnect: a server and a user name are required.");
        return nullptr;
    }
    LoginRequest req;
    req.server = server;
    req.user = user;
    req.password = password ? password : "";
    req.host = host ? host : "";
    req.program = program ? program : "";
    req.timeout = timeout > 0 ? timeout : 60;
    req.useDefaultDatabase = useDefaultDatabase != 0;
    auto* login = new SqlBridgeLogin;
    login->server = req.server;
    login->user = req.user;
    Backend& backend = IsEmbeddedServer(req.server) ? EmbeddedBackend() : FreeTdsBackend();
    std::unique_ptr<Session> session = backend.Connect(req, *login);
    if (!session) {
        delete login;
        return nullptr;
    }
    login->session = std::move(session);
    LayerState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.logins.insert(login);
    return login;
}

void dbdisconnect(DBHANDLE handle) {
    SqlBridgeLogin* login = Live(handle);
    if (!login) return;
    {
        LayerState& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.logins.erase(login);
        s.departures.fetch_add(1, std::memory_order_release);
    }
    DropResults(*login);
    delete login;
}

int dbusedb(DBHANDLE handle, const char* database, int32_t) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login || !database || !*database) return 0;
    DropResults(*login);
    return login->session->UseDatabase(database) ? 1 : 0;
}

int dbisdead(DBHANDLE handle) {
    return Usable(handle) ? 0 : 1;
}

int dbgetconnectionstatus(DBHANDLE handle) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login) return 0;
    if (!login->results) return 2;
    int base = login->procedureCall ? 3 : 6;
    if (login->setNumber == 0) return base;
    return login->setOpen ? base + 1 : base + 2;
}

int dbcallrequest(DBHANDLE handle, const char* sql) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login) {
        if (SqlBridgeLogin* l = Live(handle)) {
            DropResults(*l);
            l->failed = true;
            RaiseError(l, SQLB_ERR_DEAD, 6, "The connection to the server is dead.");
        }
        return 0;
    }
    if (!sql) {
        RaiseError(login, SQLB_ERR_USAGE, 7, "dbcallrequest: no statement.");
        DropResults(*login);
        login->failed = true;
        return 0;
    }
    return StartRequest(*login, sql) ? 1 : 0;
}

int dbendrequest(DBHANDLE handle) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login) return 0;
    DropResults(*login);
    return login->failed ? 0 : 1;
}

int dbendproc(DBHANDLE handle, int32_t* returnStatus, int32_t) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login) return 0;
    int32_t status = login->results ? login->results->ReturnStatus() : 0;
    DropResults(*login);
    if (status == 0 && login->failed) status = -6;
    if (returnStatus) *returnStatus = status;
    return 1;
}

int dbcancelquery(DBHANDLE handle) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login) return 0;
    DropResults(*login);
    return 1;
}

int dbgetresult(DBHANDLE handle, int32_t) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login) return 0;
    return AdvanceSet(*login) ? 1 : 0;
}

int dbgetnumcols(DBHANDLE handle) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login || login->setNumber == 0) return 0;
    return static_cast<int>(login->columns.size());
}

int dbgetnextrow(DBHANDLE handle, int32_t) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login || !login->results || login->setNumber == 0) return 0;
    return FetchRow(*login) ? -1 : -2;
}

namespace {
const Cell* CurrentCell(SqlBridgeLogin* login, int32_t column) {
    if (!login || !login->haveRow || column < 1 || static_cast<size_t>(column) > login->row.size())
        return nullptr;
    return &login->row[static_cast<size_t>(column - 1)];
}
const ColumnInfo* CurrentColumn(SqlBridgeLogin* login, int32_t column) {
    if (!login || login->setNumber == 0 || column < 1 || static_cast<size_t>(column) > login->columns.size())
        return nullptr;
    return &login->columns[static_cast<size_t>(column - 1)];
}
}  // namespace

int32_t dbgetcollen(DBHANDLE handle, int32_t column) {
    const Cell* cell = CurrentCell(Usable(handle), column);
    if (!cell) return -1;
    return cell->isNull ? 0 : static_cast<int32_t>(cell->data.size());
}

int32_t dbgetcolinfo(DBHANDLE handle, int32_t column, void*, int32_t* type) {
    const ColumnInfo* info = CurrentColumn(Usable(handle), column);
    if (!info) return -1;
    if (type) *type = info->type;
    return info->maxLength;
}

const char* dbgetcolname(DBHANDLE handle, int32_t column) {
    const ColumnInfo* info = CurrentColumn(Usable(handle), column);
    return info ? info->name.c_str() : nullptr;
}

const void* dbgetcoldata(DBHANDLE handle, int32_t column) {
    const Cell* cell = CurrentCell(Usable(handle), column);
    if (!cell || cell->isNull) return nullptr;
    return cell->data.data();
}
