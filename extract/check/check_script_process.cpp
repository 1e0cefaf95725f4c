/*
 * Writes the maintenance script of the connection's current database to outputPath, one section
 * for each option that is non-zero. WriteCheckScript checks the database name, settles the
 * overwrite question and opens the file; the helpers then add their text to that one open file. A
 * section starts only while the file has no error, so the first failed write ends the script. The
 * dbcc commands are only written here, not run: the server is asked just for what the script
 * needs, such as table names and index ids.
 */
#include "extract/check/check_script_process.h"

#include <unistd.h>

#include <vector>

#include "extract/session/extraction_session.h"
#include "foundation/connection/host_messages.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/confirm_overwrite.h"

using gantry::sql::IsIdentifier;
using gantry::sql::IsObjectName;
using gantry::sql::QuoteLiteral;

using script_text::Batch;
using script_text::kBatchEnd;

namespace {

// Indexed by `mode`, so the order must stay that of kModeFull, kModeOptimized and kModeFast (0, 1,
// 2).
const char* const kModeWords[] = {"full", "optimized", "fast"};
const char* const kFixWords[] = {"nofix", "fix"};

std::string WorkingDirectory() {
    // getcwd gets 256 bytes including its terminator, so a path of up to 255 characters fits; a
    // longer one gives the empty string.
    char path[257] = {};
    if (getcwd(path, sizeof path - 1) == nullptr) return std::string();
    return path;
}

}  // namespace

CCheckScriptProcess::CCheckScriptProcess(CServerConnection& connection, bool useNames83)
    : CServerConnection(connection), useNames83_(useNames83) {
    // Paths keep their case, as everywhere else: only generated names are lower-cased.
    std::string directory = WorkingDirectory();
    // The root directory already ends in a slash and gets no second one.
    if (directory.empty() || directory.back() != '/') directory += '/';
    outputPath = directory + "db_check.sql";
}

void CCheckScriptProcess::SectionHeader(CCheckedFile& file, const char* name) {
    // The three lines form one SQL comment, opened here and closed by the last. The name is padded
    // to 22 so that the box lines up: 29 characters before it and 3 after make 54, as wide as the
    // slash and its 53 stars.
    file.WriteText("\r\n/" + std::string(53, '*') + "\r\n");
    file.WriteText("** Generated script (check): " + script_text::Pad(name, 22) + " **\r\n");
    file.WriteText(Batch(std::string(53, '*') + "/"));
}

// The option is set from master, and the checkpoint in the database itself makes it take effect,
// so the order of the batches matters. The name goes in unquoted and relies on the IsIdentifier
// check in WriteCheckScript.
void CCheckScriptProcess::SingleUserPrologue(CCheckedFile& file, const std::string& database) {
    file.WriteText(Batch("use master") +
                   "/* CAUTION: This command turns the database into single user mode */\r\n"
                   "/* -------- which is required by the error fix parameter          */\r\n");
    file.WriteText(Batch("sp_dboption " + database + ", \"single user\", true"));
    file.WriteText(Batch("use " + database) + Batch("checkpoint") + "\r\n");
}

// Refills `tables` from the start on each call, so the sections can share one vector. False means
// that no table is left to script, and the caller then drops its whole section, header included.
bool CCheckScriptProcess::UserTables(std::vector<std::string>& tables) {
    tables.clear();
    GetUserTables(tables);
    // A table whose name cannot go into a script safely is left out.
    std::vector<std::string> safe;
    for (const std::string& t : tables) {
        if (IsObjectName(t))
            safe.push_back(t);
        else
            LogHostMessage("The table '" + t + "' has a name that cannot be scripted safely; it is left out.",
                           false);
    }
    tables = std::move(safe);
    return !tables.empty();
}

int CCheckScriptProcess::WriteCheckScript() {
    const std::string database = GetDatabase();
    // The name is written unquoted into use, sp_dboption and dbcc lines, so anything but a plain
    // identifier stops here, before a file is touched.
    if (!IsIdentifier(database)) {
        LogHostMessage("The database '" + database + "' has a name that cannot be scripted safely.", false);
        return 0;
    }
    // Asked before Open, so that a refusal leaves the existing file as it was.
    if (ConfirmOverwrite(outputPath, false) == kOverwriteCancel) return 0;
    CCheckedFile file;
    if (file.Open(outputPath, CCheckedFile::modeCreate | CCheckedFile::modeWrite) != 1) return 0;
    file.WriteText(script_text::Banner(GetServer(), database, GetServerDate()));
    // An out-of-range mode falls to the nearest word: -1 gives "full", 7 gives "fast".
    const std::string modeWord = kModeWords[std::clamp(mode, 0, 2)];
    const std::string fixWord = kFixWords[fix != 0 ? 1 : 0];
    std::vector<std::string> tables;
    // Flushing after each section brings a write error to light before the next section tests
    // HasError.
    auto sectionDone = [&] {
        file.Flush();
        return !file.HasError();
    };
    // UserTables stands last in the condition, so the server is not queried for an option that is
    // off or after a file error.
    if (updateStatistics != 0 && !file.HasError() && UserTables(tables)) {
        SectionHeader(file, "Statistics Update");
        for (const std::string& t : tables)
            file.WriteText(Batch("update statistics " + t) + Batch("sp_recompile '" + t + "'") + "\r\n");
        sectionDone();
    }
    if (checkDb != 0 && !file.HasError()) {
        SectionHeader(file, "Database Integrity");
        file.WriteText(Batch("dbcc checkdb (" + database + ")") + "\r\n");
        sectionDone();
    }
    if (checkAlloc != 0 && !file.HasError()) {
        SectionHeader(file, "Pages Allocation");
        // Each allocation section writes its own prologue, so it does not depend on which other
        // sections are on; the way back to multi-user mode is written once, at the end.
        if (fix != 0) SingleUserPrologue(file, database);
        file.WriteText(Batch("dbcc checkalloc (" + database + ", " + fixWord + ")") + "\r\n");
        sectionDone();
    }
    if (tableAlloc != 0 && !file.HasError() && UserTables(tables)) {
        SectionHeader(file, "Tables Allocation");
        if (fix != 0) SingleUserPrologue(file, database);
        // With mode 2 and fix 0, the table sales.orders gives: dbcc tablealloc ('sales.orders',
        // fast, nofix).
        for (const std::string& t : tables)
            file.WriteText(Batch("dbcc tablealloc ('" + t + "', " + modeWord + ", " + fixWord + ")") +
                           "\r\n");
        sectionDone();
    }
    if (indexAlloc != 0 && !file.HasError() && UserTables(tables)) {
        SectionHeader(file, "Indexes Allocation");
        if (fix != 0) SingleUserPrologue(file, database);
        // The range 1 to 254 leaves out 0, the row of a table without a clustered index, and 255,
        // the row of text and image data. A table with no index in the range adds no lines.
        for (const std::string& t : tables) {
            // The index ids of the table, found by its qualified name.
            const std::string sql =
                "select indid from sysindexes where indid between 1 and 254 and id = object_id(" +
                QuoteLiteral(t) + ") order by indid";
            std::vector<int16_t> ids;
            if (Send(sql)) {
                int16_t indid = 0;
                while (dbscanf(GetHandle(), nullptr, "%h", &indid)) ids.push_back(indid);
            }
            for (int16_t id : ids)
                file.WriteText(Batch("dbcc indexalloc ('" + t + "', " + std::to_string(id) + ", " + modeWord +
                                     ", " + fixWord + ")") +
                               "\r\n");
        }
        sectionDone();
    }
    if (fix != 0 && (checkAlloc != 0 || tableAlloc != 0 || indexAlloc != 0) && !file.HasError()) {
        // The ", false" line ends in a line feed alone, as the script always had it.
        file.WriteText(Batch("use master") +
                       "/* This command restores the database into multiple user mode */\r\n"
                       "/* (single user mode was required by the error fix parameter) */\r\n");
        file.WriteText("sp_dboption " + database + ", \"single user\", false\n" + kBatchEnd);
        file.WriteText(Batch("use " + database) + Batch("checkpoint") + "\r\n");
        sectionDone();
    }
    file.Flush();
    const bool failed = file.HasError();
    file.Close();
    return failed ? 0 : 1;
}
