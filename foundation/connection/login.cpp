// The login of a server connection and the checks that follow it:
// repository and its API level, server version, current database, date
// format, month names, catalogue procedures and the case map.
#include <cstdlib>
#include <cstring>

#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connection_strings.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/host_messages.h"
#include "foundation/connection/month_names.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

namespace {

const char* const kRepositoryTooNew =
    "This application was designed for an earlier Kelm Repository release!\r\n"
    "Please upgrade this application to match the current repository release.\r\n\r\nConnection aborted.";
const char* const kRepositoryBad =
    "Bad repository release!\r\nPlease use Server Side Install to update your repository.\r\n\r\nConnection "
    "aborted.";
const char* const kProcedureVersionUnknown =
    "Gantry has not been able to find the version\nof the installed stored procedures\n"
    "Please check they are properly installed on your server.";
const char* const kNoCaseMapQuery =
    "This T-SQL version has no query for retrieving SQL Server character set transcription map.";

// The procedure is run only if it exists; otherwise '0.0' is selected, a level that
// CheckRepositoryLevel refuses. Either way the level arrives as a single text value.
const char* const kRepositoryLevelQuery =
    "declare @v varchar(255) if exists ( select * from TXMM..sysobjects where name = "
    "'GetCompatibilityAPILevel' and "
    "type = 'P' ) exec TXMM..GetCompatibilityAPILevel @v out else select @v = '0.0' select @v";

// Each row gives up to 16 characters of the map, starting at the second character of the name, and
// the length of the piece without that first character. ReadCaseMapText needs this length to
// restore trailing blanks. BuildCaseMap uses the query for version 10.00 as well.
const char* const kCaseMapQuery490 =
    "declare @sortid tinyint, @charid tinyint select @sortid = value from master..syscurconfigs where "
    "(config = 123) "
    "select @charid = value from master..syscurconfigs where (config = 131) if (@sortid is NULL) select "
    "@sortid = 0, "
    "@charid = 0 select substring(name,2,16), datalength(name)-1   from master..spt_values  where (type = "
    "'Z')    and "
    "(low = @charid)    and (high = @sortid)  order by number";
const char* const kCaseMapQuery600 =
    "declare @sortid tinyint select @sortid = id from master..syscharsets, master..syscurconfigs where (id = "
    "value) and "
    "(config = 1123) if (@sortid is NULL) select @sortid = 0 select substring(name,2,16), datalength(name)-1 "
    "  from "
    "master..spt_values  where (type = 'Z')    and (high = @sortid)  order by number";
// Last resort of BuildCaseMap: takes the 'Z' rows without asking which sort order they belong to.
const char* const kCaseMapQueryAny =
    "select substring(name,2,16), datalength(name)-1 from master..spt_values where type='Z' order by number";

}  // namespace

// Logs in and then prepares the connection step by step. A 0 means that no new login is in use;
// the later checks on version, month names, procedures and case map may show messages but do not
// undo the login.
int CServerConnection::Connect() {
    CConnectivityLayer* layer = TheConnectivityLayer();
    // This also covers a null layer, so `layer` can be used freely below.
    if (!ConnectivityPresent()) return 0;
    // A login shared with child copies stays theirs: it is not replaced.
    if (LoginSharedInFamily()) return 0;
    // The old login is closed only after the checks above, so a call refused there leaves it
    // working.
    if (handle_ != nullptr) Disconnect();
    FreeCaseMap();

    LogHostMessage("Host Message: >>> New connection on [" + server_ + "] as '" + user_ + "' (hostname '" +
                       layer->hostName + "')",
                   false);
    const std::string program = "TX/" + CurrentConnectionAppHooks().applicationName;
    handle_ = dbconnect(server_.c_str(), user_.c_str(), password_.c_str(), layer->hostName.c_str(),
                        program.c_str(), layer->loginTimeout, 1, 0);
    if (handle_ == nullptr) {
        AppMessageBox(ConnectionString(ConnectionStringId::OpenConnectionFailed), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    // The order matters: the second query names a table inside TXMM and makes sense only once the
    // first has found that database. Both must give a row for the server to count as having a
    // repository.
    repository_ = GivesRow("select 1 from master..sysdatabases where name='TXMM'") &&
                          GivesRow("select 1 from TXMM..sysobjects where type = 'U' and name = 'Lck'")
                      ? 1
                      : 0;
    if (repository_ && !CheckRepositoryLevel()) {
        // The login has already succeeded here, so it is closed again before 0 is returned.
        Disconnect();
        return 0;
    }

    // Has to come before BuildCaseMap, which chooses its query by version_.
    DetectVersion();
    database_ = QueryDatabaseName();
    // Fixes how the server reads date texts such as 10/31/1997, which would otherwise depend on
    // the language of the login.
    Run("set dateformat mdy");
    LoadMonthNames();
    CheckCatalogueProcedures();
    BuildCaseMap();

    SetStatus(kAvailable, true);
    const int16_t type = layer->GetLayerType();
    const bool matches = (type == SQLB_LAYER_MICROSOFT_DBLIB && version_ == kVersion600) ||
                         (type == SQLB_LAYER_SYBASE_DBLIB && version_ == kVersion1000);
    // A mismatch only clears the flag; the connection stays open and Connect still succeeds.
    if (!matches) layerMatches_ = 0;
    return 1;
}

// Accepts a level with major number 1 and a dot: "1.4" passes, "2.0" is reported as too new, and
// "0.0" or a bare "1" as a bad release.
bool CServerConnection::CheckRepositoryLevel() {
    Run("TXMM..InitConnection");
    // Stays in place when the query fails or gives no row, so an unreadable level is refused.
    std::string level = "0.0";
    if (Send(kRepositoryLevelQuery)) {
        char buffer[256] = {};
        while (dbscanf(handle_, nullptr, "%s256", buffer)) level = buffer;
    }
    // Reading stops at the dot, so "1.4" gives 1; a text that does not start with a number gives 0
    // and counts as bad.
    const long major = std::strtol(level.c_str(), nullptr, 10);
    if (major == 1 && level.find('.') != std::string::npos) return true;
    AppMessageBox(major > 1 ? kRepositoryTooNew : kRepositoryBad, MB_OK | MB_ICONSTOP);
    return false;
}

// Judges the version by what the catalogue contains, not by a version text. 4.90 is the assumption
// that holds unless a probe finds otherwise: the sybsystemprocs database means 10.00 and ends the
// search, and the marks in the master catalogue mean 6.00.
void CServerConnection::DetectVersion() {
    version_ = kVersion490;
    if (GivesRow("select 1 from master..sysdatabases where name='sybsystemprocs'")) {
        version_ = kVersion1000;
        return;
    }
    if (GivesRow("select 1 from master..syscolumns where length=2 and name='kpid' and "
                 "id=object_id('master..sysprocesses') and exists (select name from master..sysobjects where "
                 "name='sysreferences')"))
        version_ = kVersion600;
}

// The built-in lists come first, so they are there even when the query fails. Each language then
// adds two entries in upper case, the full names followed by the short ones, and this pairing has
// to be kept.
void CServerConnection::LoadMonthNames() {
    monthNames_ = BuiltInMonthLists();
    if (!Send("select months, shortmonths from master..syslanguages")) return;
    char months[256] = {}, shortMonths[256] = {};
    while (dbscanf(handle_, nullptr, "%s256%s256", months, shortMonths)) {
        monthNames_.push_back(UpperMonthText(months));
        monthNames_.push_back(UpperMonthText(shortMonths));
    }
}

// Only informs the user: missing or outdated procedures bring up a message box, but the connection
// goes on.
void CServerConnection::CheckCatalogueProcedures() {
    bool anyRow = false;
    if (Send("sp_a_returnreverseversion")) {
        char row[256] = {};
        while (dbscanf(handle_, nullptr, "%s256", row)) {
            anyRow = true;
            const char* comma = std::strchr(row, ',');
            // anyRow is already set at this point, so an unreadable row brings up this message
            // without the one about missing procedures.
            if (row[0] == '\0' || comma == nullptr) {
                AppMessageBox(kProcedureVersionUnknown, MB_OK | MB_ICONEXCLAMATION);
                continue;
            }
            // The release text starts two characters after the comma.
            const std::string release = std::strlen(comma) > 2 ? std::string(comma + 2) : std::string();
            LogHostMessage("Host Message: Stored procedures found on server: " + release, false);
            // Just the first ten characters count, so "10/31/1997 b" is accepted while a text
            // shorter than ten is outdated.
            if (release.compare(0, 10, ConnectionString(ConnectionStringId::ProcedureRelease)) != 0 ||
                release.size() < 10)
                AppMessageBox(ConnectionString(ConnectionStringId::ProceduresOutdated),
                              MB_OK | MB_ICONEXCLAMATION);
        }
    }
    if (!anyRow)
        AppMessageBox(ConnectionString(ConnectionStringId::ProceduresMissing), MB_OK | MB_ICONEXCLAMATION);
}

// Joins the pieces in the order in which the query returns them. A failed query gives an empty
// text, which BuildCaseMap takes as no map.
std::string CServerConnection::ReadCaseMapText(const std::string& sql) {
    std::string text;
    if (!Send(sql)) return text;
    char piece[256] = {};
    int32_t length = 0;
    while (dbscanf(handle_, nullptr, "%s256%d", piece, &length)) {
        // Pieces are cut at their length and padded with blanks up to it
        // (the server drops trailing blanks that belong to the map).
        std::string part(piece);
        // The piece "ab" with length 4 becomes "ab" and two blanks; a length of 0 or less drops
        // the piece. Without the padding, the characters of later pieces would move to wrong
        // places in the map.
        const std::size_t wanted = length > 0 ? static_cast<std::size_t>(length) : 0;
        part.resize(wanted, ' ');
        text += part;
    }
    return text;
}

namespace {

std::string Trimmed(std::string text) {
    // The same blanks as _hstrbtrim.
    const char* blanks = " \t\r\n\v\f";
    std::size_t b = text.find_first_not_of(blanks);
    // A text of nothing but blanks becomes empty, so BuildCaseMap treats it like a missing map.
    if (b == std::string::npos) return {};
    std::size_t e = text.find_last_not_of(blanks);
    return text.substr(b, e - b + 1);
}

}  // namespace

void CServerConnection::BuildCaseMap() {
    // Lets the server compare the two letters itself: a row comes back only if its sort order
    // ignores case.
    caseInsensitive_ = GivesRow("select 1 where 'A'='a'") ? 1 : 0;
    // The map queries read these 'Z' rows, so this has to run before them.
    Run("if not exists ( select name from master..spt_values where type='Z' ) exec sp_helpsort");
    std::string text;
    if (version_ == kVersion490 || version_ == kVersion1000) {
        text = ReadCaseMapText(kCaseMapQuery490);
    } else if (version_ == kVersion600) {
        text = ReadCaseMapText(kCaseMapQuery600);
    } else {
        AppMessageBox(kNoCaseMapQuery, MB_OK | MB_ICONEXCLAMATION);
    }
    text = Trimmed(text);
    if (text.empty()) {
        LogHostMessage(
            "Host Message: Case-sensitivity map could not be retrieved using the sp_helpsort-like query.",
            true);
        LogHostMessage("           => In order that Gantry can handle more efficiently case-insensitivity,",
                       false);
        LogHostMessage(
            "              please report this message to Kelm Software along with your Server version.",
            false);
        // Tried for a version without a query of its own as well as after a query that gave
        // nothing.
        text = Trimmed(ReadCaseMapText(kCaseMapQueryAny));
    }
    // Released before the check for an empty text, so a failed rebuild does not leave an old map
    // behind.
    FreeCaseMap();
    if (text.empty()) return;
    HMAP map = _hmapdefine(text.c_str());
    // HMAP_NONE is turned into null, so a map that could not be defined looks the same as no map.
    caseMap_ = map == HMAP_NONE ? nullptr : map;
}
