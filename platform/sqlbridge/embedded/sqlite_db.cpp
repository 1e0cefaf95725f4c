#include "sqlbridge/embedded/sqlite_db.h"

#include <stdexcept>

namespace sqlbridge::embedded {

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("embedded server: ") + sqlite3_errmsg(db) + " in: " + sql);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, const std::string& value) {
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}
Statement& Statement::Bind(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}
Statement& Statement::BindDouble(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
    return *this;
}
Statement& Statement::BindBlob(int index, const std::string& value) {
    sqlite3_bind_blob(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}
Statement& Statement::BindNull(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("embedded server: ") + sqlite3_errmsg(db_));
}

bool Statement::Run() {
    while (Step()) {
    }
    return true;
}

bool Statement::IsNull(int c) const { return sqlite3_column_type(stmt_, c) == SQLITE_NULL; }
int64_t Statement::Int(int c) const { return sqlite3_column_int64(stmt_, c); }
double Statement::Double(int c) const { return sqlite3_column_double(stmt_, c); }
int Statement::Type(int c) const { return sqlite3_column_type(stmt_, c); }

std::string Statement::Text(int c) const {
    const unsigned char* t = sqlite3_column_text(stmt_, c);
    if (!t) return "";
    return std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt_, c)));
}

std::string Statement::Blob(int c) const {
    const void* b = sqlite3_column_blob(stmt_, c);
    if (!b) return "";
    return std::string(static_cast<const char*>(b), static_cast<size_t>(sqlite3_column_bytes(stmt_, c)));
}

Database::Database(const std::string& path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
    try {
        Exec("pragma foreign_keys = off");
        if (!path.empty()) {
            // Commits of the server's own files need not wait for the disk.
            Exec("pragma journal_mode = wal");
            Exec("pragma synchronous = normal");
        }
    } catch (const std::exception&) {
        // Not a database (a damaged file): the database is not ok().
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

Database::~Database() { sqlite3_close(db_); }

void Database::Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "error";
        sqlite3_free(err);
        throw std::runtime_error("embedded server: " + msg);
    }
}

std::optional<int64_t> Database::QueryInt(const std::string& sql, const std::vector<std::string>& args) {
    Statement st(db_, sql);
    for (size_t i = 0; i < args.size(); ++i) st.Bind(static_cast<int>(i + 1), args[i]);
    if (!st.Step() || st.IsNull(0)) return std::nullopt;
    return st.Int(0);
}

Transaction::Transaction(Database& db) : db_(db) { db_.Exec("begin"); }
Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.Exec("rollback");
        } catch (...) {
        }
    }
}
void Transaction::Commit() {
    db_.Exec("commit");
    done_ = true;
}

}  // namespace sqlbridge::embedded
