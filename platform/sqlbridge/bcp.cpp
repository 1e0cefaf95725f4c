// Native bulk copy over row calls, with the native file codec.
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "sqlbridge/login.h"
#include "sqlbridge/native_file.h"
#include "sqlbridge/sql_text.h"

namespace sqlbridge {
namespace {

// "t", "owner.t", "db..t", "db.owner.t": each part an identifier, and none a
// variable's name (a copy moves the rows of a table).
bool IsTableName(const std::string& name) {
    if (!gantry::sql::IsObjectName(name)) return false;
    const std::optional<gantry::sql::ObjectNameParts> parts = gantry::sql::SplitObjectName(name);
    for (std::string_view part : {parts->database, parts->owner, parts->name})
        if (!part.empty() && part[0] == '@') return false;
    return true;
}

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A failed copy is an error of the copy, logged as one and kept for
// dbbcp_failure.
bool Fail(SqlBridgeLogin& login, const std::string& why) {
    if (login.bcpFailure.empty()) login.bcpFailure = why;
    RaiseMessage(&login, 16, SQLB_ERR_BCP, "Bulk copy: " + why);
    return false;
}

bool InRange(int64_t index, const BcpPlan& plan) {
    if (plan.first > 0 && index < plan.first) return false;
    if (plan.last > 0 && index > plan.last) return false;
    return true;
}

bool CopyOut(SqlBridgeLogin& login, const BcpPlan& plan, int32_t& copied) {
    std::unique_ptr<Results> results = login.session->ReadTable(plan.table);
    if (!results) return Fail(login, "the table " + plan.table + " cannot be read.");
    std::vector<ColumnInfo> columns;
    if (!results->NextSet(columns)) return Fail(login, "the table " + plan.table + " gave no rows.");
    File file(std::fopen(plan.dataFile.c_str(), "wb"));
    if (!file) return Fail(login, "cannot create the data file " + plan.dataFile + ".");
    NativeWriter writer(file.get());
    if (!writer.Header(columns)) return Fail(login, "cannot write the data file " + plan.dataFile + ".");
    Row row;
    int64_t index = 0;
    while (results->NextRow(row)) {
        ++index;
        if (plan.last > 0 && index > plan.last) break;
        if (!InRange(index, plan)) continue;
        if (!writer.Write(row)) {
            results->Cancel();
            return Fail(login, "cannot write the data file " + plan.dataFile + ".");
        }
        if (++copied % 1000 == 0) RaiseMessage(&login, 0, SQLB_MSG_ROWS_RETRIEVED, "1000 rows retrieved.");
    }
    // A read that failed part way (a server error while the rows came) is
    // no copy of the table.
    const bool failed = results->Failed() || login.failed;
    results->Cancel();
    if (login.session->IsDead()) return Fail(login, "the connection died.");
    if (failed) return Fail(login, "reading the table " + plan.table + " failed.");
    if (!writer.End()) return Fail(login, "cannot write the data file " + plan.dataFile + ".");
    return true;
}

// Reads the rows of a native file one at a time; the file is never held whole.
class NativeRows {
public:
    // False (with the reason told) when the file cannot be opened or its header is damaged.
    bool Open(SqlBridgeLogin& login, const std::string& path, std::vector<ColumnInfo>& columns) {
        file_.reset(std::fopen(path.c_str(), "rb"));
        if (!file_) return Fail(login, "cannot open the data file " + path + ".");
        reader_ = std::make_unique<NativeReader>(file_.get());
        std::string error;
        if (!reader_->Header(columns, error)) return Fail(login, path + ": " + error + ".");
        return true;
    }
    // 1 a row, 0 the end, -1 a damaged file (`error` set).
    int Next(Row& row, std::string& error) { return reader_->Next(row, error); }

private:
    File file_;
    std::unique_ptr<NativeReader> reader_;
};

bool CopyIn(SqlBridgeLogin& login, const BcpPlan& plan, int32_t& copied) {
    std::vector<ColumnInfo> fileColumns, tableColumns;
    std::string error;
    Row row;
    {
        // The file is checked whole before a row goes in: a damaged file loads
        // nothing. The check reads it through, one row at a time.
        NativeRows check;
        if (!check.Open(login, plan.dataFile, fileColumns)) return false;
        for (int r; (r = check.Next(row, error)) != 0;)
            if (r < 0) return Fail(login, plan.dataFile + ": " + error + ".");
    }
    if (!login.session->TableColumns(plan.table, tableColumns))
        return Fail(login, "no table " + plan.table + ".");
    if (fileColumns.size() != tableColumns.size())
        return Fail(login, plan.dataFile + " has " + std::to_string(fileColumns.size()) +
                               " columns, the table " + std::to_string(tableColumns.size()) + ".");
    NativeRows rows;
    if (!rows.Open(login, plan.dataFile, fileColumns)) return false;
    std::unique_ptr<BulkSink> sink = login.session->WriteTable(plan.table, tableColumns);
    if (!sink) return Fail(login, "the table " + plan.table + " cannot be written.");
    // Rejected rows go to the error file as they were read, in the native
    // format of the data file, so that it can be loaded again once mended.
    File errors;
    std::unique_ptr<NativeWriter> errorWriter;
    bool errorFileFailed = false;
    auto reject = [&](const Row& original, int64_t number, const std::string& why) {
        RaiseMessage(&login, 10, SQLB_MSG_ROW_REJECTED,
                     "Row " + std::to_string(number) + " of " + plan.dataFile + " rejected: " + why + ".");
        if (plan.errorFile.empty() || errorFileFailed) return;
        if (!errorWriter) {
            errors.reset(std::fopen(plan.errorFile.c_str(), "wb"));
            if (errors) errorWriter = std::make_unique<NativeWriter>(errors.get());
            if (!errorWriter || !errorWriter->Header(fileColumns)) {
                errorFileFailed = true;
                return;
            }
        }
        if (!errorWriter->Write(original)) errorFileFailed = true;
    };
    auto endErrors = [&] {
        bool ok = !errorFileFailed && (!errorWriter || errorWriter->End());
        if (errors && std::fclose(errors.release()) != 0) ok = false;
        if (!ok) Fail(login, "cannot write the error file " + plan.errorFile + ".");
        return ok;
    };
    // Only committed rows count: the rows of a batch still open when the copy
    // fails are rolled back with it.
    int32_t inBatch = 0;
    const auto rollBack = [&](const std::string& why) {
        copied -= inBatch;
        sink.reset();
        return Fail(login, why + (inBatch > 0 ? " The open batch of " + std::to_string(inBatch) +
                                                    " rows was rolled back; " + std::to_string(copied) +
                                                    " rows were committed."
                                              : ""));
    };
    int32_t rejected = 0;
    int32_t allowed = plan.maxErrors > 0 ? plan.maxErrors : 10;
    int64_t index = 0;
    for (int r; (r = rows.Next(row, error)) != 0;) {
        // Changed under the copy since the check.
        if (r < 0) {
            endErrors();
            return rollBack(plan.dataFile + ": " + error + ".");
        }
        ++index;
        if (plan.last > 0 && index > plan.last) break;
        if (!InRange(index, plan)) continue;
        std::string why;
        bool ok = true;
        const Row original = row;
        for (size_t i = 0; i < row.size() && ok; ++i) {
            if (row[i].isNull) continue;
            // A value not of its type's size (or a date out of range) is damaged: its row is rejected.
            if (!IsValidValue(fileColumns[i].type, row[i].data)) {
                ok = false;
                why = "column " + std::to_string(i + 1) + " holds a damaged value (" +
                      std::to_string(row[i].data.size()) + " bytes)";
                continue;
            }
            if (fileColumns[i].type == tableColumns[i].type) continue;
            auto converted = Convert(fileColumns[i].type, row[i].data, tableColumns[i].type);
            if (!converted) {
                ok = false;
                why = "column " + std::to_string(i + 1) + " cannot be converted";
            } else {
                row[i].data = *converted;
            }
        }
        if (ok) ok = sink->Insert(row, why);
        if (!ok) {
            ++rejected;
            reject(original, index, why);
            if (rejected > allowed) {
                endErrors();
                return rollBack("more than " + std::to_string(allowed) + " rows were rejected.");
            }
            continue;
        }
        ++copied;
        ++inBatch;
        if (copied % 1000 == 0) RaiseMessage(&login, 0, SQLB_MSG_ROWS_INSERTED, "1000 rows inserted.");
        if (plan.batch > 0 && inBatch >= plan.batch) {
            if (!sink->Commit()) return rollBack("a batch of rows could not be committed.");
            inBatch = 0;
        }
    }
    if (!endErrors()) return rollBack("the error file failed.");
    if (!sink->Finish()) return rollBack("the rows could not be committed.");
    return true;
}

}  // namespace
}  // namespace sqlbridge

using namespace sqlbridge;

int dbbcp_init(DBHANDLE handle, const char* table, const char* dataFile, const char* errorFile,
               int32_t direction) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login) return 0;
    login->bcp = BcpPlan{};
    login->bcpFailure.clear();
    if (!table || !IsTableName(table)) {
        Fail(*login, std::string("bad table name \"") + (table ? table : "") + "\".");
        return 0;
    }
    if (!dataFile || !*dataFile || (direction != SQLB_BCP_IN && direction != SQLB_BCP_OUT)) {
        Fail(*login, "a data file and a direction (1 in, 2 out) are required.");
        return 0;
    }
    login->bcp.prepared = true;
    login->bcp.table = table;
    login->bcp.dataFile = dataFile;
    login->bcp.errorFile = errorFile ? errorFile : "";
    login->bcp.direction = direction;
    return 1;
}

int dbbcp_control(DBHANDLE handle, int32_t option, int32_t value) {
    SqlBridgeLogin* login = Usable(handle);
    if (!login || !login->bcp.prepared || value < 0) return 0;
    switch (option) {
        case SQLB_BCP_MAXERRORS:
            login->bcp.maxErrors = value;
            return 1;
        case SQLB_BCP_FIRST:
            login->bcp.first = value;
            return 1;
        case SQLB_BCP_LAST:
            login->bcp.last = value;
            return 1;
        case SQLB_BCP_BATCH:
            login->bcp.batch = value;
            return 1;
        default:
            return 0;
    }
}

int dbbcp_exec(DBHANDLE handle, int32_t* rows) {
    if (rows) *rows = 0;
    SqlBridgeLogin* login = Usable(handle);
    if (!login || !login->bcp.prepared) return 0;
    BcpPlan plan = login->bcp;
    login->bcp = BcpPlan{};
    DropResults(*login);
    if (plan.first > 0 && plan.last > 0 && plan.first > plan.last) {
        Fail(*login, "the first row comes after the last row.");
        return 0;
    }
    int32_t copied = 0;
    login->bcpFailure.clear();
    // Server errors raised while the copy runs fail it, as they fail a request.
    login->failed = false;
    login->inRequest = true;
    bool ok = plan.direction == SQLB_BCP_OUT ? CopyOut(*login, plan, copied) : CopyIn(*login, plan, copied);
    login->inRequest = false;
    if (rows) *rows = copied;
    return ok ? 1 : 0;
}

const char* dbbcp_failure(DBHANDLE handle) {
    SqlBridgeLogin* login = Usable(handle);
    return login != nullptr ? login->bcpFailure.c_str() : "";
}
