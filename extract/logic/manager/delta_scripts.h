// Build Delta Scripts of the Release Profile Manager, without widgets: a
// release profile (the obsolete database) is compared with a database on a
// server connection (the reference database); the drop, alter and create
// scripts that upgrade the one to the other are written through an
// extraction session, the report goes into a new report window, and the
// generated profiles are saved on request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CBcpColumn;
class CBcpJob;
class CExtractionSession;
class CServerConnection;
class ExtractionWindow;
struct ComparisonDatabaseForm;
struct DeltaScriptForm;

// The program around the command: its dialogs, File New and the windows.
class DeltaScriptsHost {
public:
    virtual ~DeltaScriptsHost() = default;
    // The connection choice of File New (an available connection or a new
    // login); null stops the command. The command owns the connection
    // until a report window takes it.
    virtual CServerConnection* ChooseConnection() = 0;
    // "Comparison Database" then, on OK, "Delta Script Generation", both
    // modal; the first switches the connection to the chosen database.
    // False when either was cancelled.
    virtual bool RunDeltaDialogs(CServerConnection& connection, ComparisonDatabaseForm& database,
                                 DeltaScriptForm& script) = 0;
    virtual void DeleteConnection(CServerConnection* connection) = 0;
    virtual void CloseManager() = 0;
    // File New on `connection` as the preset connection, without dialogs:
    // the new report window (which owns the connection), or null.
    virtual ExtractionWindow* OpenReportWindow(CServerConnection& connection) = 0;
    // The report window's view shows its lines at once.
    virtual void RepaintReport(ExtractionWindow& window) = 0;
    virtual void SetLastOutputFile(ExtractionWindow& window, const std::string& name) = 0;
    // The Script Extraction command without its dialog on the window: the
    // session it attached, or null.
    virtual CExtractionSession* AttachSession(ExtractionWindow& window) = 0;
    // "Column Assignment - Change Identification" on a reload job and the
    // table's previous columns; false when the user cancels the comparison.
    virtual bool AskAssignments(CBcpJob& job, const std::vector<CBcpColumn>& previous) = 0;
    // Hands the written scripts, in order, to the query tool with the
    // connection and the proposed target database.
    virtual void HandOverScripts(const std::vector<std::string>& files, CServerConnection& connection,
                                 const std::string& database) = 0;
    // The "ExecuteScripts" setting, which the command clears while its runs go.
    virtual int32_t& ExecuteScripts() = 0;
};

// How a Build Delta Scripts command ended, for its callers and tests.
enum class DeltaScriptsOutcome {
    kRefused,    // the profile or a memory shortage stopped it before the comparison
    kAbandoned,  // no connection, or a dialog was cancelled
    kNoReport,   // the report window could not be opened
    kCancelled,  // the comparison was cancelled
    kFailed,     // the comparison failed (details, or an unreadable profile)
    kCompared,   // compared; the scripts were written as far as their runs went
};

// The command on the profile file `path` whose header gave `version` (0 for
// an invalid file); the defaults of the file names go into
// `workingDirectory` (ending with "/").
DeltaScriptsOutcome BuildDeltaScripts(DeltaScriptsHost& host, const std::string& path, uint16_t version,
                                      const std::string& workingDirectory);

inline constexpr const char* kNoDifferentialInformation =
    "The selected profile doesn't contain differential information.\n\nPlease ensure it has been created "
    "using "
    "Gantry\nversion 3.5 or above.";
inline constexpr const char* kNoObjectInformation =
    "The selected profile doesn't contain object information.\n\nPlease ensure it has been created with the "
    "right "
    "settings.";
inline constexpr const char* kNoMemoryForProfiles =
    "Insufficient memory to complete the delta operation.\n\nPlease try to close any used application in "
    "order to "
    "free\nextra memory, and redo the operation.";
inline constexpr const char* kNoReportDocument =
    "Insufficient memory to complete the delta process.\n\nUnable to create the report document.";
inline constexpr const char* kNoExtractionSession =
    "Insufficient memory to complete the delta process.\n\nUnable to initiate the script extraction.";
inline constexpr const char* kDroppedProfileSaved =
    "Delta Process Information:\n\nRelease Profile with Dropped Objects successfully saved into:\n";
inline constexpr const char* kCreatedProfileSaved =
    "Delta Process Information:\n\nRelease Profile with Created Objects successfully saved into:\n";
inline constexpr const char* kBcpProfileSaved =
    "Delta Process Information:\n\nBCP Profile for data imports successfully saved into:\n";
