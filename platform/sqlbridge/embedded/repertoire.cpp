/*
 * Finds the handler for a statement already split into tokens, and gives handlers their context
 * and name helpers. The single Repertoire is filled on first use, then searched in order:
 * patterns, handlers chosen by first word, and procedures. The first match wins, so registration
 * order is part of the behaviour. Handlers collect rows in the Context and send messages through
 * its reporter. A refused statement still counts as handled: Dispatch returns false only when
 * nothing recognises the statement.
 */
#include "sqlbridge/embedded/repertoire.h"

#include <algorithm>
#include <cctype>

#include "sqlbridge/embedded/session.h"
#include "sqlbridge/sql_text.h"

namespace sqlbridge::embedded {

Context::Context(Server& s, EmbeddedSession& sess, Reporter& reporter)
    : server(s), session(sess), reporter_(reporter) {}

// Falls back from the session's open database to a lookup by name, and then to master, so there is
// always a database to return.
Database& Context::Current() {
    Database* db = session.current() ? session.current() : server.Db(session.database());
    return db ? *db : server.Master();
}

const std::string& Context::CurrentName() const {
    return session.database();
}
int64_t Context::Uid() const {
    return session.uid();
}

// Starts a new result set. Call it before Add, which appends to the latest set and drops a row
// when there is none.
void Context::Columns(std::vector<ColumnInfo> columns) {
    results.sets.push_back({std::move(columns), {}});
}

void Context::Add(Row row) {
    if (results.sets.empty()) return;
    results.sets.back().rows.push_back(std::move(row));
}

void Context::Message(int32_t number, int32_t severity, const std::string& text) {
    reporter_.Message(severity, number, text);
}

// Sends the message and also marks the statement as refused, which Message does not. The reporter
// takes severity before number, the reverse of the order here.
void Context::Refuse(int32_t number, int32_t severity, const std::string& text) {
    reporter_.Message(severity, number, text);
    refused = true;
}

ColumnInfo Col(const std::string& name, int32_t type, int32_t length) {
    ColumnInfo c;
    c.name = name;
    c.type = type;
    // A given length wins, then the fixed length of the type, then 255 for types without one.
    c.maxLength = length > 0 ? length : (FixedLength(type) > 0 ? FixedLength(type) : 255);
    return c;
}

std::string ProcArgs::Text(size_t i, const std::string& fallback) const {
    return Has(i) ? *values[i] : fallback;
}

// The registration functions receive the new object directly. Calling Get from one of them would
// re-enter the initialization of this static.
Repertoire& Repertoire::Get() {
    static Repertoire* r = [] {
        auto* rep = new Repertoire;
        RegisterLoginStatements(*rep);
        RegisterCatalogueQueries(*rep);
        RegisterTableStatements(*rep);
        RegisterRepositoryStatements(*rep);
        RegisterScriptingProcedures(*rep);
        RegisterScriptStatements(*rep);
        RegisterBulkStatements(*rep);
        RegisterDropProcedures(*rep);
        return rep;
    }();
    return *r;
}

void Repertoire::AddStatement(const std::string& pattern, StatementHandler handler, uint32_t versions,
                              const std::string& otherwise) {
    StatementEntry e;
    Tokenize(pattern, e.pattern, true);
    if (!e.pattern.empty() && e.pattern[0].kind == Token::Word) e.first = Lower(e.pattern[0].text);
    // A pattern that does not begin with a word could match any statement, so StartsStatement must
    // then answer true for everything.
    if (e.first.empty())
        anyFirst_ = true;
    else
        firsts_.insert(e.first);
    e.handler = std::move(handler);
    e.versions = versions;
    e.otherwise = otherwise;
    statements_.push_back(std::move(e));
}

void Repertoire::AddTokenStatement(const std::string& first, TokenHandler handler) {
    tokenStatements_.push_back({Lower(first), std::move(handler)});
    firsts_.insert(tokenStatements_.back().first);
}

void Repertoire::AddProcedure(const std::string& name, std::vector<std::string> params,
                              ProcedureHandler handler) {
    // Register the name without "dbo.", because CallProcedure strips that prefix before the
    // lookup. The index holds positions, which stay valid as the vector grows, and emplace keeps
    // the first of two procedures with the same name.
    procedures_.push_back({Lower(name), std::move(params), std::move(handler)});
    procedureIndex_.emplace(procedures_.back().name, procedures_.size() - 1);
}

bool Repertoire::Dispatch(Context& ctx, const std::vector<Token>& tokens) const {
    // Any version other than the two tested is treated as 1000.
    uint32_t mine = ctx.version() == kVersion490 ? kOn490 : ctx.version() == kVersion600 ? kOn600 : kOn1000;
    std::vector<Capture> caps;
    const std::string first = !tokens.empty() && tokens[0].kind == Token::Word ? Lower(tokens[0].text) : "";
    for (const StatementEntry& e : statements_) {
        // A pattern that starts with another word cannot match.
        if (!e.first.empty() && (first.empty() || e.first[0] != first[0] || e.first != first)) continue;
        if (!Match(e.pattern, tokens, caps)) continue;
        // The pattern matches but is not offered on this version. Without a refusal text the
        // search goes on, so a later pattern can serve this version; with one, the statement ends
        // here as refused.
        if (!(e.versions & mine)) {
            if (e.otherwise.empty()) continue;
            ctx.Refuse(207, 16, e.otherwise);
            return true;
        }
        e.handler(ctx, caps);
        return true;
    }
    if (!first.empty()) {
        for (const TokenEntry& e : tokenStatements_) {
            if (e.first != first) continue;
            e.handler(ctx, tokens);
            return true;
        }
    }
    ProcedureCall call;
    return ParseProcedureCall(tokens, call) && CallProcedure(ctx, call);
}

// Expects a lower-case word, as the set holds lower-case words. Procedure names are not in it, so
// false does not rule out a procedure call.
bool Repertoire::StartsStatement(const std::string& first) const {
    return anyFirst_ || firsts_.count(first) > 0;
}

// Returns false only for an unknown procedure; wrong arguments are refused and count as handled.
bool Repertoire::CallProcedure(Context& ctx, const ProcedureCall& call) const {
    std::string name = Lower(call.name);
    if (name.rfind("dbo.", 0) == 0) name = name.substr(4);
    if (const auto found = procedureIndex_.find(name); found != procedureIndex_.end()) {
        const ProcedureEntry& p = procedures_[found->second];
        ProcArgs args;
        // One slot per declared parameter, so handlers can index by parameter position even when
        // arguments are omitted.
        args.values.resize(p.params.size());
        size_t position = 0;
        for (const ProcedureCall::Arg& a : call.args) {
            // Named arguments do not advance the position. With parameters a and b, the call "b =
            // 2, 1" puts 2 in b and 1 in a.
            size_t index = position;
            if (!a.param.empty()) {
                // The parameter count serves as the "not found" mark.
                index = p.params.size();
                for (size_t i = 0; i < p.params.size(); ++i)
                    if (Lower(p.params[i]) == Lower(a.param)) index = i;
                if (index == p.params.size()) {
                    ctx.Refuse(8145, 16, a.param + " is not a parameter for procedure " + call.name + ".");
                    return true;
                }
            } else {
                ++position;
            }
            if (index >= p.params.size()) {
                ctx.Refuse(8144, 16, "Procedure " + call.name + " has too many arguments specified.");
                return true;
            }
            // A null argument leaves its slot empty, so the handler sees it just like an omitted
            // one.
            if (!a.isNull) args.values[index] = a.value;
        }
        p.handler(ctx, args);
        return true;
    }
    return false;
}

std::string Lower(std::string s) {
    // The cast keeps bytes above 127 within the range tolower accepts.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void SplitQualified(const std::string& text, std::string& owner, std::string& name) {
    // "db..name" and "db.owner.name": the owner is the part just before the name.
    // A text of more than three parts names nothing: it is kept whole, as a
    // name no object has.
    const std::optional<gantry::sql::ObjectNameParts> parts = gantry::sql::SplitObjectName(text);
    owner = parts ? std::string(parts->owner) : std::string();
    name = parts ? std::string(parts->name) : text;
}

// Returns the object's id, or 0 when nothing fits. An empty type list accepts every type.
int64_t FindObject(Server& server, Database& db, const std::string& qualified,
                   std::initializer_list<std::string_view> types) {
    // Bound as views of `qualified`, which outlives the statement.
    const std::optional<gantry::sql::ObjectNameParts> parts = gantry::sql::SplitObjectName(qualified);
    const std::string_view owner = parts ? parts->owner : std::string_view();
    const std::string_view name = parts ? parts->name : std::string_view(qualified);
    // The objects of the name come through its index; their types and the
    // choice among them (the dbo's first, then the oldest) are made here, so
    // that the statement needs no temporary table and stays one cached text.
    static const std::string kSelect =
        "select o.id, o.uid, o.type from objects o join users u on u.uid = o.uid where ";
    // Chosen by case sensitivity first, then by whether an owner was given.
    static const std::string kTexts[2][2] = {
        {kSelect + "o.name = ?1", kSelect + "o.name = ?1 and u.name = ?2"},
        {kSelect + "o.name = ?1 collate nocase",
         kSelect + "o.name = ?1 collate nocase and u.name = ?2 collate nocase"}};
    Statement st = db.Prepare(kTexts[server.caseInsensitive() ? 1 : 0][owner.empty() ? 0 : 1]);
    st.BindKept(1, name);
    if (!owner.empty()) st.BindKept(2, owner);
    int64_t best = 0;
    bool bestIsDbo = false;
    while (st.Step()) {
        if (types.size() != 0 && std::find(types.begin(), types.end(), st.TextView(2)) == types.end())
            continue;
        const int64_t id = st.Int(0);
        const bool dbo = st.Int(1) == 1;
        // For ids 9 (uid 5), 12 (uid 1) and 7 (uid 5), the best goes from 9 to 12 and stays there,
        // because uid 1 outranks a lower id.
        if (best == 0 || (dbo && !bestIsDbo) || (dbo == bestIsDbo && id < best)) {
            best = id;
            bestIsDbo = dbo;
        }
    }
    return best;
}

std::vector<std::string> SplitNameList(const std::string& list) {
    std::vector<std::string> out;
    std::string name;
    // The added comma flushes the last name. Empty names are dropped but spaces are kept: "a,,b"
    // gives a and b, while "a, b" gives "a" and " b".
    for (char c : list + ",") {
        if (c == ',') {
            if (!name.empty()) out.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    return out;
}

// An unknown uid gives an empty name.
std::string UserName(Database& db, int64_t uid) {
    Statement st = db.Prepare("select name from users where uid = ?1");
    st.Bind(1, uid);
    return st.Step() ? st.Text(0) : std::string();
}

}  // namespace sqlbridge::embedded
