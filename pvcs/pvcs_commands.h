// The PVCS menu commands of the application: New Login, Configuration and
// Revision Attributes, and the program's PVCS services.
#pragma once

#include "app/commands/command_table.h"
#include "app/frame/main_app.h"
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

// Sets the handlers of the three commands. `table` and `app` must outlive
// the table's use.
void InstallPvcsCommands(CCommandTable& table, CMainApp& app);

// The program's services with the real session (on `ui`, which must outlive
// the application) and the attribute set (whose dialog `runner` runs).
void AddPvcsServices(AppServices& services, PvcsSessionUi& ui, CRevisionAttributeSet::DialogRunner runner,
                     std::string library = kPvcsToolkitLibrary);
