// Catalogue queries of a server connection: servers, databases, users,
// object lists, single values, row counts and table columns.
#include <cstring>
#include <new>

#include "foundation/catalogue/bcp_column.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/connection/db_date.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/app_message.h"
#include "foundation/core/text_list.h"
#include "winapi/prompt.h"

using gantry::sql::Statement;

namespace {

constexpr std::size_t kNameBuffer = 256;

// The type name of a column as the catalogue shows it.
std::string ColumnTypeName(const char* typeName, int32_t userClass, const char* baseName, int32_t length,
                           uint8_t precision, uint8_t scale) {
    // GetTableColumns passes usertype/100 here, an integer division: usertype 101 gives 1, so the
    // base type is shown, while usertype 7 gives 0 and the column keeps its own type name.
    std::string name = userClass != 0 ? baseName : typeName;
    static const char* const sized[] = {"char", "varchar", "nchar", "nvarchar", "binary", "varbinary"};
    static const char* const scaled[] = {"numeric", "numericn", "decimal", "decimaln"};
    // A varchar of length 30 becomes "varchar(30)". The match is exact and in lower case, so
    // "int", found in neither table, comes back bare.
    for (const char* s : sized)
        if (name == s) return name + "(" + std::to_string(length) + ")";
    // Precision 10 and scale 2 turn "numeric" into "numeric(10,2)".
    for (const char* s : scaled)
        if (name == s) return name + "(" + std::to_string(precision) + "," + std::to_string(scale) + ")";
    return name;
}

}  // namespace

// Appends to what the combo already holds, without clearing it, and returns a flag rather than the
// count: three servers found still give 1. It asks the connectivity library directly, so no login
// is needed.
int FillServerCombo(TextListControl& combo) {
    char name[320] = {};
    int count = 0;
    for (int more = dbgetfirstserver(name, 0, 0, 0); more; more = dbgetnextserver(name)) {
        combo.AddString(name);
        ++count;
    }
    return count != 0 ? 1 : 0;
}

// The control is emptied before the query is sent, so a failed query leaves an empty control and
// 0, not the names of an earlier fill.
int CServerConnection::FillDatabases(TextListControl& control) {
    control.ResetContent();
    int count = 0;
    if (!Send("select name from master..sysdatabases")) return 0;
    char name[kNameBuffer] = {};
    while (dbscanf(handle_, nullptr, "%s256", name)) {
        control.AddString(name);
        ++count;
    }
    return count;
}

int CServerConnection::FillDatabaseCombo(TextListControl& combo) {
    return FillDatabases(combo);
}
int CServerConnection::FillDatabaseList(TextListControl& list) {
    return FillDatabases(list);
}

// With a connection the result is at least 1, since "dbo" is put in before the query runs; when
// the query fails, "dbo" is the whole list.
int CServerConnection::GetUserNames(std::vector<std::string>& names) {
    names.clear();
    if (handle_ == nullptr) return 0;
    names.push_back("dbo");
    // uid 1 is left out because "dbo" is already in the list. The user with suid -1 is kept out of
    // the join as well and comes back through the union under the fixed name 'guest', if the
    // current database has such a row.
    if (Send("select U.name  from master..syslogins MU, sysusers U  where MU.suid = U.suid    and U.uid <> 1 "
             "   and "
             "U.suid <> -1 union select 'guest'  from sysusers  where suid = -1")) {
        char name[kNameBuffer] = {};
        while (dbscanf(handle_, nullptr, "%s256", name)) names.push_back(name);
    }
    return static_cast<int>(names.size());
}

// Names come back with their owner, as in "dbo.orders", and from the current database. A failed
// query gives 0, just as a database without user tables does.
int CServerConnection::GetUserTables(std::vector<std::string>& tables) {
    tables.clear();
    if (Send("select user_name(uid)+'.'+name from sysobjects where type='U'")) {
        char name[kNameBuffer] = {};
        while (dbscanf(handle_, nullptr, "%s256", name)) tables.push_back(name);
    }
    return static_cast<int>(tables.size());
}

// Returns 1 when the whole list was read, else 0. After a 0 the list may still hold the objects
// that were read before the stop.
int CServerConnection::LoadObjectList(int32_t kind, CKindObjectList& list, const std::string& dateFrom,
                                      const std::string& dateTo, const std::string& owner,
                                      const std::string& namePattern) {
    // Emptied even when there is no connection, so objects of an earlier load never pass for the
    // result of this one.
    list.DeleteAll();
    if (handle_ == nullptr) return 0;
    Statement sql("sp_a_getobjectlist ");
    sql.Number(kind);
    // The filters go out by parameter name, so one can be left out without shifting the others:
    // kind 3 with nothing but an owner gives "sp_a_getobjectlist 3, @owner= " and the owner's
    // literal.
    if (!dateFrom.empty()) sql.Raw(", @date1= ").Literal(dateFrom);
    if (!dateTo.empty()) sql.Raw(", @date2= ").Literal(dateTo);
    if (!owner.empty()) sql.Raw(", @owner= ").Literal(owner);
    if (!namePattern.empty()) sql.Raw(", @name= ").Literal(namePattern);
    // A list that could not be read, or whose reading an error ended, is no
    // whole list: callers must not take its missing objects as gone.
    if (!Send(sql)) return 0;
    // The sizes are repeated as text in the "%s128" scan format, so buffers and format have to be
    // changed together.
    char name[128] = {}, objectOwner[128] = {};
    SQLB_DATE date{};
    while (dbscanf(handle_, nullptr, "%s128%s128%dt", name, objectOwner, &date)) {
        // The server's zero datetime falls in 1900. DbDateToTime would raise it to 1970 and, at
        // midnight on 1 January, give the current time, so the object would look as if it had just
        // been created; kNoDate prevents that.
        const std::time_t when = DbDateYear(date) == 1900 ? CDbObjectInfo::kNoDate : DbDateToTime(date);
        try {
            list.AddObject(name, objectOwner, when, 1);
        } catch (const std::bad_alloc&) {
            // The query is cancelled before the box opens, as rows may still be waiting. The
            // objects added so far stay in the list, and the 0 marks it as incomplete.
            CancelQuery();
            AppMessageBox("Insufficient memory to retrieve the whole object list !", MB_OK);
            return 0;
        }
    }
    // The scan loop ends in the same way at the last row and at an error, so the outcome of ending
    // the request decides which it was.
    return dbendrequest(handle_) != 0 ? 1 : 0;
}

// A 0 also stands for an empty name, no connection or a failed query, so it does not prove that
// the object is absent.
int CServerConnection::ObjectExists(const std::string& type, const std::string& database,
                                    const std::string& name, const std::string& owner) {
    if (name.empty() || handle_ == nullptr) return 0;
    Statement sql("select 1 from ");
    // Without an owner, an object of that type and name counts whoever owns it; with one, sysusers
    // is joined by uid to compare the owner's name.
    if (owner.empty()) {
        if (database.empty())
            sql.Raw("sysobjects");
        else
            sql.Database(database).Raw("..sysobjects");
        sql.Raw(" where type=").Literal(type).Raw("   and name=").Literal(name);
    } else {
        // The owner is looked up in the object's own database, not the current one.
        if (database.empty())
            sql.Raw("sysobjects o, sysusers u");
        else
            sql.Database(database).Raw("..sysobjects o, ").Database(database).Raw("..sysusers u");
        sql.Raw(" where o.type=").Literal(type).Raw("   and o.name=").Literal(name);
        sql.Raw("   and o.uid=u.uid   and u.name=").Literal(owner);
    }
    if (!Send(sql)) return 0;
    int32_t one = 0;
    bool found = false;
    while (dbscanf(handle_, nullptr, "%d", &one)) found = true;
    return found ? 1 : 0;
}

// Reads the creation date of the connection's current database. The workstation's clock is the
// starting value, so without a connection, a result or a matching row the caller gets the present
// time and cannot tell it from a real date.
std::time_t CServerConnection::GetDatabaseCreationDate() {
    std::time_t when = std::time(nullptr);
    Statement sql("select crdate from master..sysdatabases where name=");
    sql.Literal(database_);
    if (handle_ == nullptr || !Send(sql)) return when;
    SQLB_DATE date{};
    while (dbscanf(handle_, nullptr, "%dt", &date)) when = DbDateToTime(date);
    return when;
}

// Uses the same fallback as GetDatabaseCreationDate: when the query fails, the workstation's time
// is returned in place of the server's.
std::time_t CServerConnection::GetServerDate() {
    std::time_t when = std::time(nullptr);
    if (!Send("select getdate()")) return when;
    SQLB_DATE date{};
    while (dbscanf(handle_, nullptr, "%dt", &date)) when = DbDateToTime(date);
    return when;
}

// Returns -1 on failure, which keeps it apart from the 0 of an empty table. `fast` is a wish: for
// a version not named in the test below, the rows are counted exactly all the same.
int32_t CServerConnection::GetRowCount(const std::string& table, bool fast) {
    if (handle_ == nullptr) return -1;
    Statement sql;
    const bool estimate =
        fast && (version_ == kVersion490 || version_ == kVersion600 || version_ == kVersion1000);
    if (estimate) {
        // The estimate lives in sysindexes of the table's own database.
        const std::string database = gantry::sql::DatabaseOf(table);
        // Version 6.00 keeps the row count in a column of sysindexes, while the other two versions
        // work it out from the data pages with rowcnt.
        sql.Raw(version_ == kVersion600 ? "select sum(rows) from " : "select sum(rowcnt(doampg)) from ");
        if (!database.empty()) sql.Database(database).Raw("..");
        // An indid of 0 is the table without a clustered index and 1 is the clustered index.
        // Higher ids are further indexes over the same rows: without the limit, a table of 1000
        // rows with two of them could sum to 3000.
        sql.Raw("sysindexes where id=object_id(").Literal(table).Raw(") and indid < 2");
        if (!gantry::sql::IsObjectName(table)) sql.Object(table);  // refuses what no table is named
    } else {
        sql.Raw(version_ == kVersion490 ? "select count(*) from " : "select count(1) from ").Object(table);
    }
    if (!Send(sql)) return -1;
    // The -1 remains when the scan yields no row, so that case is reported as a failure too.
    int32_t count = -1, row = 0;
    while (dbscanf(handle_, nullptr, "%d", &row)) count = row;
    return count;
}

// Returns the number of columns. A table has at least one, so LoadTableDetails can take 0 as a
// failure, be it a failed query or a table that object_id does not find.
int CServerConnection::GetTableColumns(const std::string& table, std::vector<CBcpColumn>& columns) {
    columns.clear();
    if (handle_ == nullptr) return 0;
    Statement sql("select col.name, col.type, typ.name, col.usertype/100, typ2.name,       col.length, ");
    // Version 4.90 gets constants in place of the columns it lacks. The number and order of the
    // result columns thereby stay the same, and one scan format serves every version.
    sql.Raw(version_ == kVersion490 ? "0, 0" : "col.prec, col.scale");
    sql.Raw(",       col.status & 8, ");
    sql.Raw(version_ == kVersion490 ? "0" : "col.status & 128");
    sql.Raw(" from syscolumns col, systypes typ, systypes typ2 where col.id = object_id(").Literal(table);
    // typ is the type the column was declared with; typ2 is the lowest usertype of the same
    // storage type, which supplies the base name. Ordering by colid keeps the columns in table
    // order.
    sql.Raw(
        ")   and typ.usertype = col.usertype   and typ2.usertype = (select min(usertype) from systypes where "
        "type=typ.type) order by col.colid");
    if (!Send(sql)) return 0;
    char name[kNameBuffer] = {}, typeName[kNameBuffer] = {}, baseName[kNameBuffer] = {};
    int32_t type = 0, userClass = 0, length = 0, nullable = 0, identity = 0;
    uint8_t precision = 0, scale = 0;
    // The length is read whole (a byte would cut lengths above 255).
    while (dbscanf(handle_, nullptr, "%s256%d%s256%d%s256%d%c%c%d%d", name, &type, typeName, &userClass,
                   baseName, &length, &precision, &scale, &nullable, &identity)) {
        CBcpColumn column;
        column.name = name;
        column.typeName = ColumnTypeName(typeName, userClass, baseName, length, precision, scale);
        column.typeCode = type;
        column.precision = precision;
        column.scale = scale;
        // The query returns the masked bit itself, 8 for nullable and 128 for identity, so both
        // are brought down to 0 or 1 here.
        column.nullable = nullable != 0 ? 1 : 0;
        column.identity = identity != 0 ? 1 : 0;
        columns.push_back(column);
    }
    return static_cast<int>(columns.size());
}
