// The FreeTDS backend: real servers through libsybdb. It only moves
// statements, rows and messages; values are handed up in the layout of
// dbgetcoldata (which is DB-Library's own for the fixed types), and every type
// without a fixed layout goes up as text converted by the library.
#include <dlfcn.h>
#include <sybdb.h>
#include <sybfront.h>

#include <cstring>
#include <mutex>

#include "sqlbridge/backend.h"
#include "sqlbridge/routing.h"

namespace sqlbridge {
namespace {

// Messages of a login that has no DBPROCESS yet go to the reporter of the
// login being made (logins are made on one thread).
thread_local Reporter* g_connecting = nullptr;

// The session stores its reporter as the user data of the DBPROCESS. Until that is done, messages
// raised inside dbopen fall back to the login's reporter. The result is null when neither is set,
// so both handlers test it.
Reporter* ReporterOf(DBPROCESS* proc) {
    if (proc) {
        if (auto* r = reinterpret_cast<Reporter*>(dbgetuserdata(proc))) return r;
    }
    return g_connecting;
}

// INT_CANCEL makes the DB-Library call that raised the error return FAIL to its caller. INT_EXIT
// would end the whole program instead.
int OnError(DBPROCESS* proc, int severity, int dberr, int oserr, char* dberrstr, char* oserrstr) {
    if (Reporter* r = ReporterOf(proc))
        r->Error(dberr, severity, dberrstr ? dberrstr : "", oserr, oserrstr ? oserrstr : "");
    return INT_CANCEL;
}

// Passes on each message without filtering, as long as there is a reporter. DB-Library expects a
// message handler to return 0.
int OnMessage(DBPROCESS* proc, DBINT msgno, int, int severity, char* msgtext, char*, char*, int) {
    // 5701/5703 (database and language changed) are information for the log only.
    if (Reporter* r = ReporterOf(proc)) r->Message(severity, msgno, msgtext ? msgtext : "");
    return 0;
}

// The handlers belong to the whole process, so they are installed once, before the first login. A
// failed dbinit is remembered and not tried again: later calls return false at once.
bool EnsureInit() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        ok = dbinit() == SUCCEED;
        if (ok) {
            dberrhandle(OnError);
            dbmsghandle(OnMessage);
        }
    });
    return ok;
}

// The nullable types (SYBINTN and its like) do not tell the width, so the column length decides:
// SYBINTN with length 2 is SQLB_INT2. With length 8 it gives 0, and the column goes up as text.
int32_t FixedType(int type, int length) {
    switch (type) {
        case SYBINTN:
            return length == 1 ? SQLB_INT1 : length == 2 ? SQLB_INT2 : length == 4 ? SQLB_INT4 : 0;
        case SYBFLTN:
            return length == 4 ? SQLB_REAL : SQLB_FLT8;
        case SYBMONEYN:
            return length == 4 ? SQLB_MONEY4 : SQLB_MONEY;
        case SYBDATETIMN:
            return length == 4 ? SQLB_DATETIME4 : SQLB_DATETIME;
        case SYBINT1:
            return SQLB_INT1;
        case SYBINT2:
            return SQLB_INT2;
        case SYBINT4:
            return SQLB_INT4;
        case SYBBIT:
            return SQLB_BIT;
        case SYBREAL:
            return SQLB_REAL;
        case SYBFLT8:
            return SQLB_FLT8;
        case SYBMONEY:
            return SQLB_MONEY;
        case SYBMONEY4:
            return SQLB_MONEY4;
        case SYBDATETIME:
            return SQLB_DATETIME;
        case SYBDATETIME4:
            return SQLB_DATETIME4;
        case SYBCHAR:
            return SQLB_CHAR;
        case SYBVARCHAR:
            return SQLB_VARCHAR;
        case SYBTEXT:
            return SQLB_TEXT;
        case SYBBINARY:
            return SQLB_BINARY;
        case SYBVARBINARY:
            return SQLB_VARBINARY;
        case SYBIMAGE:
            return SQLB_IMAGE;
        case SYBNUMERIC:
            return SQLB_NUMERIC;
        case SYBDECIMAL:
            return SQLB_DECIMAL;
        default:
            return 0;  // goes up as text
    }
}

// Walks through the results of one command in the order DB-Library demands: dbresults for each
// set, then dbnextrow until its rows are used up. The DBPROCESS is borrowed from the session,
// which must live longer than this object.
class FreeTdsResults : public Results {
public:
    explicit FreeTdsResults(DBPROCESS* proc) : proc_(proc) {}

    bool NextSet(std::vector<ColumnInfo>& columns) override {
        if (done_) return false;
        // Rows that the caller left unread are fetched and dropped first, since dbresults expects
        // the previous set to have been read to its end.
        if (inSet_) {
            while (dbnextrow(proc_) != NO_MORE_ROWS)
                if (dbdead(proc_)) return Finish(true);
            inSet_ = false;
        }
        for (;;) {
            RETCODE rc = dbresults(proc_);
            if (rc == NO_MORE_RESULTS) return Finish(false);
            // A failed statement does not end the batch: the failure is noted and the results of
            // the following statements are still fetched, unless the connection is dead. Failed()
            // stays true from then on.
            if (rc == FAIL) {
                failed_ = true;
                if (dbdead(proc_)) return Finish(true);
                continue;
            }
            // Taken before the test for columns, so a procedure that returns a status but no rows
            // still has it recorded. A later status replaces an earlier one.
            if (dbhasretstat(proc_)) status_ = dbretstatus(proc_);
            int n = dbnumcols(proc_);
            // Statements without a result set, such as an update, have no columns and are passed
            // over.
            if (n <= 0) continue;
            columns.clear();
            types_.clear();
            for (int i = 1; i <= n; ++i) {
                ColumnInfo c;
                c.name = dbcolname(proc_, i) ? dbcolname(proc_, i) : "";
                int t = dbcoltype(proc_, i);
                int len = dbcollen(proc_, i);
                int32_t fixed = FixedType(t, len);
                c.type = fixed ? fixed : SQLB_VARCHAR;
                // Numeric, decimal and types without a fixed layout go up as text and get 255. All
                // others report the server's length: an int gives 4, a varchar(30) gives 30.
                c.maxLength =
                    fixed && !IsCharType(fixed) && fixed != SQLB_NUMERIC && fixed != SQLB_DECIMAL ? len : 255;
                if (fixed && (IsCharType(fixed) || fixed == SQLB_BINARY || fixed == SQLB_VARBINARY))
                    c.maxLength = len;
                if (DBTYPEINFO* ti = dbcoltypeinfo(proc_, i)) {
                    c.precision = ti->precision;
                    c.scale = ti->scale;
                }
                columns.push_back(c);
                // NextRow needs both: the mapped type tells whether to copy or convert, and the
                // server's own type tells dbconvert what it is reading.
                types_.push_back({t, fixed});
            }
            inSet_ = true;
            return true;
        }
    }

    // False means the end of the set or a failure; Failed() tells them apart. In both cases the
    // set is closed, so the next NextSet has nothing to drain.
    bool NextRow(Row& row) override {
        if (!inSet_) return false;
        STATUS st = dbnextrow(proc_);
        if (st == NO_MORE_ROWS || st == FAIL) {
            inSet_ = false;
            if (st == FAIL) failed_ = true;
            return false;
        }
        if (st != REG_ROW) return NextRow(row);  // compute rows are not passed up
        // Fresh cells for each row, so that a NULL column does not keep the value of the row
        // before.
        row.assign(types_.size(), Cell{});
        for (size_t i = 0; i < types_.size(); ++i) {
            int col = static_cast<int>(i + 1);
            BYTE* data = dbdata(proc_, col);
            DBINT len = dbdatlen(proc_, col);
            // Both conditions are needed: a value of length 0 with a valid pointer is an empty
            // value and not NULL.
            if (!data && len == 0) continue;  // NULL
            Cell& cell = row[i];
            cell.isNull = false;
            int32_t fixed = types_[i].fixed;
            // Copied byte for byte, in the machine's own layout. Numeric and decimal are left out
            // because their native form is a DB-Library structure, so they are converted to text
            // below.
            if (fixed && fixed != SQLB_NUMERIC && fixed != SQLB_DECIMAL) {
                cell.data.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(len));
            } else {
                char buf[512];
                DBINT n = dbconvert(proc_, types_[i].server, data, len, SYBCHAR, reinterpret_cast<BYTE*>(buf),
                                    sizeof buf - 1);
                // dbconvert returns the length it wrote, or -1 on failure; a failed conversion
                // gives an empty cell that is not NULL.
                cell.data.assign(buf, n > 0 ? static_cast<size_t>(n) : 0);
            }
        }
        return true;
    }

    // For a caller that stops before the last set, as TableColumns does: it frees the connection
    // for the next command. Once the results have been read to the end there is nothing to cancel.
    // NextSet and NextRow return false afterwards.
    void Cancel() override {
        if (!done_) dbcancel(proc_);
        done_ = true;
        inSet_ = false;
    }
    bool Failed() const override { return failed_; }
    int32_t ReturnStatus() const override { return status_; }

private:
    // Always returns false, so that NextSet can end with it. An earlier failure is not cleared by
    // Finish(false).
    bool Finish(bool failed) {
        done_ = true;
        inSet_ = false;
        if (failed) failed_ = true;
        return false;
    }
    struct Types {
        int server;
        int32_t fixed;
    };
    DBPROCESS* proc_;
    std::vector<Types> types_;
    bool inSet_ = false, done_ = false, failed_ = false;
    int32_t status_ = 0;
};

// Sends rows through the bulk copy that WriteTable has set up. The column count must be the one
// bound there, as Insert addresses the columns by position, counted from 1.
class FreeTdsSink : public BulkSink {
public:
    FreeTdsSink(DBPROCESS* proc, size_t columns) : proc_(proc), values_(columns) {}

    bool Insert(const Row& row, std::string& why) override {
        for (size_t i = 0; i < values_.size(); ++i) {
            int col = static_cast<int>(i + 1);
            const Cell* cell = i < row.size() ? &row[i] : nullptr;
            // A length of 0 tells bulk copy to send NULL. A row with fewer cells than the table
            // has columns is filled up with NULLs in the same way.
            if (!cell || cell->isNull) {
                bcp_collen(proc_, 0, col);
                continue;
            }
            // bcp_colptr stores just the address, and bcp_sendrow reads through it later, so the
            // bytes are kept in a member. Address and length are set again for each row, because
            // the assignment may move the buffer and a NULL before it set the length to 0.
            values_[i] = cell->data;
            bcp_colptr(proc_, reinterpret_cast<BYTE*>(values_[i].data()), col);
            bcp_collen(proc_, static_cast<DBINT>(values_[i].size()), col);
        }
        if (bcp_sendrow(proc_) != SUCCEED) {
            why = "the server refused the row";
            return false;
        }
        return true;
    }
    // bcp_batch returns the number of rows saved, or -1 on failure, so a batch of 0 rows is a
    // success.
    bool Commit() override { return bcp_batch(proc_) >= 0; }
    bool Finish() override { return bcp_done(proc_) >= 0; }

private:
    DBPROCESS* proc_;
    std::vector<std::string> values_;
};

// Tells bulk copy how the bytes of a cell are laid out. It has to agree with what NextRow hands
// up: native layout for the fixed types, characters for numeric and decimal.
int HostType(int32_t type) {
    switch (type) {
        case SQLB_INT1:
            return SYBINT1;
        case SQLB_INT2:
            return SYBINT2;
        case SQLB_INT4:
            return SYBINT4;
        case SQLB_BIT:
            return SYBBIT;
        case SQLB_REAL:
            return SYBREAL;
        case SQLB_FLT8:
            return SYBFLT8;
        case SQLB_MONEY:
            return SYBMONEY;
        case SQLB_MONEY4:
            return SYBMONEY4;
        case SQLB_DATETIME:
            return SYBDATETIME;
        case SQLB_DATETIME4:
            return SYBDATETIME4;
        case SQLB_BINARY:
        case SQLB_VARBINARY:
        case SQLB_IMAGE:
            return SYBBINARY;
        default:
            return SYBCHAR;  // text, numeric and decimal go as their text
    }
}

// Owns the DBPROCESS and closes it. Its results and sinks use the same connection and must not
// outlive it, and the reporter, which is kept as a bare pointer, must outlive the session.
class FreeTdsSession : public Session {
public:
    FreeTdsSession(DBPROCESS* proc, Reporter& reporter) : proc_(proc) {
        dbsetuserdata(proc_, reinterpret_cast<BYTE*>(&reporter));
    }
    ~FreeTdsSession() override { dbclose(proc_); }

    std::unique_ptr<Results> Execute(const std::string& sql) override {
        // dbcmd fills the command buffer, and dbsqlexec sends it and waits for the server's first
        // answer. On failure the command is cancelled, so that nothing of it is left pending for
        // the next one.
        if (dbcmd(proc_, sql.c_str()) != SUCCEED || dbsqlexec(proc_) != SUCCEED) {
            dbcancel(proc_);
            return nullptr;
        }
        return std::make_unique<FreeTdsResults>(proc_);
    }
    bool UseDatabase(const std::string& name) override { return dbuse(proc_, name.c_str()) == SUCCEED; }
    bool IsDead() const override { return dbdead(proc_); }

    bool TableColumns(const std::string& table, std::vector<ColumnInfo>& columns) override {
        // The condition is never true, so the server describes the columns without sending any
        // rows.
        auto r = Execute("select * from " + table + " where 1 = 0");
        if (!r) return false;
        bool ok = r->NextSet(columns);
        r->Cancel();
        return ok;
    }
    std::unique_ptr<Results> ReadTable(const std::string& table) override {
        return Execute("select * from " + table);
    }

    std::unique_ptr<BulkSink> WriteTable(const std::string& table,
                                         const std::vector<ColumnInfo>& columns) override {
        // Without a file name, bulk copy takes its rows from program variables, one bcp_sendrow at
        // a time.
        if (bcp_init(proc_, table.c_str(), nullptr, nullptr, DB_IN) != SUCCEED) return nullptr;
        // A placeholder address for the binding; Insert sets the real address and length of each
        // value. It is static because the library keeps the pointer after this function returns.
        static BYTE dummy = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (bcp_bind(proc_, &dummy, 0, 0, nullptr, 0, HostType(columns[i].type),
                         static_cast<int>(i + 1)) != SUCCEED)
                return nullptr;
        }
        return std::make_unique<FreeTdsSink>(proc_, columns.size());
    }

private:
    DBPROCESS* proc_;
};

class FreeTdsBackendImpl : public Backend {
public:
    std::unique_ptr<Session> Connect(const LoginRequest& req, Reporter& reporter) override {
        if (!EnsureInit()) {
            reporter.Error(20000, 9, "The FreeTDS library could not be started.");
            return nullptr;
        }
        LOGINREC* login = dblogin();
        if (!login) return nullptr;
        DBSETLUSER(login, req.user.c_str());
        DBSETLPWD(login, req.password.c_str());
        if (!req.host.empty()) DBSETLHOST(login, req.host.c_str());
        if (!req.program.empty()) DBSETLAPP(login, req.program.c_str());
        // Bulk copy must be enabled in the login record before dbopen; on a connection opened
        // without it, bcp_init fails.
        BCP_SETL(login, TRUE);
        dbsetlogintime(req.timeout);
        // Set only around dbopen, while there is no session yet to carry the reporter. Clearing it
        // keeps later messages from reaching a reporter that may be gone.
        g_connecting = &reporter;
        DBPROCESS* proc = dbopen(login, req.server.c_str());
        g_connecting = nullptr;
        dbloginfree(login);
        if (!proc) return nullptr;
        // The session takes over the connection before dbuse is called, so a failure there closes
        // it through the destructor, and the error reaches the reporter through the user data.
        auto session = std::make_unique<FreeTdsSession>(proc, reporter);
        if (!req.useDefaultDatabase && dbuse(proc, "master") != SUCCEED) return nullptr;
        return session;
    }
};

}  // namespace

Backend& FreeTdsBackend() {
    static FreeTdsBackendImpl backend;
    return backend;
}

std::string FreeTdsDescription() {
    return std::string("FreeTDS DB-Library ") + (dbversion() ? dbversion() : "?");
}

// Finds the loaded library that contains dbversion and returns a handle to it. RTLD_NOLOAD gives a
// handle only for a library that is already in memory, so no second copy is loaded. The result,
// null included, is kept for later calls.
void* FreeTdsModule() {
    static void* module = []() -> void* {
        Dl_info info;
        if (dladdr(reinterpret_cast<void*>(&dbversion), &info) == 0 || !info.dli_fname) return nullptr;
        return dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    }();
    return module;
}

}  // namespace sqlbridge
