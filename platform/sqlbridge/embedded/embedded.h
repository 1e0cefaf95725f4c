// The embedded server: in-process servers over SQLite that answer the
// program's own statements through the calls of sqlbridge.h.
//
// Where servers live: a server named N is kept in the folder
// $XDG_DATA_HOME/gantry/servers/N/ (default ~/.local/share/gantry/servers/N/),
// one SQLite file per database. Servers made by a Fixture live in memory only.
// The server DEMO is created on first use from the demo catalogue file
// (see DemoCatalogueFile).
//
// This header is the C++ support interface for tests and for the tools that
// build catalogues: the fixture builder, the journal and fault injection.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "gantry_export.h"

namespace sqlbridge::embedded {

class Server;

// Version personalities.
enum : int32_t { kVersion490 = 0x490, kVersion600 = 0x600, kVersion1000 = 0x1000 };

// ---------------------------------------------------------------------------
// Journal: the statements and calls a server received, in order: the last
// kDefaultJournalCapacity of them (a ring; the oldest go first), so that a
// long-running process does not keep every statement. A test double kept in
// the server: every session writes to it, but only tests read it (through
// ServerBuilder::journal and JournalOf); no product code does.

struct JournalEntry {
    // "connect" (text: user), "login-failed" (user), "request" (the statement
    // with its white space normalised), "refused" (same), "usedb" (database),
    // "cancel", "bcp-out" / "bcp-in" (table), "disconnect".
    std::string kind;
    std::string text;
    std::string database;  // current database when it was received
    // "request" and "refused": the statement exactly as it was sent, every
    // blank and line end kept.
    std::string exact;
};

class GANTRY_EXPORT Journal {
public:
    static constexpr std::size_t kDefaultJournalCapacity = 10000;

    void Add(const std::string& kind, const std::string& text, const std::string& database,
             const std::string& exact = {});
    // A "request" or "refused" entry of `exact`, normalised when it is read.
    void AddStatement(const std::string& kind, const std::string& exact, const std::string& database);
    std::vector<JournalEntry> Entries() const;
    // The texts of the "request" and "refused" entries, normalised.
    std::vector<std::string> Requests() const;
    // The same statements exactly as they were sent.
    std::vector<std::string> ExactRequests() const;
    void Clear();
    // How many entries are kept (at least 1); older ones are dropped at once.
    void SetCapacity(std::size_t entries);

private:
    std::vector<std::string> Statements(std::string JournalEntry::*form) const;

    struct Kept {
        JournalEntry entry;
        bool normalizeOnRead = false;  // text is made from exact when read
    };
    static JournalEntry Read(const Kept& kept);

    mutable std::mutex mutex_;
    std::deque<Kept> entries_;
    std::size_t capacity_ = kDefaultJournalCapacity;
};

// ---------------------------------------------------------------------------
// Fault injection. A rule applies to requests whose normalised text begins
// with `match` (case-insensitive; "" matches every request), `times` times
// (-1: always). A test double kept in the server: every session consults it
// on each request, but only tests arm it (through ServerBuilder::faults and
// FaultsOf); no product code does.

struct FaultRule {
    enum Action { Refuse, StopAfterRows, MessageBefore, MessageAfter, Kill };
    Action action = Refuse;
    std::string match;
    int32_t rows = 0;
    int32_t number = 0, severity = 0;
    std::string text;
    int32_t times = -1;
};

class GANTRY_EXPORT FaultPlan {
public:
    // The statement is refused with message 102, as an unknown one is.
    void RefuseStatement(const std::string& match, int32_t times = -1);
    // Only the first `rows` rows of each result set come.
    void StopAfterRows(const std::string& match, int32_t rows, int32_t times = -1);
    // A server message before the statement runs (severity 11 or more fails the request).
    void MessageBefore(const std::string& match, int32_t number, int32_t severity, const std::string& text,
                       int32_t times = -1);
    // A server message after the statement has produced its results.
    void MessageAfter(const std::string& match, int32_t number, int32_t severity, const std::string& text,
                      int32_t times = -1);
    // The connection dies when a matching request is sent.
    void KillConnection(const std::string& match, int32_t times = -1);
    void Clear();

    // The rules that apply to a statement (their use is counted).
    std::vector<FaultRule> Take(const std::string& statement);
    // Whether any rule is there (a statement needs no normalising for Take without one).
    bool Armed() const;

private:
    void Add(FaultRule rule);
    mutable std::mutex mutex_;
    std::vector<FaultRule> rules_;
};

// ---------------------------------------------------------------------------
// Building catalogues. Names of objects may carry their owner ("dbo.orders");
// the owner is dbo when none is given. Dates are "yyyy-mm-dd[ hh:mm:ss]".
// Errors do not throw: the first one is kept in ServerBuilder::Error().

class ServerBuilder;

// A column of a table: "name type [null | not null] [identity]", e.g.
// "note varchar(40) null", "id numeric(10,0) identity". Columns are NOT NULL
// unless "null" is given. The type is a system type or a user data type.
using ColumnSpec = std::string;

// A row of values as text; kNull stands for NULL.
using RowSpec = std::vector<std::optional<std::string>>;
inline const std::optional<std::string> kNull = std::nullopt;

class GANTRY_EXPORT DatabaseBuilder {
public:
    DatabaseBuilder(ServerBuilder& server, std::string database);

    // Creation date of the objects made after this call.
    DatabaseBuilder& Dated(const std::string& date);

    DatabaseBuilder& Group(const std::string& name);
    // A user of the database; login "" makes a user without login.
    DatabaseBuilder& User(const std::string& name, const std::string& login,
                          const std::string& group = "public");
    DatabaseBuilder& Guest();
    // The database owner's login (user dbo).
    DatabaseBuilder& Owner(const std::string& login);

    DatabaseBuilder& Rule(const std::string& name, const std::string& text);
    DatabaseBuilder& Default(const std::string& name, const std::string& text);
    // A user data type over a base type such as "varchar(40)" or "numeric(10,2)".
    DatabaseBuilder& Type(const std::string& name, const std::string& base, bool nullable = false);
    DatabaseBuilder& Table(const std::string& name, const std::vector<ColumnSpec>& columns,
                           const std::string& segment = "default");
    // Appends a nullable column to an existing table; its rows hold NULL there.
    DatabaseBuilder& AddColumn(const std::string& table, const ColumnSpec& column);
    DatabaseBuilder& Rows(const std::string& table, const std::vector<RowSpec>& rows);
    // Index flags: 0x1 ignore_dup_key, 0x2 unique, 0x4 ignore_dup_row, 0x10 clustered, 0x40 allow_dup_row.
    DatabaseBuilder& Index(const std::string& table, const std::string& name,
                           const std::vector<std::string>& keys, int32_t flags = 0,
                           const std::string& segment = "default", int32_t maxRowsPerPage = 0);
    // Keys: 1 primary, 2 foreign, 3 common (the last two with a dependent table).
    DatabaseBuilder& Key(const std::string& table, int32_t type, const std::vector<std::string>& keys,
                         const std::string& dependent = "",
                         const std::vector<std::string>& dependentKeys = {});
    // Table constraints: 0 foreign key, 1 primary key, 2 unique, 3 check;
    // text is the definition after the name, e.g. "(id)" or "check (qty > 0)".
    // A foreign key names the referenced table with `references` ("db..t" for
    // another database).
    DatabaseBuilder& Constraint(const std::string& table, int32_t code, const std::string& name,
                                const std::string& text, const std::string& references = "");
    // Binds a rule or default to a user data type or to "table.column".
    DatabaseBuilder& BindRule(const std::string& rule, const std::string& target);
    DatabaseBuilder& BindDefault(const std::string& def, const std::string& target);
    DatabaseBuilder& View(const std::string& name, const std::string& text);
    DatabaseBuilder& Procedure(const std::string& name, const std::string& text);
    // actions: any of "insert", "update", "delete" separated by commas.
    DatabaseBuilder& Trigger(const std::string& name, const std::string& table, const std::string& actions,
                             const std::string& text);
    // A permission: action "grant" or "revoke", privilege ("select",
    // "execute", "create table" ...), object ("" for statement permissions),
    // column ("" for the whole object), grantee (user or group).
    DatabaseBuilder& Permission(const std::string& action, const std::string& privilege,
                                const std::string& object, const std::string& grantee,
                                const std::string& column = "");
    DatabaseBuilder& Message(int32_t number, int32_t severity, const std::string& text,
                             const std::string& language = "us_english");

    // The counterparts, as a server refuses them: an object that does not
    // exist, a table a foreign key still points at, a rule or default still
    // bound, a type still in use, a group that still has users.
    // Object types: "R", "D", "V", "P", "TR", "U" (a table goes with its
    // columns, indexes, keys, constraints, triggers and rights).
    DatabaseBuilder& DropObject(const std::string& name, const std::string& type);
    DatabaseBuilder& DropIndex(const std::string& table, const std::string& index);
    // `table` may name another database ("db..t").
    DatabaseBuilder& DropConstraint(const std::string& table, const std::string& name);
    DatabaseBuilder& DropType(const std::string& name);
    // type 1 primary, 2 foreign, 3 common.
    DatabaseBuilder& DropKey(const std::string& table, int32_t type, const std::string& dependent = "");
    // "guest" or a user by its name in the database, with its rights.
    DatabaseBuilder& DropUser(const std::string& name);
    DatabaseBuilder& DropGroup(const std::string& name);
    DatabaseBuilder& DropMessage(int32_t number);
    // Takes back a grant; a right that was never granted is stored as
    // revoked, once.
    DatabaseBuilder& Revoke(const std::string& privilege, const std::string& object,
                            const std::string& grantee, const std::string& column = "");

private:
    ServerBuilder& server_;
    std::string database_;
    std::string date_;
};

class GANTRY_EXPORT ServerBuilder {
public:
    explicit ServerBuilder(std::shared_ptr<Server> server);
    virtual ~ServerBuilder();

    ServerBuilder& Version(int32_t version);
    ServerBuilder& CaseSensitive(bool sensitive);
    // Fixes the server's clock: "select getdate()" answers this date
    // ("yyyy-mm-dd hh:mm:ss") from now on.
    ServerBuilder& FixedClock(const std::string& date);
    // As a real server does: the pieces of object texts come back without
    // their trailing blanks (their length column keeps the stored length).
    ServerBuilder& DropTrailingBlanks(bool drop);
    ServerBuilder& Login(const std::string& name, const std::string& password,
                         const std::string& defaultDb = "master");
    ServerBuilder& Language(const std::string& name, const std::string& months,
                            const std::string& shortMonths);
    // The repository database TXMM with its API level text ("1.0").
    ServerBuilder& Repository(const std::string& level = "1.0");
    // An archive version of a procedure ('P') or trigger ('T') of database db.
    // codlib is "date,user,label".
    ServerBuilder& ArchiveVersion(char kind, const std::string& db, const std::string& name, int32_t objectId,
                                  int32_t version, const std::string& codlib, const std::string& text);
    // The sp_a_returnreverseversion row ("" makes the procedure missing).
    ServerBuilder& ProcedureVersion(const std::string& row);
    // A database (created when missing, with dbo owned by sa).
    DatabaseBuilder Database(const std::string& name, const std::string& crdate = "");

    Journal& journal();
    FaultPlan& faults();
    Server& server() { return *server_; }
    std::shared_ptr<Server> shared() const { return server_; }
    // The first error met while building, "" when none.
    const std::string& Error() const { return error_; }
    void Fail(const std::string& what);

private:
    std::shared_ptr<Server> server_;
    std::string error_;
};

// An in-memory server registered under `name` for as long as the fixture
// lives: login "sa" with an empty password, databases master, model, tempdb
// (and sybsystemprocs for 0x1000), procedure version row of the current
// catalogue procedures, case-insensitive. With a folder the server is kept
// in SQLite files there instead (benchmarks of stored servers).
class GANTRY_EXPORT Fixture : public ServerBuilder {
public:
    explicit Fixture(const std::string& name = "TESTSRV", int32_t version = kVersion1000,
                     const std::string& folder = "");
    ~Fixture() override;
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

private:
    std::string name_;
};

// ---------------------------------------------------------------------------
// Catalogue files (the DEMO catalogue). Reads the file into the server;
// false with a message naming the line on error.

GANTRY_EXPORT bool LoadCatalogueFile(ServerBuilder& target, const std::string& path, std::string& error);

// The demo catalogue file used to create DEMO: $GANTRY_DEMO_CATALOGUE when
// set, else the one set by SetDemoCatalogueFile, else the first existing
// of <exe dir>/../share/gantry/demo/demo.catalogue,
// <exe dir>/../data/demo/demo.catalogue, /usr/share/gantry/demo/demo.catalogue.
GANTRY_EXPORT std::string DemoCatalogueFile();
GANTRY_EXPORT void SetDemoCatalogueFile(const std::string& path);

// $XDG_DATA_HOME/gantry/servers (or ~/.local/share/gantry/servers).
GANTRY_EXPORT std::string ServersFolder();

// The journal and faults of a known server (registered or opened), null when
// the name is no embedded server.
GANTRY_EXPORT Journal* JournalOf(const std::string& server);
GANTRY_EXPORT FaultPlan* FaultsOf(const std::string& server);

// Makes dbinitopenclient report another layer type (tests of the "layer
// matches server" rule); 2 (Sybase DB-Library) by default.
GANTRY_EXPORT void SetReportedLayerType(int16_t type);

// The row of sp_a_returnreverseversion of servers made here.
GANTRY_EXPORT const char* CurrentProcedureVersionRow();

}  // namespace sqlbridge::embedded
