/*
 * Turns the byte blocks of the sibling tools into work on report windows, and script files into a
 * block for the query tool. A request is parsed, its login remembered, a connection opened in its
 * database and a report window made around that connection. Backup and restore are two halves of
 * one exchange, joined by the application's pendingBackupWindow and pendingBackupCount: a finished
 * backup leaves its job disabled in the window's session and raises the count, and a restore turns
 * that job into an import and lowers the count. A restore therefore needs an earlier backup whose
 * window is still open. The hand-over runs the other way: it asks for a database, fills shared
 * memory and starts the tool.
 */
#include "app/sibling/sibling_requests.h"

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "appcomm/appcomm.h"
#include "bcp/bcp_job.h"
#include "bcp/bcp_job_options.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_session.h"
#include "extract/session/extraction_session.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/wait_box.h"
#include "foundation/profiles/release_profile.h"
#include "foundation/sibling/restore_mapping.h"
#include "foundation/sibling/sibling_blocks.h"
#include "winapi/prompt.h"

using gantry::sibling::QueryToolCall;
using gantry::sibling::QueryToolRequest;

namespace {

// A table as the query tool may name it: "table" or "owner.table", each a
// plain identifier, so that neither a statement nor a file name can be
// changed by it.
bool IsRequestTable(const std::string& table) {
    // Splits at the first point: "dbo.orders" is checked as "dbo" and "orders". A second point
    // stays in the latter part and is left to IsIdentifier to judge.
    const std::size_t point = table.find('.');
    if (point == std::string::npos) return gantry::sql::IsIdentifier(table);
    return gantry::sql::IsIdentifier(std::string_view(table).substr(0, point)) &&
           gantry::sql::IsIdentifier(std::string_view(table).substr(point + 1));
}

// The database is not compared, so a match says nothing about which database the connection is in.
bool SameLogin(const CServerConnection& c, const std::string& server, const std::string& login,
               const std::string& password) {
    return c.GetServer() == server && c.GetUser() == login && c.GetPassword() == password;
}

// The status travels in the message itself, as its WPARAM, so a receiver needs no block to read
// it.
void Announce(unsigned int message, int32_t status) {
    txcom_postmessagetoall(message, static_cast<WPARAM>(status));
}

}  // namespace

std::string EmptyTableText(const std::string& table) {
    return "The table " + table +
           " does not contain any data row.\nThis table will be ignored by Gantry and no BCP job will be "
           "created.";
}

std::string BackupCancelledText(const std::string& table) {
    return "Data backup operation has been cancelled\nfor the table " + table + "!";
}

std::string BackupFileUnusableText(const std::string& file) {
    return "Unable to open the specified target file (" + file +
           ")\nin write mode.\nPlease ensure you selected a valid target file,\nor make another selection.";
}

SiblingRequests::SiblingRequests(CMainApp& app, SiblingHost& host) : app_(app), host_(host) {}

// Both callers do this before they try to connect, so the login stays remembered even when the
// connection then fails.
void SiblingRequests::Remember(const std::string& server, const std::string& login,
                               const std::string& password) {
    app_.serverName = server;
    app_.userLogin = login;
    app_.password = password;
}

CServerConnection* SiblingRequests::Connect(const std::string& server, const std::string& login,
                                            const std::string& password, const std::string& database,
                                            bool reuse, const char* failedText) {
    // There are two ways to a connection, a copy of a root or a new login, and both must still
    // pass UseDatabase. On success the caller owns the result; on failure it is deleted here and
    // the caller has nothing to release.
    CServerConnection* connection = nullptr;
    bool ok = false;
    if (reuse) {
        for (CServerConnection* root : app_.rootConnections) {
            if (root->GetStatus() == ConnectionStatus::kAvailable &&
                SameLogin(*root, server, login, password)) {
                // The copy counts as connected without a Connect of its own, which is why only a
                // root with the status kAvailable may lend one. The first match ends the search.
                connection = new CServerConnection(*root);
                ok = true;
                break;
            }
        }
    }
    if (connection == nullptr) {
        connection = new CServerConnection(server, login, password);
        ok = connection->Connect() != 0;
    }
    // A login that works but cannot enter the requested database is a failure too; otherwise the
    // caller would go on in some other database.
    if (ok) ok = connection->UseDatabase(database.c_str()) != 0;
    if (!ok) {
        delete connection;
        CConnectivityLayer::ErrorBox(failedText, false);
        return nullptr;
    }
    return connection;
}

CReportDoc* SiblingRequests::OpenWindow(CServerConnection* connection, const std::function<void()>& command) {
    // The connection reaches the new window through presetConnection, and the window comes back
    // through currentReportWindow. The window current beforehand is kept, so that a File New that
    // made nothing is not mistaken for success.
    CReportDoc* before = app_.currentReportWindow;
    app_.presetConnection = connection;
    // The flag stays 0 through both File New and the command. It is then set to 1 on success and
    // failure alike, whatever it was before.
    app_.askConnection = 0;
    app_.OnNewConnection();
    CReportDoc* window = app_.currentReportWindow;
    // The window must be a new one and hold this very connection. The last test decides ownership:
    // a connection no window holds is deleted below, and one held by a window must not be.
    const bool opened = window != nullptr && window != before && window->GetConnection() == connection;
    if (opened) command();
    app_.askConnection = 1;
    if (!opened) {
        // No window took the connection: it is not left behind.
        if (app_.presetConnection == connection) app_.presetConnection = nullptr;
        delete connection;
        return nullptr;
    }
    return window;
}

// --- schema tool --------------------------------------------------------------

void SiblingRequests::OnSchemaToolRequest(unsigned char* block, std::size_t size) {
    if (block == nullptr) return;
    const auto request = gantry::sibling::ReadSchemaToolRequest({block, size});
    if (!request) return;
    const auto& login = request->login;
    Remember(login.server, login.login, login.password);
    // No reuse here: a schema request logs in again even when a root with the same login is
    // available.
    CServerConnection* connection = Connect(login.server, login.login, login.password, login.database, false,
                                            kSchemaConnectionFailedText);
    if (connection == nullptr) return;

    // The extraction command runs twice. With the flag at 0 it only provides the session, whose
    // selection can then be filled in; the call at the end of this method comes with the flag back
    // at 1 and opens the dialog on that selection.
    CReportDoc* window = OpenWindow(connection, [this] { host_.RunScriptExtraction(); });
    if (window == nullptr) return;
    auto* session = dynamic_cast<CExtractionSession*>(window->GetSession());
    if (session == nullptr || session->GetProfile() == nullptr) return;

    CReleaseProfile& profile = *session->GetProfile();
    // Comes before the selection is touched, so the requested names are set on the profile as this
    // call leaves it.
    profile.SetFromDatabase(*window->GetConnection(), host_.MainWindow(), true);
    CObjectSelection& selection = profile.GetSelection();
    selection.ClearAll(false);
    // These are the four kinds an entry can name. Their lists are deselected as well, with -1
    // where the index of a single entry would go, so only the requested objects end up selected.
    for (int32_t kind : {ObjectKind::View, ObjectKind::Procedure, ObjectKind::Table, ObjectKind::Index}) {
        if (CKindObjectList* list = selection.GetKindList(kind)) list->SetSelected(-1, 0);
    }
    CKindObjectList* tables = selection.GetKindList(ObjectKind::Table);
    CKindObjectList* indexes = selection.GetKindList(ObjectKind::Index);
    for (const auto& entry : request->entries) {
        // The kind stays -1 for an unknown code and for an index, whose case does all its own
        // work; both are skipped after the switch.
        int32_t kind = -1;
        switch (static_cast<gantry::sibling::SchemaKind>(entry.kind)) {
            case gantry::sibling::SchemaKind::View:
                kind = ObjectKind::View;
                break;
            case gantry::sibling::SchemaKind::Procedure:
                kind = ObjectKind::Procedure;
                break;
            case gantry::sibling::SchemaKind::Table:
                kind = ObjectKind::Table;
                break;
            case gantry::sibling::SchemaKind::Index: {
                // Index names are listed with owner and table, but the request gives only the bare
                // names. The table is looked up first to learn its owner: ix_name on customers
                // becomes "dbo.customers(ix_name)". Without the table the entry is passed over.
                CDbObjectInfo* table = tables != nullptr ? tables->FindByName(entry.table.c_str()) : nullptr;
                if (table == nullptr || indexes == nullptr) break;
                selection.UpdateKindState(ObjectKind::Index, CObjectSelection::kAll);
                const std::string name = table->owner + "." + table->name + "(" + entry.name + ")";
                if (CDbObjectInfo* index = indexes->FindByName(name.c_str())) {
                    indexes->SetSelected(indexes->IndexOf(index), 1);
                }
                selection.UpdateKindState(ObjectKind::Index, CObjectSelection::kDerive);
                break;
            }
        }
        if (kind < 0) continue;
        CKindObjectList* list = selection.GetKindList(kind);
        if (list == nullptr) continue;
        // A name the database does not have is passed over without a message, and the rest of the
        // request still counts.
        if (CDbObjectInfo* object = list->FindByName(entry.name.c_str())) {
            list->SetSelected(list->IndexOf(object), 1);
        }
        // Brings the state of the kind in line with its selected entries: in the test database one
        // view of two gives kPartial, and the only procedure gives kAll.
        selection.UpdateKindState(kind, CObjectSelection::kDerive);
    }
    host_.RunScriptExtraction();
}

// --- query tool: backup -------------------------------------------------------

void SiblingRequests::OnDataBackupRequest(unsigned char* block, std::size_t size) {
    // The status is posted only after Backup has returned, and so after its modal dialog has
    // closed. Refusals are announced in the same way as success.
    Announce(AfterBcpOutMessage(), Backup(block, size));
}

std::optional<std::pair<std::string, std::string>> SiblingRequests::ChooseBackupFile(
    const std::string& table, const std::string& directory) {
    const bool names83 = app_.useNames83 != 0;
    const bool promptOverwrites = app_.bcp.promptOverwrites != 0;
    const std::string proposed = GeneratedStem(table, names83) + ".txt";
    std::string folder = directory;
    // Folder and name are joined by plain concatenation, so the folder needs its closing slash:
    // "/data" and "customers.txt" give "/data/customers.txt". An empty folder stays empty, which
    // leaves the path relative.
    if (!folder.empty() && folder.back() != '/') folder += '/';

    // The proposed name is taken as it stands unless a new file is to be
    // asked for; any refusal leads to the dialog.
    bool ask = app_.bcp.promptNewFile != 0;
    if (!ask && promptOverwrites && ConfirmOverwrite(folder + proposed, false) != kOverwriteYes) ask = true;
    std::string chosenFolder = folder;
    std::string chosenName = proposed;
    // Ends when a path proves writable or the dialog is cancelled. The first pass may skip the
    // dialog and try the proposal; after a failed try `ask` is true, so the user can choose
    // another file instead of seeing the same one fail again.
    for (;;) {
        if (ask) {
            winapi::FileDialogRequest request;
            request.title = kBackupFileTitle;
            // The dialog starts from the proposal on each pass, not from the name that has just
            // failed.
            request.initialPath = folder + proposed;
            request.filter = kBackupFileFilter;
            request.defaultExtension = "txt";
            request.promptOverwrite = promptOverwrites;
            const std::string path = winapi::SaveFileDialog(request);
            if (path.empty()) {
                AppMessageBox(BackupCancelledText(table), MB_OK | MB_ICONEXCLAMATION);
                return std::nullopt;
            }
            // The slash stays with the folder, so that the two parts join again unchanged:
            // "/data/a.txt" becomes "/data/" and "a.txt". A path without a slash is all name.
            const std::size_t slash = path.rfind('/');
            chosenFolder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
            chosenName = slash == std::string::npos ? path : path.substr(slash + 1);
        }
        const std::string path = chosenFolder + chosenName;
        // The file must be writable; a file already there keeps its bytes
        // until the backup replaces it, and only a file made by the test goes.
        const bool existed = FileExists(path);
        CCheckedFile test;
        if (test.Open(path,
                      CCheckedFile::modeCreate | CCheckedFile::modeNoTruncate | CCheckedFile::modeWrite |
                          CCheckedFile::typeText,
                      false)) {
            test.Close();
            if (!existed) unlink(path.c_str());
            return std::make_pair(chosenFolder, chosenName);
        }
        AppMessageBox(BackupFileUnusableText(chosenName), MB_OK | MB_ICONEXCLAMATION);
        ask = true;
    }
}

int32_t SiblingRequests::Backup(unsigned char* block, std::size_t size) {
    if (block == nullptr) return kBackupJobNotCreated;
    const auto request = gantry::sibling::ReadQueryToolRequest({block, size});
    if (!request) return kBackupJobNotCreated;
    const auto& login = request->login;
    const std::string& table = request->table;
    Remember(login.server, login.login, login.password);

    CReportDoc* window = app_.pendingBackupWindow;
    // The remembered window serves again only while it has backups waiting and its connection has
    // the same login. Otherwise it is forgotten but stays open: when "bob" follows "sa", a second
    // window opens.
    if (window != nullptr &&
        (app_.pendingBackupCount <= 0 || window->GetConnection() == nullptr ||
         !SameLogin(*window->GetConnection(), login.server, login.login, login.password))) {
        window = nullptr;
        app_.pendingBackupWindow = nullptr;
    }
    if (window == nullptr) {
        // The count belongs to the remembered window, so it starts again from 0 with a new one.
        app_.pendingBackupCount = 0;
        CServerConnection* connection = Connect(login.server, login.login, login.password, login.database,
                                                true, kQueryConnectionFailedText);
        if (connection == nullptr) return kBackupNoConnection;
        window = OpenWindow(connection, [this] { host_.RunBcpTransfer(); });
        if (window == nullptr) return kBackupNoConnection;
        // Remembered while the count is still 0. If this request ends early below, the next backup
        // sees the 0 and opens a window of its own.
        app_.pendingBackupWindow = window;
    }

    auto* session = dynamic_cast<CBcpSession*>(window->GetSession());
    CServerConnection* connection = window->GetConnection();
    if (session == nullptr || !IsRequestTable(table)) {
        AppMessageBox(kBackupJobFailedText, MB_OK | MB_ICONEXCLAMATION);
        return kBackupJobNotCreated;
    }
    const int32_t rows = connection->GetRowCount(table, true);
    if (rows == 0) {
        AppMessageBox(EmptyTableText(table), MB_OK | MB_ICONINFORMATION);
        return kBackupEmptyTable;
    }
    CBcpProfile& jobs = session->GetJobList();
    const auto file = ChooseBackupFile(table, jobs.dataDirectory);
    if (!file) return kBackupCancelled;

    auto job = std::make_unique<CBcpJob>(CBcpJob::kTextExport, login.database, table, rows, file->first,
                                         file->second, 0, 1, CBcpJob::kNoFileTime);
    bool columnsRead = false;
    {
        // The block ends the wait box before a message box can appear.
        CWaitBox wait(connection, host_.MainWindow());
        wait.Create();
        columnsRead = connection->GetTableColumns(table, job->Columns()) != 0 && !job->Columns().empty();
    }
    if (!columnsRead) {
        AppMessageBox(kBackupJobFailedText, MB_OK | MB_ICONEXCLAMATION);
        return kBackupJobNotCreated;
    }
    job->AssignDefaultFields();
    // Taken before the move, after which `job` is null. The list owns the job by pointer, so this
    // address holds even when the list's elements shift.
    CBcpJob* added = job.get();
    // New jobs go to the front. Restore searches from the front, so for a table backed up twice it
    // finds the latest backup.
    jobs.Jobs().insert(jobs.Jobs().begin(), std::move(job));
    jobs.database = added->GetDatabase();

    const int32_t promptOverwrites = app_.bcp.promptOverwrites;
    // The target file was settled in ChooseBackupFile, so the overwrite setting is 0 for this
    // dialog only and is then put back to its earlier value.
    app_.bcp.promptOverwrites = 0;
    const bool ok = host_.RunBackupRestoreDialog(*session);
    app_.bcp.promptOverwrites = promptOverwrites;
    if (ok) {
        // Disabled rather than removed: Restore still needs the job's file and columns, and
        // enables it again.
        added->SetEnabled(false);
        ++app_.pendingBackupCount;
        return kBackupDone;
    }
    AppMessageBox(BackupCancelledText(table), MB_OK | MB_ICONEXCLAMATION);
    auto& list = jobs.Jobs();
    // Found by address and not by position, because the dialog has worked on the same session in
    // between.
    list.erase(std::remove_if(list.begin(), list.end(), [added](const auto& j) { return j.get() == added; }),
               list.end());
    return kBackupCancelled;
}

// --- query tool: restore ------------------------------------------------------

void SiblingRequests::OnDataRestoreRequest(unsigned char* block, std::size_t size) {
    Announce(AfterBcpInMessage(), Restore(block, size));
}

int32_t SiblingRequests::Restore(unsigned char* block, std::size_t size) {
    if (block == nullptr) return kRestoreJobNotFound;
    const auto request = gantry::sibling::ReadQueryToolRequest({block, size});
    if (!request) return kRestoreJobNotFound;
    CReportDoc* window = app_.pendingBackupWindow;
    if (window == nullptr || app_.pendingBackupCount < 1 || window->GetReportKind() != CReportDoc::kKindBcp) {
        return kRestoreNoPendingBackup;
    }
    auto* session = dynamic_cast<CBcpSession*>(window->GetSession());
    CServerConnection* connection = window->GetConnection();
    if (session == nullptr || connection == nullptr || !IsRequestTable(request->table))
        return kRestoreJobNotFound;

    CBcpJob* job = nullptr;
    for (const auto& j : session->GetJobList().Jobs()) {
        // The request may name the table as the job's qualified name or as its bare one, but the
        // database has to match too. The first match wins.
        if ((j->GetQualifiedTable() == request->table || j->GetTable() == request->table) &&
            j->GetDatabase() == request->login.database) {
            job = j.get();
            break;
        }
    }
    if (job == nullptr) return kRestoreJobNotFound;

    job->SetType(CBcpJob::kTextImport);
    job->SetEnabled(true);
    // Counted before the columns are dropped: this is the number of columns at the time of the
    // backup, and it limits the field numbers accepted from the mapping.
    const auto columnCount = static_cast<int32_t>(job->Columns().size());
    // Goes into the request's own block, where the sender can read it back.
    gantry::sibling::WriteRestoreColumnCount({block, size}, columnCount);
    if (CTextJobOptions* options = job->GetTextOptions()) job->PreviewFile(*options);
    job->RemoveAllColumns();
    // Read again from the server, so the fields are assigned to the table's columns as they are
    // now and not as they were at the backup.
    connection->GetTableColumns(job->GetQualifiedTable(), job->Columns());
    const auto fields =
        gantry::sibling::RestoreFieldNumbers(request->mapping, columnCount, job->Columns().size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        CBcpColumn& column = job->Columns()[i];
        // An empty field number means that the mapping had nothing usable for this column. With
        // three columns the mapping -2, 7, 1 leaves the first two at their defaults and gives the
        // third field 1.
        if (fields[i]) {
            column.assignment = static_cast<int16_t>(*fields[i]);
        } else {
            column.SetDefaultAssignment();
        }
    }

    // Only the last restore opens the dialog, on all the jobs prepared so far. After two backups
    // the first restore takes the count from 2 to 1 and answers done at once; the second reaches 0
    // and runs it.
    --app_.pendingBackupCount;
    if (app_.pendingBackupCount >= 1) return kRestoreDone;
    if (host_.RunBackupRestoreDialog(*session)) return kRestoreDone;
    AppMessageBox(kRestoreCancelledText, MB_OK | MB_ICONEXCLAMATION);
    app_.pendingBackupCount = 0;
    // The window of the backups goes: closing it forgets it as the
    // pending backup window.
    host_.CloseReportWindow(*window);
    return kRestoreCancelled;
}

// --- hand-over to the query tool -----------------------------------------------

int SiblingRequests::SendFilesToQueryTool(CServerConnection& connection,
                                          const std::vector<std::string>& files, const char* database) {
    QueryToolCall call;
    call.files = files;
    // The files alone decide this check, so it comes before the user is asked for a database and
    // before memory is taken.
    if (const auto unfit = gantry::sibling::FirstUnfitPath(call)) {
        AppMessageBox(FormatText(kScriptPathTooLongText, unfit->c_str()), MB_OK | MB_ICONSTOP);
        return 0;
    }
    // A null `database` means no preference, and the connection's current database is proposed
    // instead.
    const std::string proposed = database != nullptr ? std::string(database) : connection.GetDatabase();
    const auto chosen = host_.ChooseTargetDatabase(connection, proposed);
    if (!chosen) return 0;

    // The size grows with the number of files: the test expects 176 bytes and 260 more for each
    // path, so 696 bytes for two.
    const std::size_t size = gantry::sibling::QueryToolCallSize(files.size());
    unsigned char* block = txcom_allocsharedmemory(size);
    if (block == nullptr) {
        AppMessageBox(kQueryToolMemoryText, MB_OK | MB_ICONSTOP);
        return 0;
    }
    call.login.server = connection.GetServer();
    call.login.login = connection.GetUser();
    call.login.password = connection.GetPassword();
    call.login.database = *chosen;
    int result = 0;
    // The tool is started only if the block was written. Both failures lead to the same box and to
    // the result 0.
    if (gantry::sibling::WriteQueryToolCall(call, {block, size}) &&
        txcom_callapplication(kQueryToolCommand, block, 1) != 0) {
        result = 1;
    } else {
        AppMessageBox(kQueryToolStartFailedText, MB_OK | MB_ICONSTOP);
    }
    // Reached on success and failure alike; the early returns above happen before there is a block
    // to free.
    txcom_freesharedmemory(block);
    return result;
}

int SiblingRequests::SendSessionFiles(CExtractionSession& session) {
    if (session.GetProfile() == nullptr || session.GetConnection() == nullptr) return 0;
    std::vector<std::string> files;
    // A profile with no output files ends here without a message, before a database is asked for.
    if (session.GetProfile()->GetOutputFiles(files) <= 0 || files.empty()) return 0;
    return SendFilesToQueryTool(*session.GetConnection(), files, nullptr);
}
