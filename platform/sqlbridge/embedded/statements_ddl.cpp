// The statements of the program's own create scripts, so that a script
// extracted from one embedded server runs into another and scripts again:
//
//   create rule|default|view|proc[edure]|trigger ... as ...   the batch is
//       kept whole as the object's text (never handed to SQLite); a view
//       over a table or view that does not exist is refused (208)
//   create table name ( column type [(n[,m])] [null|not null] [identity], ... ) [on segment]
//   alter table name add constraint c primary key|unique (cols) | check (...)
//       | foreign key (cols) references [db..]table (cols)
//   alter table name add column type [(n[,m])] null   appended, NULL in every row
//   create [unique] [clustered] index i on table ( cols ) [with options] [on segment]
//   grant|revoke privilege [on object [(column)]] to|from grantee, several a batch
//   sp_addtype, sp_bindrule, sp_bindefault, sp_unbindrule, sp_unbindefault,
//   sp_primarykey, sp_foreignkey, sp_commonkey, sp_addgroup, sp_adduser,
//   sp_changedbowner, sp_addmessage, drop proc
//   the guarded drops of the drop scripts (statements_drop.cpp)
//   print "text"; the print pair "if (@@error=0) print ... else print ...",
//       judged on the batch before it; the text comes as message 0
//   a batch of comments only: nothing to do
//
// Everything is stored through the fixture builder's code, so objects made
// by a script look exactly like objects a test built. A statement the
// builder refuses is refused with the builder's reason.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/script_tokens.h"
#include "sqlbridge/embedded/session.h"

namespace sqlbridge::embedded {
namespace {

bool Exists(Context& ctx, const std::string& name) {
    return FindObject(ctx.server, ctx.Current(), name, {}) != 0;
}

void RefuseExisting(Context& ctx, const std::string& name) {
    ctx.Refuse(2714, 16, "There is already an object named '" + name + "' in the database.");
}

// The words that end a name of a from list where an alias could stand.
bool EndsFromItem(const std::vector<Token>& t, size_t i) {
    static const char* const words[] = {"where", "group",   "order", "having", "union", "join",
                                        "inner", "left",    "right", "full",   "outer", "cross",
                                        "on",    "compute", "for",   "with"};
    for (const char* w : words)
        if (Is(t, i, w)) return true;
    return false;
}

// As a real server does, a view is refused when its select reads from a
// table or view that does not exist: the names after "from", after the
// commas of a from list, and after "join". Names of another database, temp
// tables and the system tables are not looked at. True when refused.
bool RefuseMissingViewSource(Context& ctx, const std::vector<Token>& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (!Is(t, i, "from") && !Is(t, i, "join")) continue;
        const bool list = Is(t, i, "from");
        ++i;
        for (;;) {
            const std::string name = NameAt(t, i);
            if (name.empty()) break;
            // A name of the current database without its database part.
            const auto parts = gantry::sql::SplitObjectName(name);
            std::string local = name, plain = parts ? std::string(parts->name) : name;
            if (parts && parts->count == 3) {
                if (Lower(std::string(parts->database)) != Lower(ctx.CurrentName()))
                    local.clear();
                else
                    local = parts->owner.empty() ? plain : std::string(parts->owner) + "." + plain;
            }
            const bool skipped = local.empty() || plain[0] == '#' || Lower(plain).compare(0, 3, "sys") == 0;
            if (!skipped && FindObject(ctx.server, ctx.Current(), local, {"U", "V"}) == 0) {
                ctx.Refuse(208, 16, "Invalid object name '" + name + "'.");
                return true;
            }
            if (Is(t, i, "as")) ++i;
            if (i < t.size() && t[i].kind == Token::Word && !EndsFromItem(t, i)) ++i;  // an alias
            if (!list || !IsPunct(t, i, ",")) break;
            ++i;
        }
        --i;  // the loop looks at the word that ended the list again
    }
    return false;
}

// create rule|default|view|proc|trigger: the batch is the object's text.
bool CreateObjectText(Context& ctx, const std::string& sql, const std::vector<Token>& t) {
    if (!Is(t, 0, "create")) return false;
    std::string kind = t.size() > 1 && t[1].kind == Token::Word ? Lower(t[1].text) : "";
    if (kind != "rule" && kind != "default" && kind != "view" && kind != "proc" && kind != "procedure" &&
        kind != "trigger")
        return false;
    size_t i = 2;
    const std::string name = NameAt(t, i);
    if (name.empty()) return false;
    if (Exists(ctx, name)) {
        RefuseExisting(ctx, name);
        return true;
    }
    if (kind == "view" && RefuseMissingViewSource(ctx, t)) return true;
    if (kind == "rule")
        Build(ctx, [&](DatabaseBuilder& db) { db.Rule(name, sql); });
    else if (kind == "default")
        Build(ctx, [&](DatabaseBuilder& db) { db.Default(name, sql); });
    else if (kind == "view")
        Build(ctx, [&](DatabaseBuilder& db) { db.View(name, sql); });
    else if (kind != "trigger")
        Build(ctx, [&](DatabaseBuilder& db) { db.Procedure(name, sql); });
    else {
        if (!Is(t, i++, "on")) return false;
        const std::string table = NameAt(t, i);
        if (table.empty() || !Is(t, i++, "for")) return false;
        std::string actions;
        while (i < t.size() && !Is(t, i, "as")) actions += t[i++].text + " ";
        Build(ctx, [&](DatabaseBuilder& db) { db.Trigger(name, table, actions, sql); });
    }
    return true;
}

bool CreateTable(Context& ctx, const std::vector<Token>& t) {
    if (!Is(t, 0, "create") || !Is(t, 1, "table")) return false;
    size_t i = 2;
    const std::string name = NameAt(t, i);
    if (name.empty() || !IsPunct(t, i++, "(")) return false;
    std::vector<ColumnSpec> columns;
    for (;;) {
        if (i >= t.size() || t[i].kind != Token::Word) return false;
        std::string spec = t[i++].text;
        if (i >= t.size() || t[i].kind != Token::Word) return false;
        spec += " " + t[i++].text;
        if (IsPunct(t, i, "(")) {
            spec += "(";
            for (++i; i < t.size() && !IsPunct(t, i, ")"); ++i) spec += t[i].text;
            if (i++ >= t.size()) return false;
            spec += ")";
        }
        while (i < t.size() && t[i].kind == Token::Word) spec += " " + Lower(t[i++].text);
        columns.push_back(spec);
        if (IsPunct(t, i, ")")) break;
        if (!IsPunct(t, i++, ",")) return false;
    }
    ++i;
    std::string segment = "default";
    if (Is(t, i, "on") && i + 1 < t.size()) segment = t[i + 1].text;
    if (Exists(ctx, name)) {
        RefuseExisting(ctx, name);
        return true;
    }
    Build(ctx, [&](DatabaseBuilder& db) { db.Table(name, columns, segment); });
    return true;
}

// alter table t add c type null: the column is appended to the table.
bool AlterTableAddColumn(Context& ctx, const std::vector<Token>& t) {
    if (!Is(t, 0, "alter") || !Is(t, 1, "table")) return false;
    size_t i = 2;
    const std::string table = NameAt(t, i);
    if (table.empty() || !Is(t, i++, "add") || Is(t, i, "constraint")) return false;
    if (i + 1 >= t.size() || t[i].kind != Token::Word || t[i + 1].kind != Token::Word) return false;
    std::string spec = t[i].text + " " + t[i + 1].text;
    i += 2;
    if (IsPunct(t, i, "(")) {
        spec += "(";
        for (++i; i < t.size() && !IsPunct(t, i, ")"); ++i) spec += t[i].text;
        if (i++ >= t.size()) return false;
        spec += ")";
    }
    while (i < t.size() && t[i].kind == Token::Word) spec += " " + Lower(t[i++].text);
    if (i != t.size()) return false;
    Build(ctx, [&](DatabaseBuilder& db) { db.AddColumn(table, spec); });
    return true;
}

// The columns of "(a, b)" or "a,b", lower-cased and sorted.
std::vector<std::string> ColumnSet(std::string list) {
    for (char& c : list)
        if (c == '(' || c == ')' || c == ' ') c = ',';
    std::vector<std::string> names = SplitNameList(Lower(list));
    std::sort(names.begin(), names.end());
    return names;
}

// A foreign key needs a primary key, unique constraint or unique index on
// the columns it references (the primary key when it names none), as a
// server refuses it otherwise. False when refused.
bool RefuseForeignKey(Context& ctx, const std::string& name, const std::string& references,
                      const std::vector<std::string>& columns) {
    auto ref = ctx.server.FindTable(ctx.CurrentName(), references);
    if (!ref) {
        ctx.Refuse(1767, 16, "Foreign key '" + name + "' references invalid table '" + references + "'.");
        return false;
    }
    Database& db = *ctx.server.Db(ref->database);
    std::vector<std::string> wanted;
    for (const std::string& column : columns) wanted.push_back(Lower(column));
    std::sort(wanted.begin(), wanted.end());
    bool found = false;
    Statement keys = db.Prepare("select code, text from constraints where id = ?1 and code in (1, 2)");
    keys.Bind(1, ref->id);
    while (!found && keys.Step())
        found = wanted.empty() ? keys.Int(0) == 1 : ColumnSet(keys.Text(1)) == wanted;
    Statement indexes = db.Prepare("select keys from indexes where id = ?1 and status & 2 <> 0");
    indexes.Bind(1, ref->id);
    while (!found && !wanted.empty() && indexes.Step()) found = ColumnSet(indexes.Text(0)) == wanted;
    if (!found)
        ctx.Refuse(1776, 16,
                   "There are no primary or candidate keys in the referenced table '" + references +
                       "' that match the referencing column list in the foreign key '" + name + "'.");
    return found;
}

bool AlterTableConstraint(Context& ctx, const std::string& sql, const std::vector<Token>& t) {
    if (!Is(t, 0, "alter") || !Is(t, 1, "table")) return false;
    size_t i = 2;
    const std::string table = NameAt(t, i);
    if (table.empty() || !Is(t, i, "add") || !Is(t, i + 1, "constraint") || i + 2 >= t.size()) return false;
    const std::string name = t[i + 2].text;
    i += 3;
    // The definition as written, white space made single blanks.
    std::string lowered = Lower(sql);
    size_t at = lowered.find("constraint");
    at = at == std::string::npos ? std::string::npos : lowered.find(Lower(name), at + 10);
    if (at == std::string::npos) return false;
    // Kept as written, but for the line break the layout puts before
    // "references" (white space made single blanks there).
    std::string definition = sql.substr(at + name.size());
    definition = definition.substr(std::min(definition.size(), definition.find_first_not_of(" \t\r\n")));
    definition.erase(definition.find_last_not_of(" \t\r\n") + 1);
    int32_t code;
    std::string references;
    if (Is(t, i, "primary") && Is(t, i + 1, "key")) {
        code = 1;
        definition = definition.substr(definition.find('('));
    } else if (Is(t, i, "unique")) {
        code = 2;
        definition = definition.substr(definition.find('('));
    } else if (Is(t, i, "check")) {
        code = 3;
    } else if (Is(t, i, "foreign") && Is(t, i + 1, "key")) {
        code = 0;
        size_t j = i + 2;
        std::vector<std::string> cols;
        if (!NameList(t, j, cols) || !Is(t, j++, "references")) return false;
        references = NameAt(t, j);
        if (references.empty()) return false;
        std::vector<std::string> refCols;
        if (IsPunct(t, j, "(") && !NameList(t, j, refCols)) return false;
        if (!RefuseForeignKey(ctx, name, references, refCols)) return true;
        definition = Normalize(definition.substr(definition.find('(')));
        // "(cols) references db..table (cols)": the stored text names the table alone.
        const size_t ref = Lower(definition).find(" references ");
        if (ref == std::string::npos) return false;
        std::string after = definition.substr(ref + 12);
        after = after.substr(std::min(after.size(), references.size()));
        std::string plain =
            references.substr(references.rfind('.') == std::string::npos ? 0 : references.rfind('.') + 1);
        definition = definition.substr(0, ref) + " references " + plain + after;
        if (references.find('.') == std::string::npos) references = plain;
    } else {
        return false;
    }
    Build(ctx, [&](DatabaseBuilder& db) { db.Constraint(table, code, name, definition, references); });
    return true;
}

bool CreateIndex(Context& ctx, const std::vector<Token>& t) {
    if (!Is(t, 0, "create")) return false;
    size_t i = 1;
    int32_t flags = 0, maxRows = 0;
    if (Is(t, i, "unique")) flags |= 0x2, ++i;
    if (Is(t, i, "clustered"))
        flags |= 0x10, ++i;
    else if (Is(t, i, "nonclustered"))
        ++i;
    if (!Is(t, i++, "index") || i >= t.size()) return false;
    const std::string name = t[i++].text;
    if (!Is(t, i++, "on")) return false;
    const std::string table = NameAt(t, i);
    std::vector<std::string> keys;
    if (table.empty() || !NameList(t, i, keys)) return false;
    if (Is(t, i, "with")) {
        for (++i; i < t.size() && !Is(t, i, "on"); ++i) {
            if (Is(t, i, "ignore_dup_key"))
                flags |= 0x1;
            else if (Is(t, i, "ignore_dup_row"))
                flags |= 0x4;
            else if (Is(t, i, "allow_dup_row"))
                flags |= 0x40;
            else if (Is(t, i, "max_rows_per_page") && IsPunct(t, i + 1, "=") && i + 2 < t.size())
                maxRows = std::atoi(t[i + 2].text.c_str());
        }
    }
    std::string segment = "default";
    if (Is(t, i, "on") && i + 1 < t.size()) segment = t[i + 1].text;
    Build(ctx, [&](DatabaseBuilder& db) { db.Index(table, name, keys, flags, segment, maxRows); });
    return true;
}

// grant|revoke ..., several to a batch.
bool Permissions(Context& ctx, const std::vector<Token>& t) {
    if (!Is(t, 0, "grant") && !Is(t, 0, "revoke")) return false;
    struct Grant {
        std::string action, privilege, object, column, grantee;
    };
    std::vector<Grant> grants;
    size_t i = 0;
    while (i < t.size()) {
        Grant g;
        if (!Is(t, i, "grant") && !Is(t, i, "revoke")) return false;
        g.action = Lower(t[i++].text);
        while (i < t.size() && t[i].kind == Token::Word && !Is(t, i, "on") && !Is(t, i, "to") &&
               !Is(t, i, "from"))
            g.privilege += (g.privilege.empty() ? "" : " ") + t[i++].text;
        if (Is(t, i, "on")) {
            ++i;
            g.object = NameAt(t, i);
            if (IsPunct(t, i, "(") && i + 2 < t.size() && IsPunct(t, i + 2, ")")) {
                g.column = t[i + 1].text;
                i += 3;
            }
        }
        if (!Is(t, i, "to") && !Is(t, i, "from")) return false;
        ++i;
        if (i >= t.size() || g.privilege.empty()) return false;
        g.grantee = t[i++].text;
        grants.push_back(g);
    }
    for (const Grant& g : grants) {
        Build(ctx, [&](DatabaseBuilder& db) {
            if (g.action == "revoke")
                db.Revoke(g.privilege, g.object, g.grantee, g.column);
            else
                db.Permission(g.action, g.privilege, g.object, g.grantee, g.column);
        });
        if (ctx.refused) break;
    }
    return true;
}

std::string Arg(const ProcArgs& a, size_t i) {
    return a.Text(i);
}

void KeyProcedure(Context& ctx, const ProcArgs& a, int32_t type) {
    std::vector<std::string> keys, deps;
    const size_t first = type == 1 ? 1 : 2;
    for (size_t i = first; i < a.values.size(); ++i) {
        if (!a.Has(i)) continue;
        if (type == 3 && (i - first) % 2 == 1)
            deps.push_back(Arg(a, i));
        else
            keys.push_back(Arg(a, i));
    }
    Build(ctx, [&](DatabaseBuilder& db) { db.Key(Arg(a, 0), type, keys, type == 1 ? "" : Arg(a, 1), deps); });
}

std::vector<std::string> Params(const char* head, int count) {
    std::vector<std::string> p = {"@tabname"};
    if (head != nullptr) p.push_back(head);
    for (int i = 1; i <= count; ++i) p.push_back("@col" + std::to_string(i));
    return p;
}

}  // namespace

bool RunScriptBatch(Context& ctx, const std::string& sql, const std::vector<Token>& tokens) {
    if (tokens.empty()) return true;  // comments only
    return RunDropBatch(ctx, tokens) || CreateObjectText(ctx, sql, tokens) || CreateTable(ctx, tokens) ||
           AlterTableConstraint(ctx, sql, tokens) || AlterTableAddColumn(ctx, tokens) ||
           CreateIndex(ctx, tokens) || Permissions(ctx, tokens);
}

bool StartsScriptBatch(const std::string& first) {
    // The first words RunDropBatch and the create, alter and permission readers take.
    static constexpr std::string_view kWords[] = {"if",     "alter", "begin", "drop",
                                                  "create", "grant", "revoke"};
    for (std::string_view word : kWords)
        if (first == word) return true;
    return false;
}

void RegisterScriptStatements(Repertoire& r) {
    r.AddProcedure(
        "sp_addtype", {"@typename", "@phystype", "@nulltype"}, [](Context& ctx, const ProcArgs& a) {
            // A name of a type already there, user or system, is refused as a real server does.
            if (ctx.Current()
                    .QueryInt("select count(*) from types where name = ?1" + ctx.server.Ci(), {Arg(a, 0)})
                    .value_or(0) > 0) {
                ctx.Refuse(15029, 16, "The type '" + Arg(a, 0) + "' already exists.");
                return;
            }
            Build(ctx,
                  [&](DatabaseBuilder& db) { db.Type(Arg(a, 0), Arg(a, 1), Lower(Arg(a, 2)) == "null"); });
        });
    r.AddProcedure("sp_bindrule", {"@rulename", "@objname"}, [](Context& ctx, const ProcArgs& a) {
        Build(ctx, [&](DatabaseBuilder& db) { db.BindRule(Arg(a, 0), Arg(a, 1)); });
    });
    r.AddProcedure("sp_bindefault", {"@defname", "@objname"}, [](Context& ctx, const ProcArgs& a) {
        Build(ctx, [&](DatabaseBuilder& db) { db.BindDefault(Arg(a, 0), Arg(a, 1)); });
    });
    for (const char* which : {"sp_unbindrule", "sp_unbindefault"}) {
        const bool rule = std::string(which) == "sp_unbindrule";
        r.AddProcedure(which, {"@objname"}, [rule](Context& ctx, const ProcArgs& a) {
            const std::string target = Arg(a, 0);
            const size_t dot = target.find('.');
            Database& db = ctx.Current();
            if (dot == std::string::npos) {
                BindTypeColumns(ctx.server, db, target, rule, 0);
                db.Prepare(std::string("update types set ") + (rule ? "domain" : "tdefault") +
                           " = 0 where usertype >= 100 and name = ?1" + ctx.server.Ci())
                    .Bind(1, target)
                    .Run();
                return;
            }
            const int64_t table = FindObject(ctx.server, db, target.substr(0, dot), {"U"});
            if (!table) {
                ctx.Refuse(15104, 16, "No such table or column '" + target + "'.");
                return;
            }
            db.Prepare(std::string("update columns set ") + (rule ? "domain" : "cdefault") +
                       " = 0 where id = ?1 and name = ?2" + ctx.server.Ci())
                .Bind(1, table)
                .Bind(2, target.substr(dot + 1))
                .Run();
        });
    }
    r.AddProcedure("sp_primarykey", Params(nullptr, 8),
                   [](Context& ctx, const ProcArgs& a) { KeyProcedure(ctx, a, 1); });
    r.AddProcedure("sp_foreignkey", Params("@pktable", 8),
                   [](Context& ctx, const ProcArgs& a) { KeyProcedure(ctx, a, 2); });
    r.AddProcedure("sp_commonkey", Params("@tabname2", 16),
                   [](Context& ctx, const ProcArgs& a) { KeyProcedure(ctx, a, 3); });
    r.AddProcedure("sp_addgroup", {"@grpname"}, [](Context& ctx, const ProcArgs& a) {
        Build(ctx, [&](DatabaseBuilder& db) { db.Group(Arg(a, 0)); });
    });
    r.AddProcedure(
        "sp_adduser", {"@loginame", "@name_in_db", "@grpname"}, [](Context& ctx, const ProcArgs& a) {
            const std::string login = Arg(a, 0), user = a.Has(1) ? Arg(a, 1) : login;
            const std::string group = a.Has(2) ? Arg(a, 2) : "public";
            if (Lower(user) == "guest") {
                Build(ctx, [&](DatabaseBuilder& db) { db.Guest(); });
                return;
            }
            // A user without login is scripted with its own name in the login's place.
            Statement st = ctx.Master().Prepare("select 1 from logins where name = ?1" + ctx.server.Ci());
            st.Bind(1, login);
            const bool known = st.Step();
            Build(ctx, [&](DatabaseBuilder& db) {
                db.User(user, known || Lower(login) != Lower(user) ? login : "", group);
            });
        });
    r.AddProcedure("sp_changedbowner", {"@loginame"}, [](Context& ctx, const ProcArgs& a) {
        Build(ctx, [&](DatabaseBuilder& db) { db.Owner(Arg(a, 0)); });
    });
    r.AddProcedure("sp_addmessage", {"@msgnum", "@a", "@b", "@c"}, [](Context& ctx, const ProcArgs& a) {
        // number, severity, text, language (0x600) or number, text, language.
        const bool withSeverity = a.Has(3);
        const int32_t severity = withSeverity ? std::atoi(Arg(a, 1).c_str()) : 16;
        const std::string text = Arg(a, withSeverity ? 2 : 1), language = Arg(a, withSeverity ? 3 : 2);
        Build(ctx, [&](DatabaseBuilder& db) {
            db.Message(std::atoi(Arg(a, 0).c_str()), severity, text,
                       language.empty() ? "us_english" : language);
        });
    });
    r.AddStatement("drop proc ?n", [](Context& ctx, const std::vector<Capture>& c) {
        Database& db = ctx.Current();
        const int64_t id = FindObject(ctx.server, db, c[0].text, {"P"});
        if (!id) {
            ctx.Refuse(3701, 11, "Cannot drop the procedure '" + c[0].text + "', because it does not exist.");
            return;
        }
        db.Prepare("delete from comments where id = ?1").Bind(1, id).Run();
        db.Prepare("delete from objects where id = ?1").Bind(1, id).Run();
    });
    r.AddStatement("print ?s",
                   [](Context& ctx, const std::vector<Capture>& c) { ctx.Message(0, 0, c[0].text); });
    r.AddStatement("if ( @@error = 0 ) print ?s else print ?s",
                   [](Context& ctx, const std::vector<Capture>& c) {
                       ctx.Message(0, 0, ctx.session.lastBatchOk() ? c[0].text : c[1].text);
                   });
}

}  // namespace sqlbridge::embedded
