// The catalogue queries and sp_a_ procedures that the program's connection
// sends: databases, users, object lists by kind, object texts, bindings,
// constraints, triggers, external references, indexes and table columns.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "sqlbridge/datetime.h"
#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/session.h"

namespace sqlbridge::embedded {
namespace {

// Answers a fixed set of catalogue statements and procedures from the embedded server's own
// tables, shaping the rows as the system tables would give them. RegisterCatalogueQueries at the
// end ties each statement text or procedure name to a handler. A handler describes its columns,
// finds the object or database it was asked about, runs a prepared query with bound values and
// adds its rows to the Context. An object name that is not found leaves the columns with no rows,
// while a bad date, object kind or table name goes to ctx.Refuse with an error number and text.
// Handlers keep no state between calls; what they share is reached through the Context.
const char* kEpochIso = "1900-01-01 00:00:00.000";

// T-SQL LIKE: % any run, _ one character, [abc] / [a-c] / [^a] a set.
bool Like(const std::string& p, size_t i, const std::string& s, size_t j, bool ci) {
    // The casts to unsigned char matter: std::tolower is undefined for negative values, which a
    // plain char above 127 can be.
    auto eq = [ci](char a, char b) {
        return ci ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))
                  : a == b;
    };
    // Walks pattern index i and text index j together. Only a % needs backtracking, done by
    // recursion on the rest of the pattern; the other forms consume exactly one character of s or
    // fail.
    while (i < p.size()) {
        char c = p[i];
        if (c == '%') {
            while (i < p.size() && p[i] == '%') ++i;
            // A trailing % accepts whatever is left, even nothing, so no recursion is needed.
            if (i == p.size()) return true;
            // Tries the rest of the pattern at each later position, including the empty tail at
            // s.size(). For "a%c" on "abcc", k = 1 fails on b, k = 2 matches c but leaves a
            // character over, and k = 3 succeeds.
            for (size_t k = j; k <= s.size(); ++k)
                if (Like(p, i, s, k, ci)) return true;
            return false;
        }
        // This test must follow the % case, since % may still match an exhausted text while the
        // remaining forms need a character to read.
        if (j >= s.size()) return false;
        if (c == '_') {
            ++i;
            ++j;
            continue;
        }
        if (c == '[') {
            // Without a closing bracket the code falls through to the plain comparison below, so
            // "[" then matches itself.
            size_t end = p.find(']', i + 1);
            if (end != std::string::npos) {
                std::string set = p.substr(i + 1, end - i - 1);
                // An empty set "[]" matches nothing, while "[^]" matches any one character,
                // because nothing is found in the set and the result is negated.
                bool negate = !set.empty() && set[0] == '^';
                if (negate) set = set.substr(1);
                bool in = false;
                for (size_t k = 0; k < set.size(); ++k) {
                    // A dash makes a range only with a character on both sides. In "a-c" the three
                    // characters are taken at once, the extra k += 2 adding to the loop's own
                    // step; in "a-" the dash is an ordinary member.
                    if (k + 2 < set.size() && set[k + 1] == '-') {
                        char lo = set[k], hi = set[k + 2];
                        char x = s[j];
                        // The range test does not go through eq, so the character and both bounds
                        // are folded here to keep it in line with the single-character test.
                        if (ci) {
                            x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
                            lo = static_cast<char>(std::tolower(static_cast<unsigned char>(lo)));
                            hi = static_cast<char>(std::tolower(static_cast<unsigned char>(hi)));
                        }
                        if (x >= lo && x <= hi) in = true;
                        k += 2;
                    } else if (eq(set[k], s[j])) {
                        in = true;
                    }
                }
                // Fails when the character is outside a plain set or inside a negated one.
                if (in == negate) return false;
                i = end + 1;
                ++j;
                continue;
            }
        }
        if (!eq(c, s[j])) return false;
        ++i;
        ++j;
    }
    // The match is anchored at both ends: "ab" does not match "abc", because a character remains
    // once the pattern is used up.
    return j == s.size();
}

// Reads a date argument with three outcomes: an empty string means no limit was given, nullopt
// means the text was refused as unreadable, and otherwise the ISO text is returned. Callers must
// test for nullopt first and for emptiness second.
std::optional<std::string> DateArg(Context& ctx, const ProcArgs& a, size_t i, bool endOfDay) {
    if (!a.Has(i) || a.Text(i).empty()) return std::string();
    auto d = ParseDate(a.Text(i));
    if (!d) {
        ctx.Refuse(241, 16, "Syntax error converting datetime from character string.");
        return std::nullopt;
    }
    // Moves an upper limit to midnight of the following day, to be used as an exclusive bound. A
    // limit of 5 March 14:00 becomes 6 March 00:00, so everything dated 5 March is still included.
    if (endOfDay) {
        d->days += 1;
        d->ticks = 0;
    }
    return FormatIsoDate(*d);
}

// Maps a stored base type to the type code reported for a column. A nullable integer, float, money
// or datetime column gets the family's nullable code, so SQLB_INT2 and SQLB_INT4 both become
// SQLB_INTN and only the length tells them apart. Other types keep their code.
int32_t ServerColumnType(int32_t base, bool nullable) {
    if (!nullable) return base;
    switch (base) {
        case SQLB_INT1:
        case SQLB_INT2:
        case SQLB_INT4:
            return SQLB_INTN;
        case SQLB_FLT8:
        case SQLB_REAL:
            return SQLB_FLTN;
        case SQLB_MONEY:
        case SQLB_MONEY4:
            return SQLB_MONEYN;
        case SQLB_DATETIME:
        case SQLB_DATETIME4:
            return SQLB_DATETIMN;
        default:
            return base;
    }
}

// Returns an object's source text in its stored pieces, ordered by colid. Each text procedure
// passes the one object type it serves, so a view's name given to the rule procedure yields
// columns but no rows.
void TextRows(Context& ctx, const ProcArgs& a, std::initializer_list<std::string_view> types) {
    static const std::vector<ColumnInfo> kColumns = {Col("text", SQLB_VARCHAR, 255),
                                                     Col("length", SQLB_INT4)};
    ctx.Columns(kColumns);
    Database& db = ctx.Current();
    int64_t id = FindObject(ctx.server, db, a.Text(0), types);
    if (!id) return;
    const bool dropBlanks = ctx.server.dropTrailingBlanks();
    Statement st = db.Prepare("select text from comments where id = ?1 order by colid");
    st.Bind(1, id);
    while (st.Step()) {
        std::string piece = st.Text(0);
        // Measured before the blanks are dropped and the string is moved away, so the client gets
        // the stored length. A piece of eight characters plus two blanks is sent as eight
        // characters with length 10.
        const auto length = static_cast<int64_t>(piece.size());
        // For a piece made only of blanks, find_last_not_of gives npos; adding 1 wraps to 0 and
        // the whole piece is erased.
        if (dropBlanks) piece.erase(piece.find_last_not_of(' ') + 1);
        Row row(2);
        row[0] = Cell{false, std::move(piece)};
        row[1] = IntCell(SQLB_INT4, length);
        ctx.Add(std::move(row));
    }
}

// Lists the objects of one kind, optionally limited by date range, owner and name pattern. Each
// kind fills the same Item list from its own query; the sorting and filtering after that are
// common to them all.
void ObjectList(Context& ctx, const ProcArgs& a) {
    // A missing kind becomes -1 and is refused by the range check below.
    int kind = std::atoi(a.Text(0, "-1").c_str());
    auto from = DateArg(ctx, a, 1, false);
    auto to = DateArg(ctx, a, 2, true);
    if (!from || !to) return;
    std::string owner = a.Text(3), pattern = a.Text(4);
    bool ci = ctx.server.caseInsensitive();
    ctx.Columns(
        {Col("name", SQLB_VARCHAR, 255), Col("owner", SQLB_VARCHAR, 30), Col("crdate", SQLB_DATETIME)});
    Database& db = ctx.Current();
    // A row to list: its name and owner as listed, its date; and where the
    // filters read another name or owner (keys, indexes), those.
    struct Item {
        std::string listName, owner, crdate;
        std::string realName, filterOwner;
        // Set for keys and indexes, whose listed name is composed and so cannot be compared with
        // the caller's pattern. When it is false, the filters read the listed name and owner.
        bool ownFilters = false;
        const std::string& RealName() const { return ownFilters ? realName : listName; }
        const std::string& FilterOwner() const { return ownFilters ? filterOwner : owner; }
    };
    std::vector<Item> items;
    // Indexed by kind. The empty entries at 2, 4 and 5 belong to kinds that have their own branch
    // below, so they never reach the query that binds this value.
    static const char* objectTypes[] = {"R", "D", "", "U", "", "", "V", "P", "TR"};
    if (kind < 0 || kind > 8) {
        ctx.Refuse(50000, 16, "sp_a_getobjectlist: unknown object kind " + a.Text(0) + ".");
        return;
    }
    // User-defined types live in their own table, where an owner or date may be absent. The left
    // join keeps such a type in the list, with 'dbo' as its owner and an empty date that is
    // replaced later.
    if (kind == 2) {
        Statement st = db.Prepare(
            "select t.name, coalesce(u.name, 'dbo'), coalesce(t.crdate, '') from types t left join users u "
            "on u.uid = "
            "t.uid where t.usertype >= 100");
        while (st.Step()) items.push_back({st.Text(0), st.Text(1), st.Text(2), {}, {}, false});
    } else if (kind == 4) {
        static const char* words[] = {"", "primary", "foreign", "common"};
        Statement st = db.Prepare(
            "select t.name, u.name, t.crdate, k.type, coalesce(d.name, '') from keys k join objects t on "
            "t.id = k.id "
            "join users u on u.uid = t.uid left join objects d on d.id = k.depid order by k.seq");
        while (st.Step()) {
            int type = static_cast<int>(st.Int(3));
            // Builds the listed name from the table, the key type and the other table, for example
            // "orders(primary)" or "orders(foreign,customers)". A type outside 1 to 3 is shown as
            // "?", which also keeps the words array from being read out of range.
            std::string name = st.Text(0) + "(" + (type >= 1 && type <= 3 ? words[type] : "?");
            if (type != 1) name += "," + st.Text(4);
            name += ")";
            // The filters see the plain table name and its owner, so a pattern such as "ord%" is
            // tested against "orders" and not the composed text.
            items.push_back({name, st.Text(1), st.Text(2), st.Text(0), st.Text(1), true});
        }
    } else if (kind == 5) {
        Statement st = db.Prepare(
            "select t.name, u.name, t.crdate, i.name, i.indid from indexes i join objects t on t.id = i.id "
            "join users "
            "u on u.uid = t.uid where i.indid between 1 and 254");
        while (st.Step()) {
            // For an index the listed name is "owner.table(index)" and the owner column carries
            // the index id as text. The name filter therefore reads the index name, and the owner
            // filter the table's owner.
            std::string name = st.Text(1) + "." + st.Text(0) + "(" + st.Text(3) + ")";
            items.push_back({name, std::to_string(st.Int(4)), st.Text(2), st.Text(3), st.Text(1), true});
        }
    } else {
        Statement st = db.Prepare(
            "select o.name, u.name, o.crdate from objects o join users u on u.uid = o.uid where o.type = ?1");
        st.Bind(1, std::string(objectTypes[kind]));
        while (st.Step()) items.push_back({st.Text(0), st.Text(1), st.Text(2), {}, {}, false});
    }
    // Sorted by name (folded once per item when the server ignores case), then
    // owner; the keys are kept apart and the sort moves views of them.
    std::vector<std::string> folded;
    if (ci) {
        // The folded names must all be in place before views are taken of them, since growing the
        // vector would move the strings. For the same reason neither folded nor items may change
        // size once order is filled.
        folded.reserve(items.size());
        for (const Item& it : items) folded.push_back(Lower(it.listName));
    }
    std::vector<std::pair<std::string_view, Item*>> order;
    order.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        order.emplace_back(ci ? folded[i] : items[i].listName, &items[i]);
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
        // Names are compared by their folded form when case is ignored. Items with equal name and
        // owner keep the order of their query, thanks to the stable sort.
        if (x.first != y.first) return x.first < y.first;
        return x.second->owner < y.second->owner;
    });
    // Stands in for a missing creation date, both in the date filters and in the row sent back.
    static const std::string epoch = kEpochIso;
    const std::string ownerKey = ci ? Lower(owner) : owner;
    for (const auto& [key, item] : order) {
        Item& it = *item;
        const std::string& date = it.crdate.empty() ? epoch : it.crdate;
        // Dates are compared as ISO text, which sorts in time order when the fields are fixed in
        // width. The lower limit is inclusive and the upper one exclusive, matching the next-day
        // midnight that DateArg produces.
        if (!from->empty() && date < *from) continue;
        if (!to->empty() && date >= *to) continue;
        if (!owner.empty() && ownerKey != (ci ? Lower(it.FilterOwner()) : it.FilterOwner())) continue;
        if (!pattern.empty() && !Like(pattern, 0, it.RealName(), 0, ci)) continue;
        Row row(3);
        // The moves come after the filters because RealName and FilterOwner can refer to these
        // same strings. When case matters the sort key also views listName, so the order must not
        // be sorted or searched again after this.
        row[0] = Cell{false, std::move(it.listName)};
        row[1] = Cell{false, std::move(it.owner)};
        row[2] = IsoDateCell(date);
        ctx.Add(std::move(row));
    }
}

// Lists what a rule or default is bound to: first user-defined types as "UDT", then table columns
// as "COL" with a name like "orders.qty". The flag picks the object type to look up and the column
// that holds its id, domain for rules and the default column otherwise.
void BindingRows(Context& ctx, const ProcArgs& a, bool rule) {
    ctx.Columns({Col("code", SQLB_VARCHAR, 7), Col("name", SQLB_VARCHAR, 61)});
    Database& db = ctx.Current();
    int64_t id = FindObject(ctx.server, db, a.Text(0), {rule ? "R" : "D"});
    if (!id) return;
    Statement types = db.Prepare(std::string("select name from types where ") +
                                 (rule ? "domain" : "tdefault") + " = ?1 order by usertype");
    types.Bind(1, id);
    while (types.Step()) ctx.Add({TextCell("UDT"), TextCell(types.Text(0))});
    Statement cols = db.Prepare(
        std::string("select o.name, c.name from columns c join objects o on o.id = c.id where c.") +
        (rule ? "domain" : "cdefault") + " = ?1 order by o.name, c.colid");
    cols.Bind(1, id);
    while (cols.Step()) ctx.Add({TextCell("COL"), TextCell(cols.Text(0) + "." + cols.Text(1))});
}

// Sub-item code texts of a table's constraints and bindings, by code number.
const char* SubItemCodeText(int64_t code) {
    // The position is the stored code, so the order must not change: ReferencingRows selects
    // foreign keys by code 0, and TableBindingRows writes 4 for rules and 5 for defaults into its
    // query.
    static const char* const kTexts[] = {"FK", "PK", "UI", "CC", "BR", "BD"};
    return code >= 0 && code < 6 ? kTexts[code] : "";
}

// Lists a table's constraints in stored order, then the rules and defaults bound to its columns.
void TableBindingRows(Context& ctx, const ProcArgs& a) {
    ctx.Columns(
        {Col("code", SQLB_VARCHAR, 7), Col("text1", SQLB_VARCHAR, 255), Col("text2", SQLB_VARCHAR, 255)});
    Database& db = ctx.Current();
    int64_t id = FindObject(ctx.server, db, a.Text(0), {"U"});
    if (!id) return;
    Statement st = db.Prepare("select code, name, text from constraints where id = ?1 order by seq");
    st.Bind(1, id);
    while (st.Step())
        ctx.Add({TextCell(SubItemCodeText(st.Int(0))), TextCell(st.Text(1)), TextCell(st.Text(2))});
    // The number selected as third column serves both as sort key and as code: "order by 3, 2"
    // puts rules before defaults and sorts each group by column name. The joins drop columns with
    // nothing bound.
    Statement b = db.Prepare(
        "select r.name, c.name, 4 from columns c join objects r on r.id = c.domain where c.id = ?1 union all "
        "select d.name, c.name, 5 from columns c join objects d on d.id = c.cdefault where c.id = ?1 order "
        "by 3, 2");
    b.Bind(1, id);
    while (b.Step())
        ctx.Add({TextCell(SubItemCodeText(b.Int(2))), TextCell(b.Text(0) + "," + b.Text(1)), TextCell("")});
}

// Finds the foreign keys that point at a table, searching every database because a reference may
// cross from one to another. The table's database is taken to be the current one.
void ReferencingRows(Context& ctx, const ProcArgs& a) {
    ctx.Columns(
        {Col("name", SQLB_VARCHAR, 30), Col("dbname", SQLB_VARCHAR, 30), Col("tabname", SQLB_VARCHAR, 30)});
    std::string owner, table;
    SplitQualified(a.Text(0), owner, table);
    std::string here = ctx.CurrentName();
    // The foreign keys of every database that point at the table, its own database's first.
    std::vector<std::string> names = ctx.server.DatabaseNames();
    // The partition is stable, so the other databases keep the order in which the server lists
    // them.
    std::stable_partition(names.begin(), names.end(),
                          [&](const std::string& n) { return Lower(n) == Lower(here); });
    for (const std::string& dbName : names) {
        const bool own = Lower(dbName) == Lower(here);
        Database* db = ctx.server.Db(dbName);
        if (!db) continue;
        // An empty refdb means that the key refers to a table in its own database. It therefore
        // counts as a match only while searching the current database; elsewhere it would point at
        // a different table of the same name.
        Statement st = db->Prepare(
            "select k.name, o.name, k.reftable from constraints k join objects o on o.id = k.id where k.code "
            "= 0 and "
            "(k.refdb = ?1" +
            ctx.server.Ci() + (own ? " or k.refdb = ''" : "") + ") order by k.seq");
        st.Bind(1, here);
        while (st.Step()) {
            std::string refOwner, refName;
            SplitQualified(st.Text(2), refOwner, refName);
            // The stored reference may be qualified, so it is split first and its table name
            // compared here by the server's case rule rather than in the SQL.
            bool same = ctx.server.caseInsensitive() ? Lower(refName) == Lower(table) : refName == table;
            if (same) ctx.Add({TextCell(st.Text(0)), TextCell(dbName), TextCell(st.Text(1))});
        }
    }
}

// Describes one index of a table in a single row of fixed width. An unknown table or index id
// gives the columns without a row, and a missing id is read as 0.
void IndexRow(Context& ctx, const ProcArgs& a) {
    std::vector<ColumnInfo> cols = {Col("status", SQLB_INT2), Col("segment", SQLB_VARCHAR, 30),
                                    Col("keycnt", SQLB_INT2), Col("maxrows", SQLB_INT2)};
    for (int i = 1; i <= 16; ++i) cols.push_back(Col("key" + std::to_string(i), SQLB_VARCHAR, 30));
    ctx.Columns(cols);
    Database& db = ctx.Current();
    int64_t id = FindObject(ctx.server, db, a.Text(0), {"U"});
    if (!id) return;
    Statement st =
        db.Prepare("select status, segment, maxrows, keys from indexes where id = ?1 and indid = ?2");
    st.Bind(1, id).Bind(2, static_cast<int64_t>(std::atoll(a.Text(1, "0").c_str())));
    if (!st.Step()) return;
    // The key names are stored as one list, and keycnt is the number of names found in it.
    std::vector<std::string> keys = SplitNameList(st.Text(3));
    Row row = {IntCell(SQLB_INT2, st.Int(0)), TextCell(st.Text(1)),
               IntCell(SQLB_INT2, static_cast<int64_t>(keys.size())), IntCell(SQLB_INT2, st.Int(2))};
    // Fills the unused key columns with empty text so that the row has its 4 + 16 cells. An index
    // on two columns has names in key1 and key2 and blanks in the other fourteen.
    for (size_t i = 0; i < 16; ++i) row.push_back(TextCell(i < keys.size() ? keys[i] : ""));
    ctx.Add(row);
}

// Serves both forms of the column query, which return the same ten columns. Without precision, the
// precision, scale and identity cells are sent as 0, as the shorter statement's literal zeros
// require.
void TableColumnRows(Context& ctx, const std::vector<Capture>& c, bool withPrecision) {
    ctx.Columns({Col("name", SQLB_VARCHAR, 30), Col("type", SQLB_INT1), Col("name", SQLB_VARCHAR, 30),
                 Col("", SQLB_INT4), Col("name", SQLB_VARCHAR, 30), Col("length", SQLB_INT1),
                 Col("prec", SQLB_INT1), Col("scale", SQLB_INT1), Col("", SQLB_INT4), Col("", SQLB_INT4)});
    auto ref = ctx.server.FindTable(ctx.CurrentName(), c[0].text);
    if (!ref) return;
    Database* db = ctx.server.Db(ref->database);
    for (const TableColumn& col : ctx.server.Columns(*db, ref->id)) {
        // The division is integral, so usertype 7 gives 0 and 101 gives 1; a nonzero value marks
        // the user-defined types, which start at 100. The 8 and 128 in the last cells reproduce
        // the status bits the statements mask out, for nullable and identity columns.
        ctx.Add({TextCell(col.name), IntCell(SQLB_INT1, ServerColumnType(col.baseType, col.nullable)),
                 TextCell(col.typeName), IntCell(SQLB_INT4, col.usertype / 100), TextCell(col.baseTypeName),
                 IntCell(SQLB_INT1, col.length), IntCell(SQLB_INT1, withPrecision ? col.precision : 0),
                 IntCell(SQLB_INT1, withPrecision ? col.scale : 0), IntCell(SQLB_INT4, col.nullable ? 8 : 0),
                 IntCell(SQLB_INT4, withPrecision && col.identity ? 128 : 0)});
    }
}

// The database of a catalogue table named "table" or "db..table"; false
// (the request refused) for another table or an unknown database.
bool CatalogueTableDatabase(Context& ctx, const std::string& text, const std::string& table,
                            std::string& dbName) {
    // An unqualified name means the current database; "sales..sysobjects" gives "sales" and
    // "sysobjects".
    dbName = ctx.CurrentName();
    std::string name = text;
    const size_t dots = name.find("..");
    if (dots != std::string::npos) {
        dbName = name.substr(0, dots);
        name = name.substr(dots + 2);
    }
    // Only the name from the request is folded, so callers must pass the expected table in lower
    // case.
    if (Lower(name) != table || ctx.server.Db(dbName) == nullptr) {
        ctx.Refuse(208, 16, "Invalid object name '" + text + "'.");
        return false;
    }
    // Replaces the caller's spelling with the server's own, so that two results can be compared
    // exactly even if the request wrote the same database in different cases.
    if (auto canonical = ctx.server.DatabaseName(dbName)) dbName = *canonical;
    return true;
}

}  // namespace

// Fills the repertoire. The captures reach a handler in the order of the placeholders in its
// statement, so c[0] is the first ?n or ?s; changing a statement's placeholders means changing
// these indexes too.
void RegisterCatalogueQueries(Repertoire& r) {
    r.AddStatement("select name from master..sysdatabases", [](Context& ctx, const std::vector<Capture>&) {
        ctx.Columns({Col("name", SQLB_VARCHAR, 30)});
        for (const std::string& n : ctx.server.DatabaseNames()) ctx.Add({TextCell(n)});
    });

    // An unknown database name is answered with the column and no row, not with an error.
    r.AddStatement("select crdate from master..sysdatabases where name = ?s",
                   [](Context& ctx, const std::vector<Capture>& c) {
                       ctx.Columns({Col("crdate", SQLB_DATETIME)});
                       Statement st = ctx.Master().Prepare("select crdate from databases where name = ?1" +
                                                           ctx.server.Ci());
                       st.Bind(1, c[0].text);
                       if (st.Step()) ctx.Add({IsoDateCell(st.Text(0))});
                   });

    r.AddStatement(
        "select U.name from master..syslogins MU, sysusers U where MU.suid = U.suid and U.uid <> 1 and "
        "U.suid <> -1 "
        "union select 'guest' from sysusers where suid = -1",
        [](Context& ctx, const std::vector<Capture>&) {
            ctx.Columns({Col("name", SQLB_VARCHAR, 30)});
            std::vector<std::string> names;
            // Users are in the current database and logins in master, so the join is made by
            // looking up each user's suid. A user without a login is left out, as the statement's
            // join would do.
            Statement st = ctx.Current().Prepare(
                "select name, suid from users where uid <> 1 and suid >= 0 and uid = uid order by name");
            while (st.Step()) {
                if (ctx.Master()
                        .QueryInt("select count(*) from logins where suid = ?1", {std::to_string(st.Int(1))})
                        .value_or(0))
                    names.push_back(st.Text(0));
            }
            // Second half of the union: 'guest' is added when a user with suid -1 exists.
            if (ctx.Current().QueryInt("select count(*) from users where suid = -1").value_or(0))
                names.push_back("guest");
            // The union must return distinct names, and std::unique removes only neighbouring
            // duplicates, so the list is sorted again after 'guest' has been appended.
            std::sort(names.begin(), names.end());
            names.erase(std::unique(names.begin(), names.end()), names.end());
            for (const std::string& n : names) ctx.Add({TextCell(n)});
        });

    r.AddStatement(
        "select user_name(uid)+'.'+name from sysobjects where type='U'",
        [](Context& ctx, const std::vector<Capture>&) {
            ctx.Columns({Col("", SQLB_VARCHAR, 61)});
            Statement st = ctx.Current().Prepare(
                "select u.name, o.name from objects o join users u on u.uid = o.uid where o.type = 'U' "
                "order by o.id");
            while (st.Step()) ctx.Add({TextCell(st.Text(0) + "." + st.Text(1))});
        });

    // The table name is a placeholder here, so the handler itself must accept sysobjects, with or
    // without a database prefix, and refuse anything else. An unknown database gets the same error
    // 208 as an unknown table.
    r.AddStatement("select 1 from ?n where type = ?s and name = ?s", [](Context& ctx,
                                                                        const std::vector<Capture>& c) {
        ctx.Columns({Col("", SQLB_INT4)});
        std::string table = c[0].text;
        std::string dbName = ctx.CurrentName();
        size_t dots = table.find("..");
        if (dots != std::string::npos) {
            dbName = table.substr(0, dots);
            table = table.substr(dots + 2);
        }
        if (Lower(table) != "sysobjects") {
            ctx.Refuse(208, 16, "Invalid object name '" + c[0].text + "'.");
            return;
        }
        Database* db = ctx.server.Db(dbName);
        if (!db) {
            ctx.Refuse(208, 16, "Invalid object name '" + c[0].text + "'.");
            return;
        }
        Statement st = db->Prepare("select 1 from objects where type = ?1 and name = ?2" + ctx.server.Ci());
        st.Bind(1, c[1].text).Bind(2, c[2].text);
        if (st.Step()) ctx.Add({IntCell(SQLB_INT4, 1)});
    });

    r.AddStatement(
        "select 1 from ?n o, ?n u where o.type = ?s and o.name = ?s and o.uid = u.uid and u.name = ?s",
        [](Context& ctx, const std::vector<Capture>& c) {
            ctx.Columns({Col("", SQLB_INT4)});
            std::string dbName;
            if (!CatalogueTableDatabase(ctx, c[0].text, "sysobjects", dbName)) return;
            std::string usersDb;
            if (!CatalogueTableDatabase(ctx, c[1].text, "sysusers", usersDb)) return;
            Database* db = ctx.server.Db(dbName);
            // Object and user ids are joined inside one database, so the request is refused when
            // the two tables name different ones. The plain comparison works because both names
            // were put in the server's spelling.
            if (usersDb != dbName || !db) {
                ctx.Refuse(208, 16, "Invalid object name '" + c[1].text + "'.");
                return;
            }
            Statement st = db->Prepare(
                "select 1 from objects o join users u on u.uid = o.uid where o.type = ?1 and o.name = ?2" +
                ctx.server.Ci() + " and u.name = ?3" + ctx.server.Ci());
            st.Bind(1, c[2].text).Bind(2, c[3].text).Bind(3, c[4].text);
            if (st.Step()) ctx.Add({IntCell(SQLB_INT4, 1)});
        });

    r.AddProcedure("sp_a_getobjectlist", {"@kind", "@date1", "@date2", "@owner", "@name"}, ObjectList);

    // The text of an object of one type.
    for (const auto& [procedure, type] : {std::pair{"sp_a_ruleinfo", "R"}, std::pair{"sp_a_defaultinfo", "D"},
                                          std::pair{"sp_a_viewinfo", "V"},
                                          std::pair{"sp_a_triggerinfo", "TR"}, std::pair{"sp_a_spinfo", "P"}})
        r.AddProcedure(procedure, {"@objname"},
                       [kind = type](Context& ctx, const ProcArgs& a) { TextRows(ctx, a, {kind}); });

    // Rules and defaults share one handler, and the flag given here is what separates them.
    r.AddProcedure("sp_a_rulebindinginfo", {"@objname"},
                   [](Context& ctx, const ProcArgs& a) { BindingRows(ctx, a, true); });
    r.AddProcedure("sp_a_defaultbindinginfo", {"@objname"},
                   [](Context& ctx, const ProcArgs& a) { BindingRows(ctx, a, false); });
    r.AddProcedure("sp_a_tablebindinginfo", {"@objname"}, TableBindingRows);
    r.AddProcedure("sp_a_referencing_constraint", {"@objname"}, ReferencingRows);
    r.AddProcedure("sp_a_indexinfo", {"@tabname", "@indid"}, IndexRow);
    // The index ids of a table of the check script, found by its qualified name.
    r.AddStatement(
        "select indid from sysindexes where indid between 1 and 254 and id = object_id ( ?s ) order by indid",
        [](Context& ctx, const std::vector<Capture>& c) {
            ctx.Columns({Col("indid", SQLB_INT2)});
            Database& db = ctx.Current();
            const int64_t id = FindObject(ctx.server, db, c[0].text, {"U"});
            if (!id) return;
            // Keeps to the same id range as the statement and as the index list of ObjectList, so
            // that the two show the same indexes.
            Statement st = db.Prepare(
                "select indid from indexes where id = ?1 and indid between 1 and 254 order by indid");
            st.Bind(1, id);
            while (st.Step()) ctx.Add({IntCell(SQLB_INT2, st.Int(0))});
        });

    r.AddStatement(
        "select user_name(TR.uid) + '.' + TR.name from sysobjects TR, sysobjects U where U.type = 'U' and "
        "U.id = "
        "object_id(?s) and (TR.id = U.deltrig or TR.id = U.instrig or TR.id = U.updtrig)",
        [](Context& ctx, const std::vector<Capture>& c) {
            ctx.Columns({Col("", SQLB_VARCHAR, 61)});
            Database& db = ctx.Current();
            int64_t id = FindObject(ctx.server, db, c[0].text, {"U"});
            if (!id) return;
            // The statement finds triggers through the table's three trigger columns; here the
            // link is the trigger's parent id together with a nonzero trigtype. A trigger whose
            // trigtype is 0 is not listed.
            Statement st = db.Prepare(
                "select u.name, o.name from objects o join users u on u.uid = o.uid where o.type = 'TR' and "
                "o.parent = "
                "?1 and o.trigtype <> 0 order by o.id");
            st.Bind(1, id);
            while (st.Step()) ctx.Add({TextCell(st.Text(0) + "." + st.Text(1))});
        });

    // The form without precision: its literal zeros correspond to the false passed to
    // TableColumnRows.
    r.AddStatement(
        "select col.name, col.type, typ.name, col.usertype/100, typ2.name, col.length, 0, 0, col.status & 8, "
        "0 from "
        "syscolumns col, systypes typ, systypes typ2 where col.id = object_id(?s) and typ.usertype = "
        "col.usertype and "
        "typ2.usertype = (select min(usertype) from systypes where type=typ.type) order by col.colid",
        [](Context& ctx, const std::vector<Capture>& c) { TableColumnRows(ctx, c, false); });
    // The form that reads prec, scale and the identity bit, hence the true. Unlike the form above,
    // it is registered with server flags and an error text about the prec column.
    r.AddStatement(
        "select col.name, col.type, typ.name, col.usertype/100, typ2.name, col.length, col.prec, col.scale, "
        "col.status "
        "& 8, col.status & 128 from syscolumns col, systypes typ, systypes typ2 where col.id = object_id(?s) "
        "and "
        "typ.usertype = col.usertype and typ2.usertype = (select min(usertype) from systypes where "
        "type=typ.type) "
        "order by col.colid",
        [](Context& ctx, const std::vector<Capture>& c) { TableColumnRows(ctx, c, true); }, kOn600 | kOn1000,
        "Invalid column name 'prec'.");
}

}  // namespace sqlbridge::embedded
