// The interface between the shared layer and its backends (FreeTDS, the
// embedded server). A backend only moves statements, rows and messages; the
// cursor, dbscanf, conversions and bulk copy live above it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sqlbridge/value.h"

namespace sqlbridge {

// Where a backend reports server messages and library errors of one login.
class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void Message(int32_t severity, int32_t number, const std::string& text) = 0;
    virtual void Error(int32_t number, int32_t severity, const std::string& text, int32_t osNumber = 0,
                       const std::string& osText = "") = 0;
};

// The results of one request: result sets, each with its columns and rows.
class Results {
public:
    virtual ~Results() = default;
    // Moves to the next result set; false when none is left.
    virtual bool NextSet(std::vector<ColumnInfo>& columns) = 0;
    // The next row of the current set; false at its end.
    virtual bool NextRow(Row& row) = 0;
    // Drops everything not read yet.
    virtual void Cancel() = 0;
    // True when a failure showed while the results were read.
    virtual bool Failed() const { return false; }
    // Return status of a procedure call (0 when none was given).
    virtual int32_t ReturnStatus() const { return 0; }
};

// Results held in memory, as the embedded server produces them.
class BufferedResults : public Results {
public:
    struct Set {
        std::vector<ColumnInfo> columns;
        std::vector<Row> rows;
    };
    std::vector<Set> sets;
    bool failed = false;
    int32_t returnStatus = 0;

    bool NextSet(std::vector<ColumnInfo>& columns) override;
    bool NextRow(Row& row) override;
    void Cancel() override;
    bool Failed() const override { return failed; }
    int32_t ReturnStatus() const override { return returnStatus; }

private:
    size_t set_ = 0;
    size_t row_ = 0;
    bool started_ = false;
};

// A table that bulk copy moves rows into.
class BulkSink {
public:
    virtual ~BulkSink() = default;
    // Inserts one row (cells in column order); false when the row is rejected
    // (its reason goes to `why`).
    virtual bool Insert(const Row& row, std::string& why) = 0;
    // Commits the rows inserted so far.
    virtual bool Commit() = 0;
    // Ends the copy; false when it failed.
    virtual bool Finish() = 0;
};

struct LoginRequest {
    std::string server, user, password, host, program;
    int32_t timeout = 60;
    bool useDefaultDatabase = true;
};

// One login.
class Session {
public:
    virtual ~Session() = default;
    // Sends one batch; null when it was refused (the reason was reported).
    virtual std::unique_ptr<Results> Execute(const std::string& sql) = 0;
    virtual bool UseDatabase(const std::string& name) = 0;
    virtual bool IsDead() const = 0;
    // Bulk copy: the columns of a table, a reader of all its rows, a sink.
    // `table` is a checked name ("db..t", "owner.t", "db.owner.t" or "t").
    virtual bool TableColumns(const std::string& table, std::vector<ColumnInfo>& columns) = 0;
    virtual std::unique_ptr<Results> ReadTable(const std::string& table) = 0;
    virtual std::unique_ptr<BulkSink> WriteTable(const std::string& table,
                                                 const std::vector<ColumnInfo>& columns) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Logs in; null on failure (the reasons were reported).
    virtual std::unique_ptr<Session> Connect(const LoginRequest& request, Reporter& reporter) = 0;
};

}  // namespace sqlbridge
