// One embedded server: its settings, logins and databases, kept in SQLite
// files under its folder (or in memory), plus the journal and the faults that
// tests read and set.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/embedded/sqlite_db.h"
#include "sqlbridge/value.h"

namespace sqlbridge::embedded {

// A database file of a stored server that is damaged, emptied or gone: never
// created again over what was there, reported as such (message 926).
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A column of a user table as the catalogue describes it.
struct TableColumn {
    int32_t colid = 0;
    std::string name;
    int32_t usertype = 0;
    int32_t baseType = 0;  // type code of the base type (SQLB_*)
    std::string typeName, baseTypeName;
    int32_t length = 0, precision = 0, scale = 0;
    bool nullable = false, identity = false;
};

std::string NowIso();

struct TableRef {
    std::string database;
    int64_t id = 0;
    std::string owner, name;
};

class Server {
public:
    // folder "" keeps everything in memory.
    Server(const std::string& name, const std::string& folder);

    const std::string& name() const { return name_; }
    bool inMemory() const { return folder_.empty(); }
    int32_t version();
    bool caseInsensitive();
    // The builder's setting that text rows lose their trailing blanks (kept until SetConfig).
    bool dropTrailingBlanks();
    // " collate nocase" on a case-insensitive server, "" otherwise: appended
    // to the server's own SQL after a name comparison.
    std::string Ci();

    Database& Master() { return *master_; }
    // Stores a setting of the config table ("version", "case_insensitive",
    // "procversion", "repository_level", "drop_trailing_blanks").
    void SetConfig(const std::string& key, const std::string& value);
    // A database by name (case as the server compares), null when unknown;
    // throws DamagedDatabase when its file is damaged, empty or missing.
    Database* Db(const std::string& name);
    std::optional<std::string> DatabaseName(const std::string& name);  // the stored spelling
    std::vector<std::string> DatabaseNames();
    Database* CreateDatabase(const std::string& name, const std::string& crdate, bool system);

    // Logins.
    bool CheckLogin(const std::string& user, const std::string& password, int64_t& suid,
                    std::string& defaultDb);
    int64_t AddLogin(const std::string& name, const std::string& password, const std::string& defaultDb);

    // The user of a login in a database: uid, name; nullopt when it has none.
    struct DbUser {
        int64_t uid;
        std::string name;
    };
    std::optional<DbUser> UserOf(Database& db, int64_t suid);

    // Resolves a table name ("t", "owner.t", "db..t", "db.owner.t") seen from
    // currentDb; nullopt when it does not name a table.
    std::optional<TableRef> FindTable(const std::string& currentDb, const std::string& name);
    std::vector<TableColumn> Columns(Database& db, int64_t tableId);
    static std::string DataTable(int64_t id) { return "t" + std::to_string(id); }
    static std::string DataColumn(int32_t colid) { return "c" + std::to_string(colid); }

    // The server's clock ("select getdate()"): a fixed ISO date when one was
    // set, else the local time.
    void FixClock(const std::string& iso) { fixedNow_ = iso; }
    std::string Now() const { return fixedNow_.empty() ? NowIso() : fixedNow_; }

    Journal journal;
    FaultPlan faults;
    std::recursive_mutex mutex;

private:
    void CreateMasterSchema();
    // Opens database `dbid`; a `fresh` one (just created) may make its file.
    Database* OpenDb(const std::string& name, bool fresh);
    std::string folder_;
    std::string name_;
    std::unique_ptr<Database> master_;
    std::map<int64_t, std::unique_ptr<Database>> open_;
    std::optional<int32_t> version_;
    std::optional<bool> ci_;
    std::optional<bool> dropBlanks_;
    std::string fixedNow_;
};

// Creates the catalogue tables of a database (also of master).
void CreateDatabaseSchema(Database& db);

// The SQLite value of a cell for a column, and back.
void BindCell(Statement& st, int index, const TableColumn& column, const Cell& cell);
Cell ReadCell(const Statement& st, int index, const TableColumn& column);
// The result column of a table column.
ColumnInfo ResultColumn(const TableColumn& column);

// ISO text of now (local time) and conversion of a stored date.
std::string NowIso();
Cell IsoDateCell(const std::string& iso);

}  // namespace sqlbridge::embedded
