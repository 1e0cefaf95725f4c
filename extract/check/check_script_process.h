// The database check script: a child copy of a report window's connection
// that carries the check options and the output path, and writes the
// maintenance script of its current database (statistics updates with
// recompilation, checkdb and the allocation checks, optionally in the
// error-fixing mode that needs the database in single-user mode).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/connection/server_connection.h"

class CCheckedFile;

class CCheckScriptProcess : public CServerConnection {
public:
    static constexpr int32_t kModeFull = 0;
    static constexpr int32_t kModeOptimized = 1;
    static constexpr int32_t kModeFast = 2;

    // A child of `connection`; the output path is "db_check.sql" in the
    // working directory, whose case is kept.
    CCheckScriptProcess(CServerConnection& connection, bool useNames83);

    // 1 when the script was written without a file error; 0 when the user
    // refused to overwrite, the file did not open, or a write, flush or the
    // close failed.
    int WriteCheckScript();
    bool UsesNames83() const { return useNames83_; }

    std::string outputPath;
    int32_t mode = kModeOptimized;
    int32_t fix = 0;
    int32_t updateStatistics = 1;
    int32_t checkDb = 1;
    int32_t checkAlloc = 1;
    int32_t tableAlloc = 0;
    int32_t indexAlloc = 0;

private:
    void SectionHeader(CCheckedFile& file, const char* name);
    void SingleUserPrologue(CCheckedFile& file, const std::string& database);
    bool UserTables(std::vector<std::string>& tables);
    bool useNames83_;
};
