// The PVCS build commands: Build Script from Archives (the check-out
// dialog on a chosen connection, then the revision list and the build) and
// Build Script from Workfiles (the script-building dialog, no server). The
// hosts run the builds on the application's session and report to its
// PVCS report window.
#pragma once

#include <functional>
#include <string>

#include "foundation/application/main_app.h"
#include "foundation/commands/file_new.h"
#include "pvcs/logic/checkout_dialog_logic.h"
#include "pvcs/logic/script_build_dialog_logic.h"
#include "pvcs/pvcs_session.h"

// The session of the application when it is a loaded CPvcsSession.
CPvcsSession* LoadedPvcsSession(CMainApp& app);

// The revision list dialog (modal; true for Start) and the Target
// Database dialog (modal; the database chosen) of the user interface.
using RevisionListRunner = std::function<bool(CRevisionListDialogLogic&)>;
using TargetDatabaseRunner = std::function<std::string(CServerConnection&)>;

class CProgramCheckOutHost : public CheckOutHost {
public:
    CProgramCheckOutHost(CMainApp& app, CServerConnection& connection, RevisionListRunner revisionList,
                         TargetDatabaseRunner targetDatabase)
        : app_(app),
          connection_(connection),
          revisionList_(std::move(revisionList)),
          targetDatabase_(std::move(targetDatabase)) {}

    bool BuildRevisionList(const CRevisionFilter& filter, CRevisionList& list) override;
    bool RunRevisionList(CRevisionListDialogLogic& dialog) override;
    std::unique_ptr<CRevisionEntry> ReadArchiveTip(const std::string& archive) override;
    void BuildFromArchives(CRevisionList& list, const std::string& workfileDirectory,
                           const std::string& script, bool buildBcpData) override;

private:
    CMainApp& app_;
    CServerConnection& connection_;
    RevisionListRunner revisionList_;
    TargetDatabaseRunner targetDatabase_;
};

class CProgramScriptBuildHost : public ScriptBuildHost {
public:
    explicit CProgramScriptBuildHost(CMainApp& app) : app_(app) {}
    bool BuildWorkfileList(const std::string& directory, const std::string& mask,
                           CRevisionList& list) override;
    void BuildFromWorkfiles(CRevisionList& list, const std::string& directory,
                            const std::string& script) override;

private:
    CMainApp& app_;
};

// The check-out dialog's setup from the application's session and settings.
CheckOutSetup MakeCheckOutSetup(CMainApp& app);

// Build Script from Archives: a connection chosen as File New does, the
// check-out dialog (`run`, modal) on it, the connection deleted afterwards.
// Nothing opens without a loaded session or after a cancelled choice.
struct CheckOutDialogs {
    std::function<void(CCheckOutDialogLogic&)> checkOut;
    RevisionListRunner revisionList;
    TargetDatabaseRunner targetDatabase;
};
void RunPvcsBuildFromArchives(CMainApp& app, ConnectionChoiceHost& connections,
                              const CheckOutDialogs& dialogs);

// Build Script from Workfiles: the script-building dialog (`run`, modal).
using ScriptBuildDialogRunner = std::function<void(CScriptBuildDialogLogic&)>;
void RunPvcsBuildFromWorkfiles(CMainApp& app, const ScriptBuildDialogRunner& run);
