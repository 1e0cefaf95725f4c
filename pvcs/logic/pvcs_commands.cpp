/*
 * Runs the PVCS menu commands against the session that CMainApp holds. The commands that create a
 * missing session test it again afterwards, since it can still be absent, without a toolkit or
 * logged out. Check-in takes a connection, builds the dialog logic from the application's session
 * and settings and runs it; CProgramCheckInHost carries the resulting selection to the session.
 * AddPvcsServices supplies the factories that make the concrete session and attribute set.
 */
#include "pvcs/logic/pvcs_commands.h"

#include "foundation/application/edit_gen_doc.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/commands/command_ids.h"
#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

void RunPvcsNewLogin(CMainApp& app) {
    if (app.pvcsSession) {
        app.pvcsSession->Login();
    } else {
        app.CreatePvcsSession(true);
    }
    // Login()'s result isn't used; the state is read back here, which also covers a session whose
    // constructor did the logging in.
    if (app.pvcsSession && app.pvcsSession->IsToolkitLoaded() && app.pvcsSession->IsLoggedIn()) {
        // Set before OnNewConnection() so that the flag is already up while that call runs.
        app.pvcsLoginPending = 1;
        app.OnNewConnection();
    }
}

void RunPvcsConfiguration(CMainApp& app) {
    if (!app.pvcsSession) app.CreatePvcsSession(false);
    if (app.pvcsSession && app.pvcsSession->IsToolkitLoaded()) app.pvcsSession->EditConfiguration();
}

void RunPvcsRevisionAttributes(CMainApp& app) {
    if (app.revisionAttributes) {
        if (!app.pvcsSession) app.CreatePvcsSession(true);
        PvcsSessionApi* session = app.pvcsSession.get();
        // Login() runs only when the session isn't logged in yet; a failure in any of these tests
        // falls through to the message below.
        if (session != nullptr && session->IsToolkitLoaded() && (session->IsLoggedIn() || session->Login())) {
            app.revisionAttributes->Edit(session->IsSuperUser());
            return;
        }
    }
    AppMessageBox(kAttributesUnavailableText, MB_OK | MB_ICONSTOP);
}

std::unique_ptr<CObjectSelection> CProgramCheckInHost::ChooseObjects(CServerConnection& connection,
                                                                     const CObjectSelection& current) {
    // Null means either no chooser or no selection; CanChooseObjects() tells the first case apart.
    return chooser_ ? chooser_(connection, current) : nullptr;
}

int CProgramCheckInHost::CheckIn(CServerConnection& connection, std::unique_ptr<CObjectSelection> selection,
                                 CheckInItemList& items, bool tableData) {
    // The check-in is called on the concrete session class, hence the cast; with no such session
    // the result is 0 and the selection is destroyed with the parameter.
    auto* session = dynamic_cast<CPvcsSession*>(app_.pvcsSession.get());
    if (session == nullptr) return 0;
    CheckInContext context;
    context.report = app_.pvcsReportWindow;
    context.attributes = dynamic_cast<const CRevisionAttributeSet*>(app_.revisionAttributes.get());
    context.options = app_.pvcsOptions;
    context.mainWindow = mainWindow_;
    return session->CheckIn(connection, std::move(selection), items, tableData, context);
}

CheckInDialogSetup MakeCheckInSetup(CMainApp& app) {
    CheckInDialogSetup setup;
    if (auto* session = dynamic_cast<CPvcsSession*>(app.pvcsSession.get())) {
        setup.workfileDirectory = session->GetWorkfileDirectory();
        setup.archiveDirectories = session->GetArchiveDirectories();
    }
    setup.useNames83 = app.useNames83 != 0;
    setup.showWarnings = app.reverse.showWarnings != 0;
    setup.attributes = dynamic_cast<const CRevisionAttributeSet*>(app.revisionAttributes.get());
    return setup;
}

void RunPvcsCheckIn(CMainApp& app, ConnectionChoiceHost& connections, CheckInDialogHost& dialogHost,
                    const CheckInDialogRunner& run) {
    if (!app.pvcsSession || !app.pvcsSession->IsToolkitLoaded()) return;
    CServerConnection* connection = ChooseConnection(connections);
    if (connection == nullptr) return;
    {
        // The inner block destroys the dialog logic before the connection it was given is deleted
        // below.
        CCheckInDialogLogic dialog(*connection, MakeCheckInSetup(app), dialogHost);
        dialog.LoadSelection();
        dialog.Initialise();
        run(dialog);
    }
    connections.DeleteConnection(connection);
}

void InstallPvcsCommands(CCommandTable& table, CMainApp& app) {
    table.SetHandler(cmd::kPvcsNewLogin, [&app] { RunPvcsNewLogin(app); });
    table.SetHandler(cmd::kPvcsConfiguration, [&app] { RunPvcsConfiguration(app); });
    table.SetHandler(cmd::kPvcsRevisionAttributes, [&app] { RunPvcsRevisionAttributes(app); });
}

void AddPvcsServices(AppServices& services, PvcsSessionUi& ui, AttributesDialog showAttributes,
                     std::string library) {
    // The library name is copied into the factory because the parameter is gone by the time the
    // factory is called; ui is held by reference.
    services.createPvcsSession = [&ui, library](bool login) -> std::unique_ptr<PvcsSessionApi> {
        return std::make_unique<CPvcsSession>(login, ui, library);
    };
    services.createRevisionAttributes = [runner = AttributesDialogRunner(std::move(
                                             showAttributes))]() -> std::unique_ptr<RevisionAttributeSetApi> {
        return std::make_unique<CRevisionAttributeSet>(runner);
    };
}
