// The statements a row-by-row transfer sends to a user table: truncate
// table, set textsize, set identity_insert, "select * from t where 1 = 0"
// (the columns without the rows), one-row inserts with literal values, and
// the transactions that group them (begin, commit, rollback, @@trancount). Names are resolved through the
// catalogue, values are converted to the column's type here and bound; what a server refuses (NULL into a NOT
// NULL column, a value it cannot convert, one out of range or too long, a
// duplicate key, an explicit identity value while identity_insert is off)
// raises the server's error and inserts nothing.
#include <strings.h>

#include <cctype>
#include <limits>

#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/session.h"

namespace sqlbridge::embedded {
namespace {

// Looks the name up from the current database and raises 208 when there is no such table, so
// callers simply return on an empty result. The table found may lie in another database, hence
// ref->database in the callers.
std::optional<TableRef> Resolve(Context& ctx, const std::string& name) {
    auto ref = ctx.server.FindTable(ctx.CurrentName(), name);
    if (!ref) ctx.Refuse(208, 16, "Invalid object name '" + name + "'.");
    return ref;
}

// Joins the transaction before deleting, so that a rollback of an open transaction brings the rows
// back.
void Truncate(Context& ctx, const std::vector<Capture>& c) {
    auto ref = Resolve(ctx, c[0].text);
    if (!ref) return;
    Database& db = *ctx.server.Db(ref->database);
    ctx.session.JoinTransaction(db);
    db.Exec("delete from " + Server::DataTable(ref->id));
}

// Accepts 0 up to the largest 32-bit value and tests the 64-bit number before narrowing it. Zero
// does not mean an empty limit: it puts the session's default back.
void TextSize(Context& ctx, const std::vector<Capture>& c) {
    int64_t size = c[0].number;
    if (size < 0 || size > std::numeric_limits<int32_t>::max()) {
        ctx.Refuse(102, 15, "Incorrect syntax near '" + c[0].text + "'.");
        return;
    }
    ctx.session.options().textSize =
        size == 0 ? EmbeddedSession::kDefaultTextSize : static_cast<int32_t>(size);
}

// The columns of a table without its rows.
void ColumnsOnly(Context& ctx, const std::vector<Capture>& c) {
    auto ref = Resolve(ctx, c[0].text);
    if (!ref) return;
    std::vector<ColumnInfo> info;
    for (const TableColumn& col : ctx.server.Columns(*ctx.server.Db(ref->database), ref->id))
        info.push_back(ResultColumn(col));
    // Columns are announced and no row is added, so the client sees an empty result that still
    // describes the table.
    ctx.Columns(info);
}

// A session holds one such table at a time. Turning it on for a second table replaces the first,
// and turning it off for a table other than the current one changes nothing.
void IdentityInsert(Context& ctx, const std::vector<Capture>& c, bool on) {
    auto ref = Resolve(ctx, c[0].text);
    if (!ref) return;
    bool hasIdentity = false;
    for (const TableColumn& col : ctx.server.Columns(*ctx.server.Db(ref->database), ref->id))
        hasIdentity = hasIdentity || col.identity;
    if (!hasIdentity) {
        ctx.Refuse(
            8106, 16,
            "Table '" + c[0].text + "' does not have the identity property. Cannot perform SET operation.");
        return;
    }
    EmbeddedSession::Options& options = ctx.session.options();
    if (on) {
        // Database and id are kept as a pair, because an id is looked up within its database;
        // InsertRow compares both.
        options.identityInsertDb = ref->database;
        options.identityInsertTable = ref->id;
    } else if (options.identityInsertDb == ref->database && options.identityInsertTable == ref->id) {
        options.identityInsertDb.clear();
        options.identityInsertTable = 0;
    }
}

// A value of the statement: a literal, a number, a hexadecimal constant or NULL.
struct Literal {
    // Text is kept as written apart from two details: Hex holds the digits without 0x, and Number
    // keeps a minus sign but no plus sign.
    enum Kind { Null, Text, Number, Hex } kind = Null;
    std::string text;
};

// Reads the insert statement; false when it is not one this server reads.
struct InsertStatement {
    // The name as spelled in the statement, with any database and owner parts and their dots.
    std::string table;
    std::vector<std::string> columns;
    std::vector<Literal> values;
};

// Keywords match in any case, and a quoted string with the same letters is no match because the
// token kind is tested first.
bool IsWord(const Token& t, const char* word) {
    return t.kind == Token::Word && strcasecmp(t.text.c_str(), word) == 0;
}
bool IsPunct(const Token& t, const char* p) {
    return t.kind == Token::Punct && t.text == p;
}

// Reads a name of one or more parts and leaves j on the token after it. One or two dots may stand
// between parts, so db..t and db.dbo.t both read as one name. On failure j and name are untouched.
bool ReadName(const std::vector<Token>& t, size_t& j, std::string& name) {
    if (j >= t.size() || t[j].kind != Token::Word || !IsIdentifier(t[j].text)) return false;
    name = t[j++].text;
    for (;;) {
        // A separate index looks ahead; j moves once an identifier really follows the dots.
        // Trailing dots are therefore left for the caller, which then fails on them.
        size_t k = j;
        std::string dots;
        while (k < t.size() && IsPunct(t[k], ".") && dots.size() < 2) {
            dots += '.';
            ++k;
        }
        if (dots.empty() || k >= t.size() || t[k].kind != Token::Word || !IsIdentifier(t[k].text))
            return true;
        name += dots + t[k].text;
        j = k + 1;
    }
}

// Reads one value and moves j past it. A sign is accepted before a number but not before a string,
// NULL or a hexadecimal constant: -5 gives Number "-5", +5 gives "5" and 0x1F gives Hex "1F".
// After a failure j may have moved, so the caller must give up the statement.
bool ReadLiteral(const std::vector<Token>& t, size_t& j, Literal& value) {
    if (j >= t.size()) return false;
    std::string sign;
    if (IsPunct(t[j], "-") || IsPunct(t[j], "+")) {
        sign = t[j].text == "-" ? "-" : "";
        if (++j >= t.size() || t[j].kind != Token::Number) return false;
    }
    const Token& v = t[j++];
    if (v.kind == Token::String) {
        value = {Literal::Text, v.text};
    } else if (v.kind == Token::Number) {
        bool hex = v.text.size() > 1 && (v.text[1] == 'x' || v.text[1] == 'X');
        if (hex && !sign.empty()) return false;
        value = {hex ? Literal::Hex : Literal::Number, hex ? v.text.substr(2) : sign + v.text};
    } else if (IsWord(v, "null")) {
        value = {Literal::Null, ""};
    } else {
        return false;
    }
    return true;
}

// Starts at token 1, since token 0 is the word insert. The column list is required. Whether there
// are as many values as columns is not judged here but in PlanInsert, which has its own errors for
// that.
bool ReadInsert(const std::vector<Token>& t, InsertStatement& out) {
    size_t j = 1;
    if (j < t.size() && IsWord(t[j], "into")) ++j;
    if (!ReadName(t, j, out.table)) return false;
    if (j >= t.size() || !IsPunct(t[j++], "(")) return false;
    for (;;) {
        if (j >= t.size() || t[j].kind != Token::Word || !IsIdentifier(t[j].text)) return false;
        out.columns.push_back(t[j++].text);
        if (j < t.size() && IsPunct(t[j], ",")) {
            ++j;
            continue;
        }
        if (j >= t.size() || !IsPunct(t[j++], ")")) return false;
        break;
    }
    if (j >= t.size() || !IsWord(t[j++], "values")) return false;
    if (j >= t.size() || !IsPunct(t[j++], "(")) return false;
    for (;;) {
        Literal value;
        if (!ReadLiteral(t, j, value)) return false;
        out.values.push_back(value);
        if (j < t.size() && IsPunct(t[j], ",")) {
            ++j;
            continue;
        }
        if (j >= t.size() || !IsPunct(t[j++], ")")) return false;
        break;
    }
    // Tokens left over after the closing parenthesis make the whole statement unreadable, so
    // nothing after the values is silently ignored.
    return j == t.size();
}

// The error text quotes the last token, cut to 30 characters, or nothing for an empty statement.
std::string NearText(const std::vector<Token>& t) {
    return t.empty() ? std::string() : t.back().text.substr(0, 30);
}

// Tells text that looks like a number from other text, which decides between an overflow and a
// syntax error in ToCell. "-12.5" passes; "-", "12a" and an empty string do not.
bool AllDigits(const std::string& text) {
    size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return i < text.size() && text.find_first_not_of("0123456789.", i) == std::string::npos;
}

// The cell of `value` for `col`; false with the server's error raised.
bool ToCell(Context& ctx, const TableColumn& col, const Literal& value, Cell& cell) {
    // The base type decides, so a column of a user data type converts like the type beneath it.
    // NULL is accepted here for any column; InsertRow tests nullability on the finished cell.
    const int32_t t = col.baseType;
    if (value.kind == Literal::Null) {
        cell = NullCell();
        return true;
    }
    if (t == SQLB_BINARY || t == SQLB_VARBINARY || t == SQLB_IMAGE) {
        // Binary columns take hexadecimal constants alone. Strings and plain numbers leave bytes
        // empty and get the same error as digits that fail to convert.
        std::optional<std::string> bytes =
            value.kind == Literal::Hex ? FromText(t, value.text) : std::optional<std::string>();
        if (!bytes) {
            ctx.Message(257, 16,
                        "Implicit conversion from datatype 'varchar' to '" + col.baseTypeName +
                            "' is not allowed. Use the CONVERT function to run this query.");
            return false;
        }
        cell = Cell{false, std::move(*bytes)};
    } else if (value.kind == Literal::Hex) {
        ctx.Message(257, 16,
                    "Implicit conversion from datatype 'varbinary' to '" + col.baseTypeName +
                        "' is not allowed. Use the CONVERT function to run this query.");
        return false;
    } else {
        const std::string* text = &value.text;
        // Declared outside the block below because text may point to it until the conversion is
        // done.
        std::string whole;
        // A numeric literal goes into an integer column with its whole part, as a server converts it.
        if (value.kind == Literal::Number && IsIntType(t) && text->find_first_of("eE") == std::string::npos) {
            // The fraction is cut, not rounded: 12.9 goes in as 12. When no digit stands before
            // the point a zero is added, so -.5 becomes "-0". Quoted text and numbers with an
            // exponent skip this and go to FromText unchanged.
            const std::size_t point = text->find('.');
            if (point != std::string::npos) {
                whole = text->substr(0, point);
                if (whole.empty() || whole == "-" || whole == "+") whole += "0";
                text = &whole;
            }
        }
        std::optional<std::string> data = FromText(t, *text, col.precision, col.scale);
        if (!data) {
            // The column type is asked first: a bad date gives 241 whatever the value looks like.
            // Otherwise a value that reads as a number was too large for the type (220), and other
            // text is a syntax error (245).
            if (t == SQLB_DATETIME || t == SQLB_DATETIME4)
                ctx.Message(241, 16, "Syntax error converting datetime from character string.");
            else if (AllDigits(value.text) || value.kind == Literal::Number)
                ctx.Message(220, 16,
                            "Arithmetic overflow error for data type " + col.baseTypeName +
                                ", value = " + value.text + ".");
            else
                ctx.Message(245, 16,
                            "Syntax error converting the varchar value '" + value.text +
                                "' to a column of data type " + col.baseTypeName + ".");
            return false;
        }
        cell = Cell{false, std::move(*data)};
    }
    // Text and image columns have no length limit here. For the other character and binary types a
    // value that is too long is refused, not shortened: 41 bytes for a length of 40 raise 8152.
    bool sized = IsCharType(t) ? t != SQLB_TEXT : (t == SQLB_BINARY || t == SQLB_VARBINARY);
    if (sized && col.length > 0 && cell.data.size() > static_cast<size_t>(col.length)) {
        ctx.Message(8152, 16, "String or binary data would be truncated.");
        return false;
    }
    return true;
}

}  // namespace

// What an insert resolved: the table, its columns, the table column of each
// column of the statement, the unique indexes and the statements. Inside a
// transaction the next inserts of the same shape take it as it is.
struct InsertPlan {
    std::string database;  // the current database the names were read from
    std::string table;
    std::vector<std::string> columns;
    // Resolved once; the id names the data table, while the database, owner and name are used in
    // error texts.
    TableRef ref;
    Database* db = nullptr;
    std::vector<TableColumn> cols;
    // Position in cols for each column of the statement, without repeats. For a table (a, b) and
    // insert t(b, a) it is {1, 0}.
    std::vector<size_t> target;  // per column of the statement
    struct Unique {
        std::string name;
        // Positions in cols, in the order of the index. Entry i is bound to parameter i + 1 of
        // sql.
        std::vector<size_t> keys;
        std::string sql;
    };
    std::vector<Unique> uniques;
    std::string insertSql;
    std::unique_ptr<Statement> insert;  // prepared at the first row
    // The text of the statement up to its values ("insert t(a, b) values "),
    // once an insert of this plan was read in full; empty until then.
    std::string prefix;
    // Filled by ScanValues and kept between rows, so that the strings can reuse their storage.
    std::vector<Literal> values;  // the values of the row being inserted
};

namespace {

// The plan of `st`; null when the statement names what the table lacks (the
// server's error raised).
std::shared_ptr<InsertPlan> PlanInsert(Context& ctx, const InsertStatement& st) {
    auto ref = Resolve(ctx, st.table);
    if (!ref) return nullptr;
    // The counts are compared before any column is looked up, so this error wins over an unknown
    // column. Three columns with two values give 120, two columns with three values give 121.
    if (st.columns.size() != st.values.size()) {
        ctx.Refuse(
            st.columns.size() > st.values.size() ? 120 : 121, 15,
            "There are fewer columns in the INSERT statement than values specified in the VALUES clause. "
            "The number of values in the VALUES clause must match the number of columns specified in the "
            "INSERT statement.");
        return nullptr;
    }
    auto plan = std::make_shared<InsertPlan>();
    // An unqualified name means another table once the current database changes, so a plan is
    // reused just while this still matches.
    plan->database = ctx.CurrentName();
    plan->table = st.table;
    plan->columns = st.columns;
    plan->ref = *ref;
    plan->db = ctx.server.Db(ref->database);
    Database& db = *plan->db;
    plan->cols = ctx.server.Columns(db, ref->id);
    const std::vector<TableColumn>& cols = plan->cols;
    std::vector<bool> given(cols.size(), false);
    for (const std::string& name : st.columns) {
        // Names are compared without regard to case. Reaching cols.size() means there is no such
        // column.
        size_t k = 0;
        while (k < cols.size() && Lower(cols[k].name) != Lower(name)) ++k;
        if (k == cols.size()) {
            ctx.Refuse(207, 16, "Invalid column name '" + name + "'.");
            return nullptr;
        }
        if (given[k]) {
            ctx.Refuse(
                264, 16,
                "Column name '" + cols[k].name + "' appears more than once in the result column list.");
            return nullptr;
        }
        given[k] = true;
        plan->target.push_back(k);
    }
    // Bit 2 of status marks unique indexes. They are read once per plan, so rows inserted through
    // a kept plan are checked against the indexes known at this point.
    Statement idx = db.Prepare("select name, keys from indexes where id = ?1 and (status & 2) != 0");
    idx.Bind(1, ref->id);
    while (idx.Step()) {
        InsertPlan::Unique unique;
        unique.name = idx.Text(0);
        const std::string keys = idx.Text(1);
        size_t start = 0;
        // Splits the comma list and stores positions in cols: "a,b" yields a, then b, and the
        // missing second comma ends the loop. A key that matches no column adds nothing.
        while (start <= keys.size()) {
            size_t comma = keys.find(',', start);
            std::string key =
                keys.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            for (size_t k = 0; k < cols.size(); ++k)
                if (Lower(cols[k].name) == Lower(key)) unique.keys.push_back(k);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // With no usable key the condition would be empty and the query invalid, so such an index
        // is not checked.
        if (unique.keys.empty()) continue;
        std::string where;
        // In SQLite "is" also matches NULL with NULL, where "=" would not. A second row with a
        // null key therefore counts as a duplicate.
        for (size_t i = 0; i < unique.keys.size(); ++i)
            where += (i ? " and " : "") + Server::DataColumn(cols[unique.keys[i]].colid) + " is ?" +
                     std::to_string(i + 1);
        unique.sql = "select 1 from " + Server::DataTable(ref->id) + " where " + where + " limit 1";
        plan->uniques.push_back(std::move(unique));
    }
    std::string names, params;
    // Every column of the table is listed, in table order, whatever the statement named. Parameter
    // k + 1 thus belongs to cols[k], and InsertRow can bind its row straight through. Two columns
    // give "?1, ?2".
    for (size_t k = 0; k < cols.size(); ++k) {
        names += (k ? ", " : "") + Server::DataColumn(cols[k].colid);
        params += (k ? ", ?" : "?") + std::to_string(k + 1);
    }
    plan->insertSql = "insert into " + Server::DataTable(ref->id) + "(" + names + ") values (" + params + ")";
    return plan;
}

// Reads the values of an insert, "(v, v, ...)" to the end of sql, from `at`,
// the way the tokenizer and ReadLiteral read them: quoted literals, numbers,
// hexadecimal constants, signed numbers and NULL, with blanks between them.
// False for anything else (a comment, a double quote, a line end, an
// expression), which the general reading of the statement is left to judge.
bool ScanValues(const std::string& sql, size_t at, std::vector<Literal>& values) {
    const size_t n = sql.size();
    size_t i = at;
    // Counts the slots in use. Entries left from an earlier row are overwritten in place, and the
    // surplus is cut off at the end; after a false result the contents mean nothing.
    size_t count = 0;
    // Just the space character counts between values. A tab or line end makes the scan fail and
    // leaves the statement to the general reading.
    const auto blanks = [&] {
        while (i < n && sql[i] == ' ') ++i;
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A value must be followed by a comma, a parenthesis, a blank or the end. This rejects 12abc
    // and nullable, whose first characters alone would read as values.
    const auto ends = [&](size_t k) { return k >= n || sql[k] == ',' || sql[k] == ')' || sql[k] == ' '; };
    if (i >= n || sql[i++] != '(') return false;
    for (;;) {
        blanks();
        if (i >= n) return false;
        if (count == values.size()) values.emplace_back();
        Literal& v = values[count++];
        v.text.clear();
        const char c = sql[i];
        if (c == '\'') {
            v.kind = Literal::Text;
            ++i;
            for (;;) {
                // Copies whole stretches between quotes. A doubled quote adds one and the search
                // goes on, so 'it''s' becomes it's; a string without its closing quote fails.
                const size_t quote = sql.find('\'', i);
                if (quote == std::string::npos) return false;
                v.text.append(sql, i, quote - i);
                i = quote + 1;
                if (i < n && sql[i] == '\'') {
                    v.text += '\'';
                    ++i;
                    continue;
                }
                break;
            }
        } else if (c == '0' && i + 1 < n && (sql[i + 1] == 'x' || sql[i + 1] == 'X')) {
            v.kind = Literal::Hex;
            // Takes all hexadecimal digits after the prefix and stores them without it, as
            // ReadLiteral does. A constant of just 0x gives empty text.
            size_t j = i + 2;
            while (j < n && std::isxdigit(static_cast<unsigned char>(sql[j]))) ++j;
            v.text.assign(sql, i + 2, j - i - 2);
            i = j;
        } else if (isDigit(c) || ((c == '-' || c == '+') && i + 1 < n && isDigit(sql[i + 1]))) {
            v.kind = Literal::Number;
            if (c == '-' || c == '+') {
                // The minus is kept and the plus dropped, which must agree with ReadLiteral:
                // NoteInsertText compares the texts of both.
                if (c == '-') v.text += '-';
                ++i;
                // A signed hexadecimal constant is refused here as it is in ReadLiteral.
                if (sql[i] == '0' && i + 1 < n && (sql[i + 1] == 'x' || sql[i + 1] == 'X')) return false;
            }
            size_t j = i;
            while (j < n && (isDigit(sql[j]) || sql[j] == '.')) ++j;
            // The exponent belongs to the number when a digit follows it, with or without a sign
            // between. 1e+5 is read whole; for 1e the letter is left over and the test after the
            // value rejects it.
            if (j < n && (sql[j] == 'e' || sql[j] == 'E')) {
                size_t k = j + 1;
                if (k < n && (sql[k] == '+' || sql[k] == '-')) ++k;
                if (k < n && isDigit(sql[k])) {
                    while (k < n && isDigit(sql[k])) ++k;
                    j = k;
                }
            }
            v.text.append(sql, i, j - i);
            i = j;
        } else if (n - i >= 4 && strncasecmp(sql.c_str() + i, "null", 4) == 0) {
            v.kind = Literal::Null;
            i += 4;
        } else {
            return false;
        }
        if (!ends(i)) return false;
        blanks();
        if (i >= n) return false;
        if (sql[i] == ',') {
            ++i;
            continue;
        }
        if (sql[i++] != ')') return false;
        break;
    }
    // Drops the slots an earlier, longer row left behind; callers compare this size with the
    // number of columns.
    values.resize(count);
    while (i < n && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    // White space of any kind may follow the closing parenthesis, but nothing else.
    return i == n;
}

// One row of `plan` with `values`, one per column of the statement.
void InsertRow(Context& ctx, InsertPlan& plan, const std::vector<Literal>& values) {
    // Builds and checks the complete row before anything is written, so each early return below
    // leaves the table as it was. Callers must pass exactly one value per column of the statement,
    // since target is indexed by the value's position.
    EmbeddedSession::Options& options = ctx.session.options();
    const TableRef& ref = plan.ref;
    Database& db = *plan.db;
    const std::vector<TableColumn>& cols = plan.cols;
    // Indexed by table column; null means the statement did not name it. The pointers lead into
    // values, which must stay unchanged until the row is built.
    std::vector<const Literal*> given(cols.size(), nullptr);
    for (size_t i = 0; i < values.size(); ++i) given[plan.target[i]] = &values[i];
    const bool explicitIdentity =
        options.identityInsertTable == ref.id && options.identityInsertDb == ref.database;
    Row row(cols.size());
    for (size_t k = 0; k < cols.size(); ++k) {
        const TableColumn& col = cols[k];
        if (col.identity) {
            // The two tests mirror each other: with the option off the identity value must be left
            // out, with it on for this very table it must be given.
            if (given[k] && !explicitIdentity) {
                ctx.Message(544, 16,
                            "Cannot insert explicit value for identity column in table '" + ref.name +
                                "' when IDENTITY_INSERT is set to OFF.");
                return;
            }
            if (!given[k] && explicitIdentity) {
                ctx.Message(545, 16,
                            "Explicit value must be specified for identity column in table '" + ref.name +
                                "' when IDENTITY_INSERT is set to ON.");
                return;
            }
            if (!given[k]) {
                // The next value is worked out from the rows present, not from a stored counter: a
                // highest value of 41 gives 42, and an empty table starts at 1.
                int64_t next = db.QueryInt("select coalesce(max(" + Server::DataColumn(col.colid) +
                                           "), 0) + 1 from " + Server::DataTable(ref.id))
                                   .value_or(1);
                row[k] = IntCell(IsIntType(col.baseType) ? col.baseType : SQLB_INT4, next);
                // An identity column need not be an integer. For a type such as numeric(10,0) the
                // number is converted again with the column's precision and scale, replacing the
                // integer cell set above.
                if (!IsIntType(col.baseType)) {
                    auto data = FromText(col.baseType, std::to_string(next), col.precision, col.scale);
                    row[k] = data ? Cell{false, *data} : NullCell();
                }
                continue;
            }
        }
        // ToCell has already raised the error when it fails, so the row is just given up.
        if (given[k] && !ToCell(ctx, col, *given[k], row[k])) return;
        if (row[k].isNull && !col.nullable) {
            ctx.Message(515, 16,
                        "Attempt to insert the value NULL into column '" + col.name + "', table '" +
                            ref.database + "." + ref.owner + "." + ref.name +
                            "'; column does not allow nulls. INSERT fails.");
            return;
        }
    }
    // Looks for an existing row with the same keys before inserting, so that the error can name
    // the index. The first index that clashes is reported.
    for (const InsertPlan::Unique& unique : plan.uniques) {
        Statement dup = db.Prepare(unique.sql);
        for (size_t i = 0; i < unique.keys.size(); ++i)
            BindCell(dup, static_cast<int>(i + 1), cols[unique.keys[i]], row[unique.keys[i]]);
        if (dup.Step()) {
            ctx.Message(2601, 14,
                        "Attempt to insert duplicate key row in object '" + ref.name +
                            "' with unique index '" + unique.name + "'");
            return;
        }
    }
    // Comes after all checks, so a refused row does not draw the database into the transaction,
    // and before the write, so that the row belongs to it.
    ctx.session.JoinTransaction(db);
    // The first row prepares the statement and later rows reset it. Every parameter is bound again
    // below, so no value of the row before survives.
    if (plan.insert)
        plan.insert->Reset();
    else
        plan.insert = std::make_unique<Statement>(db, plan.insertSql);
    Statement& ins = *plan.insert;
    for (size_t k = 0; k < cols.size(); ++k) BindCell(ins, static_cast<int>(k + 1), cols[k], row[k]);
    if (!ins.Run()) ctx.Message(3621, 16, "The statement has been terminated.");
}

// The general path for an insert: reads the tokens in full, then uses the session's plan or makes
// a new one. InsertPlanned is the short path for later rows of the same text.
void Insert(Context& ctx, const std::vector<Token>& tokens) {
    InsertStatement st;
    if (!ReadInsert(tokens, st)) {
        ctx.Refuse(102, 15, "Incorrect syntax near '" + NearText(tokens) + "'.");
        return;
    }
    EmbeddedSession::Options& options = ctx.session.options();
    std::shared_ptr<InsertPlan> plan = options.insertPlan;
    // The plan fits when the current database, the table name and the column list are the same,
    // letter for letter; another spelling just makes a new plan. A wrong number of values is sent
    // to PlanInsert too, because that is where its error is raised.
    if (!plan || plan->database != ctx.CurrentName() || plan->table != st.table ||
        plan->columns != st.columns || st.values.size() != st.columns.size()) {
        options.insertPlan.reset();
        plan = PlanInsert(ctx, st);
        if (!plan) return;
        // Outside a transaction the plan serves this one statement and goes when the function
        // returns, so the next insert looks up the table again.
        if (options.tranCount > 0) options.insertPlan = plan;
    }
    InsertRow(ctx, *plan, st.values);
}

// Transactions. One per login, nested by count as a server does; the
// inserts and truncations in it are kept by the outermost commit, in every
// database they wrote to, and a login that dies or goes rolls it back.
void BeginTransaction(Context& ctx, const std::vector<Capture>&) {
    // The databases join the transaction as its statements write to them.
    ++ctx.session.options().tranCount;
}

// Inner commits just lower the count. After two begins the first commit leaves 1 and ends nothing;
// the second reaches 0 and ends the transaction with its changes kept.
void CommitTransaction(Context& ctx, const std::vector<Capture>&) {
    EmbeddedSession::Options& options = ctx.session.options();
    if (options.tranCount == 0) {
        ctx.Refuse(3902, 16, "The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.");
        return;
    }
    if (--options.tranCount == 0) ctx.session.EndTransaction(true);
}

void RollbackTransaction(Context& ctx, const std::vector<Capture>&) {
    if (ctx.session.options().tranCount == 0) {
        ctx.Refuse(3903, 16, "The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.");
        return;
    }
    // Unlike a commit, a rollback does not count down: it ends the transaction from any depth.
    ctx.session.EndTransaction(false);
}

}  // namespace

// Inserts a row without tokenizing the statement when its text starts with the plan's prefix, byte
// for byte. False means nothing was written and no error raised, so the caller can take the
// general path. True means the statement was dealt with, even when the row itself was refused.
bool InsertPlanned(Context& ctx, const std::string& sql) {
    const std::shared_ptr<InsertPlan> plan = ctx.session.options().insertPlan;
    if (!plan || plan->prefix.empty() || plan->database != ctx.CurrentName() ||
        sql.compare(0, plan->prefix.size(), plan->prefix) != 0 ||
        !ScanValues(sql, plan->prefix.size(), plan->values) || plan->values.size() != plan->columns.size())
        return false;
    InsertRow(ctx, *plan, plan->values);
    return true;
}

// Learns the prefix that InsertPlanned compares with, from a statement read in full. It needs a
// plan already kept by Insert, and does nothing once that plan has a prefix or when the statement
// does not match it.
void NoteInsertText(Context& ctx, const std::string& sql, const std::vector<Token>& tokens) {
    InsertPlan* plan = ctx.session.options().insertPlan.get();
    InsertStatement st;
    if (!plan || !plan->prefix.empty() || tokens.empty() || !IsWord(tokens[0], "insert") ||
        !ReadInsert(tokens, st) || plan->database != ctx.CurrentName() || st.table != plan->table ||
        st.columns != plan->columns)
        return;
    // The values start at the first parenthesis from which the rest reads as
    // them; the text before it must read as the statement's own words up to
    // "values", and the values as the tokens gave them.
    std::vector<Literal> values;
    // In "insert t(a, b) values (1, 'x')" the first parenthesis fails at the letter a, and the
    // second reads through to the end.
    size_t at = sql.find('(');
    while (at != std::string::npos && !ScanValues(sql, at, values)) at = sql.find('(', at + 1);
    if (at == std::string::npos || values.size() != st.values.size()) return;
    // Both readings must agree in kind and text for every value. Otherwise later rows on the short
    // path could store something different from the general one.
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].kind != st.values[i].kind || values[i].text != st.values[i].text) return;
    std::vector<Token> head;
    // The text before the values must itself be a proper beginning of the statement: it ends in
    // the word values, and the next token of the whole is the opening parenthesis.
    if (!Tokenize(sql.substr(0, at), head) || head.empty() || head.size() >= tokens.size() ||
        !IsWord(head.back(), "values") || !IsPunct(tokens[head.size()], "("))
        return;
    for (size_t i = 0; i < head.size(); ++i)
        if (head[i].kind != tokens[i].kind || head[i].text != tokens[i].text) return;
    // From here on InsertPlanned accepts statements that begin with this text, for as long as the
    // session keeps the plan.
    plan->prefix = sql.substr(0, at);
}

// Ties each statement form to its handler. A part such as ?n or ?i in a pattern reaches the
// handler as a capture, which is why the handlers read c[0].
void RegisterBulkStatements(Repertoire& r) {
    for (const char* word : {"tran", "transaction"}) {
        r.AddStatement(std::string("begin ") + word, BeginTransaction);
        r.AddStatement(std::string("commit ") + word, CommitTransaction);
        r.AddStatement(std::string("rollback ") + word, RollbackTransaction);
    }
    // Commit and rollback also stand alone, without tran or transaction; begin needs one of the
    // two words.
    r.AddStatement("commit", CommitTransaction);
    r.AddStatement("rollback", RollbackTransaction);
    r.AddStatement("select @@trancount", [](Context& ctx, const std::vector<Capture>&) {
        ctx.Columns({Col("", SQLB_INT4)});
        ctx.Add({IntCell(SQLB_INT4, ctx.session.options().tranCount)});
    });
    r.AddStatement("truncate table ?n", Truncate);
    r.AddStatement("set textsize ?i", TextSize);
    r.AddStatement("select * from ?n where 1 = 0", ColumnsOnly);
    r.AddStatement("set identity_insert ?n on",
                   [](Context& ctx, const std::vector<Capture>& c) { IdentityInsert(ctx, c, true); });
    r.AddStatement("set identity_insert ?n off",
                   [](Context& ctx, const std::vector<Capture>& c) { IdentityInsert(ctx, c, false); });
    // An insert has lists of any length, which a fixed pattern cannot describe, so its handler
    // receives the tokens and reads them itself.
    r.AddTokenStatement("insert", Insert);
}

}  // namespace sqlbridge::embedded
