// The application object: every setting (its public AppSettings fields),
// the root connections, the current report window, the messages window and
// the PVCS session; start-up, settings and shutdown.
//
// The object is toolkit-free: it drives the windows through an AppShell,
// and the outside services (unique-process registration, cross-reference
// library, connectivity layer, PVCS session) through replaceable hooks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/application/app_shell.h"
#include "foundation/application/pvcs_services.h"
#include "foundation/core/objxref_services.h"
#include "foundation/settings/app_settings.h"
#include "gantry_version.h"

class CConnectivityLayer;
class CExtractionSession;
class CErrorDoc;
class CReportDoc;
class CServerConnection;
class CProgressDialog;

// The application title with its release (string 57344), for the caption of
// the settings sheet and the version-control toolkit's start; message boxes
// keep the short kApplicationTitle.
inline constexpr const char* kProductTitle = "Gantry R" GANTRY_VERSION;
inline constexpr const char* kUniqueProcessName = "GANTRY";
inline constexpr const char* kXrefInitFailedText = "ObjXref DLL initialization failed !";
inline constexpr const char* kMessagesWindowFailedText =
    "Insuffisient memory to create\nthe error & message window.";
inline constexpr const char* kRunningAloneText =
    "Host Message: no private folder for the requests of the sibling tools: they are not received, and a "
    "second "
    "start of the program is not handed over to this one.";
inline constexpr const char* kSettingsNotSavedText =
    "The settings could not be written\ninto the Gantry profile !";

// The outside services of start-up and shutdown.
struct AppServices {
    std::function<int(const char*)> registerProcess;  // txcom_registeruniqueprocess
    std::function<void()> unregisterProcess;          // txcom_unregisterprocess
    std::shared_ptr<ObjXrefServices> objxref;
    std::function<std::unique_ptr<PvcsSessionApi>(bool login)> createPvcsSession;
    std::function<std::unique_ptr<RevisionAttributeSetApi>()> createRevisionAttributes;
    // The connectivity layer; created after the messages window exists.
    std::function<std::unique_ptr<CConnectivityLayer>()> createConnectivityLayer;
};

// The services of the real program.
AppServices ProgramServices();

// The announcements of the outcome of a backup and of a restore, registered
// as window messages when the program starts; the status goes in wParam.
inline constexpr const char* kAfterBcpOutName = "TXD_TXS_message_AfterBcpOut";
inline constexpr const char* kAfterBcpInName = "TXD_TXS_message_AfterBcpIn";
unsigned int AfterBcpOutMessage();
unsigned int AfterBcpInMessage();

// What serves the requests of the sibling tools and hands scripts to the
// query tool (app/sibling, installed by the program). Each request gets its
// block and the size of the block, which is written no further.
class SiblingService {
public:
    virtual ~SiblingService() = default;
    virtual void OnSchemaToolRequest(unsigned char* block, std::size_t size) = 0;
    virtual void OnDataBackupRequest(unsigned char* block, std::size_t size) = 0;
    virtual void OnDataRestoreRequest(unsigned char* block, std::size_t size) = 0;
    // 1 when the query tool was started with the files, 0 otherwise.
    virtual int SendFilesToQueryTool(CServerConnection& connection, const std::vector<std::string>& files,
                                     const char* database) = 0;
    virtual int SendSessionFiles(CExtractionSession& session) = 0;
};

class CMainApp : public AppSettings {
public:
    explicit CMainApp(AppServices services = ProgramServices());
    ~CMainApp();
    CMainApp(const CMainApp&) = delete;
    CMainApp& operator=(const CMainApp&) = delete;

    // 1 to run the message loop, 0 to end the program.
    int InitInstance(AppShell& shell, const std::vector<std::string>& commandLine);
    int ExitInstance();

    void LoadSettings();
    void SaveSettings(bool force);
    std::string EncodeSavedPassword(const std::string& text, int direction) const;

    // The idle processing of the program (menus and tool bar follow the
    // windows' state); the commands call it with 0 after changing a report
    // window's state, so that the change shows at once.
    void OnIdle(int32_t count);

    // Messages and Errors: activates the messages window or creates it.
    void OnMessagesWindow();
    // File New (the connection dialogs come with the menu commands).
    void OnNewConnection();
    // A new PVCS session through the services (none when they offer none);
    // with `login` it registers the project and logs in.
    void CreatePvcsSession(bool login);
    // The messages window's line without pop-up, else a message box.
    void ShowMessage(const std::string& text);
    // The requests of the sibling tools, carried out by the installed
    // sibling service (nothing happens without one).
    void OnSchemaToolRequest(unsigned char* block, std::size_t size);
    void OnDataBackupRequest(unsigned char* block, std::size_t size);
    void OnDataRestoreRequest(unsigned char* block, std::size_t size);
    // Starts the query tool on the files, on the connection and the database
    // chosen in the Target Database dialog (`database`, else the
    // connection's current one, proposed); 1 when started, else 0.
    int SendFilesToQueryTool(CServerConnection& connection, const std::vector<std::string>& files,
                             const char* database);
    int SendFileToQueryTool(CServerConnection& connection, const std::string& file, const char* database);
    // The output files of the session's current release profile, on the
    // session's connection; 0 when there are none.
    int SendSessionFiles(CExtractionSession& session);
    CServerConnection* FindAvailableConnection() const;
    void ReplaceConnection(CServerConnection* old, CServerConnection* replacement);
    void AddRootConnection(CServerConnection* connection);
    void ShowDatabaseName(const std::string& name);

    AppShell* Shell() const { return shell_; }
    bool IsRegistered() const { return registered != 0; }
    CConnectivityLayer* ConnectivityLayer() const { return connectivity_.get(); }

    // Not owned; null: the requests do nothing and nothing is sent.
    SiblingService* siblingService = nullptr;

    // What File New does once the connection dialogs exist; empty: no
    // connection can be chosen yet, and nothing opens.
    std::function<void(CMainApp&)> fileNewHandler;

    // --- fields read and written by the other parts of the program --------
    CServerConnection* presetConnection = nullptr;
    std::vector<CServerConnection*> rootConnections;
    int32_t registered = 0;
    int32_t reportWindowCount = 0;
    CReportDoc* currentReportWindow = nullptr;
    CErrorDoc* messagesWindow = nullptr;
    void* optionsSheet = nullptr;
    void* profileManager = nullptr;
    CReportDoc* pendingBackupWindow = nullptr;
    int32_t pendingBackupCount = 0;
    CProgressDialog* bcpProgress = nullptr;
    int32_t askConnection = 1;
    std::unique_ptr<PvcsSessionApi> pvcsSession;
    std::unique_ptr<RevisionAttributeSetApi> revisionAttributes;
    int32_t pvcsLoginPending = 0;
    CReportDoc* pvcsReportWindow = nullptr;

private:
    void WaitUntil(uint32_t start, uint32_t elapsed);

    AppServices services_;
    AppShell* shell_ = nullptr;
    std::unique_ptr<CConnectivityLayer> connectivity_;
};

// The application object while it exists.
CMainApp* TheApp();
