#include "foundation/application/main_app.h"

#include <algorithm>
#include <vector>

#include "appcomm/appcomm.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/message_loop.h"
#include "foundation/settings/saved_password.h"
#include "foundation/settings/settings_store.h"
#include "winapi/clock.h"
#include "winapi/profile.h"
#include "winapi/prompt.h"

namespace {

CMainApp* theApp = nullptr;

constexpr uint32_t kSplashSettingsMs = 750;
constexpr uint32_t kSplashShownMs = 1500;

}  // namespace

// Registered as the program starts, as every process that listens for them does.
const unsigned int afterBcpOut = txcom_registerwindowmessage(kAfterBcpOutName);
const unsigned int afterBcpIn = txcom_registerwindowmessage(kAfterBcpInName);

CMainApp* TheApp() {
    return theApp;
}

unsigned int AfterBcpOutMessage() {
    return afterBcpOut;
}

unsigned int AfterBcpInMessage() {
    return afterBcpIn;
}

void CMainApp::OnSchemaToolRequest(unsigned char* block, std::size_t size) {
    if (siblingService != nullptr) siblingService->OnSchemaToolRequest(block, size);
}

void CMainApp::OnDataBackupRequest(unsigned char* block, std::size_t size) {
    if (siblingService != nullptr) siblingService->OnDataBackupRequest(block, size);
}

void CMainApp::OnDataRestoreRequest(unsigned char* block, std::size_t size) {
    if (siblingService != nullptr) siblingService->OnDataRestoreRequest(block, size);
}

int CMainApp::SendFilesToQueryTool(CServerConnection& connection, const std::vector<std::string>& files,
                                   const char* database) {
    return siblingService != nullptr ? siblingService->SendFilesToQueryTool(connection, files, database) : 0;
}

int CMainApp::SendFileToQueryTool(CServerConnection& connection, const std::string& file,
                                  const char* database) {
    return SendFilesToQueryTool(connection, std::vector<std::string>{file}, database);
}

int CMainApp::SendSessionFiles(CExtractionSession& session) {
    return siblingService != nullptr ? siblingService->SendSessionFiles(session) : 0;
}

AppServices ProgramServices() {
    AppServices services;
    services.registerProcess = [](const char* name) { return txcom_registeruniqueprocess(name); };
    services.unregisterProcess = [] { txcom_unregisterprocess(); };
    services.objxref = std::make_shared<ObjXrefServices>();
    services.createPvcsSession = [](bool login) -> std::unique_ptr<PvcsSessionApi> {
        return std::make_unique<PvcsSessionWithoutToolkit>(login);
    };
    services.createRevisionAttributes = []() -> std::unique_ptr<RevisionAttributeSetApi> { return nullptr; };
    services.createConnectivityLayer = [] { return std::make_unique<CConnectivityLayer>(); };
    return services;
}

CMainApp::CMainApp(AppServices services) : services_(std::move(services)) {
    theApp = this;
    registered = services_.registerProcess ? services_.registerProcess(kUniqueProcessName) : 0;
}

CMainApp::~CMainApp() {
    if (registered != 0 && services_.unregisterProcess) services_.unregisterProcess();
    if (theApp == this) theApp = nullptr;
}

void CMainApp::WaitUntil(uint32_t start, uint32_t elapsed) {
    // Events are processed while waiting so that the splash window paints.
    while (GetTickCount() - start < elapsed) {
        winapi::PumpMessages();
        Sleep(10);
    }
}

int CMainApp::InitInstance(AppShell& shell, const std::vector<std::string>& commandLine) {
    if (registered == 0) return 0;
    shell_ = &shell;
    shell.BeginWaitCursor();
    struct EndWait {
        AppShell& shell;
        ~EndWait() { shell.EndWaitCursor(); }
    } endWait{shell};

    if (!services_.objxref || services_.objxref->InitObjDictMngr(&ProgramReferenceList()) == 0) {
        AppMessageBox(kXrefInitFailedText, MB_OK);
    }
    shell.InitCubeLibrary();

    dialog3D = ReadAppProfileInt(kSectionPreferences, "Dialog3D", dialog3D) != 0 ? 1 : 0;
    shell.SetDialogLook(dialog3D != 0);

    if (!shell.CreateMainFrame()) return 0;

    displayLicense = ReadAppProfileInt(kSectionPreferences, "DisplayLicense", 1);
    if (displayLicense != 0 && shell.ShowSplash()) {
        const uint32_t start = GetTickCount();
        WaitUntil(start, kSplashSettingsMs);
        LoadSettings();
        shell.RepaintMainWindow();
        WaitUntil(start, kSplashShownMs);
        shell.DestroySplash();
    } else {
        LoadSettings();
    }

    if (services_.createRevisionAttributes) {
        revisionAttributes = services_.createRevisionAttributes();
        if (revisionAttributes) revisionAttributes->Load();
    }

    OnMessagesWindow();
    if (registered == TXCOM_REGISTERED_ALONE) ShowMessage(kRunningAloneText);
    shell.RepaintMainWindow();

    // The connection code reaches the application through these hooks.
    ConnectionAppHooks hooks;
    hooks.errorThreshold = [this] { return errorThreshold; };
    hooks.bulkCopyProgress = [this] { return bcpProgress; };
    hooks.setBulkCopyProgress = [this](CProgressDialog* p) { bcpProgress = p; };
    hooks.addRootConnection = [this](CServerConnection* c) { AddRootConnection(c); };
    hooks.replaceRootConnection = [this](CServerConnection* o, CServerConnection* n) {
        ReplaceConnection(o, n);
    };
    SetConnectionAppHooks(hooks);

    if (services_.createConnectivityLayer) connectivity_ = services_.createConnectivityLayer();
    if (connectivity_) {
        connectivity_->loginTimeout = GetPrivateProfileIntA(kSectionGlobal, "time_out", 30, kSuiteProfile);
        char host[128];
        GetPrivateProfileStringA(kSectionGlobal, "hostname", "", host, sizeof host, kSuiteProfile);
        connectivity_->hostName = host;
    }

    if (!commandLine.empty()) return 1;

    hideNews36 = ReadAppProfileInt(kSectionPreferences, "HideNews36", 0);
    if (hideNews36 == 0) shell.RunWhatsNew(true);

    if (ReadForcePvcs() != 0) {
        CreatePvcsSession(true);
        if (pvcsSession && pvcsSession->IsToolkitLoaded() && pvcsSession->IsLoggedIn()) {
            pvcsLoginPending = 1;
            OnNewConnection();
        }
    } else {
        OnNewConnection();
    }
    return 1;
}

int CMainApp::ExitInstance() {
    if (registered != 0) {
        pvcsSession.reset();
        revisionAttributes.reset();
        connectivity_.reset();
        SetConnectionAppHooks({});
        if (messagesWindow != nullptr && shell_ != nullptr) shell_->CloseMessagesFrame();
        if (services_.objxref) services_.objxref->ReinitObjDictMngr();
    }
    return 0;
}

void CMainApp::LoadSettings() {
    const WindowSettings window =
        LoadAppSettings(*this, shell_ != nullptr ? shell_->StartShow() : WindowShow::Normal);
    if (shell_ != nullptr) shell_->ApplyWindowSettings(window);
}

void CMainApp::SaveSettings(bool force) {
    SaveContext context;
    if (shell_ != nullptr) context.frame = shell_->Snapshot();
    if (connectivity_) context.loginTimeout = connectivity_->loginTimeout;
    if (pvcsSession) context.savePvcsSettings = [this] { pvcsSession->SaveSettings(); };
    if (!SaveAppSettings(*this, force, context))
        AppMessageBox(kSettingsNotSavedText, MB_OK | MB_ICONEXCLAMATION);
}

std::string CMainApp::EncodeSavedPassword(const std::string& text, int direction) const {
    return ::EncodeSavedPassword(text, direction);
}

void CMainApp::OnIdle(int32_t) {
    RunIdleProcessing();
}

void CMainApp::OnMessagesWindow() {
    if (messagesWindow != nullptr) {
        if (shell_ != nullptr) shell_->ActivateMessagesFrame();
        return;
    }
    auto* document = new CErrorDoc(*this);
    if (shell_ == nullptr || !shell_->CreateMessagesFrame(*document)) {
        AppMessageBox(kMessagesWindowFailedText, MB_OK);
        delete document;
    }
}

void CMainApp::OnNewConnection() {
    if (messagesWindow == nullptr) OnMessagesWindow();
    if (fileNewHandler) fileNewHandler(*this);
    presetConnection = nullptr;
}

void CMainApp::CreatePvcsSession(bool login) {
    if (services_.createPvcsSession) pvcsSession = services_.createPvcsSession(login);
}

void CMainApp::ShowMessage(const std::string& text) {
    if (messagesWindow != nullptr) {
        messagesWindow->AddLine(text, false);
    } else {
        AppMessageBox(text, MB_OK);
    }
}

CServerConnection* CMainApp::FindAvailableConnection() const {
    for (CServerConnection* c : rootConnections) {
        if (c->GetStatus() == ConnectionStatus::kAvailable) return c;
    }
    return nullptr;
}

void CMainApp::ReplaceConnection(CServerConnection* old, CServerConnection* replacement) {
    auto it = std::find(rootConnections.begin(), rootConnections.end(), old);
    if (it == rootConnections.end()) return;
    if (replacement != nullptr) {
        *it = replacement;
    } else {
        rootConnections.erase(it);
    }
}

void CMainApp::AddRootConnection(CServerConnection* connection) {
    if (connection != nullptr) rootConnections.push_back(connection);
}

void CMainApp::ShowDatabaseName(const std::string& name) {
    if (shell_ != nullptr) shell_->ShowDatabaseName(name);
}
