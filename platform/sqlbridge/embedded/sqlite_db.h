// A thin RAII layer over SQLite for the embedded server. Every SQL text given
// here is the server's own constant text; outside values are always bound.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sqlbridge::embedded {

class Database;

// A prepared statement. One made by Database::Prepare goes back, reset and
// with its bindings cleared, to its database's cache when it is destroyed.
class Statement {
public:
    Statement(Database& owner, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& value);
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
    std::string Blob(int column) const;
    int Type(int column) const;

private:
    Database* owner_;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    uint64_t generation_ = 0;
};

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
    Statement Prepare(const std::string& sql) { return Statement(*this, sql); }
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
    sqlite3_stmt* TakeCached(const std::string& sql);
    void GiveBack(sqlite3_stmt* stmt, uint64_t generation);

    sqlite3* db_ = nullptr;
    // Cached statements by their text; SQLite prepares a cached statement
    // again by itself when another connection changes the schema.
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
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
