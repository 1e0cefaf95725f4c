// What the application object asks of the user-interface layer: the main
// frame, the splash window, the MDI child frames and the modal windows of
// start-up. The Qt program implements it; tests record the calls.
#pragma once

#include <optional>

#include "foundation/settings/settings_store.h"
#include "foundation/settings/window_geometry.h"

class CErrorDoc;
class CReportDoc;

class AppShell {
public:
    virtual ~AppShell() = default;

    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // Registers the cube control's window class.
    virtual void InitCubeLibrary() = 0;
    // Three-dimensional dialog controls, or the plain light-grey dialogs.
    virtual void SetDialogLook(bool threeD) = 0;
    // Creates the main frame (not shown yet); false on failure.
    virtual bool CreateMainFrame() = 0;
    // How the program was asked to show its main window.
    virtual WindowShow StartShow() = 0;
    // Places and shows the main window and hides the bars as saved.
    virtual void ApplyWindowSettings(const WindowSettings& window) = 0;
    virtual void RepaintMainWindow() = 0;
    // The main window's placement and bars, none when there is no frame.
    virtual std::optional<FrameSnapshot> Snapshot() = 0;

    // The splash window: created and painted over the main window, then
    // destroyed. False when it cannot be created.
    virtual bool ShowSplash() = 0;
    virtual void DestroySplash() = 0;

    // The messages window's frame and view for the document; false when
    // they cannot be created.
    virtual bool CreateMessagesFrame(CErrorDoc& document) = 0;
    // Brings the messages frame forward, restoring it when minimised.
    virtual void ActivateMessagesFrame() = 0;
    // Closes the messages frame (its document is deleted with it).
    virtual void CloseMessagesFrame() = 0;

    // The What's New window, modal; `startup` selects its start-up mode.
    virtual void RunWhatsNew(bool startup) = 0;
    // Sets the text of the tool bar's database box.
    virtual void ShowDatabaseName(const std::string& name) = 0;
};
