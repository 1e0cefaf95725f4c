// The requests of the sibling tools and the hand-over of scripts to the
// query tool, without the toolkit: the schema tool's extraction with its
// own selection, the query tool's backup of one table and its restore with
// a column mapping, and the start of the query tool on script files. What
// needs windows (the menu commands, the modal dialogs, closing a window)
// goes through SiblingHost.
//
// Every request reads its block only as far as the block goes and writes
// no further than its size. A backup or a restore ends by announcing its
// status to every registered process (AfterBcpOutMessage,
// AfterBcpInMessage); a block too short to be read announces 4 (backup)
// or 1 (restore). The table name of a request must be an object name
// (sql_text) before it goes into a statement or a file name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/application/main_app.h"

class CBcpSession;
class CReportDoc;
class OwnerWindow;

// Backup statuses.
inline constexpr int32_t kBackupDone = 0;
inline constexpr int32_t kBackupNoConnection = 1;
inline constexpr int32_t kBackupEmptyTable = 2;
inline constexpr int32_t kBackupCancelled = 3;
inline constexpr int32_t kBackupJobNotCreated = 4;
// Restore statuses.
inline constexpr int32_t kRestoreDone = 0;
inline constexpr int32_t kRestoreJobNotFound = 1;
inline constexpr int32_t kRestoreNoPendingBackup = 2;
inline constexpr int32_t kRestoreCancelled = 3;

inline constexpr const char* kSchemaConnectionFailedText =
    "Unable to establish the connection requested\nby Schemasmith into the specified "
    "Server/Database.\n\nPlease "
    "close at least one connection before retrying.";
inline constexpr const char* kQueryConnectionFailedText =
    "Unable to establish the connection requested\nby Querysmith into the specified "
    "Server/Database.\n\nPlease "
    "close at least one connection before retrying.";
inline constexpr const char* kBackupFileTitle = "Choose a file for data backup";
inline constexpr const char* kBackupFileFilter = "Text Files (*.txt)|*.txt|All files (*.*)|*.*||";
inline constexpr const char* kBackupJobFailedText = "Unable to create BCP job for data backup!";
inline constexpr const char* kRestoreCancelledText = "Data restore operation has been cancelled !";
inline constexpr const char* kQueryToolMemoryText = "Insuffient free memory to call Querysmith!";
inline constexpr const char* kQueryToolStartFailedText =
    "Unable to run the module Querysmith!\nPlease check with the installation procedure.";
inline constexpr const char* kQueryToolCommand = "QUERYSMITH.EXE -N";
// A script path that does not fit its field in the call block.
inline constexpr const char* kScriptPathTooLongText =
    "The path of the script file\n%s\nis too long to be handed to Querysmith.";

std::string EmptyTableText(const std::string& table);
std::string BackupCancelledText(const std::string& table);
std::string BackupFileUnusableText(const std::string& file);

// What the requests need of the windows.
class SiblingHost {
public:
    virtual ~SiblingHost() = default;
    // The Script Extraction command of the main menu (its dialog opens only
    // while the application's ask-connection flag is 1).
    virtual void RunScriptExtraction() = 0;
    // The BCP Transfer command (with the flag 0 it only gives the current
    // report window its BCP session).
    virtual void RunBcpTransfer() = 0;
    // The BCP Data Transfer dialog on the session, modal, in backup/restore
    // mode; true when it ended with OK.
    virtual bool RunBackupRestoreDialog(CBcpSession& session) = 0;
    // The Target Database dialog on the connection, `proposed` selected; the
    // database chosen, nullopt when cancelled.
    virtual std::optional<std::string> ChooseTargetDatabase(CServerConnection& connection,
                                                            const std::string& proposed) = 0;
    // Closes the report window (its frame), as the user would.
    virtual void CloseReportWindow(CReportDoc& window) = 0;
    // The window the wait boxes and dialogs belong to; may be null.
    virtual OwnerWindow* MainWindow() = 0;
};

class SiblingRequests : public SiblingService {
public:
    SiblingRequests(CMainApp& app, SiblingHost& host);

    void OnSchemaToolRequest(unsigned char* block, std::size_t size) override;
    void OnDataBackupRequest(unsigned char* block, std::size_t size) override;
    void OnDataRestoreRequest(unsigned char* block, std::size_t size) override;
    int SendFilesToQueryTool(CServerConnection& connection, const std::vector<std::string>& files,
                             const char* database) override;
    int SendSessionFiles(CExtractionSession& session) override;

    // The statuses, as announced.
    int32_t Backup(unsigned char* block, std::size_t size);
    int32_t Restore(unsigned char* block, std::size_t size);

private:
    // A logged-in connection for the request's login in its database, or
    // null (told with `failedText`). `reuse` lets a root of the same login
    // lend a child copy instead of a new login.
    CServerConnection* Connect(const std::string& server, const std::string& login,
                               const std::string& password, const std::string& database, bool reuse,
                               const char* failedText);
    // File New with the connection as the preset one and the ask-connection
    // flag 0, then `command` on the new report window; the window, or null
    // (the connection then deleted).
    CReportDoc* OpenWindow(CServerConnection* connection, const std::function<void()>& command);
    void Remember(const std::string& server, const std::string& login, const std::string& password);
    // The backup's target file: directory and name, nullopt when cancelled.
    std::optional<std::pair<std::string, std::string>> ChooseBackupFile(const std::string& table,
                                                                        const std::string& directory);

    CMainApp& app_;
    SiblingHost& host_;
};
