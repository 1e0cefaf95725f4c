#include "pvcs/logic/build_commands.h"

#include "foundation/application/edit_gen_doc.h"
#include "winapi/clock.h"

namespace {

ScriptBuildContext BuildContext(CMainApp& app) {
    ScriptBuildContext context;
    context.report = app.pvcsReportWindow;
    context.deleteWorkfiles = app.pvcsOptions.deleteWorkfiles != 0;
    return context;
}

const CRevisionAttributeSet* Attributes(CMainApp& app) {
    return dynamic_cast<const CRevisionAttributeSet*>(app.revisionAttributes.get());
}

}  // namespace

CPvcsSession* LoadedPvcsSession(CMainApp& app) {
    auto* session = dynamic_cast<CPvcsSession*>(app.pvcsSession.get());
    return session != nullptr && session->IsToolkitLoaded() ? session : nullptr;
}

bool CProgramCheckOutHost::BuildRevisionList(const CRevisionFilter& filter, CRevisionList& list) {
    CPvcsSession* session = LoadedPvcsSession(app_);
    return session != nullptr && session->BuildRevisionList(filter, Attributes(app_), list);
}

bool CProgramCheckOutHost::RunRevisionList(CRevisionListDialogLogic& dialog) {
    return revisionList_ && revisionList_(dialog);
}

std::unique_ptr<CRevisionEntry> CProgramCheckOutHost::ReadArchiveTip(const std::string& archive) {
    CPvcsSession* session = LoadedPvcsSession(app_);
    return session != nullptr ? session->ReadArchiveTip(archive) : nullptr;
}

void CProgramCheckOutHost::BuildFromArchives(CRevisionList& list, const std::string& workfileDirectory,
                                             const std::string& script, bool buildBcpData) {
    CPvcsSession* session = LoadedPvcsSession(app_);
    if (session == nullptr) return;
    ScriptBuildContext context = BuildContext(app_);
    context.chooseTargetDatabase = targetDatabase_;
    session->BuildFromArchives(list, workfileDirectory, script, &connection_, buildBcpData, context);
}

bool CProgramScriptBuildHost::BuildWorkfileList(const std::string& directory, const std::string& mask,
                                                CRevisionList& list) {
    CPvcsSession* session = LoadedPvcsSession(app_);
    return session != nullptr && session->BuildWorkfileList(directory, mask, list);
}

void CProgramScriptBuildHost::BuildFromWorkfiles(CRevisionList& list, const std::string& directory,
                                                 const std::string& script) {
    if (CPvcsSession* session = LoadedPvcsSession(app_))
        session->BuildFromWorkfiles(list, directory, script, true, nullptr, nullptr, BuildContext(app_));
}

CheckOutSetup MakeCheckOutSetup(CMainApp& app) {
    CheckOutSetup setup;
    if (CPvcsSession* session = LoadedPvcsSession(app)) {
        setup.archiveDirectories = session->GetArchiveDirectories();
        setup.workfileDirectory = session->GetWorkfileDirectory();
    }
    if (const CRevisionAttributeSet* attributes = Attributes(app)) {
        for (int32_t i = 0; i < attributes->Count(); ++i) setup.attributeNames.push_back(attributes->Name(i));
    }
    setup.dateOrder = app.dateOrder;
    setup.now = winapi::CurrentClock().WallTime();
    return setup;
}

bool HasLoadedSession(CMainApp& app) {
    return app.pvcsSession && app.pvcsSession->IsToolkitLoaded();
}

void RunPvcsBuildFromArchives(CMainApp& app, ConnectionChoiceHost& connections,
                              const CheckOutDialogs& dialogs) {
    if (!HasLoadedSession(app)) return;
    CServerConnection* connection = ChooseConnection(connections);
    if (connection == nullptr) return;
    {
        CProgramCheckOutHost host(app, *connection, dialogs.revisionList, dialogs.targetDatabase);
        CCheckOutDialogLogic dialog(MakeCheckOutSetup(app), host);
        if (dialogs.checkOut) dialogs.checkOut(dialog);
    }
    connections.DeleteConnection(connection);
}

void RunPvcsBuildFromWorkfiles(CMainApp& app, const ScriptBuildDialogRunner& run) {
    if (!HasLoadedSession(app)) return;
    CPvcsSession* session = LoadedPvcsSession(app);
    CProgramScriptBuildHost host(app);
    CScriptBuildDialogLogic dialog(session != nullptr ? session->GetWorkfileDirectory() : std::string(),
                                   host);
    run(dialog);
}
