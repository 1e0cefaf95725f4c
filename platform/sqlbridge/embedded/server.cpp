/*
 * Keeps an embedded server in SQLite: a master database holds the settings, the logins and the
 * list of databases, and each further database has its own file, opened on first use. A name is
 * looked up in master to get a dbid, and the dbid leads to the file and to the open handle kept in
 * open_. Name lookups append Ci(), so the case rule stored in config decides what matches.
 * Settings are cached until SetConfig drops them. BindCell and ReadCell translate cells to SQLite
 * values and back, and have to agree on the form of each type.
 */
#include "sqlbridge/embedded/server.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "sqlbridge/datetime.h"
#include "sqlbridge/sql_text.h"

namespace sqlbridge::embedded {
namespace {

// Run at every opening of the master, so each statement has to tolerate what already exists. A
// column added to a table here does not reach a stored file that already has the table. Names are
// indexed twice because SQLite uses an index only for a comparison of the same collation, and Ci()
// picks the collation at run time.
const char* kMasterSchema = R"SQL(
create table if not exists config(key text primary key, value text);
create table if not exists logins(suid integer primary key, name text not null, pwhash text not null,
    dbname text not null default 'master');
create table if not exists databases(dbid integer primary key, name text not null, crdate text not null,
    system integer not null default 0);
create table if not exists languages(langid integer primary key, name text, months text, shortmonths text);
create table if not exists sortmap(number integer primary key, piece text);
create table if not exists repo_versions(idobj integer, version integer, kind text, dbname text, name text,
    codlib text, body text, primary key(idobj, version));
create index if not exists logins_name_nocase on logins(name collate nocase);
create index if not exists logins_name on logins(name);
create index if not exists databases_name_nocase on databases(name collate nocase);
create index if not exists databases_name on databases(name);
)SQL";

// Applied to master and to every other database whenever it is opened. New tables and indexes
// therefore appear in stored files too, but new columns of an existing table do not.
const char* kDatabaseSchema = R"SQL(
create table if not exists objects(id integer primary key, name text not null, uid integer not null,
    type text not null, crdate text not null, parent integer not null default 0,
    trigtype integer not null default 0, segment text not null default 'default');
create index if not exists objects_name_nocase on objects(name collate nocase);
create index if not exists objects_name on objects(name);
create table if not exists columns(id integer, colid integer, name text, usertype integer, length integer,
    prec integer, scale integer, nullable integer, ident integer, cdefault integer not null default 0,
    domain integer not null default 0, primary key(id, colid));
create table if not exists types(usertype integer primary key, name text not null, uid integer not null default 1,
    type integer not null, length integer, prec integer not null default 0, scale integer not null default 0,
    nullable integer not null default 0, tdefault integer not null default 0, domain integer not null default 0,
    crdate text);
create table if not exists comments(id integer, colid integer, text text, primary key(id, colid));
create table if not exists users(uid integer primary key, suid integer, gid integer, name text not null);
create table if not exists permissions(seq integer primary key, action text, privilege text, objid integer,
    col text, uid integer);
create table if not exists keys(seq integer primary key, id integer, type integer, depid integer, keys text,
    depkeys text);
create table if not exists indexes(id integer, indid integer, name text, status integer, segment text,
    maxrows integer, keys text, primary key(id, indid));
create table if not exists constraints(seq integer primary key, id integer, code integer, name text, text text,
    refdb text not null default '', reftable text not null default '');
create table if not exists usermessages(error integer, severity integer, language text,
    description text, primary key(error, language));
-- The columns the catalogue procedures look rows up by.
create index if not exists objects_parent on objects(parent);
create index if not exists objects_uid on objects(uid);
create index if not exists columns_usertype on columns(usertype);
create index if not exists columns_cdefault on columns(cdefault);
create index if not exists columns_domain on columns(domain);
create index if not exists types_name_nocase on types(name collate nocase);
create index if not exists types_name on types(name);
create index if not exists types_type on types(type, usertype);
create index if not exists types_tdefault on types(tdefault);
create index if not exists types_domain on types(domain);
create index if not exists users_name_nocase on users(name collate nocase);
create index if not exists users_name on users(name);
create index if not exists users_suid on users(suid);
create index if not exists users_gid on users(gid);
create index if not exists permissions_objid on permissions(objid);
create index if not exists permissions_uid on permissions(uid);
create index if not exists keys_id on keys(id, type);
create index if not exists keys_depid on keys(depid);
create index if not exists indexes_name_nocase on indexes(name collate nocase);
create index if not exists indexes_name on indexes(name);
create index if not exists constraints_id on constraints(id);
create index if not exists constraints_refdb_nocase on constraints(refdb collate nocase);
)SQL";

// One built-in row of the types table. Several rows may share a type code: varchar, sysname and
// nvarchar all have 39.
struct SysType {
    int usertype;
    const char* name;
    int type;
    int length;
    int prec;
};

// The usertype numbers matter beyond being keys: Columns names a base type after the lowest
// usertype with the same code, so sysname (18) and nvarchar (26) are reported as based on varchar
// (2). The rows go only into an empty types table, so a row added here does not reach a stored
// database.
const SysType kSystemTypes[] = {
    {1, "char", 47, 1, 0},          {2, "varchar", 39, 255, 0},      {3, "binary", 45, 255, 0},
    {4, "varbinary", 37, 255, 0},   {5, "tinyint", 48, 1, 3},        {6, "smallint", 52, 2, 5},
    {7, "int", 56, 4, 10},          {8, "float", 62, 8, 15},         {10, "numeric", 108, 17, 18},
    {11, "money", 60, 8, 19},       {12, "datetime", 61, 8, 0},      {16, "bit", 50, 1, 0},
    {18, "sysname", 39, 30, 0},     {19, "text", 35, 16, 0},         {20, "image", 34, 16, 0},
    {21, "smallmoney", 122, 4, 10}, {22, "smalldatetime", 58, 4, 0}, {23, "real", 59, 4, 7},
    {24, "decimal", 106, 17, 18},   {25, "nchar", 47, 1, 0},         {26, "nvarchar", 39, 255, 0},
};

// Creates each leading part of the path in turn: "a/b" makes "a" at the slash and "a/b" at the
// end. The loop runs one step past the last character so that the full path is made too. A leading
// slash leaves nothing to make and is skipped.
bool MakeFolder(const std::string& path) {
    std::string sofar;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            // The result is ignored because mkdir also fails for a folder that already exists; the
            // stat at the end decides. Mode 0700 gives access to the owner alone.
            if (!sofar.empty()) mkdir(sofar.c_str(), 0700);
        }
        // The slash is added after the mkdir, so that it becomes part of the next, longer prefix.
        if (i < path.size()) sofar += path[i];
    }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// May be called again on a filled database: the schema skips what exists, and the system types are
// inserted only when types has no rows, which avoids a clash on the usertype key.
void CreateDatabaseSchema(Database& db) {
    db.Exec(kDatabaseSchema);
    if (db.QueryInt("select count(*) from types").value_or(0) == 0) {
        for (const SysType& t : kSystemTypes) {
            Statement ins = db.Prepare(
                "insert into types(usertype, name, type, length, prec) values (?1, ?2, ?3, ?4, ?5)");
            ins.Bind(1, int64_t{t.usertype}).Bind(2, std::string(t.name)).Bind(3, int64_t{t.type});
            ins.Bind(4, int64_t{t.length}).Bind(5, int64_t{t.prec}).Run();
        }
    }
}

namespace {

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// An emptied file: opening it would write a new database header into it.
bool EmptyFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && st.st_size == 0;
}

// Tells whether an opened file really holds this program's tables. No value from the query counts
// as no table.
bool HasTable(Database& db, const char* table) {
    return db.QueryInt("select count(*) from sqlite_master where type = 'table' and name = ?1", {table})
               .value_or(0) > 0;
}

}  // namespace

// The order of the checks matters: whether the file exists and has content has to be known before
// Database opens it, since opening can create it. Damage to a file that was there is thrown as
// DamagedDatabase, while a new one that cannot be opened is a plain runtime_error.
Server::Server(const std::string& name, const std::string& folder) : folder_(folder), name_(name) {
    if (!folder_.empty() && !MakeFolder(folder_))
        throw std::runtime_error("cannot create the folder " + folder_);
    // Master has dbid 1, so its file follows the same naming by dbid as in OpenDb.
    const std::string path = folder_.empty() ? "" : folder_ + "/1.sqlite";
    const bool existed = !path.empty() && FileExists(path);
    if (existed && EmptyFile(path)) throw DamagedDatabase("the master database file " + path + " is empty");
    master_ = std::make_unique<Database>(path);
    if (!master_->ok()) {
        if (existed) throw DamagedDatabase("the master database file " + path + " is damaged");
        throw std::runtime_error("cannot open the master database of " + name);
    }
    // An existing master file without its tables was emptied or damaged: it
    // is not made again over what was there.
    if (existed && !HasTable(*master_, "logins"))
        throw DamagedDatabase("the master database file " + path + " is damaged or empty");
    // Has to stay behind the test for logins: it would create the missing tables and hide the
    // damage.
    CreateMasterSchema();
}

// Master is also a database in its own right, so it gets the catalogue tables as well. Its row
// with dbid 1 is added once and lets lookups by name find it like any other.
void Server::CreateMasterSchema() {
    master_->Exec(kMasterSchema);
    CreateDatabaseSchema(*master_);
    if (!master_->QueryInt("select count(*) from databases where dbid = 1").value_or(0)) {
        master_->Prepare("insert into databases(dbid, name, crdate, system) values (1, 'master', ?1, 1)")
            .Bind(1, NowIso())
            .Run();
    }
}

// Read from config on the first call and then cached. Base 0 lets the setting be decimal or
// hexadecimal, so "0x10" gives 16; a leading zero means octal, so "010" gives 8. Text that is no
// number makes stol throw.
int32_t Server::version() {
    if (!version_) {
        Statement st = master_->Prepare("select value from config where key = 'version'");
        version_ = st.Step() ? static_cast<int32_t>(std::stol(st.Text(0), nullptr, 0)) : kVersion1000;
    }
    return *version_;
}

// Without a setting the server ignores case; only the text "0" makes it case-sensitive.
bool Server::caseInsensitive() {
    if (!ci_) {
        Statement st = master_->Prepare("select value from config where key = 'case_insensitive'");
        ci_ = st.Step() ? st.Text(0) != "0" : true;
    }
    return *ci_;
}

// The default is the reverse of caseInsensitive: only a stored "1" turns this on.
bool Server::dropTrailingBlanks() {
    if (!dropBlanks_) {
        Statement st = master_->Prepare("select value from config where key = 'drop_trailing_blanks'");
        dropBlanks_ = st.Step() && st.Text(0) == "1";
    }
    return *dropBlanks_;
}

// The key is the primary key of config, so a second value replaces the first. All three cached
// settings are dropped whichever key was written, and the next reader of each queries config
// again.
void Server::SetConfig(const std::string& key, const std::string& value) {
    master_->Prepare("insert or replace into config(key, value) values (?1, ?2)")
        .Bind(1, key)
        .Bind(2, value)
        .Run();
    version_.reset();
    ci_.reset();
    dropBlanks_.reset();
}

// The leading space is needed because the text is glued to the end of a comparison: "name = ?1"
// becomes "name = ?1 collate nocase". SQLite's nocase folds only the ASCII letters, so accented
// letters still differ by case.
std::string Server::Ci() {
    return caseInsensitive() ? " collate nocase" : "";
}

// On a case-insensitive server, asking for "MASTER" gives "master".
std::optional<std::string> Server::DatabaseName(const std::string& name) {
    Statement st = master_->Prepare("select name from databases where name = ?1" + Ci());
    st.Bind(1, name);
    if (!st.Step()) return std::nullopt;
    return st.Text(0);
}

// In dbid order, so master comes first.
std::vector<std::string> Server::DatabaseNames() {
    std::vector<std::string> out;
    Statement st = master_->Prepare("select name from databases order by dbid");
    while (st.Step()) out.push_back(st.Text(0));
    return out;
}

// Not fresh: a database that is listed in master but has no file is reported as damaged, not
// created.
Database* Server::Db(const std::string& name) {
    return OpenDb(name, false);
}

// Returns null for an unknown name and throws DamagedDatabase when a stored file fails a check.
// The server owns the returned database, so callers must not delete it.
Database* Server::OpenDb(const std::string& name, bool fresh) {
    Statement st = master_->Prepare("select dbid, name from databases where name = ?1" + Ci());
    st.Bind(1, name);
    if (!st.Step()) return nullptr;
    int64_t dbid = st.Int(0);
    // Master lives in master_ and is never put into open_; opening 1.sqlite again would give a
    // second connection to it.
    if (dbid == 1) return master_.get();
    // The same dbid gives the same handle each time. On an in-memory server this is essential: the
    // contents exist only in the open handle, and opening again would give an empty database.
    auto it = open_.find(dbid);
    if (it != open_.end()) return it->second.get();
    // The file is named after the dbid, so the characters of a database name never become part of
    // a path.
    const std::string path = folder_.empty() ? "" : folder_ + "/" + std::to_string(dbid) + ".sqlite";
    const std::string what = "Database '" + st.Text(1) + "' cannot be opened: its file " + path;
    // Both file checks come before Database is constructed, which could create the file or write
    // into an empty one.
    if (!path.empty() && !fresh && !FileExists(path)) throw DamagedDatabase(what + " is missing.");
    if (!path.empty() && !fresh && EmptyFile(path)) throw DamagedDatabase(what + " is empty.");
    auto db = std::make_unique<Database>(path);
    if (!db->ok()) {
        if (!path.empty()) throw DamagedDatabase(what + " is damaged.");
        return nullptr;
    }
    // A fresh database has no tables yet, so it skips this test; the schema is created just below.
    if (!path.empty() && !fresh && !HasTable(*db, "users"))
        throw DamagedDatabase(what + " is damaged or empty.");
    CreateDatabaseSchema(*db);
    Database* raw = db.get();
    // Stored only after every check has passed, so that a failed opening leaves nothing behind and
    // the next call tries again.
    open_[dbid] = std::move(db);
    return raw;
}

// A name that already exists returns the existing database, and crdate and system are then
// ignored. SQLite picks the dbid, one above the highest in use: with only master present the first
// is 2, stored in 2.sqlite.
Database* Server::CreateDatabase(const std::string& name, const std::string& crdate, bool system) {
    if (Database* db = Db(name)) return db;
    master_->Prepare("insert into databases(name, crdate, system) values (?1, ?2, ?3)")
        .Bind(1, name)
        .Bind(2, crdate.empty() ? NowIso() : crdate)
        .Bind(3, int64_t{system})
        .Run();
    // The row in master has to be inserted first, because OpenDb finds the dbid through it. This
    // is the one call that passes fresh as true and so may make a new file.
    Database* db = OpenDb(name, true);
    // FindTable joins each object to its owner, so uid 1 needs its row. The suid -2 of public
    // keeps it clear of both lookups in UserOf, by a login's own suid and by -1.
    if (db && !db->QueryInt("select count(*) from users").value_or(0)) {
        db->Exec("insert into users(uid, suid, gid, name) values (0, -2, 0, 'public')");
        db->Exec("insert into users(uid, suid, gid, name) values (1, 1, 0, 'dbo')");
    }
    return db;
}

// Sets suid and defaultDb only on success. An unknown name, a wrong password and a failed start of
// libsodium all return false.
bool Server::CheckLogin(const std::string& user, const std::string& password, int64_t& suid,
                        std::string& defaultDb) {
    Statement st = master_->Prepare("select suid, pwhash, dbname from logins where name = ?1" + Ci());
    st.Bind(1, user);
    if (!st.Step()) return false;
    std::string hash = st.Text(1);
    // A stored server opened by a new process checks a login before it adds one.
    if (sodium_init() < 0) return false;
    // The stored string carries its own salt and work factor, so hashes made with either setting
    // of AddLogin are verified alike.
    if (crypto_pwhash_str_verify(hash.c_str(), password.c_str(), password.size()) != 0) return false;
    suid = st.Int(0);
    defaultDb = st.Text(2);
    return true;
}

// Adds a login, or gives an existing one a new password and default database while its suid and
// the spelling of its name stay. SQLite hands out the suids, so the first login added to an empty
// table gets 1, which UserOf treats as dbo in every database: the order in which logins are added
// matters.
int64_t Server::AddLogin(const std::string& name, const std::string& password, const std::string& defaultDb) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    char hash[crypto_pwhash_STRBYTES];
    // In-memory servers (tests) use the lightest work factor; stored servers the interactive one.
    unsigned long long ops = inMemory() ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    size_t mem = inMemory() ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    // Fails mostly when the memory for the work factor cannot be had. Hashing comes before any
    // write, so a failure leaves the logins unchanged.
    if (crypto_pwhash_str(hash, password.c_str(), password.size(), ops, mem) != 0)
        throw std::runtime_error("cannot hash a password");
    Statement find = master_->Prepare("select suid from logins where name = ?1" + Ci());
    find.Bind(1, name);
    if (find.Step()) {
        int64_t suid = find.Int(0);
        master_->Prepare("update logins set pwhash = ?1, dbname = ?2 where suid = ?3")
            .Bind(1, std::string(hash))
            .Bind(2, defaultDb)
            .Bind(3, suid)
            .Run();
        return suid;
    }
    master_->Prepare("insert into logins(name, pwhash, dbname) values (?1, ?2, ?3)")
        .Bind(1, name)
        .Bind(2, std::string(hash))
        .Bind(3, defaultDb)
        .Run();
    return master_->LastId();
}

// Tries three things in order: suid 1, the login's own user with the lowest uid, then the user
// stored with suid -1, which stands in for logins without one. The condition uid > 0 leaves out
// public.
std::optional<Server::DbUser> Server::UserOf(Database& db, int64_t suid) {
    // The system administrator is dbo everywhere.
    if (suid == 1) return DbUser{1, "dbo"};
    Statement st = db.Prepare("select uid, name from users where suid = ?1 and uid > 0 order by uid");
    st.Bind(1, suid);
    if (st.Step()) return DbUser{st.Int(0), st.Text(1)};
    Statement g = db.Prepare("select uid, name from users where suid = -1");
    if (g.Step()) return DbUser{g.Int(0), g.Text(1)};
    return std::nullopt;
}

// Missing parts widen the search: without a database currentDb is used, and without an owner, as
// in "db..t", a table of any owner matches. An unknown database gives nullopt, but a damaged one
// throws through Db.
std::optional<TableRef> Server::FindTable(const std::string& currentDb, const std::string& name) {
    const std::optional<gantry::sql::ObjectNameParts> parts = gantry::sql::SplitObjectName(name);
    if (!parts || parts->name.empty()) return std::nullopt;
    const std::string dbName = parts->database.empty() ? currentDb : std::string(parts->database);
    const std::string owner(parts->owner), table(parts->name);
    Database* db = Db(dbName);
    if (!db) return std::nullopt;
    std::string sql =
        "select o.id, u.name from objects o join users u on u.uid = o.uid where o.type = 'U' and o.name = "
        "?1" +
        Ci();
    if (!owner.empty()) sql += " and u.name = ?2" + Ci();
    // The comparison yields 1 or 0, so descending order puts dbo's table first, and the lowest id
    // settles the rest. With t owned by uid 3 as id 10 and by dbo as id 20, the result is 20.
    sql += " order by o.uid = 1 desc, o.id limit 1";
    Statement st = db->Prepare(sql);
    st.Bind(1, table);
    if (!owner.empty()) st.Bind(2, owner);
    if (!st.Step()) return std::nullopt;
    TableRef ref;
    ref.database = DatabaseName(dbName).value_or(dbName);
    ref.id = st.Int(0);
    ref.owner = st.Text(1);
    // Reads the name back by id, so that the caller gets the stored spelling and not the one it
    // asked with.
    Statement nm = db->Prepare("select name from objects where id = ?1");
    nm.Bind(1, ref.id);
    nm.Step();
    ref.name = nm.Text(0);
    return ref;
}

// Empty when the table has no columns or does not exist. The join to types leaves out a column
// whose usertype has no row there. The inner select finds the base type's name as the lowest
// usertype with the same code, which is also how a user-defined type gets its system name.
std::vector<TableColumn> Server::Columns(Database& db, int64_t tableId) {
    std::vector<TableColumn> out;
    Statement st = db.Prepare(
        "select c.colid, c.name, c.usertype, t.type, t.name, c.length, c.prec, c.scale, c.nullable, c.ident,"
        " (select b.name from types b where b.type = t.type order by b.usertype limit 1)"
        " from columns c join types t on t.usertype = c.usertype where c.id = ?1 order by c.colid");
    st.Bind(1, tableId);
    while (st.Step()) {
        TableColumn c;
        c.colid = static_cast<int32_t>(st.Int(0));
        c.name = st.Text(1);
        c.usertype = static_cast<int32_t>(st.Int(2));
        c.baseType = static_cast<int32_t>(st.Int(3));
        c.typeName = st.Text(4);
        c.length = static_cast<int32_t>(st.Int(5));
        c.precision = static_cast<int32_t>(st.Int(6));
        c.scale = static_cast<int32_t>(st.Int(7));
        c.nullable = st.Int(8) != 0;
        c.identity = st.Int(9) != 0;
        c.baseTypeName = st.Text(10);
        out.push_back(c);
    }
    return out;
}

// The cell holds raw bytes in the form of the column's base type, and the branch taken fixes what
// SQLite stores. ReadCell branches on the same types, so a change to one form has to be made in
// both.
void BindCell(Statement& st, int index, const TableColumn& col, const Cell& cell) {
    if (cell.isNull) {
        st.BindNull(index);
        return;
    }
    int32_t t = col.baseType;
    if (IsIntType(t)) {
        // Bytes that do not convert are stored as 0, not as NULL; the floating types below do the
        // same.
        st.Bind(index, ToInteger(t, cell.data).value_or(0));
    } else if (t == SQLB_FLT8 || t == SQLB_REAL) {
        st.BindDouble(index, ToFloat(t, cell.data).value_or(0));
    } else if (t == SQLB_MONEY || t == SQLB_MONEY4) {
        // Stored exactly, as an integer of 1/10000.
        int64_t v = 0;
        // The size of the data, not the type, tells the two money forms apart. Any other size
        // leaves the value at 0.
        if (cell.data.size() == 4) {
            int32_t x;
            std::memcpy(&x, cell.data.data(), 4);
            v = x;
        } else if (cell.data.size() == 8) {
            int32_t hi;
            uint32_t lo;
            std::memcpy(&hi, cell.data.data(), 4);
            std::memcpy(&lo, cell.data.data() + 4, 4);
            // The eight-byte form has its high half first. The halves are joined unsigned so that
            // no sign bits spill over: -1.0000 is -10000, held as hi -1 and lo 4294957296, and
            // joining them gives -10000 again.
            v = static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(hi)) << 32) | lo);
        }
        st.Bind(index, v);
    } else if (t == SQLB_DATETIME || t == SQLB_DATETIME4) {
        auto d = ToDate(t, cell.data);
        st.Bind(index, d ? FormatIsoDate(*d) : std::string());
    } else if (t == SQLB_BINARY || t == SQLB_VARBINARY || t == SQLB_IMAGE) {
        // Bound as a blob so that zero bytes and bytes that are not text survive unchanged.
        st.BindBlob(index, cell.data);
    } else {
        st.Bind(index, cell.data);
    }
}

// The reverse of BindCell. A stored date that cannot be parsed comes back as NULL.
Cell ReadCell(const Statement& st, int index, const TableColumn& col) {
    if (st.IsNull(index)) return NullCell();
    int32_t t = col.baseType;
    if (IsIntType(t)) return IntCell(t, st.Int(index));
    if (t == SQLB_FLT8 || t == SQLB_REAL) return FloatCell(t, st.Double(index));
    if (t == SQLB_MONEY || t == SQLB_MONEY4) return MoneyCell(t, st.Int(index));
    if (t == SQLB_DATETIME || t == SQLB_DATETIME4) {
        auto d = ParseDate(st.Text(index));
        if (!d) return NullCell();
        if (t == SQLB_DATETIME4) {
            Cell c;
            c.isNull = false;
            // DateCell builds the DATETIME form, so the shorter DATETIME4 form is made from it by
            // conversion.
            c.data = *Convert(SQLB_DATETIME, DateCell(*d).data, SQLB_DATETIME4);
            return c;
        }
        return DateCell(*d);
    }
    // TextCell serves here as a plain carrier of the blob's bytes.
    if (t == SQLB_BINARY || t == SQLB_VARBINARY || t == SQLB_IMAGE) return TextCell(st.Blob(index));
    return TextCell(st.Text(index));
}

// Reports the base type's code, so a column of a user-defined type looks to the client like one of
// the type beneath it.
ColumnInfo ResultColumn(const TableColumn& column) {
    ColumnInfo c;
    c.name = column.name;
    c.type = column.baseType;
    c.maxLength = column.length;
    c.precision = column.precision;
    c.scale = column.scale;
    c.nullable = column.nullable;
    return c;
}

// The tm structure counts years from 1900 and months from 0, hence the two additions. localtime_r
// fills the caller's own structure, where localtime would share one between threads.
std::string NowIso() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return FormatIsoDate(
        MakeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec));
}

// Text that cannot be parsed gives the cell of a zero SQLB_DATE, where ReadCell would give a NULL
// cell.
Cell IsoDateCell(const std::string& iso) {
    auto d = ParseDate(iso);
    return d ? DateCell(*d) : DateCell(SQLB_DATE{0, 0});
}

}  // namespace sqlbridge::embedded
