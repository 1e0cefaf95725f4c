// A thin RAII layer over SQLite for the embedded server. Every SQL text given
// here is the server's own constant text; outside values are always bound.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sqlbridge::embedded {

class Database;

// A prepared statement. One made by Database::Prepare goes back, reset and
// with its bindings cleared, to its database's cache when it is destroyed.
class Statement {
public:
    Statement(Database& owner, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& value);
    // Binds text that the caller keeps unchanged until the statement ends (not copied).
    Statement& BindKept(int index, std::string_view value);
    Statement& Bind(int index, int64_t value);
    Statement& BindDouble(int index, double value);
    Statement& BindBlob(int index, const std::string& value);
    Statement& BindNull(int index);

    // Steps once; true while a row is there.
    bool Step();
    // Runs to the end; false on error.
    bool Run();
    // Ready to be bound and run again, its bindings cleared.
    void Reset();

    bool IsNull(int column) const;
    int64_t Int(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    // The text of the current row's column, valid until the next step.
    std::string_view TextView(int column) const;
    std::string Blob(int column) const;
    int Type(int column) const;

private:
    Database* owner_;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    uint64_t generation_ = 0;
    // The cache's list of idle statements of this text, where it goes back.
    std::vector<sqlite3_stmt*>* slot_ = nullptr;
};

// One SQLite connection, opened without SQLite's own mutex: one thread at a
// time may use it and its statements. The server's databases are used only
// under Server::mutex (sessions, their bulk sinks, the builders); a Database
// of one's own is one thread's.
class Database {
public:
    // path "" opens an in-memory database.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    // Runs constant SQL (no outside text); throws std::runtime_error on error.
    void Exec(const std::string& sql);
    // A statement of sql, taken from the cache when one is idle there.
    Statement Prepare(std::string_view sql) { return Statement(*this, sql); }
    int64_t LastId() const { return sqlite3_last_insert_rowid(db_); }
    // The first column of the first row, or nullopt.
    std::optional<int64_t> QueryInt(const std::string& sql, const std::vector<std::string>& args = {});

    // Idle statements kept for reuse (for tests).
    size_t CachedStatements() const;

private:
    friend class Statement;
    // Drops every idle statement; statements in use are finalized, not kept,
    // when they end. Called after text that may change the schema.
    void DropCache();
    // An idle statement of sql, or null; slot is set to the cache's list for
    // sql when there is one.
    sqlite3_stmt* TakeCached(std::string_view sql, std::vector<sqlite3_stmt*>*& slot);
    void GiveBack(sqlite3_stmt* stmt, uint64_t generation, std::vector<sqlite3_stmt*>* slot);

    sqlite3* db_ = nullptr;
    // Cached statements by their text; SQLite prepares a cached statement
    // again by itself when another connection changes the schema.
    // Looked up by any string form, so that no key is copied to find one.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> idle_;
    size_t idleCount_ = 0;
    uint64_t generation_ = 0;
};

// Runs body inside a transaction of db (committed when it returns).
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace sqlbridge::embedded
