// The statements of the login sequence: repository and version detection,
// current database, date format, month names, catalogue procedure version,
// case sensitivity and the case map.
#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/session.h"

namespace sqlbridge::embedded {
namespace {

// The column is declared whether or not a row follows, so a negative answer reaches the caller as
// an empty result set rather than as no result set at all.
void OneRow(Context& ctx, bool give) {
    ctx.Columns({Col("", SQLB_INT4)});
    if (give) ctx.Add({IntCell(SQLB_INT4, 1)});
}

bool DatabaseExists(Context& ctx, const std::string& name) {
    return ctx.server.DatabaseName(name).has_value();
}

// The character-map text of the server's sort order, in sort order: letters
// joined to their lower case on a case-insensitive server.
std::string SortMapText(bool caseInsensitive) {
    // Builds tokens separated by single blanks. Upper and lower case share one token, "A=a" or "A
    // a", so the text is 187 characters long under either setting.
    std::string text;
    for (int c = 0x21; c <= 0x7e; ++c) {
        // Lower-case letters are skipped here because each is written along with its upper-case
        // partner below; without this they would appear twice.
        if (c >= 'a' && c <= 'z') continue;
        if (!text.empty()) text += ' ';
        text += static_cast<char>(c);
        if (c >= 'A' && c <= 'Z') {
            text += caseInsensitive ? '=' : ' ';
            text += static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Answers all three forms of the case map query. Stored pieces are joined in number order and cut
// again at 16, so the lengths they were stored with do not affect the rows sent.
void CaseMapRows(Context& ctx) {
    ctx.Columns({Col("", SQLB_VARCHAR, 16), Col("", SQLB_INT4)});
    std::string text;
    Statement st = ctx.Master().Prepare("select piece from sortmap order by number");
    // Tracks whether a row was read, not whether text was found: a sortmap holding only empty
    // pieces yields no rows instead of falling back to the built-in map.
    bool stored = false;
    while (st.Step()) {
        text += st.Text(0);
        stored = true;
    }
    if (!stored) text = SortMapText(ctx.server.caseInsensitive());
    // The built-in map of 187 characters gives eleven rows of 16 and a last one of 11. A cut may
    // fall after a blank, as in the first piece, which ends with "( "; the length column still
    // counts that blank.
    for (size_t i = 0; i < text.size(); i += 16) {
        std::string piece = text.substr(i, 16);
        ctx.Add({TextCell(piece), IntCell(SQLB_INT4, static_cast<int64_t>(piece.size()))});
    }
}

// The fallback applies only when the key has no row. A key stored with an empty value returns the
// empty string.
std::string Config(Context& ctx, const std::string& key, const std::string& fallback) {
    Statement st = ctx.Master().Prepare("select value from config where key = ?1");
    st.Bind(1, key);
    return st.Step() ? st.Text(0) : fallback;
}

}  // namespace

void RegisterLoginStatements(Repertoire& r) {
    r.AddStatement(
        "select 1 from master..sysdatabases where name = ?s",
        [](Context& ctx, const std::vector<Capture>& c) { OneRow(ctx, DatabaseExists(ctx, c[0].text)); });

    // The session's version alone decides the answer; none of the catalogue tables named in the
    // statement is read.
    r.AddStatement(
        "select 1 from master..syscolumns where length=2 and name='kpid' and "
        "id=object_id('master..sysprocesses') "
        "and exists (select name from master..sysobjects where name='sysreferences')",
        [](Context& ctx, const std::vector<Capture>&) { OneRow(ctx, ctx.version() == kVersion600); });

    r.AddStatement("select db_name()", [](Context& ctx, const std::vector<Capture>&) {
        ctx.Columns({Col("", SQLB_VARCHAR, 30)});
        ctx.Add({TextCell(ctx.CurrentName())});
    });

    r.AddStatement("set dateformat ?w", [](Context& ctx, const std::vector<Capture>& c) {
        static const char* orders[] = {"mdy", "dmy", "ymd", "ydm", "myd", "dym"};
        // A known order, compared in lower case, ends the handler with neither columns nor rows.
        // Only a word that matches none of the six reaches the refusal.
        for (const char* o : orders)
            if (Lower(c[0].text) == o) return;
        ctx.Refuse(2741, 16, "SET DATEFORMAT date order '" + c[0].text + "' invalid.");
    });

    r.AddStatement("select months, shortmonths from master..syslanguages", [](Context& ctx,
                                                                              const std::vector<Capture>&) {
        ctx.Columns({Col("months", SQLB_VARCHAR, 251), Col("shortmonths", SQLB_VARCHAR, 119)});
        Statement st = ctx.Master().Prepare("select months, shortmonths from languages order by langid");
        while (st.Step()) ctx.Add({TextCell(st.Text(0)), TextCell(st.Text(1))});
    });

    r.AddProcedure("sp_a_returnreverseversion", {}, [](Context& ctx, const ProcArgs&) {
        std::string row = Config(ctx, "procversion", "");
        // A missing key and a key stored empty both end up here, so the caller gets an error and
        // never a row with an empty version.
        if (row.empty()) {
            ctx.Refuse(102, 15, "Incorrect syntax near 'sp_a_returnreverseversion'.");
            return;
        }
        ctx.Columns({Col("", SQLB_VARCHAR, 255)});
        ctx.Add({TextCell(row)});
    });

    // Compares the two literals under the server's own case rule: 'a' against 'A' gives one row on
    // a case-insensitive server and an empty set on a case-sensitive one.
    r.AddStatement("select 1 where ?s = ?s", [](Context& ctx, const std::vector<Capture>& c) {
        bool same =
            ctx.server.caseInsensitive() ? Lower(c[0].text) == Lower(c[1].text) : c[0].text == c[1].text;
        OneRow(ctx, same);
    });

    // Accepted with no result set. The case map handlers below do not depend on sp_helpsort having
    // run, since they read sortmap or build the text themselves.
    r.AddStatement("if not exists ( select name from master..spt_values where type='Z' ) exec sp_helpsort",
                   [](Context&, const std::vector<Capture>&) {});

    // The configuration lookups and the sort and character set ids in this text are not evaluated;
    // it gets the same rows as the two shorter forms that follow.
    r.AddStatement(
        "declare @sortid tinyint, @charid tinyint select @sortid = value from master..syscurconfigs where "
        "(config = "
        "123) select @charid = value from master..syscurconfigs where (config = 131) if (@sortid is NULL) "
        "select "
        "@sortid = 0, @charid = 0 select substring(name,2,16), datalength(name)-1 from master..spt_values "
        "where (type "
        "= 'Z') and (low = @charid) and (high = @sortid) order by number",
        [](Context& ctx, const std::vector<Capture>&) { CaseMapRows(ctx); });

    r.AddStatement(
        "declare @sortid tinyint select @sortid = id from master..syscharsets, master..syscurconfigs where "
        "(id = "
        "value) and (config = 1123) if (@sortid is NULL) select @sortid = 0 select substring(name,2,16), "
        "datalength(name)-1 from master..spt_values where (type = 'Z') and (high = @sortid) order by number",
        [](Context& ctx, const std::vector<Capture>&) { CaseMapRows(ctx); });

    r.AddStatement(
        "select substring(name,2,16), datalength(name)-1 from master..spt_values where type='Z' order by "
        "number",
        [](Context& ctx, const std::vector<Capture>&) { CaseMapRows(ctx); });

    r.AddStatement("select getdate()", [](Context& ctx, const std::vector<Capture>&) {
        ctx.Columns({Col("", SQLB_DATETIME)});
        ctx.Add({IsoDateCell(ctx.server.Now())});
    });
}

void RegisterRepositoryStatements(Repertoire& r) {
    auto hasRepository = [](Context& ctx) { return ctx.server.DatabaseName("TXMM").has_value(); };

    // The helper lambda is captured by value because the handler outlives this registration
    // function. With the repository present the call succeeds without a result set.
    r.AddProcedure("txmm..initconnection", {}, [hasRepository](Context& ctx, const ProcArgs&) {
        if (!hasRepository(ctx)) ctx.Refuse(102, 15, "Incorrect syntax near 'TXMM..InitConnection'.");
    });

    r.AddStatement(
        "declare @v varchar(255) if exists ( select * from TXMM..sysobjects where name = "
        "'GetCompatibilityAPILevel' "
        "and type = 'P' ) exec TXMM..GetCompatibilityAPILevel @v out else select @v = '0.0' select @v",
        [](Context& ctx, const std::vector<Capture>&) {
            std::string level = Config(ctx, "repository_level", "0.0");
            Database* txmm = ctx.server.Db("TXMM");
            // The configured level counts only if both the database and the procedure exist,
            // matching the else branch of the batch: a stored '1.5' without the procedure still
            // answers '0.0'. The null test must come first, as txmm is dereferenced after it.
            if (!txmm || !FindObject(ctx.server, *txmm, "GetCompatibilityAPILevel", {"P"})) level = "0.0";
            ctx.Columns({Col("", SQLB_VARCHAR, 255)});
            ctx.Add({TextCell(level)});
        });

    r.AddProcedure("txmm..ver_readversiontext", {"@id", "@version"}, [](Context& ctx, const ProcArgs& a) {
        Statement st =
            ctx.Master().Prepare("select body from repo_versions where idobj = ?1 and version = ?2");
        // Arguments arrive as text; atoll turns text that does not start with a number into 0.
        st.Bind(1, static_cast<int64_t>(std::atoll(a.Text(0, "0").c_str())));
        st.Bind(2, static_cast<int64_t>(std::atoll(a.Text(1, "0").c_str())));
        // Stepped before any columns are declared because the first result set reports the
        // outcome: 0 for found, 1 for not found. The statement stays on its row, so the body can
        // still be read further down.
        bool found = st.Step();
        ctx.Columns({Col("", SQLB_INT4)});
        ctx.Add({IntCell(SQLB_INT4, found ? 0 : 1)});
        // The second set is declared even when nothing was found, so the caller meets two result
        // sets in either case.
        ctx.Columns({Col("text", SQLB_VARCHAR, 255), Col("length", SQLB_INT4)});
        if (!found) return;
        std::string body = st.Text(0);
        // A body of 600 characters goes out as rows of 255, 255 and 90. An empty body reports 0 in
        // the first set and sends no rows in the second.
        for (size_t i = 0; i < body.size(); i += 255) {
            std::string piece = body.substr(i, 255);
            ctx.Add({TextCell(piece), IntCell(SQLB_INT4, static_cast<int64_t>(piece.size()))});
        }
    });

    // Makes the handler for one kind of object, capturing kind by value so that it survives the
    // factory call. 'P' and 'T' differ only in the kind bound to the query and the name of the
    // second column.
    auto versions = [](char kind) {
        return [kind](Context& ctx, const std::vector<Capture>& c) {
            ctx.Columns({Col("IdObj", SQLB_INT4), Col(kind == 'P' ? "SprNam" : "TrgNam", SQLB_VARCHAR, 30),
                         Col("CodBlkNo", SQLB_INT2), Col("CodLib", SQLB_VARCHAR, 255)});
            // Without the repository database the caller gets the four columns and no rows, not an
            // error.
            if (!ctx.server.DatabaseName("TXMM")) return;
            // Ci() is appended directly after the dbname comparison so that it qualifies that one
            // and not kind; moving it past the order by would change what it applies to.
            Statement st = ctx.Master().Prepare(
                "select idobj, name, version, codlib from repo_versions where kind = ?1 and dbname = ?2" +
                ctx.server.Ci() + " order by idobj, version");
            st.Bind(1, std::string(1, kind)).Bind(2, c[0].text);
            // The stored version is what goes out as CodBlkNo, and ordering by idobj, then version
            // gives the order the statement asks for.
            while (st.Step())
                ctx.Add({IntCell(SQLB_INT4, st.Int(0)), TextCell(st.Text(1)), IntCell(SQLB_INT2, st.Int(2)),
                         TextCell(st.Text(3))});
        };
    };
    r.AddStatement(
        "select IdObj, SprNam, CodBlkNo, CodLib from TXMM..Cod, TXMM..Spr sp, TXMM..Dbe db where db.DbeNam = "
        "?s and "
        "sp.IdDbe = db.IdDbe and sp.IdSpr = IdObj and CodNat = 'VER' and CodOrdNum = 0 order by IdObj, "
        "CodBlkNo",
        versions('P'));
    r.AddStatement(
        "select IdObj, TrgNam, CodBlkNo, CodLib from TXMM..Cod, TXMM..Trg tr, TXMM..Dbe db where db.DbeNam = "
        "?s and "
        "tr.IdDbe = db.IdDbe and tr.IdTrg = IdObj and CodNat = 'VER' and CodOrdNum = 0 order by IdObj, "
        "CodBlkNo",
        versions('T'));
}

}  // namespace sqlbridge::embedded
