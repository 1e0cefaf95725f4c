// The sp_a_ detail procedures that the script writers send: user data types,
// keys, groups, users, permissions, user messages, tables and constraints.
//
// Row formats (the dbscanf formats the writers read with):
//
//   sp_a_udtinfo @typename
//     0x490:          %s%c%c%s%s      base type, length, nullable, rule, default
//     0x600, 0x1000:  %s%c%c%s%s%c%c  ... then precision and scale
//   sp_a_keyinfo @tabname, @owner [, @deptable]
//     %h%d + 16 %s    key type (1 primary, 2 foreign, 3 common), column count,
//                     eight key columns, eight dependent columns. Without a
//                     dependent table the primary key of the table, with one
//                     the keys of the table on that dependent table.
//   sp_a_groupinfo    %s      group
//   sp_a_userinfo     %s%s%s  login ("" for a user without login), user, group;
//                     then, when the owner's login is not sa, a second set
//                     %s: that login.
//   sp_a_perminfo     %s%s%s%s%s  action, privilege, object, column, grantee
//   sp_a_usermsginfo  %d%s%h%s    number, text, 0, language; on 0x600 only a
//                     further %h: the severity.
//   sp_a_tableinfo @objname
//     0x600, 0x1000: pieces, %s%s%s%s%s%s%s%s%d%d%d (eight texts, of which
//       the first seven carry pieces, and three numbers not used):
//         "create table owner.name("
//         per column: "name type" (",name type" after the first column),
//                     "null" or "not null", "identity" when it is one
//         ") on 'default'" or ") on segment"
//     0x490: one row per column, %s%s%d%c%s%d%s: table, column, length,
//       status (8 when it allows NULL), type name, column id, segment.
//     Then on every version a set of bindings, %s%s%s%s%s%s: table, column,
//       column default, column rule, default and rule of the column's type,
//       for each column that has any of the four.
//   sp_a_constraintinfo @objname (0x600, 0x1000): pieces as above, each
//     constraint of the table in its order:
//         "constraint name primary key (cols"            ")"
//         "constraint name unique (cols"                 ")"
//         "constraint name check (condition"             ")"
//         "constraint name foreign key (cols" ") references db..table (cols" ")"
//
// A piece comes whole: at most 255 characters, never ending in a blank; a
// longer text is cut into pieces where the cut loses nothing (the next piece
// starts with the blank) and no piece starts with ")" or "constraint" unless
// it is one of the pieces above. Names of tables and columns go out as the
// catalogue stores them.
#include <algorithm>
#include <cctype>

#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/session.h"

namespace sqlbridge::embedded {
namespace {

constexpr size_t kPieceLimit = 255;
constexpr size_t kPiecesPerRow = 7;

bool StartsWithWord(const std::string& s, const std::string& word) {
    return s.size() >= word.size() && Lower(s.substr(0, word.size())) == word;
}

// Cuts a text into pieces of at most 255 characters, none ending in a blank
// and none (but the first) starting with ")" or "constraint".
std::vector<std::string> CutPiece(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (text.size() - start > kPieceLimit) {
        size_t cut = start + kPieceLimit;
        while (cut > start + 1 &&
               (text[cut - 1] == ' ' || text[cut] == ')' || StartsWithWord(text.substr(cut), "constraint")))
            --cut;
        out.push_back(text.substr(start, cut - start));
        start = cut;
    }
    out.push_back(text.substr(start));
    return out;
}

// Rows of eight texts and three numbers, seven pieces a row.
class PieceRows {
public:
    explicit PieceRows(Context& ctx) : ctx_(ctx) {
        std::vector<ColumnInfo> cols;
        for (int i = 1; i <= 8; ++i) cols.push_back(Col("text" + std::to_string(i), SQLB_VARCHAR, 255));
        for (int i = 1; i <= 3; ++i) cols.push_back(Col("n" + std::to_string(i), SQLB_INT4));
        ctx_.Columns(cols);
    }
    ~PieceRows() { EndRow(); }
    void Add(const std::string& text) {
        for (const std::string& p : CutPiece(text)) {
            if (row_.size() == kPiecesPerRow) EndRow();
            row_.push_back(p);
        }
    }
    void EndRow() {
        if (row_.empty()) return;
        Row r;
        for (size_t i = 0; i < 8; ++i) r.push_back(TextCell(i < row_.size() ? row_[i] : ""));
        for (int i = 0; i < 3; ++i) r.push_back(IntCell(SQLB_INT4, 0));
        ctx_.Add(r);
        row_.clear();
    }

private:
    Context& ctx_;
    std::vector<std::string> row_;
};

// The type of a column as a create statement names it.
std::string ColumnType(const TableColumn& c) {
    if (c.usertype >= 100) return c.typeName;
    static const char* const sized[] = {"char", "varchar", "nchar", "nvarchar", "binary", "varbinary"};
    for (const char* s : sized)
        if (Lower(c.typeName) == s) return c.typeName + "(" + std::to_string(c.length) + ")";
    if (Lower(c.typeName) == "numeric" || Lower(c.typeName) == "decimal")
        return c.typeName + "(" + std::to_string(c.precision) + "," + std::to_string(c.scale) + ")";
    return c.typeName;
}

std::string ObjectName(Database& db, int64_t id) {
    if (id == 0) return "";
    Statement st = db.Prepare("select name from objects where id = ?1");
    st.Bind(1, id);
    return st.Step() ? st.Text(0) : std::string();
}

void UdtInfo(Context& ctx, const ProcArgs& a) {
    const bool precision = ctx.version() != kVersion490;
    std::vector<ColumnInfo> cols = {Col("type", SQLB_VARCHAR, 30), Col("length", SQLB_INT1),
                                    Col("nullable", SQLB_INT1), Col("rule", SQLB_VARCHAR, 30),
                                    Col("default", SQLB_VARCHAR, 30)};
    if (precision) {
        cols.push_back(Col("prec", SQLB_INT1));
        cols.push_back(Col("scale", SQLB_INT1));
    }
    ctx.Columns(cols);
    Database& db = ctx.Current();
    Statement st = db.Prepare(
        "select (select b.name from types b where b.type = t.type and b.usertype < 100 order by b.usertype "
        "limit 1), "
        "t.length, t.nullable, t.domain, t.tdefault, t.prec, t.scale from types t where t.usertype >= 100 "
        "and "
        "t.name = ?1" +
        ctx.server.Ci());
    st.Bind(1, a.Text(0));
    while (st.Step()) {
        Row r = {TextCell(st.Text(0)), IntCell(SQLB_INT1, st.Int(1) & 0xff), IntCell(SQLB_INT1, st.Int(2)),
                 TextCell(ObjectName(db, st.Int(3))), TextCell(ObjectName(db, st.Int(4)))};
        if (precision) {
            r.push_back(IntCell(SQLB_INT1, st.Int(5)));
            r.push_back(IntCell(SQLB_INT1, st.Int(6)));
        }
        ctx.Add(r);
    }
}

void KeyInfo(Context& ctx, const ProcArgs& a) {
    std::vector<ColumnInfo> cols = {Col("type", SQLB_INT2), Col("count", SQLB_INT4)};
    for (int i = 1; i <= 16; ++i) cols.push_back(Col("key" + std::to_string(i), SQLB_VARCHAR, 30));
    ctx.Columns(cols);
    Database& db = ctx.Current();
    std::string table = a.Text(0);
    if (!a.Text(1).empty()) table = a.Text(1) + "." + table;
    int64_t id = FindObject(ctx.server, db, table, {"U"});
    if (!id) return;
    int64_t dep = 0;
    if (!a.Text(2).empty()) {
        dep = FindObject(ctx.server, db, a.Text(2), {"U"});
        if (!dep) return;
    }
    Statement st =
        db.Prepare(dep ? "select type, keys, depkeys from keys where id = ?1 and depid = ?2 order by seq"
                       : "select type, keys, depkeys from keys where id = ?1 and type = 1 order by seq");
    st.Bind(1, id);
    if (dep) st.Bind(2, dep);
    while (st.Step()) {
        std::vector<std::string> keys = SplitNameList(st.Text(1)), deps = SplitNameList(st.Text(2));
        Row r = {IntCell(SQLB_INT2, st.Int(0)), IntCell(SQLB_INT4, static_cast<int64_t>(keys.size()))};
        for (size_t i = 0; i < 8; ++i) r.push_back(TextCell(i < keys.size() ? keys[i] : ""));
        for (size_t i = 0; i < 8; ++i) r.push_back(TextCell(i < deps.size() ? deps[i] : ""));
        ctx.Add(r);
    }
}

void GroupInfo(Context& ctx, const ProcArgs&) {
    ctx.Columns({Col("group", SQLB_VARCHAR, 30)});
    Statement st =
        ctx.Current().Prepare("select name from users where uid >= 16384 and uid = gid order by uid");
    while (st.Step()) ctx.Add({TextCell(st.Text(0))});
}

void UserInfo(Context& ctx, const ProcArgs&) {
    Database& db = ctx.Current();
    ctx.Columns(
        {Col("login", SQLB_VARCHAR, 30), Col("user", SQLB_VARCHAR, 30), Col("group", SQLB_VARCHAR, 30)});
    Statement st = db.Prepare("select suid, name, gid from users where uid > 1 and uid < 16384 order by uid");
    while (st.Step()) {
        std::string login;
        if (st.Int(0) >= 0) {
            Statement l = ctx.Master().Prepare("select name from logins where suid = ?1");
            l.Bind(1, st.Int(0));
            if (l.Step()) login = l.Text(0);
        }
        ctx.Add({TextCell(login), TextCell(st.Text(1)), TextCell(UserName(db, st.Int(2)))});
    }
    int64_t owner = db.QueryInt("select suid from users where uid = 1").value_or(1);
    if (owner == 1) return;
    Statement l = ctx.Master().Prepare("select name from logins where suid = ?1");
    l.Bind(1, owner);
    if (!l.Step()) return;
    ctx.Columns({Col("owner", SQLB_VARCHAR, 30)});
    ctx.Add({TextCell(l.Text(0))});
}

void PermInfo(Context& ctx, const ProcArgs&) {
    Database& db = ctx.Current();
    ctx.Columns({Col("action", SQLB_VARCHAR, 10), Col("privilege", SQLB_VARCHAR, 30),
                 Col("object", SQLB_VARCHAR, 30), Col("column", SQLB_VARCHAR, 30),
                 Col("grantee", SQLB_VARCHAR, 30)});
    Statement st = db.Prepare("select action, privilege, objid, col, uid from permissions order by seq");
    while (st.Step())
        ctx.Add({TextCell(st.Text(0)), TextCell(st.Text(1)), TextCell(ObjectName(db, st.Int(2))),
                 TextCell(st.Text(3)), TextCell(UserName(db, st.Int(4)))});
}

void UserMessageInfo(Context& ctx, const ProcArgs&) {
    const bool severity = ctx.version() == kVersion600;
    std::vector<ColumnInfo> cols = {Col("error", SQLB_INT4), Col("description", SQLB_VARCHAR, 255),
                                    Col("dlevel", SQLB_INT2), Col("language", SQLB_VARCHAR, 30)};
    if (severity) cols.push_back(Col("severity", SQLB_INT2));
    ctx.Columns(cols);
    Statement st = ctx.Current().Prepare(
        "select error, description, language, severity from usermessages order by error, language");
    while (st.Step()) {
        Row r = {IntCell(SQLB_INT4, st.Int(0)), TextCell(st.Text(1)), IntCell(SQLB_INT2, 0),
                 TextCell(st.Text(2))};
        if (severity) r.push_back(IntCell(SQLB_INT2, st.Int(3)));
        ctx.Add(r);
    }
}

std::string SegmentOf(Database& db, int64_t id) {
    Statement st = db.Prepare("select segment from objects where id = ?1");
    st.Bind(1, id);
    return st.Step() ? st.Text(0) : std::string("default");
}

void BindingSet(Context& ctx, Database& db, int64_t id, const std::string& table) {
    ctx.Columns({Col("table", SQLB_VARCHAR, 30), Col("column", SQLB_VARCHAR, 30),
                 Col("cdefault", SQLB_VARCHAR, 30), Col("crule", SQLB_VARCHAR, 30),
                 Col("tdefault", SQLB_VARCHAR, 30), Col("trule", SQLB_VARCHAR, 30)});
    Statement st = db.Prepare(
        "select c.name, c.cdefault, c.domain, t.tdefault, t.domain from columns c join types t on t.usertype "
        "= "
        "c.usertype where c.id = ?1 order by c.colid");
    st.Bind(1, id);
    while (st.Step()) {
        if (!st.Int(1) && !st.Int(2) && !st.Int(3) && !st.Int(4)) continue;
        // A column took its type's bindings when it was made: its own are
        // what it carries now.
        ctx.Add({TextCell(table), TextCell(st.Text(0)), TextCell(ObjectName(db, st.Int(1))),
                 TextCell(ObjectName(db, st.Int(2))), TextCell(ObjectName(db, st.Int(3))),
                 TextCell(ObjectName(db, st.Int(4)))});
    }
}

void TableInfo(Context& ctx, const ProcArgs& a) {
    auto ref = ctx.server.FindTable(ctx.CurrentName(), a.Text(0));
    if (!ref) {
        ctx.Refuse(208, 16, "Invalid object name '" + a.Text(0) + "'.");
        return;
    }
    Database& db = *ctx.server.Db(ref->database);
    std::vector<TableColumn> columns = ctx.server.Columns(db, ref->id);
    std::string segment = SegmentOf(db, ref->id);
    const std::string qualified = ref->owner + "." + ref->name;
    if (ctx.version() == kVersion490) {
        ctx.Columns({Col("table", SQLB_VARCHAR, 61), Col("column", SQLB_VARCHAR, 30),
                     Col("length", SQLB_INT4), Col("status", SQLB_INT1), Col("type", SQLB_VARCHAR, 30),
                     Col("colid", SQLB_INT4), Col("segment", SQLB_VARCHAR, 30)});
        for (const TableColumn& c : columns)
            ctx.Add({TextCell(qualified), TextCell(c.name), IntCell(SQLB_INT4, c.length),
                     IntCell(SQLB_INT1, c.nullable ? 8 : 0), TextCell(c.typeName),
                     IntCell(SQLB_INT4, c.colid), TextCell(segment)});
    } else {
        PieceRows rows(ctx);
        rows.Add("create table " + qualified + "(");
        rows.EndRow();
        for (const TableColumn& c : columns) {
            rows.Add((c.colid > 1 ? "," : "") + c.name + " " + ColumnType(c));
            rows.Add(c.nullable ? "null" : "not null");
            if (c.identity) rows.Add("identity");
            rows.EndRow();
        }
        rows.Add(Lower(segment) == "default" ? ") on 'default'" : ") on " + segment);
    }
    BindingSet(ctx, db, ref->id, ref->name);
}

void ConstraintInfo(Context& ctx, const ProcArgs& a) {
    if (ctx.version() == kVersion490) {
        ctx.Refuse(2812, 16, "Stored procedure 'sp_a_constraintinfo' not found.");
        return;
    }
    auto ref = ctx.server.FindTable(ctx.CurrentName(), a.Text(0));
    if (!ref) {
        ctx.Refuse(208, 16, "Invalid object name '" + a.Text(0) + "'.");
        return;
    }
    Database& db = *ctx.server.Db(ref->database);
    PieceRows rows(ctx);
    Statement st =
        db.Prepare("select code, name, text, refdb, reftable from constraints where id = ?1 order by seq");
    st.Bind(1, ref->id);
    while (st.Step()) {
        const int64_t code = st.Int(0);
        std::string text = st.Text(2);
        std::string head = "constraint " + st.Text(1) + " ";
        if (code == 1)
            head += "primary key ";
        else if (code == 2)
            head += "unique ";
        else if (code == 0)
            head += "foreign key ";
        else if (code != 3)
            continue;
        if (code == 0) {
            // "(cols) references table (cols)": the referenced table with its database.
            size_t at = Lower(text).find(" references ");
            if (at == std::string::npos) continue;
            std::string cols = text.substr(0, at);
            std::string rest = text.substr(at + 12);
            size_t open = rest.find('(');
            std::string refCols = open == std::string::npos ? "" : rest.substr(open);
            std::string refDb = st.Text(3).empty() ? ref->database : st.Text(3);
            std::string refTable = st.Text(4);
            if (refTable.empty()) {
                refTable = rest.substr(0, open);
                while (!refTable.empty() && refTable.back() == ' ') refTable.pop_back();
            }
            if (!cols.empty() && cols.back() == ')') cols.pop_back();
            if (!refCols.empty() && refCols.back() == ')') refCols.pop_back();
            rows.Add(head + cols);
            rows.Add(") references " + refDb + ".." + refTable + " " + refCols);
            rows.Add(")");
        } else {
            if (!text.empty() && text.back() == ')') text.pop_back();
            // Blanks before the closing parenthesis would end a piece, and a
            // piece's trailing blanks do not reach the reader.
            while (!text.empty() && text.back() == ' ') text.pop_back();
            rows.Add(head + text);
            rows.Add(")");
        }
        rows.EndRow();
    }
}

}  // namespace

void RegisterScriptingProcedures(Repertoire& r) {
    r.AddProcedure("sp_a_udtinfo", {"@typename"}, UdtInfo);
    r.AddProcedure("sp_a_keyinfo", {"@tabname", "@owner", "@deptable"}, KeyInfo);
    r.AddProcedure("sp_a_groupinfo", {}, GroupInfo);
    r.AddProcedure("sp_a_userinfo", {}, UserInfo);
    r.AddProcedure("sp_a_perminfo", {}, PermInfo);
    r.AddProcedure("sp_a_usermsginfo", {}, UserMessageInfo);
    r.AddProcedure("sp_a_tableinfo", {"@objname"}, TableInfo);
    r.AddProcedure("sp_a_constraintinfo", {"@objname"}, ConstraintInfo);
}

}  // namespace sqlbridge::embedded
