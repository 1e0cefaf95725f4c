// The PVCS menu commands of the application: New Login, Configuration and
// Revision Attributes, and the program's PVCS services.
#pragma once

#include <functional>
#include <memory>

#include "foundation/application/main_app.h"
#include "foundation/commands/command_table.h"
#include "foundation/commands/file_new.h"
#include "pvcs/logic/attributes_dialog_logic.h"
#include "pvcs/logic/checkin_dialog_logic.h"
#include "pvcs/pvcs_session.h"
#include "pvcs/revision_attributes.h"

inline constexpr const char* kAttributesUnavailableText =
    "Improper/incomplete PVCS configuration:\nUnable to display Revision Attribute dialog.";

// New Login: logs the session in again, or creates one that logs in; when
// logged in, File New opens (or refreshes) the PVCS report window.
void RunPvcsNewLogin(CMainApp& app);
// Configuration: a session that only binds the toolkit when there is none,
// then its configuration dialog.
void RunPvcsConfiguration(CMainApp& app);
// Revision Attributes: the attribute dialog once logged in.
void RunPvcsRevisionAttributes(CMainApp& app);

// The check-in dialog's host in the program: the check-in runs on the
// application's PVCS session and reports to its PVCS report window.
class CProgramCheckInHost : public CheckInDialogHost {
public:
    // Runs the SQL Object Selection dialog (list mode 1); null after Cancel.
    using ObjectChooser =
        std::function<std::unique_ptr<CObjectSelection>(CServerConnection&, const CObjectSelection&)>;

    explicit CProgramCheckInHost(CMainApp& app, ObjectChooser chooser = {}, HWND mainWindow = nullptr)
        : app_(app), chooser_(std::move(chooser)), mainWindow_(mainWindow) {}
    bool CanChooseObjects() const { return static_cast<bool>(chooser_); }
    std::unique_ptr<CObjectSelection> ChooseObjects(CServerConnection& connection,
                                                    const CObjectSelection& current) override;
    int CheckIn(CServerConnection& connection, std::unique_ptr<CObjectSelection> selection,
                CheckInItemList& items, bool tableData) override;

private:
    CMainApp& app_;
    ObjectChooser chooser_;
    HWND mainWindow_;
};

// The dialog's setup from the application's session and settings.
CheckInDialogSetup MakeCheckInSetup(CMainApp& app);

// Check-In SQL Objects: a connection chosen as File New does, the check-in
// dialog (`run`, modal) on it, and the connection deleted afterwards.
// Nothing opens without a PVCS session or when the choice was cancelled.
using CheckInDialogRunner = std::function<void(CCheckInDialogLogic&)>;
void RunPvcsCheckIn(CMainApp& app, ConnectionChoiceHost& connections, CheckInDialogHost& dialogHost,
                    const CheckInDialogRunner& run);

// Sets the handlers of the three commands. `table` and `app` must outlive
// the table's use.
void InstallPvcsCommands(CCommandTable& table, CMainApp& app);

// The program's services with the real session (on `ui`, which must outlive
// the application) and the attribute set (whose dialog `showAttributes` shows).
void AddPvcsServices(AppServices& services, PvcsSessionUi& ui, AttributesDialog showAttributes,
                     std::string library = kPvcsToolkitLibrary);
