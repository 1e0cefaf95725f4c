/*
 * Opens the single manager window, or raises the one already there, and prepares extraction runs
 * for it. The application object's pointer decides which case applies, and the window's close
 * callback clears it. When the window starts an extraction it calls back into OpenRun(), which
 * drives the File New and Script Extraction commands and wraps the resulting session.
 */
#include "extract/qt/manager/manager_command.h"

#include <QApplication>

#include "extract/commands/extraction_commands.h"
#include "extract/logic/manager/session_run.h"
#include "extract/qt/manager/manager_window.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/command_table.h"

ProfileManagerCommand::ProfileManagerCommand(CMainApp& app, ExtractionCommandHost& extraction)
    : app_(app), extraction_(extraction), delta_(app, extraction) {}

ProfileManagerCommand::~ProfileManagerCommand() = default;

void ProfileManagerCommand::Run() {
    if (app_.profileManager != nullptr) {
        auto* window = static_cast<CProfileManagerDialog*>(app_.profileManager);
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    auto* window = new CProfileManagerDialog([this] { return OpenRun(); },
                                             [this] {
                                                 // Both pointers to the window go together. Otherwise
                                                 // the next Run() would try to raise a window that
                                                 // has closed.
                                                 app_.profileManager = nullptr;
                                                 delta_.SetManagerWindow(nullptr);
                                             },
                                             QApplication::activeWindow());
    // The window gets the address of a member, so this command object must outlive it.
    window->Model().SetDeltaHost(&delta_);
    delta_.SetManagerWindow(window);
    window->FillProfileList();
    app_.profileManager = window;
    window->show();
}

ProfileExtractionRun* ProfileManagerCommand::OpenRun() {
    // The earlier run refers to a session by reference, so it is dropped before File New can
    // change the windows.
    run_.reset();
    ExtractionWindow* before = extraction_.CurrentReportWindow();
    extraction_.RunFileNew();
    ExtractionWindow* after = extraction_.CurrentReportWindow();
    if (after == nullptr || (before != nullptr && after->Is(*before))) return nullptr;
    if (app_.presetConnection != nullptr) {
        app_.presetConnection = nullptr;
        return nullptr;
    }
    app_.askConnection = 0;
    RunScriptExtraction(extraction_);
    app_.askConnection = 1;
    ExtractionWindow* window = extraction_.CurrentReportWindow();
    if (window == nullptr || window->Session() == nullptr) return nullptr;
    run_ = std::make_unique<SessionExtractionRun>(*window->Session());
    // run_ keeps ownership; the pointer is valid until the next OpenRun() or the end of this
    // object.
    return run_.get();
}

void InstallProfileManagerCommand(CCommandTable& table, ProfileManagerCommand& command) {
    table.SetHandler(cmd::kReleaseProfileManager, [&command] { command.Run(); });
}
