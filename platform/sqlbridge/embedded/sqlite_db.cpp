/*
 * Wraps one SQLite connection and its prepared statements, turning errors of preparing, stepping
 * and Exec into exceptions. A Statement takes an idle handle for its text from the Database or
 * prepares a new one, and gives it back when destroyed. The two share a generation number:
 * DropCache raises it, which tells statements still in use that their place in the cache is gone.
 * Statements must therefore end before their Database does.
 */
#include "sqlbridge/embedded/sqlite_db.h"

#include <cctype>
#include <stdexcept>

namespace sqlbridge::embedded {
namespace {

// Bound on the distinct statement texts kept idle per database.
constexpr size_t kCacheLimit = 256;

// Text that changes nothing of the schema: transaction control and pragmas of
// the connection. Anything else run through Exec may create or drop tables.
bool KeepsSchema(const std::string& sql) {
    size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    std::string word;
    while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])))
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(sql[i++])));
    // The whole first word is compared, so "rollback to tran" keeps the cache. Unlisted words such
    // as "insert", and text that starts with a comment, count as changing the schema, which costs
    // no more than preparing again.
    for (const char* w : {"begin", "commit", "end", "rollback", "savepoint", "release", "pragma"})
        if (word == w) return true;
    return false;
}

}  // namespace

Statement::Statement(Database& owner, std::string_view sql)
    : owner_(&owner), db_(owner.handle()), generation_(owner.generation_) {
    // Sets slot_ even when the text is known but has no idle handle, so that the one prepared
    // below can go back without a lookup.
    stmt_ = owner.TakeCached(sql, slot_);
    if (stmt_) return;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("embedded server: ") + sqlite3_errmsg(db_) +
                                 " in: " + std::string(sql));
}

Statement::~Statement() {
    if (stmt_) owner_->GiveBack(stmt_, generation_, slot_);
}

Statement& Statement::Bind(int index, const std::string& value) {
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}
Statement& Statement::BindKept(int index, std::string_view value) {
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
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

void Statement::Reset() {
    // sqlite3_reset alone keeps the old bindings, hence the second call.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::IsNull(int c) const {
    return sqlite3_column_type(stmt_, c) == SQLITE_NULL;
}
int64_t Statement::Int(int c) const {
    return sqlite3_column_int64(stmt_, c);
}
double Statement::Double(int c) const {
    return sqlite3_column_double(stmt_, c);
}
int Statement::Type(int c) const {
    return sqlite3_column_type(stmt_, c);
}

std::string Statement::Text(int c) const {
    // The text is fetched before its length, because the fetch may convert the value and so change
    // its byte count. NULL comes back as an empty string; IsNull tells the two apart.
    const unsigned char* t = sqlite3_column_text(stmt_, c);
    if (!t) return "";
    return std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt_, c)));
}

std::string_view Statement::TextView(int c) const {
    const unsigned char* t = sqlite3_column_text(stmt_, c);
    if (!t) return {};
    return {reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt_, c))};
}

std::string Statement::Blob(int c) const {
    const void* b = sqlite3_column_blob(stmt_, c);
    if (!b) return "";
    return std::string(static_cast<const char*>(b), static_cast<size_t>(sqlite3_column_bytes(stmt_, c)));
}

Database::Database(const std::string& path) {
    // No mutex of SQLite's own: a database is only used under its server's
    // mutex (server.h), so SQLite need not lock the connection on every call.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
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

Database::~Database() {
    // The idle handles go first: sqlite3_close refuses to close a connection that still has
    // statements.
    DropCache();
    sqlite3_close(db_);
}

sqlite3_stmt* Database::TakeCached(std::string_view sql, std::vector<sqlite3_stmt*>*& slot) {
    auto it = idle_.find(sql);
    // The pointer stays good while other texts are added, since an unordered_map does not move its
    // elements when it grows. The handle itself leaves the list, so two live statements of one
    // text never share it.
    slot = it == idle_.end() ? nullptr : &it->second;
    if (it == idle_.end() || it->second.empty()) return nullptr;
    sqlite3_stmt* stmt = it->second.back();
    it->second.pop_back();
    --idleCount_;
    return stmt;
}

void Database::GiveBack(sqlite3_stmt* stmt, uint64_t generation, std::vector<sqlite3_stmt*>* slot) {
    // The cache's lists stay where they are until the cache is dropped, which
    // changes the generation.
    if (slot && generation == generation_) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        slot->push_back(stmt);
        ++idleCount_;
        return;
    }
    const std::string_view sql = sqlite3_sql(stmt);
    auto it = generation == generation_ ? idle_.find(sql) : idle_.end();
    // The limit counts texts, not handles. With 256 texts in the cache, a handle of a new text is
    // finalized, while one of a known text is still kept. A handle from an older generation is
    // finalized in either case.
    if (it == idle_.end() && (generation != generation_ || idle_.size() >= kCacheLimit)) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (it == idle_.end()) it = idle_.emplace(sql, std::vector<sqlite3_stmt*>{}).first;
    it->second.push_back(stmt);
    ++idleCount_;
}

void Database::DropCache() {
    for (auto& [sql, stmts] : idle_)
        for (sqlite3_stmt* stmt : stmts) sqlite3_finalize(stmt);
    idle_.clear();
    idleCount_ = 0;
    // Statements in use hold pointers into the lists just destroyed. One taken at generation 3
    // finds 4 when it returns, so GiveBack leaves its slot alone and finalizes it.
    ++generation_;
}

size_t Database::CachedStatements() const {
    return idleCount_;
}

void Database::Exec(const std::string& sql) {
    // Dropped before the text runs, so the cache is emptied even if the text then fails.
    if (!KeepsSchema(sql)) DropCache();
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        // Copied first, because SQLite's buffer must be freed before the throw.
        std::string msg = err ? err : "error";
        sqlite3_free(err);
        throw std::runtime_error("embedded server: " + msg);
    }
}

std::optional<int64_t> Database::QueryInt(const std::string& sql, const std::vector<std::string>& args) {
    Statement st(*this, sql);
    for (size_t i = 0; i < args.size(); ++i) st.Bind(static_cast<int>(i + 1), args[i]);
    // No row and a NULL both give nullopt; Int alone would turn NULL into 0.
    if (!st.Step() || st.IsNull(0)) return std::nullopt;
    return st.Int(0);
}

Transaction::Transaction(Database& db) : db_(db) {
    db_.Exec("begin");
}
Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.Exec("rollback");
        } catch (...) {
        }
    }
}
void Transaction::Commit() {
    // If the commit throws, done_ stays false and the destructor rolls back.
    db_.Exec("commit");
    done_ = true;
}

}  // namespace sqlbridge::embedded
