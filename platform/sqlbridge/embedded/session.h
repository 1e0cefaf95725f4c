// A login to an embedded server.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sqlbridge/backend.h"
#include "sqlbridge/embedded/server.h"

namespace sqlbridge::embedded {

// What an insert into one table resolved, kept while the login's
// transaction is open (handlers_bulk.cpp).
struct InsertPlan;

class EmbeddedSession : public Session {
public:
    EmbeddedSession(std::shared_ptr<Server> server, Reporter& reporter, int64_t suid, std::string login,
                    std::string database);
    ~EmbeddedSession() override;

    std::unique_ptr<Results> Execute(const std::string& sql) override;
    bool UseDatabase(const std::string& name) override;
    bool IsDead() const override { return dead_; }
    bool TableColumns(const std::string& table, std::vector<ColumnInfo>& columns) override;
    std::unique_ptr<Results> ReadTable(const std::string& table) override;
    std::unique_ptr<BulkSink> WriteTable(const std::string& table,
                                         const std::vector<ColumnInfo>& columns) override;

    const std::string& database() const { return database_; }
    // The current database as Enter found it (databases stay open while the
    // server lives); null before the first Enter.
    Database* current() const { return current_; }
    int64_t suid() const { return suid_; }
    int64_t uid() const { return uid_; }
    const std::string& login() const { return login_; }
    Server& server() { return *server_; }
    std::shared_ptr<Server> sharedServer() const { return server_; }
    // Whether the batch before the running one ran without failure.
    bool lastBatchOk() const { return lastBatchOk_; }
    Reporter& reporter() { return reporter_; }
    // The "set" options of this login: the table whose identity column takes
    // explicit values (one at a time, 0 for none) and the longest text or
    // image value a select returns.
    struct Options {
        std::string identityInsertDb;
        int64_t identityInsertTable = 0;
        int32_t textSize = kDefaultTextSize;
        // The open transaction: its nesting depth (@@trancount) and the
        // databases it has written to.
        int32_t tranCount = 0;
        std::vector<Database*> tranDbs;
        // The table, columns and statements the last insert resolved; only
        // used inside a transaction, dropped when it ends and by any
        // statement other than an insert or a transaction statement.
        std::shared_ptr<InsertPlan> insertPlan;
    };
    static constexpr int32_t kDefaultTextSize = 32768;
    Options& options() { return options_; }
    // Checks the login's access and makes the database current.
    bool Enter(const std::string& name, bool report);
    // Ends the open transaction (nothing when none is open): its changes
    // kept, or undone; a storage fault on the way is reported when `report`.
    void EndTransaction(bool keep, bool report = true);
    // Takes `db` into the open transaction before it is written to (nothing
    // when none is open or it is in already).
    void JoinTransaction(Database& db);

private:
    std::shared_ptr<Server> server_;
    Reporter& reporter_;
    int64_t suid_;
    int64_t uid_ = 1;
    std::string login_;
    std::string database_;
    Database* current_ = nullptr;
    bool dead_ = false;
    bool lastBatchOk_ = true;
    Options options_;
};

}  // namespace sqlbridge::embedded
