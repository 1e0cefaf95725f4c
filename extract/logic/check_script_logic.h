// What the dialog "Database Check Script Generation" does, without the
// toolkit: the database list and its change, the output path after Browse,
// OK enabled while a check is on, and OK writing the script and telling
// where. The Qt dialog (extract/qt/check_script_dialog) shows the values
// and hands every change here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CCheckScriptProcess;
class CServerConnection;

// The controls' values.
struct CheckScriptValues {
    std::string database;
    std::string outputPath;
    int32_t sendFile = 0;
    int32_t updateStatistics = 1;
    int32_t checkDb = 1;
    int32_t checkAlloc = 1;
    int32_t tableAlloc = 0;
    int32_t indexAlloc = 0;
    int32_t mode = 1;  // 0 full, 1 optimized, 2 fast
    int32_t fix = 0;

    bool AnyCheck() const { return updateStatistics || checkDb || checkAlloc || tableAlloc || indexAlloc; }
};

class CCheckScriptLogic {
public:
    static constexpr int32_t kHelpContext = 103;
    static constexpr const char* kSuccess = "Script successfully generated in target file :\n";
    static constexpr const char* kBrowseFilter = "SQL files (*.sql)|*.sql|All files (*.*)|*.*||";

    // Hands a written script to the query tool with the process as its
    // connection; 1 when the tool was started.
    using SendFile = std::function<int(CServerConnection& connection, const std::string& file)>;

    // Without `sendFile` the send box has no effect.
    explicit CCheckScriptLogic(CCheckScriptProcess& process, SendFile sendFile = {});

    // The databases of the server ("select name from master..sysdatabases");
    // the index of the first that begins with the process's current
    // database, -1 when none does.
    int32_t LoadDatabases();
    const std::vector<std::string>& Databases() const { return databases_; }

    CheckScriptValues Values() const;
    // Takes the controls' values into the process (not the database).
    void Take(const CheckScriptValues& values);
    // The database chosen in the list becomes the process's current one.
    bool ChangeDatabase(const CheckScriptValues& values);
    // A path chosen in the save-as dialog, taken as it stands.
    void Browsed(const CheckScriptValues& values, const std::string& path);
    static bool OkEnabled(const CheckScriptValues& values) { return values.AnyCheck(); }
    // Writes the script; on success, when the send box is checked, hands
    // it to the query tool, then the information box with the path. 1 when
    // written, 0 otherwise (nothing shown beyond the file's own boxes).
    int Ok(const CheckScriptValues& values);

private:
    CCheckScriptProcess& process_;
    SendFile sendFile_;
    std::vector<std::string> databases_;
};
