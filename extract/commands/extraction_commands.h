// The Script Extraction and Database Check Script commands of the main menu: it attaches an extraction
// session to the current report window (a BCP window first gets a new
// window of its own through File New) and, when the program asks for
// connections, opens the Script Extraction dialog on it. The frame reaches
// this code only through the command table and the host below.
#pragma once

#include <cstdint>
#include <memory>

class CCheckScriptProcess;
class CCommandTable;
class CExtractionSession;
class CServerConnection;
class ReportSink;

// A report window as the command sees it.
class ExtractionWindow {
public:
    virtual ~ExtractionWindow() = default;
    // 0 none, 1 extraction, 2 BCP, 3 PVCS.
    virtual int32_t ReportKind() const = 0;
    virtual bool IsBusy() const = 0;
    virtual CServerConnection* Connection() const = 0;
    virtual ReportSink* Report() = 0;
    // Report kind 1 with this session, owned by the window from now on.
    virtual void AttachSession(std::unique_ptr<CExtractionSession> session) = 0;
    virtual CExtractionSession* Session() const = 0;
    virtual void ClearScriptDatabase() = 0;
    // The window's busy flag: set while a dialog or process of the window runs.
    virtual void SetBusy(bool busy) = 0;
    // Same window (the host hands out one object per window).
    virtual bool Is(const ExtractionWindow& other) const { return this == &other; }
};

class ExtractionCommandHost {
public:
    virtual ~ExtractionCommandHost() = default;
    // The current report window, null when there is none.
    virtual ExtractionWindow* CurrentReportWindow() = 0;
    virtual void RunFileNew() = 0;
    virtual void RepaintCurrentFrame() = 0;
    virtual void IdlePass() = 0;
    // The application's ask-connection flag is 1.
    virtual bool AskConnection() const = 0;
    // Creates and shows the modeless Script Extraction dialog on the
    // session; false when it could not. The dialog comes with its own work:
    // until then the host shows nothing and returns true.
    virtual bool OpenExtractionDialog(CExtractionSession& session) = 0;
    // Runs "Database Check Script Generation" modally on the check process.
    virtual void RunCheckScriptDialog(CCheckScriptProcess& process) = 0;
    // The "UseNames8.3" setting.
    virtual bool UseNames83() const = 0;
};

inline constexpr const char* kNoMemoryForSession = "Insufficient memory for a new Extraction Session !";

// The command itself.
void RunScriptExtraction(ExtractionCommandHost& host);
// Database Check Script: on a check process, a child copy of the current
// report window's connection, with the window busy; afterwards the window's
// connection is back in its own current database.
void RunDatabaseCheckScript(ExtractionCommandHost& host);
// Gives the table's Script Extraction and Database Check Script commands their handlers; `host` must
// outlive the table's use of it.
void InstallExtractionCommands(CCommandTable& table, ExtractionCommandHost& host);
