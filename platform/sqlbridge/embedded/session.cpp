/*
 * Runs SQL batches, table listings and bulk copies for one login and turns failures into messages
 * to its Reporter. Execute takes a batch through the armed fault rules, then tries a kept insert
 * plan, a plain procedure call and at last the tokenizer with the repertoire, and hands back
 * buffered results. A transaction is a savepoint named tran in each database that JoinTransaction
 * took in, and EndTransaction closes them. A bulk load works above a savepoint of its own, bulk,
 * and its sink locks the server's mutex anew on each call.
 */
#include "sqlbridge/embedded/session.h"

#include <strings.h>

#include <stdexcept>

#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/statement.h"

namespace sqlbridge::embedded {
namespace {

// A fault of the server's own storage (a damaged or unwritable file): told as
// a server error, never thrown out of the layer.
void StorageFault(Reporter& reporter, const std::exception& e) {
    if (dynamic_cast<const DamagedDatabase*>(&e) != nullptr) {
        reporter.Message(14, 926, e.what());
        return;
    }
    reporter.Message(20, 21, std::string("Internal error of the embedded server: ") + e.what());
}

// The first words of the statements that may keep a transaction's insert plan.
bool KeepsInsertPlanWord(const std::string& first) {
    // Such batches can look like procedure calls: "begin tran" reads as a procedure begin with the
    // argument tran. The call branch of Execute drops the plan, so they are held back from it.
    // Expects lower case.
    return first == "begin" || first == "select" || first == "insert" || first == "commit" ||
           first == "rollback";
}

// The statements of a transaction of inserts, which change no table's shape.
bool KeepsInsertPlan(const std::vector<Token>& tokens) {
    const auto is = [&](size_t i, const char* word) {
        return i < tokens.size() && tokens[i].kind == Token::Word &&
               strcasecmp(tokens[i].text.c_str(), word) == 0;
    };
    // The token count is part of the test: "begin tran" keeps the plan, "begin tran t1" has three
    // tokens and drops it. "@@trancount" is one token because @ may start a word.
    if (is(0, "begin")) return tokens.size() == 2 && (is(1, "tran") || is(1, "transaction"));
    if (is(0, "select")) return tokens.size() == 2 && is(1, "@@trancount");
    return is(0, "insert") || is(0, "commit") || is(0, "rollback");
}

// Expects text from Normalize, which has no leading blank. "selec * from t" gives "selec"; text
// without a space is taken whole, up to 30 bytes.
std::string NearWord(const std::string& normalized) {
    std::string w = normalized.substr(0, normalized.find(' '));
    if (w.size() > 30) w.resize(30);
    return w;
}

// A bulk load into one table. Commit releases the savepoint and opens the next, Finish releases
// the last one, and destruction without a successful Finish undoes the rows inserted since the
// last Commit. The constructor takes no lock, so its caller must hold the server's mutex.
class TableSink : public BulkSink {
public:
    TableSink(Server& server, Database& db, int64_t table, std::vector<TableColumn> columns)
        : server_(server), db_(db), columns_(std::move(columns)) {
        std::string names, params;
        for (size_t i = 0; i < columns_.size(); ++i) {
            // Two columns give the parameters "?1, ?2", so number i + 1 belongs to columns_[i], as
            // Insert binds them.
            names += (i ? ", " : "") + Server::DataColumn(columns_[i].colid);
            params += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        sql_ = "insert into " + Server::DataTable(table) + "(" + names + ") values (" + params + ")";
        db_.Exec("savepoint bulk");
    }
    ~TableSink() override {
        std::lock_guard<std::recursive_mutex> lock(server_.mutex);
        // "rollback to" undoes the rows but leaves the savepoint on SQLite's stack, so the release
        // must follow. Exceptions end here because a destructor must not throw.
        if (open_) {
            try {
                db_.Exec("rollback to bulk");
                db_.Exec("release bulk");
            } catch (...) {
            }
        }
    }

    bool Insert(const Row& row, std::string& why) override {
        std::lock_guard<std::recursive_mutex> lock(server_.mutex);
        for (size_t i = 0; i < columns_.size(); ++i) {
            // Cells pair with columns by position: a short row is filled up with default cells,
            // and cells beyond the last column are ignored. This check runs first so that `why`
            // can name the column.
            const Cell& cell = i < row.size() ? row[i] : Cell{};
            if (cell.isNull && !columns_[i].nullable) {
                why = "column '" + columns_[i].name + "' does not allow NULL";
                return false;
            }
        }
        try {
            Statement st = db_.Prepare(sql_);
            for (size_t i = 0; i < columns_.size(); ++i)
                BindCell(st, static_cast<int>(i + 1), columns_[i], i < row.size() ? row[i] : Cell{});
            st.Run();
        } catch (const std::exception& e) {
            why = e.what();
            return false;
        }
        return true;
    }
    bool Commit() override {
        std::lock_guard<std::recursive_mutex> lock(server_.mutex);
        try {
            db_.Exec("release bulk");
            db_.Exec("savepoint bulk");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    bool Finish() override {
        std::lock_guard<std::recursive_mutex> lock(server_.mutex);
        try {
            db_.Exec("release bulk");
            // Cleared only after the release went through; a failed Finish leaves the rollback to
            // the destructor.
            open_ = false;
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    Server& server_;
    Database& db_;
    std::vector<TableColumn> columns_;
    std::string sql_;
    bool open_ = true;
};

}  // namespace

EmbeddedSession::EmbeddedSession(std::shared_ptr<Server> server, Reporter& reporter, int64_t suid,
                                 std::string login, std::string database)
    : server_(std::move(server)),
      reporter_(reporter),
      suid_(suid),
      login_(std::move(login)),
      database_(std::move(database)) {}

EmbeddedSession::~EmbeddedSession() {
    // A login that goes leaves nothing half done (told to no one: the login is going).
    EndTransaction(false, false);
    server_->journal.Add("disconnect", login_, database_);
}

void EmbeddedSession::EndTransaction(bool keep, bool report) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    // The session's state is emptied before the savepoints are touched, so it is outside the
    // transaction even if a database fails below. A nesting depth of 3 falls to 0 at once.
    const std::vector<Database*> dbs = std::move(options_.tranDbs);
    options_.tranDbs.clear();
    options_.tranCount = 0;
    options_.insertPlan.reset();
    for (Database* db : dbs) {
        try {
            // Undoing takes both statements, since "rollback to" keeps the savepoint open; keeping
            // the changes takes the release alone.
            if (!keep) db->Exec("rollback to tran");
            db->Exec("release tran");
        } catch (const std::exception& e) {
            if (report) StorageFault(reporter_, e);
        }
    }
}

// Opens the savepoint late, at the first call for this database in a transaction. A write made
// before the call would lie outside the savepoint and survive a rollback.
void EmbeddedSession::JoinTransaction(Database& db) {
    if (options_.tranCount == 0) return;
    for (const Database* in : options_.tranDbs)
        if (in == &db) return;
    db.Exec("savepoint tran");
    options_.tranDbs.push_back(&db);
}

bool EmbeddedSession::Enter(const std::string& name, bool report) {
    auto stored = server_->DatabaseName(name);
    Database* db = stored ? server_->Db(*stored) : nullptr;
    if (!db) {
        if (report)
            reporter_.Message(
                16, 911,
                "Attempt to locate entry in Sysdatabases for database '" + name +
                    "' by name failed - no entry found under that name. Make sure that the name is "
                    "entered properly.");
        return false;
    }
    auto user = server_->UserOf(*db, suid_);
    if (!user) {
        if (report)
            reporter_.Message(14, 916,
                              "Server user id " + std::to_string(suid_) +
                                  " is not a valid user in database '" + *stored + "'.");
        return false;
    }
    // Set together after both checks, so a failed Enter leaves the session in the database it was
    // in.
    database_ = *stored;
    current_ = db;
    uid_ = user->uid;
    return true;
}

// Null means a refused batch or a dead connection; IsDead tells them apart. The mutex must be
// recursive, as EndTransaction locks it again on the kill path.
std::unique_ptr<Results> EmbeddedSession::Execute(const std::string& sql) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    if (dead_) return nullptr;
    std::vector<FaultRule> faults;
    if (server_->faults.Armed()) faults = server_->faults.Take(Normalize(sql));
    // Kill and Refuse end the batch before its SQL runs, and the first of them in the list
    // decides. MessageBefore has a loop of its own below, so a batch ended here sends none.
    for (const FaultRule& f : faults) {
        if (f.action == FaultRule::Kill) {
            server_->journal.AddStatement("request", sql, database_);
            dead_ = true;
            EndTransaction(false);
            reporter_.Error(20047, 6, "The connection to the server is dead.");
            return nullptr;
        }
        if (f.action == FaultRule::Refuse) {
            server_->journal.AddStatement("refused", sql, database_);
            reporter_.Message(15, 102, "Incorrect syntax near '" + NearWord(Normalize(sql)) + "'.");
            return nullptr;
        }
    }
    for (const FaultRule& f : faults)
        if (f.action == FaultRule::MessageBefore) reporter_.Message(f.severity, f.number, f.text);

    std::vector<Token> tokens;
    Context ctx(*server_, *this, reporter_);
    bool answered = false;
    try {
        // The next row of a planned insert is read straight from its text.
        answered = InsertPlanned(ctx, sql);
        ProcedureCall call;
        std::string first;
        // The order of the tests counts: ReadProcedureCall fills `first`, which the other three
        // look at. When one of them fails, the batch goes on to the tokenizer.
        if (!answered && ReadProcedureCall(sql, call, first) && !StartsScriptBatch(first) &&
            !Repertoire::Get().StartsStatement(first) && !KeepsInsertPlanWord(first)) {
            // A plain procedure call, read once from its text: no script batch or
            // statement starts with its first word, so it takes Dispatch's way for it.
            options_.insertPlan.reset();
            answered = Repertoire::Get().CallProcedure(ctx, call);
        } else if (!answered) {
            // On an unclosed quote or bracket, `tokens` holds what was read before it, and the
            // plan is judged by that. The batch stays unanswered and gets message 102, as does one
            // of blanks alone.
            const bool tokenized = Tokenize(sql, tokens);
            if (!KeepsInsertPlan(tokens)) options_.insertPlan.reset();
            if (tokenized && sql.find_first_not_of(" \t\r\n") != std::string::npos) {
                // The statements of the program's create scripts first (statements_ddl.cpp).
                answered = RunScriptBatch(ctx, sql, tokens) || Repertoire::Get().Dispatch(ctx, tokens);
                NoteInsertText(ctx, sql, tokens);
            }
        }
    } catch (const DamagedDatabase& e) {
        // The refusal is already in ctx; marking the batch as answered keeps the syntax message
        // below from being added to it.
        ctx.Refuse(926, 14, e.what());
        answered = true;
    } catch (const std::exception& e) {
        // A fault of the server's own storage: reported as a server error.
        ctx.Refuse(21, 20, std::string("Internal error of the embedded server: ") + e.what());
        answered = true;
    }
    lastBatchOk_ = answered && !ctx.refused;
    if (!answered) {
        server_->journal.AddStatement("refused", sql, database_);
        reporter_.Message(15, 102, "Incorrect syntax near '" + NearWord(Normalize(sql)) + "'.");
        return nullptr;
    }
    server_->journal.AddStatement(ctx.refused ? "refused" : "request", sql, database_);
    if (ctx.refused) return nullptr;
    for (const FaultRule& f : faults) {
        // Each result set is cut on its own: with rows = 2, a set of five keeps its first two and
        // a set of one stays whole. The batch has already run in full.
        if (f.action == FaultRule::StopAfterRows)
            for (auto& set : ctx.results.sets)
                if (set.rows.size() > static_cast<size_t>(f.rows))
                    set.rows.resize(static_cast<size_t>(f.rows));
    }
    for (const FaultRule& f : faults)
        if (f.action == FaultRule::MessageAfter) reporter_.Message(f.severity, f.number, f.text);
    return std::make_unique<BufferedResults>(std::move(ctx.results));
}

bool EmbeddedSession::UseDatabase(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    if (dead_) return false;
    // Noted before Enter replaces database_, so the journal shows the database being left, and
    // failed attempts as well.
    server_->journal.Add("usedb", name, database_);
    bool ok = false;
    try {
        ok = Enter(name, true);
    } catch (const std::exception& e) {
        StorageFault(reporter_, e);
        return false;
    }
    if (ok) reporter_.Message(0, 5701, "Changed database context to '" + database_ + "'.");
    return ok;
}

bool EmbeddedSession::TableColumns(const std::string& table, std::vector<ColumnInfo>& columns) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        auto ref = server_->FindTable(database_, table);
        if (!ref) {
            reporter_.Message(16, 208, "Invalid object name '" + table + "'.");
            return false;
        }
        columns.clear();
        for (const TableColumn& c : server_->Columns(*server_->Db(ref->database), ref->id))
            columns.push_back(ResultColumn(c));
        return true;
    } catch (const std::exception& e) {
        StorageFault(reporter_, e);
        return false;
    }
}

std::unique_ptr<Results> EmbeddedSession::ReadTable(const std::string& table) {
    if (dead_) return nullptr;
    server_->journal.Add("bcp-out", table, database_);
    return Execute("select * from " + table);
}

// The caller's column list is not used: the sink takes the table's columns from the server, and
// the cells of each row must follow their order.
std::unique_ptr<BulkSink> EmbeddedSession::WriteTable(const std::string& table,
                                                      const std::vector<ColumnInfo>&) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    if (dead_) return nullptr;
    server_->journal.Add("bcp-in", table, database_);
    try {
        auto ref = server_->FindTable(database_, table);
        if (!ref) {
            reporter_.Message(16, 208, "Invalid object name '" + table + "'.");
            return nullptr;
        }
        Database* db = server_->Db(ref->database);
        return std::make_unique<TableSink>(*server_, *db, ref->id, server_->Columns(*db, ref->id));
    } catch (const std::exception& e) {
        StorageFault(reporter_, e);
        return nullptr;
    }
}

}  // namespace sqlbridge::embedded
