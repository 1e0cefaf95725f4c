/*
 * Connects three PVCS menu commands to the session and attribute set held by CMainApp. A handler
 * creates the session if there is none, then checks that it exists and has its toolkit loaded
 * before the step that needs it: the report window, the configuration or the attributes. The
 * factories from AddPvcsServices make the concrete objects behind the interfaces.
 */
#include "pvcs/pvcs_commands.h"

#include "app/commands/command_ids.h"
#include "app/core/app_message.h"
#include "winapi/prompt.h"

void RunPvcsNewLogin(CMainApp& app) {
    if (app.pvcsSession) {
        app.pvcsSession->Login();
    } else {
        app.CreatePvcsSession(true);
    }
    if (app.pvcsSession && app.pvcsSession->IsToolkitLoaded() && app.pvcsSession->IsLoggedIn()) {
        app.pvcsLoginPending = 1;
        app.OnNewConnection();
    }
}

void RunPvcsConfiguration(CMainApp& app) {
    // False keeps the new session from registering a project or logging in, so the configuration
    // can be edited without either.
    if (!app.pvcsSession) app.CreatePvcsSession(false);
    if (app.pvcsSession && app.pvcsSession->IsToolkitLoaded()) app.pvcsSession->EditConfiguration();
}

void RunPvcsRevisionAttributes(CMainApp& app) {
    if (app.revisionAttributes) {
        if (!app.pvcsSession) app.CreatePvcsSession(true);
        PvcsSessionApi* session = app.pvcsSession.get();
        if (session != nullptr && session->IsToolkitLoaded() && (session->IsLoggedIn() || session->Login())) {
            app.revisionAttributes->Edit(session->IsSuperUser());
            // This return is the one way past the message, which covers a missing attribute set,
            // an unloaded toolkit and a failed login alike.
            return;
        }
    }
    AppMessageBox(kAttributesUnavailableText, MB_OK | MB_ICONSTOP);
}

void InstallPvcsCommands(CCommandTable& table, CMainApp& app) {
    table.SetHandler(cmd::kPvcsNewLogin, [&app] { RunPvcsNewLogin(app); });
    table.SetHandler(cmd::kPvcsConfiguration, [&app] { RunPvcsConfiguration(app); });
    table.SetHandler(cmd::kPvcsRevisionAttributes, [&app] { RunPvcsRevisionAttributes(app); });
}

void AddPvcsServices(AppServices& services, PvcsSessionUi& ui, CRevisionAttributeSet::DialogRunner runner,
                     std::string library) {
    services.createPvcsSession = [&ui, library](bool login) -> std::unique_ptr<PvcsSessionApi> {
        return std::make_unique<CPvcsSession>(login, ui, library);
    };
    services.createRevisionAttributes = [runner]() -> std::unique_ptr<RevisionAttributeSetApi> {
        return std::make_unique<CRevisionAttributeSet>(runner);
    };
}
