// The fixture builder: catalogues from a few lines of C++.
#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "sqlbridge/datetime.h"
#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/embedded/registry.h"
#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/server.h"

namespace sqlbridge::embedded {
namespace {

// Brings a date in any form ParseDate reads to the stored ISO form. An empty date means the
// current time, and a text that is no date throws, which the builder methods turn into a recorded
// error.
std::string Iso(const std::string& date) {
    if (date.empty()) return NowIso();
    auto d = ParseDate(date);
    if (!d) throw std::runtime_error("bad date '" + date + "'");
    return FormatIsoDate(*d);
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// A column or user type as resolved by ParseType: the row found in `types`, with length, precision
// and scale replaced where the text gave its own.
struct TypeSpec {
    int64_t usertype = 0;
    int32_t type = 0;
    int32_t length = 0, prec = 0, scale = 0;
    bool nullable = false;
};

// "varchar(40)", "numeric(10,2)", "int" or a user type.
TypeSpec ParseType(Server& server, Database& db, const std::string& text) {
    // Separates the name from what stands in parentheses, then looks the name up in this
    // database's `types`, where system and user types stand together. Without arguments the sizes
    // stored there are kept.
    std::string name = Trim(text), args;
    size_t open = name.find('(');
    if (open != std::string::npos) {
        size_t close = name.find(')', open);
        if (close == std::string::npos) throw std::runtime_error("bad type '" + text + "'");
        args = name.substr(open + 1, close - open - 1);
        name = Trim(name.substr(0, open));
    }
    Statement st = db.Prepare(
        "select usertype, type, length, prec, scale, nullable from types where name = ?1" + server.Ci());
    st.Bind(1, name);
    if (!st.Step()) throw std::runtime_error("unknown type '" + name + "'");
    TypeSpec t;
    t.usertype = st.Int(0);
    t.type = static_cast<int32_t>(st.Int(1));
    t.length = static_cast<int32_t>(st.Int(2));
    t.prec = static_cast<int32_t>(st.Int(3));
    t.scale = static_cast<int32_t>(st.Int(4));
    t.nullable = st.Int(5) != 0;
    if (!args.empty()) {
        int a = 0, b = 0;
        char comma = 0;
        std::istringstream in(args);
        in >> a;
        if (in >> comma && comma == ',') in >> b;
        // "numeric(10,2)" gives precision 10, scale 2 and a length of 10 / 2 + 1 = 6 bytes;
        // without a second number the scale is 0. For the other types the first number is the
        // length itself, as in "varchar(40)".
        if (t.type == SQLB_NUMERIC || t.type == SQLB_DECIMAL) {
            t.prec = a;
            t.scale = b;
            t.length = a / 2 + 1;
        } else {
            t.length = a;
        }
    }
    return t;
}

// Replaces the whole text of an object, so the old pieces go first; otherwise a shorter text would
// leave the tail of the longer one behind.
void StoreText(Database& db, int64_t id, const std::string& text) {
    db.Prepare("delete from comments where id = ?1").Bind(1, id).Run();
    int colid = 1;
    // Pieces of 255 characters are numbered from 1 and must be joined in `colid` order: a text of
    // 600 characters gives 255, 255 and 90. The test for i == 0 lets an empty text store one empty
    // piece, so the object still has a row in `comments`.
    for (size_t i = 0; i < text.size() || i == 0; i += 255) {
        db.Prepare("insert into comments(id, colid, text) values (?1, ?2, ?3)")
            .Bind(1, id)
            .Bind(2, int64_t{colid++})
            .Bind(3, text.substr(i, 255))
            .Run();
        if (text.empty()) break;
    }
}

// Users and groups share the table `users`, so this also finds the number of a group. It throws on
// an unknown name and has no value that means "not found".
int64_t UidOf(Server& server, Database& db, const std::string& user) {
    Statement st = db.Prepare("select uid from users where name = ?1" + server.Ci());
    st.Bind(1, user);
    if (!st.Step()) throw std::runtime_error("unknown user '" + user + "'");
    return st.Int(0);
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Key columns are kept in one field as a comma-separated list, in the order given.
std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + v[i];
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------

ServerBuilder::ServerBuilder(std::shared_ptr<Server> server) : server_(std::move(server)) {}
ServerBuilder::~ServerBuilder() = default;

// Keeps only the first error. The builder methods record a failure here and return as usual, so a
// chain runs on to its end, and later errors that merely follow from the first do not hide it.
void ServerBuilder::Fail(const std::string& what) {
    if (error_.empty()) error_ = what;
}

Journal& ServerBuilder::journal() {
    return server_->journal;
}
FaultPlan& ServerBuilder::faults() {
    return server_->faults;
}

// Takes only the three known versions; any other is recorded as an error and leaves the
// configuration as it was. Version kVersion1000 also gets the database sybsystemprocs.
ServerBuilder& ServerBuilder::Version(int32_t version) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        if (version != kVersion490 && version != kVersion600 && version != kVersion1000)
            throw std::runtime_error("unknown version " + std::to_string(version));
        server_->SetConfig("version", std::to_string(version));
        if (version == kVersion1000) server_->CreateDatabase("sybsystemprocs", "", true);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return *this;
}

ServerBuilder& ServerBuilder::FixedClock(const std::string& date) {
    std::lock_guard lock(server_->mutex);
    server_->FixClock(date);
    return *this;
}

// The setting is stored the other way round, as "case_insensitive", so a sensitive server stores
// "0".
ServerBuilder& ServerBuilder::CaseSensitive(bool sensitive) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        server_->SetConfig("case_insensitive", sensitive ? "0" : "1");
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return *this;
}

ServerBuilder& ServerBuilder::Login(const std::string& name, const std::string& password,
                                    const std::string& defaultDb) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        server_->AddLogin(name, password, defaultDb);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return *this;
}

// Month names are passed as comma-separated lists, January first, and stored as they come;
// InitServer shows the form.
ServerBuilder& ServerBuilder::Language(const std::string& name, const std::string& months,
                                       const std::string& shortMonths) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        server_->Master()
            .Prepare("insert into languages(name, months, shortmonths) values (?1, ?2, ?3)")
            .Bind(1, name)
            .Bind(2, months)
            .Bind(3, shortMonths)
            .Run();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return *this;
}

// Sets the level in two places that must agree: the server's configuration and the value
// GetCompatibilityAPILevel hands back. The level is pasted between quotes into the procedure's
// text, so it must not hold a quote itself.
ServerBuilder& ServerBuilder::Repository(const std::string& level) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        server_->SetConfig("repository_level", level);
        // Database and the DatabaseBuilder methods lock the same mutex again while it is held
        // here, which works only because the mutex is recursive.
        DatabaseBuilder txmm = Database("TXMM");
        txmm.Table("Lck", {"IdObj int", "LckUsr varchar(30) null"});
        txmm.Procedure("GetCompatibilityAPILevel",
                       "create procedure GetCompatibilityAPILevel @v varchar(255) output as\r\n"
                       "select @v = '" +
                           level + "'");
        txmm.Procedure("InitConnection", "create procedure InitConnection as return 0");
        txmm.Procedure("Ver_ReadVersionText",
                       "create procedure Ver_ReadVersionText @id int, @ver smallint as return 0");
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return *this;
}

// Stores one archived text under its object id and version. A row that clashes with a stored one
// on a unique key of the table takes its place instead of failing.
ServerBuilder& ServerBuilder::ArchiveVersion(char kind, const std::string& db, const std::string& name,
                                             int32_t objectId, int32_t version, const std::string& codlib,
                                             const std::string& text) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        server_->Master()
            .Prepare(
                "insert or replace into repo_versions(idobj, version, kind, dbname, name, codlib, body) "
                "values "
                "(?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, int64_t{objectId})
            .Bind(2, int64_t{version})
            .Bind(3, std::string(1, kind))
            .Bind(4, db)
            .Bind(5, name)
            .Bind(6, codlib)
            .Bind(7, text)
            .Run();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return *this;
}

// Configuration values are text, so the switch is written as "1" or "0".
ServerBuilder& ServerBuilder::DropTrailingBlanks(bool drop) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        server_->SetConfig("drop_trailing_blanks", drop ? "1" : "0");
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return *this;
}

ServerBuilder& ServerBuilder::ProcedureVersion(const std::string& row) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        server_->SetConfig("procversion", row);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return *this;
}

// Creates the database and returns a builder for it, even when the creation failed. The BUILD
// steps of that builder look the database up by name, so if it is not there they only record
// errors of their own, and the first one stays the one that is kept.
DatabaseBuilder ServerBuilder::Database(const std::string& name, const std::string& crdate) {
    std::lock_guard<std::recursive_mutex> lock(server_->mutex);
    try {
        if (!IsIdentifier(name)) throw std::runtime_error("bad database name '" + name + "'");
        if (!server_->CreateDatabase(name, crdate.empty() ? "" : Iso(crdate), false))
            throw std::runtime_error("cannot create database " + name);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return DatabaseBuilder(*this, name);
}

const char* CurrentProcedureVersionRow() {
    return "Gantry catalogue procedures, 10/31/1997 (release 3.6)";
}

// Gives a new server its common base: version, the databases model and tempdb, the us_english
// month names and the procedure version row. The lock is held throughout, so another thread that
// takes the mutex does not find the server half set up.
void InitServer(ServerBuilder& b, int32_t version) {
    std::lock_guard<std::recursive_mutex> lock(b.server().mutex);
    b.Version(version);
    try {
        b.server().CreateDatabase("model", "", true);
        b.server().CreateDatabase("tempdb", "", true);
    } catch (const std::exception& e) {
        b.Fail(e.what());
    }
    b.Language("us_english",
               "January,February,March,April,May,June,July,August,September,October,November,December",
               "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec");
    b.ProcedureVersion(CurrentProcedureVersionRow());
}

Fixture::Fixture(const std::string& name, int32_t version, const std::string& folder)
    : ServerBuilder(std::make_shared<Server>(name, folder)), name_(name) {
    // The server is set up and has its login before it is registered, so a lookup by name cannot
    // find it unfinished. The destructor takes the same name out again.
    InitServer(*this, version);
    Login("sa", "");
    RegisterFixture(name_, shared());
}

Fixture::~Fixture() {
    UnregisterFixture(name_);
}

// ---------------------------------------------------------------------------

DatabaseBuilder::DatabaseBuilder(ServerBuilder& server, std::string database)
    : server_(server), database_(std::move(database)) {}

// Wraps the body of a DatabaseBuilder method. The body runs under the server's lock with `srv` and
// `db` at hand; whatever it throws is recorded with the database name in front. It takes variable
// arguments because a comma outside parentheses, as in a declaration of two variables, would
// otherwise split the body. It ends in `return *this`, so nothing may follow it in a method.
#define BUILD(...)                                                      \
    try {                                                               \
        Server& srv = server_.server();                                 \
        std::lock_guard<std::recursive_mutex> lock(srv.mutex);          \
        ::sqlbridge::embedded::Database* dbp = srv.Db(database_);       \
        if (!dbp) throw std::runtime_error("no database " + database_); \
        ::sqlbridge::embedded::Database& db = *dbp;                     \
        (void)db;                                                       \
        __VA_ARGS__                                                     \
    } catch (const std::exception& e) {                                 \
        server_.Fail(database_ + ": " + e.what());                      \
    }                                                                   \
    return *this;

namespace {

// Stores column `colid` of table `id` from its spec; with `mustAllowNulls`
// a column that does not is refused before anything is stored.
void InsertColumn(Server& srv, Database& db, int64_t id, int colid, const ColumnSpec& spec,
                  bool mustAllowNulls = false) {
    // A spec is a name, a type and then optional words, such as "LckUsr varchar(30) null". A name
    // without a type is refused.
    std::vector<std::string> w = Words(spec);
    if (w.size() < 2 || !IsIdentifier(w[0])) throw std::runtime_error("bad column '" + spec + "'");
    // The type may hold blanks inside its parentheses.
    std::string type = w[1];
    // "numeric(10, 2)" arrives as the two words "numeric(10," and "2)"; words are appended until
    // the parenthesis closes. The blank must be inside: a type written "varchar (40)" fails, as
    // "(40)" is then read as an option.
    size_t k = 2;
    while (type.find('(') != std::string::npos && type.find(')') == std::string::npos && k < w.size())
        type += w[k++];
    bool nullable = false, identity = false;
    // A column refuses nulls unless told otherwise, so "not null" merely skips its second word.
    // Unknown words are errors, which catches a misspelt option.
    for (; k < w.size(); ++k) {
        std::string x = Lower(w[k]);
        if (x == "null")
            nullable = true;
        else if (x == "not" && k + 1 < w.size() && Lower(w[k + 1]) == "null")
            ++k;
        else if (x == "identity")
            identity = true;
        else
            throw std::runtime_error("bad column '" + spec + "'");
    }
    TypeSpec t = ParseType(srv, db, type);
    // Numbers from 100 up are user types. A column that says nothing about nulls takes over what
    // its user type allows.
    if (t.usertype >= 100 && !nullable) nullable = t.nullable && spec.find("not null") == std::string::npos;
    // Rows already in the table have no value for the new column and read as NULL there, so a
    // column that forbids nulls would be broken from the start. An identity column is refused for
    // the same lack of values.
    if (mustAllowNulls && (!nullable || identity))
        throw std::runtime_error("column '" + spec + "' added to a table must allow nulls");
    // A new column takes the rule and default of its type, as on a server.
    db.Prepare(
          "insert into columns(id, colid, name, usertype, length, prec, scale, nullable, ident, cdefault, "
          "domain) "
          "select ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, tdefault, domain from types where usertype = ?4")
        .Bind(1, id)
        .Bind(2, int64_t{colid})
        .Bind(3, w[0])
        .Bind(4, t.usertype)
        .Bind(5, int64_t{t.length})
        .Bind(6, int64_t{t.prec})
        .Bind(7, int64_t{t.scale})
        .Bind(8, int64_t{nullable})
        .Bind(9, int64_t{identity})
        .Run();
}

// Enters an object in the catalogue and returns its number. The name may carry an owner, who must
// exist in this database; without one the object belongs to dbo. `parent` and `trigtype` are set
// for triggers and stay 0 otherwise.
int64_t AddObject(Server& srv, Database& db, const std::string& qualified, const std::string& type,
                  const std::string& date, int64_t parent = 0, int64_t trigtype = 0) {
    std::string owner, name;
    SplitQualified(qualified, owner, name);
    if (!IsIdentifier(name) || (!owner.empty() && !IsIdentifier(owner)))
        throw std::runtime_error("bad object name '" + qualified + "'");
    int64_t uid = UidOf(srv, db, owner.empty() ? "dbo" : owner);
    db.Prepare(
          "insert into objects(name, uid, type, crdate, parent, trigtype) values (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, name)
        .Bind(2, uid)
        .Bind(3, type)
        .Bind(4, Iso(date))
        .Bind(5, parent)
        .Bind(6, trigtype)
        .Run();
    // The number given to the new row is the object's id, under which its text, columns, indexes
    // and permissions are filed. It must be read before another insert on this connection changes
    // it.
    return db.LastId();
}

// Finds an object or throws, so callers can use the id without testing it for 0.
int64_t NeedObject(Server& srv, Database& db, const std::string& name,
                   std::initializer_list<std::string_view> types) {
    int64_t id = FindObject(srv, db, name, types);
    if (!id) throw std::runtime_error("no object '" + name + "'");
    return id;
}

}  // namespace

// Sets the creation date for the objects and types that follow, not for earlier ones. Iso is
// called only to test the date: a bad one throws before `date_` changes. An empty date returns to
// the current time.
DatabaseBuilder& DatabaseBuilder::Dated(const std::string& date) {
    BUILD(Iso(date); date_ = date;)
}

// Groups are numbered from 16384, above the users. A group's row has its own number as `gid` and
// the negative of it as `suid`; uid = gid is what DropUser and DropGroup tell groups by. The first
// group gets 16384, the next 16385.
DatabaseBuilder& DatabaseBuilder::Group(const std::string& name) {
    BUILD(int64_t uid = std::max<int64_t>(
              16384, db.QueryInt("select max(uid) + 1 from users where uid >= 16384").value_or(16384));
          db.Prepare("insert into users(uid, suid, gid, name) values (?1, -?1, ?1, ?2)")
              .Bind(1, uid)
              .Bind(2, name)
              .Run();)
}

// Users are numbered from 3 up to below the groups, since 1 is the owner and 2 the guest. The
// group must exist already, so add it first.
DatabaseBuilder& DatabaseBuilder::User(const std::string& name, const std::string& login,
                                       const std::string& group) {
    // Without a login the user gets the `suid` -2. A login that is named must be known to the
    // server, and its number is read from the master database, not from this one.
    BUILD(int64_t suid = -2; if (!login.empty()) {
        Statement st = srv.Master().Prepare("select suid from logins where name = ?1" + srv.Ci());
        st.Bind(1, login);
        if (!st.Step()) throw std::runtime_error("unknown login '" + login + "'");
        suid = st.Int(0);
    } int64_t gid = UidOf(srv, db, group);
          int64_t uid = std::max<int64_t>(
              3, db.QueryInt("select max(uid) + 1 from users where uid < 16384").value_or(3));
          db.Prepare("insert into users(uid, suid, gid, name) values (?1, ?2, ?3, ?4)")
              .Bind(1, uid)
              .Bind(2, suid)
              .Bind(3, gid)
              .Bind(4, name)
              .Run();)
}

// Guest has the fixed number 2, which User leaves free by starting at 3, and belongs to group 0.
DatabaseBuilder& DatabaseBuilder::Guest() {
    BUILD(db.Exec("insert or replace into users(uid, suid, gid, name) values (2, -1, 0, 'guest')");)
}

// Makes a login the owner by pointing user 1 of this database at it; the name of that user does
// not change. The login must have been added before.
DatabaseBuilder& DatabaseBuilder::Owner(const std::string& login) {
    BUILD(Statement st = srv.Master().Prepare("select suid from logins where name = ?1" + srv.Ci());
          st.Bind(1, login); if (!st.Step()) throw std::runtime_error("unknown login '" + login + "'");
          db.Prepare("update users set suid = ?1 where uid = 1").Bind(1, st.Int(0)).Run();)
}

// The object is entered first because its text is filed under the number AddObject returns.
// Defaults, views, procedures and triggers are stored in the same way, each with its own type
// letter.
DatabaseBuilder& DatabaseBuilder::Rule(const std::string& name, const std::string& text) {
    BUILD(StoreText(db, AddObject(srv, db, name, "R", date_), text);)
}

DatabaseBuilder& DatabaseBuilder::Default(const std::string& name, const std::string& text) {
    BUILD(StoreText(db, AddObject(srv, db, name, "D", date_), text);)
}

// User types are numbered from 100, and other methods tell them from system types by that limit.
// The base must be a system type, so a user type cannot rest on another one; its sizes are copied
// into the new row.
DatabaseBuilder& DatabaseBuilder::Type(const std::string& name, const std::string& base, bool nullable) {
    BUILD(if (!IsIdentifier(name)) throw std::runtime_error("bad type name '" + name + "'");
          TypeSpec t = ParseType(srv, db, base);
          if (t.usertype >= 100) throw std::runtime_error("a user type needs a system base type");
          int64_t usertype =
              std::max<int64_t>(100, db.QueryInt("select max(usertype) + 1 from types").value_or(100));
          db.Prepare("insert into types(usertype, name, uid, type, length, prec, scale, nullable, crdate) "
                     "values (?1, "
                     "?2, 1, ?3, ?4, ?5, ?6, ?7, ?8)")
              .Bind(1, usertype)
              .Bind(2, name)
              .Bind(3, int64_t{t.type})
              .Bind(4, int64_t{t.length})
              .Bind(5, int64_t{t.prec})
              .Bind(6, int64_t{t.scale})
              .Bind(7, int64_t{nullable})
              .Bind(8, Iso(date_))
              .Run();)
}

// Writes the catalogue entries and creates the table that holds the rows. That table and its
// columns are named after the object's number and the column numbers, counted from 1, so the names
// users see live only in the catalogue. The column list must not be empty.
DatabaseBuilder& DatabaseBuilder::Table(const std::string& name, const std::vector<ColumnSpec>& columns,
                                        const std::string& segment) {
    BUILD(if (columns.empty()) throw std::runtime_error("table " + name + " without columns");
          int64_t id = AddObject(srv, db, name, "U", date_);
          db.Prepare("update objects set segment = ?1 where id = ?2").Bind(1, segment).Bind(2, id).Run();
          std::string data = "create table " + Server::DataTable(id) + "("; int colid = 0;
          for (const ColumnSpec& spec
               : columns) {
              ++colid;
              InsertColumn(srv, db, id, colid, spec);
              data += (colid > 1 ? ", " : "") + Server::DataColumn(colid);
          } db.Exec(data + ")");)
}

// The new column takes the next number after the existing ones, which relies on these running from
// 1 without gaps. An empty spec passes the name check and is then refused by InsertColumn. The
// catalogue row comes first, so a refused column leaves the data table as it was.
DatabaseBuilder& DatabaseBuilder::AddColumn(const std::string& table, const ColumnSpec& column) {
    BUILD(auto ref = srv.FindTable(database_, table);
          if (!ref) throw std::runtime_error("no table '" + table + "'");
          const std::vector<TableColumn> existing = srv.Columns(db, ref->id);
          const std::string name = Words(column).empty() ? std::string() : Words(column)[0];
          for (const TableColumn& c
               : existing) if (Lower(c.name) == Lower(name)) throw std::runtime_error("column '" + name +
                                                                                      "' already in table '" +
                                                                                      table + "'");
          const int colid = static_cast<int>(existing.size()) + 1;
          InsertColumn(srv, db, ref->id, colid, column, true);
          db.Exec("alter table " + Server::DataTable(ref->id) + " add column " + Server::DataColumn(colid));)
}

// Each row gives one value for every column, in the order srv.Columns lists them. The insert is
// built once as names and numbered parameters, for three columns "?1, ?2, ?3". The commit comes
// after the last row, so it is not reached when one of them is bad.
DatabaseBuilder& DatabaseBuilder::Rows(const std::string& table, const std::vector<RowSpec>& rows) {
    BUILD(
        auto ref = srv.FindTable(database_, table);
        if (!ref) throw std::runtime_error("no table '" + table + "'");
        std::vector<TableColumn> cols = srv.Columns(db, ref->id); std::string names, params;
        for (size_t i = 0; i < cols.size(); ++i) {
            names += (i ? ", " : "") + Server::DataColumn(cols[i].colid);
            params += (i ? ", ?" : "?") + std::to_string(i + 1);
        } Transaction tx(db);
        for (const RowSpec& row
             : rows) {
            if (row.size() != cols.size())
                throw std::runtime_error("a row of " + table + " has " + std::to_string(row.size()) +
                                         " values");
            Statement st = db.Prepare("insert into " + Server::DataTable(ref->id) + "(" + names +
                                      ") values (" + params + ")");
            for (size_t i = 0; i < cols.size(); ++i) {
                Cell cell;
                // A value is text, converted to the column's base type with its precision and
                // scale; one that cannot be read stops the call. An absent value stands for NULL
                // and is refused where the column does not allow it.
                if (row[i]) {
                    auto data = FromText(cols[i].baseType, *row[i], cols[i].precision, cols[i].scale);
                    if (!data) throw std::runtime_error("bad value '" + *row[i] + "' for " + cols[i].name);
                    cell = Cell{false, *data};
                } else if (!cols[i].nullable) {
                    throw std::runtime_error("NULL for the NOT NULL column " + cols[i].name);
                }
                BindCell(st, static_cast<int>(i + 1), cols[i], cell);
            }
            st.Run();
        } tx.Commit();)
}

// Takes 1 to 16 key columns. An index with flag 0x10 gets number 1; the others count on from 2, so
// a table whose first index lacks the flag still leaves 1 free.
DatabaseBuilder& DatabaseBuilder::Index(const std::string& table, const std::string& name,
                                        const std::vector<std::string>& keys, int32_t flags,
                                        const std::string& segment, int32_t maxRowsPerPage) {
    BUILD(int64_t id = NeedObject(srv, db, table, {"U"});
          if (!IsIdentifier(name) || keys.empty() ||
              keys.size() > 16) throw std::runtime_error("bad index " + name);
          int64_t indid =
              (flags & 0x10)
                  ? 1
                  : std::max<int64_t>(2, db.QueryInt("select max(indid) + 1 from indexes where id = ?1",
                                                     {std::to_string(id)})
                                             .value_or(2));
          db.Prepare("insert into indexes(id, indid, name, status, segment, maxrows, keys) values (?1, ?2, "
                     "?3, ?4, ?5, "
                     "?6, ?7)")
              .Bind(1, id)
              .Bind(2, indid)
              .Bind(3, name)
              .Bind(4, int64_t{flags})
              .Bind(5, segment)
              .Bind(6, int64_t{maxRowsPerPage})
              .Bind(7, Join(keys))
              .Run();)
}

// Type 1 concerns one table and is stored with dependent 0; types 2 and 3 need a second table,
// which must exist. DropKey looks a key up by the same three values, so the 0 matters there too. A
// key has 1 to 8 columns.
DatabaseBuilder& DatabaseBuilder::Key(const std::string& table, int32_t type,
                                      const std::vector<std::string>& keys, const std::string& dependent,
                                      const std::vector<std::string>& dependentKeys) {
    BUILD(int64_t id = NeedObject(srv, db, table, {"U"});
          if (type < 1 || type > 3 || keys.empty() ||
              keys.size() > 8) throw std::runtime_error("bad key on " + table);
          int64_t dep = type == 1 ? 0 : NeedObject(srv, db, dependent, {"U"});
          db.Prepare("insert into keys(id, type, depid, keys, depkeys) values (?1, ?2, ?3, ?4, ?5)")
              .Bind(1, id)
              .Bind(2, int64_t{type})
              .Bind(3, dep)
              .Bind(4, Join(keys))
              .Bind(5, Join(dependentKeys))
              .Run();)
}

// "db..table" is split at the two dots into database and table. Without them `refdb` stays empty,
// which DropObject reads as the database the constraint is in. The table referred to is not looked
// up here.
DatabaseBuilder& DatabaseBuilder::Constraint(const std::string& table, int32_t code, const std::string& name,
                                             const std::string& text, const std::string& references) {
    BUILD(
        int64_t id = NeedObject(srv, db, table, {"U"}); std::string refdb, reftable = references;
        size_t dots = references.find(".."); if (dots != std::string::npos) {
            refdb = references.substr(0, dots);
            reftable = references.substr(dots + 2);
        } db
                                                 .Prepare("insert into constraints(id, code, name, text, "
                                                          "refdb, reftable) values (?1, ?2, ?3, ?4, ?5, ?6)")
                                                 .Bind(1, id)
                                                 .Bind(2, int64_t{code})
                                                 .Bind(3, name)
                                                 .Bind(4, text)
                                                 .Bind(5, refdb)
                                                 .Bind(6, reftable)
                                                 .Run();)
}

// Passes a new rule or default of a user type on to its columns, but only where a column still has
// the one of the type. If the type had rule 5 and its columns have 5 and 9, binding 7 changes the
// 5 and leaves the 9, which was bound to the column itself.
void BindTypeColumns(Server& srv, Database& db, const std::string& type, bool rule, int64_t object) {
    const std::string own = rule ? "domain" : "cdefault", ofType = rule ? "domain" : "tdefault";
    const std::string usertype =
        "(select usertype from types where usertype >= 100 and name = ?2" + srv.Ci() + ")";
    db.Prepare("update columns set " + own + " = ?1 where usertype = " + usertype + " and " + own +
               " = (select " + ofType + " from types where usertype = " + usertype + ")")
        .Bind(1, object)
        .Bind(2, type)
        .Run();
}

namespace {
// A target with a dot is "table.column", one without is a user type. The object must have the type
// letter given, so a default cannot be bound as a rule.
void Bind(Server& srv, Database& db, const std::string& object, const std::string& type,
          const std::string& target) {
    int64_t id = NeedObject(srv, db, object, {type});
    bool rule = type == "R";
    size_t dot = target.find('.');
    if (dot == std::string::npos) {
        // The columns must be updated before the type: BindTypeColumns compares them with the
        // type's old binding, which the next statement overwrites.
        BindTypeColumns(srv, db, target, rule, id);
        Statement st = db.Prepare(std::string("update types set ") + (rule ? "domain" : "tdefault") +
                                  " = ?1 where usertype >= 100 and name = ?2" + srv.Ci());
        st.Bind(1, id).Bind(2, target).Run();
        if (sqlite3_changes(db.handle()) == 0) throw std::runtime_error("no user type '" + target + "'");
        return;
    }
    int64_t table = NeedObject(srv, db, target.substr(0, dot), {"U"});
    Statement st = db.Prepare(std::string("update columns set ") + (rule ? "domain" : "cdefault") +
                              " = ?1 where id = ?2 and name = ?3" + srv.Ci());
    st.Bind(1, id).Bind(2, table).Bind(3, target.substr(dot + 1)).Run();
    // The update itself shows whether the column exists: sqlite3_changes counts the rows of the
    // last statement, and 0 means that none matched.
    if (sqlite3_changes(db.handle()) == 0) throw std::runtime_error("no column '" + target + "'");
}
}  // namespace

DatabaseBuilder& DatabaseBuilder::BindRule(const std::string& rule, const std::string& target) {
    BUILD(Bind(srv, db, rule, "R", target);)
}

DatabaseBuilder& DatabaseBuilder::BindDefault(const std::string& def, const std::string& target) {
    BUILD(Bind(srv, db, def, "D", target);)
}

DatabaseBuilder& DatabaseBuilder::View(const std::string& name, const std::string& text) {
    BUILD(StoreText(db, AddObject(srv, db, name, "V", date_), text);)
}

DatabaseBuilder& DatabaseBuilder::Procedure(const std::string& name, const std::string& text) {
    BUILD(StoreText(db, AddObject(srv, db, name, "P", date_), text);)
}

// The actions are found as words anywhere in the text and stored as bits, insert 1, update 2 and
// delete 4, so "insert, update" gives 3. The table is kept as the trigger's parent, by which
// DropObject finds the triggers to remove with it.
DatabaseBuilder& DatabaseBuilder::Trigger(const std::string& name, const std::string& table,
                                          const std::string& actions, const std::string& text) {
    BUILD(int64_t tab = NeedObject(srv, db, table, {"U"}); int64_t bits = 0; std::string a = Lower(actions);
          if (a.find("insert") != std::string::npos) bits |= 1;
          if (a.find("update") != std::string::npos) bits |= 2;
          if (a.find("delete") != std::string::npos) bits |= 4;
          if (!bits) throw std::runtime_error("trigger " + name + " without actions");
          StoreText(db, AddObject(srv, db, name, "TR", date_, tab, bits), text);)
}

// An empty object name stores the permission with object number 0. The action is stored in lower
// case, because Revoke compares it with the literals 'grant' and 'revoke'.
DatabaseBuilder& DatabaseBuilder::Permission(const std::string& action, const std::string& privilege,
                                             const std::string& object, const std::string& grantee,
                                             const std::string& column) {
    BUILD(
        int64_t obj = object.empty() ? 0 : NeedObject(srv, db, object, {});
        int64_t uid = UidOf(srv, db, grantee);
        if (Lower(action) != "grant" &&
            Lower(action) != "revoke") throw std::runtime_error("bad permission action '" + action + "'");
        db.Prepare("insert into permissions(action, privilege, objid, col, uid) values (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, Lower(action))
            .Bind(2, privilege)
            .Bind(3, obj)
            .Bind(4, column)
            .Bind(5, uid)
            .Run();)
}

// User messages start at 50001; lower numbers are refused. A message that clashes with a stored
// one on a unique key of the table replaces it.
DatabaseBuilder& DatabaseBuilder::Message(int32_t number, int32_t severity, const std::string& text,
                                          const std::string& language) {
    BUILD(if (number <= 50000) throw std::runtime_error("user message numbers start above 50000");
          db.Prepare("insert or replace into usermessages(error, severity, language, description) values "
                     "(?1, ?2, ?3, "
                     "?4)")
              .Bind(1, int64_t{number})
              .Bind(2, int64_t{severity})
              .Bind(3, language)
              .Bind(4, text)
              .Run();)
}

// --- drops ----------------------------------------------------------------------

DatabaseBuilder& DatabaseBuilder::DropObject(const std::string& name, const std::string& type) {
    // Makes all its checks before the first delete, so a refused drop changes nothing. Rules and
    // defaults must be unbound and tables unreferenced; other types go straight to the last three
    // deletes, which remove permissions, text and the object itself.
    BUILD(
        int64_t id = FindObject(srv, db, name, {type}); if (!id) throw std::runtime_error(
            "Cannot drop '" + name + "', because it does not exist in the system catalog.");
        std::string owner, plain; SplitQualified(name, owner, plain); if (type == "R" || type == "D") {
            const bool rule = type == "R";
            const std::string col = rule ? "domain" : "cdefault", tcol = rule ? "domain" : "tdefault";
            const int64_t bound =
                db.QueryInt("select count(*) from columns where " + col + " = " + std::to_string(id))
                    .value_or(0) +
                db.QueryInt("select count(*) from types where " + tcol + " = " + std::to_string(id))
                    .value_or(0);
            if (bound > 0)
                throw std::runtime_error(
                    "The " + std::string(rule ? "rule" : "default") + " '" + plain +
                    "' cannot be dropped because it is bound to one or more column or type.");
        } if (type == "U") {
            // A foreign key of this database or of another one that still points here.
            bool referenced = false;
            // Foreign keys are the constraints with code 0, and they may stand in any database of
            // the server, so each one is searched.
            for (const std::string& dbName : srv.DatabaseNames()) {
                Database* other = srv.Db(dbName);
                if (!other) continue;
                const bool here =
                    srv.caseInsensitive() ? Lower(dbName) == Lower(database_) : dbName == database_;
                Statement st = other->Prepare("select refdb, reftable, id from constraints where code = 0");
                while (st.Step()) {
                    // An empty database name means the one the constraint was found in, not the
                    // one being worked on. Without this a key in another database to its own table
                    // of the same name would block the drop.
                    std::string refDb = st.Text(0).empty() ? dbName : st.Text(0);
                    std::string refOwner, refName;
                    SplitQualified(st.Text(1), refOwner, refName);
                    const bool sameDb =
                        srv.caseInsensitive() ? Lower(refDb) == Lower(database_) : refDb == database_;
                    const bool sameTable =
                        srv.caseInsensitive() ? Lower(refName) == Lower(plain) : refName == plain;
                    // A key from the table to itself does not count, since it goes with the table.
                    if (sameDb && sameTable && !(here && st.Int(2) == id)) referenced = true;
                }
            }
            if (referenced)
                throw std::runtime_error("Could not drop object '" + plain +
                                         "' because it is referenced by a FOREIGN KEY constraint.");
            Statement trig = db.Prepare("select id from objects where type = 'TR' and parent = ?1");
            trig.Bind(1, id);
            // The numbers are gathered first and the rows deleted afterwards, so the query is not
            // walking through `objects` while rows are taken out of it.
            std::vector<int64_t> triggers;
            while (trig.Step()) triggers.push_back(trig.Int(0));
            for (int64_t t : triggers) {
                db.Prepare("delete from comments where id = ?1").Bind(1, t).Run();
                db.Prepare("delete from objects where id = ?1").Bind(1, t).Run();
            }
            for (const char* table : {"columns", "indexes", "constraints"})
                db.Prepare(std::string("delete from ") + table + " where id = ?1").Bind(1, id).Run();
            // Keys go from both sides, also those of other tables that name this one as their
            // dependent, or they would point to a number that is gone.
            db.Prepare("delete from keys where id = ?1 or depid = ?1").Bind(1, id).Run();
            db.Exec("drop table if exists " + Server::DataTable(id));
        } db.Prepare("delete from permissions where objid = ?1")
                                                                          .Bind(1, id)
                                                                          .Run();
        db.Prepare("delete from comments where id = ?1").Bind(1, id).Run();
        db.Prepare("delete from objects where id = ?1").Bind(1, id).Run();)
}

// The name is looked up within the table only, as two tables may have indexes of the same name.
// The row is then deleted by table and index number.
DatabaseBuilder& DatabaseBuilder::DropIndex(const std::string& table, const std::string& index) {
    BUILD(
        int64_t id = NeedObject(srv, db, table, {"U"});
        Statement st =
            db.Prepare("select indid from indexes where id = ?1 and indid > 0 and name = ?2" + srv.Ci());
        st.Bind(1, id).Bind(2, index);
        if (!st.Step()) throw std::runtime_error("Cannot drop the index '" + table + "." + index +
                                                 "', because it does not exist in the system catalog.");
        db.Prepare("delete from indexes where id = ?1 and indid = ?2").Bind(1, id).Bind(2, st.Int(0)).Run();)
}

// Works in the database that FindTable reports for the table, which is why the owner is fetched
// again and `db` is not used. One constraint is removed, by its own number `seq`.
DatabaseBuilder& DatabaseBuilder::DropConstraint(const std::string& table, const std::string& name) {
    BUILD(std::optional<TableRef> ref = srv.FindTable(database_, table);
          if (!ref) throw std::runtime_error("no table '" + table + "'");
          Database* owner = srv.Db(ref->database);
          if (!owner) throw std::runtime_error("no database " + ref->database);
          Statement st = owner->Prepare("select seq from constraints where id = ?1 and name = ?2" + srv.Ci());
          st.Bind(1, ref->id).Bind(2, name);
          if (!st.Step()) throw std::runtime_error("'" + name + "' is not a constraint.");
          owner->Prepare("delete from constraints where seq = ?1").Bind(1, st.Int(0)).Run();)
}

// The limit of 100 keeps system types from being dropped. A type that a column still uses is
// refused, since that column's row would refer to a missing type.
DatabaseBuilder& DatabaseBuilder::DropType(const std::string& name) {
    BUILD(Statement st =
              db.Prepare("select usertype from types where usertype >= 100 and name = ?1" + srv.Ci());
          st.Bind(1, name);
          if (!st.Step()) throw std::runtime_error("The type '" + name + "' does not exist.");
          const int64_t usertype = st.Int(0);
          if (db.QueryInt("select count(*) from columns where usertype = " + std::to_string(usertype))
                  .value_or(0) >
              0) throw std::runtime_error("Cannot drop the type '" + name + "' because it is being used.");
          db.Prepare("delete from types where usertype = ?1").Bind(1, usertype).Run();)
}

// Finds the key by table, type and dependent table, with 0 as the dependent for type 1 just as Key
// stores it. If several match, one call removes one of them.
DatabaseBuilder& DatabaseBuilder::DropKey(const std::string& table, int32_t type,
                                          const std::string& dependent) {
    BUILD(int64_t id = NeedObject(srv, db, table, {"U"});
          int64_t dep = type == 1 ? 0 : NeedObject(srv, db, dependent, {"U"});
          Statement st = db.Prepare("select seq from keys where id = ?1 and type = ?2 and depid = ?3");
          st.Bind(1, id).Bind(2, int64_t{type}).Bind(3, dep);
          if (!st.Step()) throw std::runtime_error("No such key on '" + table + "'.");
          db.Prepare("delete from keys where seq = ?1").Bind(1, st.Int(0)).Run();)
}

// The conditions leave out the owner, number 1, and the groups, whose uid equals their gid. A user
// who owns objects is refused because the objects would keep the number of a missing user; the
// user's permissions go along.
DatabaseBuilder& DatabaseBuilder::DropUser(const std::string& name) {
    BUILD(Statement st =
              db.Prepare("select uid from users where name = ?1" + srv.Ci() + " and uid > 1 and uid <> gid");
          st.Bind(1, name); if (!st.Step()) throw std::runtime_error(
              "User '" + name + "' does not exist in the current database.");
          const int64_t uid = st.Int(0);
          if (db.QueryInt("select count(*) from objects where uid = " + std::to_string(uid)).value_or(0) >
              0) throw std::runtime_error("User '" + name + "' owns objects and cannot be dropped.");
          db.Prepare("delete from permissions where uid = ?1").Bind(1, uid).Run();
          db.Prepare("delete from users where uid = ?1").Bind(1, uid).Run();)
}

// Accepts only rows whose uid equals their gid, and not group 0. The group's own row carries its
// number as `gid` as well, so the count of members leaves it out; otherwise no group would ever
// seem empty.
DatabaseBuilder& DatabaseBuilder::DropGroup(const std::string& name) {
    BUILD(Statement st =
              db.Prepare("select uid from users where name = ?1" + srv.Ci() + " and uid = gid and uid > 0");
          st.Bind(1, name);
          if (!st.Step()) throw std::runtime_error("No group with the specified name exists.");
          const int64_t uid = st.Int(0);
          if (db.QueryInt("select count(*) from users where gid = " + std::to_string(uid) + " and uid <> gid")
                  .value_or(0) >
              0) throw std::runtime_error("Group '" + name +
                                          "' has members. It must be empty before it can be dropped.");
          db.Prepare("delete from permissions where uid = ?1").Bind(1, uid).Run();
          db.Prepare("delete from users where uid = ?1").Bind(1, uid).Run();)
}

// Deletes the message in all its languages, as only the number is compared.
DatabaseBuilder& DatabaseBuilder::DropMessage(int32_t number) {
    BUILD(if (db.QueryInt("select count(*) from usermessages where error = " + std::to_string(number))
                  .value_or(0) ==
              0) throw std::runtime_error("Message number " + std::to_string(number) + " does not exist.");
          db.Prepare("delete from usermessages where error = ?1").Bind(1, int64_t{number}).Run();)
}

// Taking back a grant deletes its row and leaves nothing behind. Without a grant a 'revoke' row is
// stored, once: a first call after a grant removes the grant, a second adds the row, and a third
// finds it and does nothing.
DatabaseBuilder& DatabaseBuilder::Revoke(const std::string& privilege, const std::string& object,
                                         const std::string& grantee, const std::string& column) {
    BUILD(int64_t obj = object.empty() ? 0 : NeedObject(srv, db, object, {});
          int64_t uid = UidOf(srv, db, grantee);
          const std::string match = " from permissions where privilege = ?1" + srv.Ci() +
                                    " and objid = ?2 and col = ?3" + srv.Ci() + " and uid = ?4";
          auto run =
              [&](const std::string& head, const char* action) {
                  // Serves both the count and the delete, so the two are sure to match the same
                  // rows. A delete yields no row, so it returns 0, which the caller ignores.
                  Statement st = db.Prepare(head + match + " and action = '" + action + "'");
                  st.Bind(1, privilege).Bind(2, obj).Bind(3, column).Bind(4, uid);
                  return st.Step() ? st.Int(0) : 0;
              };
          if (run("select count(*)", "grant") > 0) run("delete", "grant");
          else if (run("select count(*)", "revoke") == 0)
              db.Prepare("insert into permissions(action, privilege, objid, col, uid) values ('revoke', ?1, "
                         "?2, ?3, ?4)")
                  .Bind(1, privilege)
                  .Bind(2, obj)
                  .Bind(3, column)
                  .Bind(4, uid)
                  .Run();)
}

}  // namespace sqlbridge::embedded
