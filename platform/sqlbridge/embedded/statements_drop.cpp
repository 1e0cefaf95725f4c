// The batches of the program's drop scripts: each drop guarded by a test
// that the object exists, with or without a "begin ... end" block:
//
//   if exists (select ... from sysobjects|systypes|syskeys|sysindexes|sysusers
//              |master..sysmessages|sysusermessages where ...) statement
//   if object_id('name') is not null statement
//   begin statement ... end
//   drop rule|default|view|proc[edure]|trigger|table name, drop index t.i
//   alter table name drop constraint c
//   exec sp_droptype|sp_dropkey|sp_unbindrule|sp_unbindefault|sp_dropuser
//        |sp_dropgroup|sp_dropmessage ...
//   revoke ... from grantee; the print pair, judged on the statement before it
//
// Only the existence tests the drop writers send are answered; any other
// test is refused as a syntax error. The first statement that fails ends
// the batch, as the server reports it.
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "sqlbridge/embedded/script_tokens.h"

namespace sqlbridge::embedded {
namespace {

using Caps = std::vector<Capture>;

// Texts are bound before numbers, so the placeholders in the query must be numbered in that order:
// two names and a type number take ?1, ?2 and ?3. The result is 0 when the query yields no row.
int64_t Count(Context& ctx, const std::string& sql, const std::vector<std::string>& texts,
              const std::vector<int64_t>& numbers = {}) {
    Statement st = ctx.Current().Prepare(sql);
    int index = 1;
    for (const std::string& t : texts) st.Bind(index++, t);
    for (int64_t n : numbers) st.Bind(index++, n);
    return st.Step() ? st.Int(0) : 0;
}

// Pairs the wording of one existence test with the function that answers it from the embedded
// server's own tables. Captures arrive in the order of the placeholders, with ?s and ?i counted
// together: in "= ?s and type = ?i" the number is c[1].number.
struct ExistsForm {
    const char* pattern;
    std::function<bool(Context&, const Caps&)> test;
};

// Built on the first call and kept for the life of the program, so a test must not hold on to a
// context; it gets the current one as an argument. A new test needs its exact wording here, since
// Exists compares whole queries.
const std::vector<ExistsForm>& ExistsForms() {
    static const std::vector<ExistsForm> forms = [] {
        std::vector<ExistsForm> f;
        f.push_back(
            {"select name from sysobjects where name = ?s and type = ?s", [](Context& ctx, const Caps& c) {
                 return FindObject(ctx.server, ctx.Current(), c[0].text, {c[1].text}) != 0;
             }});
        // The owner comes second in the query but first in the name that is looked up: 't1', 'dbo'
        // and 'U' become "dbo.t1" with type U.
        f.push_back({"select name from sysobjects where name = ?s and uid = user_id ( ?s ) and type = ?s",
                     [](Context& ctx, const Caps& c) {
                         return FindObject(ctx.server, ctx.Current(), c[1].text + "." + c[0].text,
                                           {c[2].text}) != 0;
                     }});
        f.push_back({"select name from systypes where name = ?s", [](Context& ctx, const Caps& c) {
                         return Count(ctx, "select count(*) from types where name = ?1" + ctx.server.Ci(),
                                      {c[0].text}) > 0;
                     }});
        // The keys table refers to objects by id, so a join to objects takes the place of
        // object_name ( id ).
        f.push_back(
            {"select id from syskeys where object_name ( id ) = ?s and type = ?i",
             [](Context& ctx, const Caps& c) {
                 return Count(ctx,
                              "select count(*) from keys k join objects o on o.id = k.id where o.name = ?1" +
                                  ctx.server.Ci() + " and k.type = ?2",
                              {c[0].text}, {c[1].number}) > 0;
             }});
        // Both ends of the key are joined by id. These are inner joins, so a key whose depid
        // matches no object is not counted and the test does not hold for it.
        f.push_back(
            {"select id from syskeys where object_name ( id ) = ?s and object_name ( depid ) = ?s and type = "
             "?i",
             [](Context& ctx, const Caps& c) {
                 return Count(ctx,
                              "select count(*) from keys k join objects o on o.id = k.id join objects d on "
                              "d.id = k.depid where o.name = ?1" +
                                  ctx.server.Ci() + " and d.name = ?2" + ctx.server.Ci() + " and k.type = ?3",
                              {c[0].text, c[1].text}, {c[2].number}) > 0;
             }});
        f.push_back(
            {"select name from sysindexes where name = ?s and indid > 0 and object_name ( id ) = ?s",
             [](Context& ctx, const Caps& c) {
                 return Count(
                            ctx,
                            "select count(*) from indexes i join objects o on o.id = i.id where i.name = ?1" +
                                ctx.server.Ci() + " and i.indid > 0 and o.name = ?2" + ctx.server.Ci(),
                            {c[0].text, c[1].text}) > 0;
             }});
        f.push_back({"select * from sysusers where suid = -1", [](Context& ctx, const Caps&) {
                         return Count(ctx, "select count(*) from users where suid = -1", {}) > 0;
                     }});
        // A row with uid 5 and gid 0 passes; one with uid 5 and gid 5 does not, because rows with
        // equal ids are left to the next test.
        f.push_back({"select name from sysusers where name = ?s and uid > 1 and uid != gid",
                     [](Context& ctx, const Caps& c) {
                         return Count(ctx,
                                      "select count(*) from users where name = ?1" + ctx.server.Ci() +
                                          " and uid > 1 and uid <> gid",
                                      {c[0].text}) > 0;
                     }});
        // A row with uid 5, gid 5 and suid -5 meets all the conditions. One with uid 2, gid 2 and
        // suid -2 meets the first two and is excluded by the last.
        f.push_back(
            {"select name from sysusers where name = ?s and uid = gid and gid = - suid and suid != -2",
             [](Context& ctx, const Caps& c) {
                 return Count(ctx,
                              "select count(*) from users where name = ?1" + ctx.server.Ci() +
                                  " and uid = gid and gid = -suid and suid <> -2",
                              {c[0].text}) > 0;
             }});
        return f;
    }();
    return forms;
}

// Reads and executes in a single pass: a statement runs as soon as its end is found. When a later
// part turns out to be malformed, the statements before it have already been executed. The token
// vector is held by reference and must outlive the object.
class DropBatch {
public:
    DropBatch(Context& ctx, const std::vector<Token>& tokens) : ctx_(ctx), t_(tokens) {}

    // Runs every statement; false when the batch is not well formed.
    bool Run() {
        size_t i = 0;
        while (i < t_.size() && !ctx_.refused) {
            const size_t next = Statement(i, true);
            // An index that does not move forward counts as malformed too; without that test the
            // loop could repeat the same statement for ever.
            if (next == 0 || next <= i) return false;
            i = next;
        }
        return true;
    }

private:
    // The statement from token i, run when `run` is set; the index after
    // it, or 0 when it cannot be read.
    size_t Statement(size_t i, bool run) {
        // After a refusal the rest is neither read nor run. Returning the end of the tokens makes
        // the loops of the callers stop.
        if (ctx_.refused) return t_.size();
        if (Is(t_, i, "begin")) {
            size_t j = i + 1;
            // The body is read even when `run` is false, because only reading it statement by
            // statement finds the "end" that belongs to this "begin" and not to a nested block.
            while (j < t_.size() && !Is(t_, j, "end")) {
                const size_t next = Statement(j, run);
                if (next == 0 || next <= j) return 0;
                j = next;
            }
            // A block without its "end" gives 0. That also happens when a refusal inside the block
            // jumped to the end of the tokens, which is why RunDropBatch looks at `refused` before
            // it reports a syntax error.
            return j < t_.size() ? j + 1 : 0;
        }
        if (Is(t_, i, "if")) return Condition(i, run);
        const size_t end = SimpleEnd(i);
        // Execute gets a copy that holds just this statement, so its comparisons with s.size()
        // mean "nothing follows".
        if (run)
            Execute(
                std::vector<Token>(t_.begin() + static_cast<long>(i), t_.begin() + static_cast<long>(end)));
        return end;
    }

    // Tries the print pair, then the object_id guard, then the exists guard. For a guard, the
    // statement behind it is read in any case and executed only if the test holds, so the returned
    // index lies after that statement either way.
    size_t Condition(size_t i, bool run) {
        Caps caps;
        // Tokenized once and shared by all later batches. This pattern is the one place where
        // Condition accepts an "else".
        static const auto printPair = Pattern("if ( @@error = 0 ) print ?s else print ?s");
        if (MatchAt(printPair, i, caps)) {
            if (run) ctx_.Message(0, 0, lastOk_ ? caps[0].text : caps[1].text);
            return i + printPair.size();
        }
        static const auto objectId = Pattern("if object_id ( ?s ) is not null");
        if (MatchAt(objectId, i, caps)) {
            // `run` comes first, so a guard inside a skipped block is not looked up and stays
            // false, and whatever it guards is skipped as well.
            const bool holds = run && ObjectExists(caps[0].text);
            return Statement(i + objectId.size(), holds);
        }
        if (!Is(t_, i + 1, "exists") || !IsPunct(t_, i + 2, "(")) return 0;
        size_t close = i + 2;
        // Finds the parenthesis that closes "exists (". In "exists ( ... object_name ( id ) = 'k'
        // )" the depth goes 1, 2, 1, 0, so the inner pair does not end the search.
        for (int depth = 0; close < t_.size(); ++close) {
            if (IsPunct(t_, close, "(")) ++depth;
            if (IsPunct(t_, close, ")") && --depth == 0) break;
        }
        if (close >= t_.size()) return 0;
        const std::vector<Token> query(t_.begin() + static_cast<long>(i + 3),
                                       t_.begin() + static_cast<long>(close));
        bool holds = false;
        // An unknown test is refused only where it would have been executed; in a skipped branch
        // its wording is not examined.
        if (run && !Exists(query, holds)) {
            ctx_.Refuse(102, 15, "Incorrect syntax near 'exists'.");
            return t_.size();
        }
        return Statement(close + 1, holds);
    }

    // The end of a statement without a block: the next word that starts a
    // statement ("drop" after "alter table name" belongs to it; a right
    // ends at its grantee).
    size_t SimpleEnd(size_t i) const {
        // Rights need a rule of their own because "execute" is also a word that starts a
        // statement: the scan below would cut "revoke execute on p from u" after its first word.
        // With "from" at index 4 the end is 6, just after the grantee.
        if (Is(t_, i, "revoke") || Is(t_, i, "grant")) {
            size_t j = i + 1;
            while (j < t_.size() && !Is(t_, j, "from") && !Is(t_, j, "to")) ++j;
            return std::min(t_.size(), j + 2);
        }
        size_t j = i + 1;
        // Steps over the "drop" that belongs to the alter. In "alter table t drop constraint c
        // drop view v" the first drop is at 3, the scan goes on from 4, and the statement ends at
        // 6.
        if (Is(t_, i, "alter")) {
            while (j < t_.size() && !Is(t_, j, "drop")) ++j;
            ++j;
        }
        // In "drop view v drop table t" the scan from 1 stops at the second "drop", index 3. A
        // statement with no starting word after it runs to the end of the batch.
        for (; j < t_.size(); ++j) {
            for (const char* w :
                 {"if", "begin", "end", "drop", "alter", "exec", "execute", "revoke", "grant", "print"})
                if (Is(t_, j, w)) return j;
        }
        return t_.size();
    }

    // Carries out one statement that SimpleEnd has cut out. Each shape must use up all of its
    // tokens; leftovers make it a syntax error, so a longer form is not executed in part.
    void Execute(const std::vector<Token>& s) {
        size_t i = 1;
        if (Is(s, 0, "drop")) {
            static const std::vector<std::pair<const char*, const char*>> kinds = {
                {"rule", "R"},      {"default", "D"},  {"view", "V"}, {"proc", "P"},
                {"procedure", "P"}, {"trigger", "TR"}, {"table", "U"}};
            const std::string kind = s.size() > 1 ? Lower(s[1].text) : "";
            i = 2;
            const std::string name = NameAt(s, i);
            if (name.empty() || i != s.size()) return Syntax(s);
            if (kind == "index") {
                // Splits at the last dot, so that an owner stays with the table: "dbo.t1.ix" gives
                // table "dbo.t1" and index "ix".
                const size_t dot = name.rfind('.');
                if (dot == std::string::npos) return Syntax(s);
                Build(ctx_,
                      [&](DatabaseBuilder& db) { db.DropIndex(name.substr(0, dot), name.substr(dot + 1)); });
            } else {
                const char* type = nullptr;
                // The type goes to DropObject along with the name. "proc" and "procedure" both
                // give P; a word that is not in the list leaves the pointer null and is refused.
                for (const auto& k : kinds)
                    if (kind == k.first) type = k.second;
                if (type == nullptr) return Syntax(s);
                Build(ctx_, [&](DatabaseBuilder& db) { db.DropObject(name, type); });
            }
        } else if (Is(s, 0, "alter") && Is(s, 1, "table")) {
            i = 2;
            const std::string table = NameAt(s, i);
            // NameAt has moved i past the table name, so exactly "drop constraint c" must remain:
            // with i at 3 the statement has 6 tokens. A list of constraints does not fit and is
            // refused.
            if (table.empty() || !Is(s, i, "drop") || !Is(s, i + 1, "constraint") || i + 3 != s.size())
                return Syntax(s);
            const std::string name = s[i + 2].text;
            Build(ctx_, [&](DatabaseBuilder& db) { db.DropConstraint(table, name); });
        } else if (Is(s, 0, "revoke") || Is(s, 0, "grant")) {
            if (!RunScriptBatch(ctx_, std::string(), s)) return Syntax(s);
        } else if (!Repertoire::Get().Dispatch(ctx_, s)) {
            return Syntax(s);
        }
        lastOk_ = !ctx_.refused;
    }

    void Syntax(const std::vector<Token>& s) {
        ctx_.Refuse(102, 15, "Incorrect syntax near '" + (s.empty() ? std::string() : s[0].text) + "'.");
    }

    // Names such as "db..t" or "db.dbo.t" name a database, so they go to the lookup that starts
    // from the name of the current one. "t" and "dbo.t" are looked up in the current database,
    // with no restriction on the type.
    bool ObjectExists(const std::string& name) {
        if (name.find("..") != std::string::npos || std::count(name.begin(), name.end(), '.') > 1)
            return ctx_.server.FindTable(ctx_.CurrentName(), name).has_value();
        return FindObject(ctx_.server, ctx_.Current(), name, {}) != 0;
    }

    // False when the query is none of the existence tests of the drop scripts.
    bool Exists(const std::vector<Token>& query, bool& holds) {
        Caps caps;
        // The whole query must match a form. The first match decides, and its answer goes into
        // `holds`; the return value only says whether the question was understood.
        for (const ExistsForm& form : ExistsForms()) {
            if (!Match(Pattern(form.pattern), query, caps)) continue;
            holds = form.test(ctx_, caps);
            return true;
        }
        // The embedded server keeps user messages with their database.
        for (const char* table : {"master..sysmessages", "sysusermessages"}) {
            if (!Match(Pattern((std::string("select error from ") + table + " where error = ?i").c_str()),
                       query, caps))
                continue;
            holds =
                Count(ctx_, "select count(*) from usermessages where error = ?1", {}, {caps[0].number}) > 0;
            return true;
        }
        return false;
    }

    // Patterns are compared as tokens, so the spacing in their text has no meaning.
    static std::vector<Token> Pattern(const char* text) {
        std::vector<Token> p;
        Tokenize(text, p, true);
        return p;
    }

    bool MatchAt(const std::vector<Token>& pattern, size_t i, Caps& caps) const {
        // Without this test the slice below would run past the end of the batch. Match then sees
        // exactly as many tokens as the pattern has, whatever follows them.
        if (i + pattern.size() > t_.size()) return false;
        const std::vector<Token> part(t_.begin() + static_cast<long>(i),
                                      t_.begin() + static_cast<long>(i + pattern.size()));
        return Match(pattern, part, caps);
    }

    Context& ctx_;
    const std::vector<Token>& t_;
    // Starts true, so a print pair reached before any statement was executed, for example after a
    // guard that did not hold, prints its first text.
    bool lastOk_ = true;
};

}  // namespace

void RegisterDropProcedures(Repertoire& r) {
    // Captured by value in the handlers below, because they are called after this function has
    // returned.
    auto text = [](const ProcArgs& a, size_t i) { return a.Text(i); };
    r.AddProcedure("sp_droptype", {"@typename"}, [text](Context& ctx, const ProcArgs& a) {
        Build(ctx, [&](DatabaseBuilder& db) { db.DropType(text(a, 0)); });
    });
    r.AddProcedure(
        "sp_dropkey", {"@keytype", "@tabname", "@deptabname"}, [text](Context& ctx, const ProcArgs& a) {
            const std::string type = Lower(text(a, 0));
            // The type is compared in lower case, so 'PRIMARY' gives 1. The 0 for an unknown word
            // is refused before the database is touched.
            const int32_t code = type == "primary" ? 1 : type == "foreign" ? 2 : type == "common" ? 3 : 0;
            if (code == 0) {
                ctx.Refuse(17431, 16, "The key type must be 'primary', 'foreign' or 'common'.");
                return;
            }
            Build(ctx, [&](DatabaseBuilder& db) { db.DropKey(text(a, 1), code, text(a, 2)); });
        });
    r.AddProcedure("sp_dropuser", {"@name_in_db"}, [text](Context& ctx, const ProcArgs& a) {
        Build(ctx, [&](DatabaseBuilder& db) { db.DropUser(text(a, 0)); });
    });
    r.AddProcedure("sp_dropgroup", {"@grpname"}, [text](Context& ctx, const ProcArgs& a) {
        Build(ctx, [&](DatabaseBuilder& db) { db.DropGroup(text(a, 0)); });
    });
    r.AddProcedure("sp_dropmessage", {"@msgnum", "@lang"}, [text](Context& ctx, const ProcArgs& a) {
        Build(ctx, [&](DatabaseBuilder& db) { db.DropMessage(std::atoi(text(a, 0).c_str())); });
    });
}

// False means that the batch is not a drop script and nothing was done, so the caller can still
// treat it otherwise. True means that it was dealt with here, even if it ended in a refusal.
bool RunDropBatch(Context& ctx, const std::vector<Token>& t) {
    // A print pair alone is judged on the batch before it (statements_ddl.cpp).
    const bool guarded = Is(t, 0, "if") && (Is(t, 1, "exists") || Is(t, 1, "object_id"));
    // The first "add" or "drop" after "alter table" decides: "alter table t drop constraint c" is
    // taken, "alter table t add c int" is not.
    const bool alterDrop = Is(t, 0, "alter") && Is(t, 1, "table") && t.size() > 3 && [&] {
        for (size_t i = 2; i < t.size(); ++i)
            if (Is(t, i, "add"))
                return false;
            else if (Is(t, i, "drop"))
                return true;
        return false;
    }();
    // "begin tran" opens a transaction and has no matching "end", so it must not be read as a
    // block.
    const bool block = Is(t, 0, "begin") && !Is(t, 1, "tran") && !Is(t, 1, "transaction");
    if (!guarded && !alterDrop && !block && !(Is(t, 0, "drop") && !Is(t, 1, "proc"))) return false;
    DropBatch batch(ctx, t);
    // An error that a statement has already reported is kept; the general message is for batches
    // that could not be read.
    if (!batch.Run() && !ctx.refused) ctx.Refuse(102, 15, "Incorrect syntax near '" + t[0].text + "'.");
    return true;
}

}  // namespace sqlbridge::embedded
