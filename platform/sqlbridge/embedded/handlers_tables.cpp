// Statements on user tables, run on their SQLite tables. The table name is
// resolved through the catalogue; the SQLite text is built only from the
// table's id and column numbers.
#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/session.h"

namespace sqlbridge::embedded {
namespace {

std::optional<TableRef> Resolve(Context& ctx, const std::string& name) {
    auto ref = ctx.server.FindTable(ctx.CurrentName(), name);
    if (!ref) ctx.Refuse(208, 16, "Invalid object name '" + name + "'.");
    return ref;
}

void Count(Context& ctx, const std::vector<Capture>& c) {
    auto ref = Resolve(ctx, c[0].text);
    if (!ref) return;
    Database* db = ctx.server.Db(ref->database);
    int64_t n = db->QueryInt("select count(*) from " + Server::DataTable(ref->id)).value_or(0);
    ctx.Columns({Col("", SQLB_INT4)});
    ctx.Add({IntCell(SQLB_INT4, n)});
}

// The fast row count reads the sysindexes of the database it names
// ("sysindexes" or "db..sysindexes"); object_id() is resolved there too.
void Estimate(Context& ctx, const std::vector<Capture>& c) {
    std::string dbName = ctx.CurrentName();
    const std::string& from = c[0].text;
    const std::string suffix = "sysindexes";
    std::string lower = Lower(from);
    if (lower != suffix) {
        if (lower.size() <= suffix.size() + 2 ||
            lower.compare(lower.size() - suffix.size() - 2, std::string::npos, ".." + suffix) != 0) {
            ctx.Refuse(208, 16, "Invalid object name '" + from + "'.");
            return;
        }
        dbName = from.substr(0, from.size() - suffix.size() - 2);
        if (ctx.server.Db(dbName) == nullptr) {
            ctx.Refuse(911, 16,
                       "Attempt to locate entry in sysdatabases for database '" + dbName +
                           "' by name failed - no entry found under that name.");
            return;
        }
    }
    ctx.Columns({Col("", SQLB_INT4)});
    auto ref = ctx.server.FindTable(dbName, c[1].text);
    if (!ref) {
        ctx.Add({NullCell()});  // object_id() of an unknown name is NULL: the sum is NULL
        return;
    }
    Database* db = ctx.server.Db(ref->database);
    int64_t n = db->QueryInt("select count(*) from " + Server::DataTable(ref->id)).value_or(0);
    ctx.Add({IntCell(SQLB_INT4, n)});
}

void SelectAll(Context& ctx, const std::vector<Capture>& c) {
    auto ref = Resolve(ctx, c[0].text);
    if (!ref) return;
    Database* db = ctx.server.Db(ref->database);
    std::vector<TableColumn> cols = ctx.server.Columns(*db, ref->id);
    std::vector<ColumnInfo> info;
    std::string list;
    for (size_t i = 0; i < cols.size(); ++i) {
        info.push_back(ResultColumn(cols[i]));
        list += (i ? ", " : "") + Server::DataColumn(cols[i].colid);
    }
    ctx.Columns(info);
    if (cols.empty()) return;
    const int32_t textSize = ctx.session.options().textSize;
    Statement st = db->Prepare("select " + list + " from " + Server::DataTable(ref->id) + " order by rowid");
    while (st.Step()) {
        Row row;
        row.reserve(cols.size());
        for (size_t i = 0; i < cols.size(); ++i) {
            row.push_back(ReadCell(st, static_cast<int>(i), cols[i]));
            // Text and image values come cut to the login's text size.
            Cell& cell = row.back();
            if ((cols[i].baseType == SQLB_TEXT || cols[i].baseType == SQLB_IMAGE) &&
                cell.data.size() > static_cast<size_t>(textSize))
                cell.data.resize(static_cast<size_t>(textSize));
        }
        ctx.Add(std::move(row));
    }
}

}  // namespace

void RegisterTableStatements(Repertoire& r) {
    r.AddStatement("select count(*) from ?n", Count);
    r.AddStatement("select count(1) from ?n", Count);
    r.AddStatement("select * from ?n", SelectAll);
    r.AddStatement("select sum(rowcnt(doampg)) from ?n where id=object_id(?s) and indid < 2", Estimate,
                   kOn490 | kOn1000, "Invalid column name 'doampg'.");
    r.AddStatement("select sum(rows) from ?n where id=object_id(?s) and indid < 2", Estimate, kOn600,
                   "Invalid column name 'rows'.");
}

}  // namespace sqlbridge::embedded
