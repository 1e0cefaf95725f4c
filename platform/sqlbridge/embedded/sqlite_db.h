// A thin RAII layer over SQLite for the embedded server. Every SQL text given
// here is the server's own constant text; outside values are always bound.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sqlbridge::embedded {

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql);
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

    bool IsNull(int column) const;
    int64_t Int(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    std::string Blob(int column) const;
    int Type(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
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
    Statement Prepare(const std::string& sql) { return Statement(db_, sql); }
    int64_t LastId() const { return sqlite3_last_insert_rowid(db_); }
    // The first column of the first row, or nullopt.
    std::optional<int64_t> QueryInt(const std::string& sql, const std::vector<std::string>& args = {});

private:
    sqlite3* db_ = nullptr;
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
