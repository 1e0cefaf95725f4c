// The repertoire of the embedded server: the statements and procedures it
// answers. Each entry is a template (statement.h) or a procedure name with
// its parameters, and a handler that fills the results. Later work adds its
// own entries through a Register... function called from Repertoire::Get.
//
// Handlers never hand outside text to SQLite: captured names are resolved
// through the catalogue and values are bound.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sqlbridge/backend.h"
#include "sqlbridge/embedded/server.h"
#include "sqlbridge/embedded/statement.h"

namespace sqlbridge::embedded {

class EmbeddedSession;

// Version masks of entries.
enum : uint32_t { kOn490 = 1, kOn600 = 2, kOn1000 = 4, kOnAll = 7 };

class Context {
public:
    Context(Server& server, EmbeddedSession& session, Reporter& reporter);

    Server& server;
    EmbeddedSession& session;
    int32_t version() { return server.version(); }
    Database& Master() { return server.Master(); }
    // The current database (never null while a session lives).
    Database& Current();
    const std::string& CurrentName() const;
    int64_t Uid() const;

    // Starts a result set; rows follow with Add.
    void Columns(std::vector<ColumnInfo> columns);
    void Add(Row row);
    // A server message while the statement runs (severity 11 or more fails it).
    void Message(int32_t number, int32_t severity, const std::string& text);
    // Refuses the request: the message goes out, dbcallrequest returns 0.
    void Refuse(int32_t number, int32_t severity, const std::string& text);
    void ReturnStatus(int32_t status) { results.returnStatus = status; }

    BufferedResults results;
    bool refused = false;

private:
    Reporter& reporter_;
};

ColumnInfo Col(const std::string& name, int32_t type, int32_t length = 0);

// Procedure arguments, in the order of the entry's parameters.
struct ProcArgs {
    std::vector<std::optional<std::string>> values;
    // The value of parameter i, or fallback when it was not given or NULL.
    std::string Text(size_t i, const std::string& fallback = "") const;
    bool Has(size_t i) const { return i < values.size() && values[i].has_value(); }
};

using StatementHandler = std::function<void(Context&, const std::vector<Capture>&)>;
using ProcedureHandler = std::function<void(Context&, const ProcArgs&)>;
// A statement whose shape no template can hold (a list of any length): the
// handler reads the tokens itself and refuses what it cannot read.
using TokenHandler = std::function<void(Context&, const std::vector<Token>&)>;

class Repertoire {
public:
    static Repertoire& Get();

    // A statement; on servers outside `versions` it is refused with
    // `otherwise` (message 207, severity 16) as a server lacking the column would.
    void AddStatement(const std::string& pattern, StatementHandler handler, uint32_t versions = kOnAll,
                      const std::string& otherwise = "");
    // A statement beginning with the word `first`, read by its handler.
    void AddTokenStatement(const std::string& first, TokenHandler handler);
    // A procedure with its parameter names ("@kind", ...), in order.
    void AddProcedure(const std::string& name, std::vector<std::string> params, ProcedureHandler handler);

    // Runs the statement; false when nothing in the repertoire answers it.
    bool Dispatch(Context& context, const std::vector<Token>& tokens) const;
    // Whether a statement or token statement may answer a request whose first
    // word is `first` (lower case); when not, Dispatch answers it as a
    // procedure call or not at all.
    bool StartsStatement(const std::string& first) const;
    // The procedure call's part of Dispatch: false when no procedure has its name.
    bool CallProcedure(Context& context, const ProcedureCall& call) const;

private:
    Repertoire() = default;
    struct StatementEntry {
        std::vector<Token> pattern;
        std::string first;  // the pattern's first word in lower case ("" when it starts otherwise)
        StatementHandler handler;
        uint32_t versions;
        std::string otherwise;
    };
    struct ProcedureEntry {
        std::string name;
        std::vector<std::string> params;
        ProcedureHandler handler;
    };
    struct TokenEntry {
        std::string first;
        TokenHandler handler;
    };
    std::vector<StatementEntry> statements_;
    std::vector<TokenEntry> tokenStatements_;
    std::vector<ProcedureEntry> procedures_;
    // Each procedure name's first entry, so that a call finds its entry at once.
    std::unordered_map<std::string, size_t> procedureIndex_;
    // The first words of the statements and token statements; anyFirst_ when a
    // statement's pattern starts otherwise than with a word.
    std::unordered_set<std::string> firsts_;
    bool anyFirst_ = false;
};

// The parts of the repertoire (one file each).
void RegisterLoginStatements(Repertoire& r);
void RegisterCatalogueQueries(Repertoire& r);
void RegisterTableStatements(Repertoire& r);
void RegisterRepositoryStatements(Repertoire& r);
void RegisterScriptingProcedures(Repertoire& r);
void RegisterScriptStatements(Repertoire& r);
void RegisterDropProcedures(Repertoire& r);
// The batches of the program's create scripts that no template describes
// (object texts, create table, constraints, indexes, permissions, comment-only
// batches); false when the batch is none of them.
bool RunScriptBatch(Context& ctx, const std::string& sql, const std::vector<Token>& tokens);
// Whether RunScriptBatch may take a batch whose first word is `first` (lower case).
bool StartsScriptBatch(const std::string& first);
void RegisterBulkStatements(Repertoire& r);
// An insert of the login's open plan whose text starts as the plan's did and
// whose values are plain literals, inserted without tokenizing; false (nothing
// done) for any other statement.
bool InsertPlanned(Context& ctx, const std::string& sql);
// After a statement: an insert read in full that made or used the plan gives
// the plan its text up to the values.
void NoteInsertText(Context& ctx, const std::string& sql, const std::vector<Token>& tokens);

// Helpers for handlers.
std::string Lower(std::string s);
// Splits "owner.name" (owner "" when none).
void SplitQualified(const std::string& text, std::string& owner, std::string& name);
// The id of an object of one of `types` ("P", "V" ...) named by a qualified name, or 0.
int64_t FindObject(Server& server, Database& db, const std::string& qualified,
                   std::initializer_list<std::string_view> types);
std::string UserName(Database& db, int64_t uid);
// The columns of user type `type` that carry its rule (else default), or
// none, take `object` (0: none), as a server changes them with the type's.
void BindTypeColumns(Server& srv, Database& db, const std::string& type, bool rule, int64_t object);
// The names of a stored list "a,b,c" (empty names dropped).
std::vector<std::string> SplitNameList(const std::string& list);

}  // namespace sqlbridge::embedded
