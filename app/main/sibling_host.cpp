/*
 * Carries out the sibling tools' requests with the program's own commands and dialogs, using the
 * shell's main frame as parent. The frame is fetched anew for each request. Without the BCP
 * subsystem, its command does nothing and its dialog reports false.
 */
#include "app/main/sibling_host.h"

#include <QApplication>

#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/main/extraction_host.h"
#include "extract/commands/extraction_commands.h"
#include "foundation/qt/connection_dialogs.h"
#include "foundation/qt/progress_windows.h"
#ifdef GANTRY_HAVE_BCP
#include "bcp/logic/release_tables.h"
#include "bcp/qt/bcp_commands.h"
#include "bcp/qt/transfer_dialog.h"
#endif

AppSiblingHost::AppSiblingHost(CMainApp& app, QtAppShell& shell, AppExtractionHost& extraction)
    : app_(app), shell_(shell), extraction_(extraction) {}

// Defined here because the header only declares QtOwnerWindow, and unique_ptr needs the complete
// type to delete it.
AppSiblingHost::~AppSiblingHost() = default;

// The leading :: in the body selects the free function, which this member of the same name would
// otherwise hide.
void AppSiblingHost::RunScriptExtraction() {
    ::RunScriptExtraction(extraction_);
}

void AppSiblingHost::RunBcpTransfer() {
#ifdef GANTRY_HAVE_BCP
    ::RunBcpTransfer(app_, shell_.MainFrame());
#endif
}

bool AppSiblingHost::RunBackupRestoreDialog([[maybe_unused]] CBcpSession& session) {
#ifdef GANTRY_HAVE_BCP
    InstallBcpSettings(app_);
    // The transfer and the profile tables are declared before the dialog that uses them, so they
    // are destroyed after it.
    BcpSessionTransfer transfer(session);
    ReleaseProfileTables releaseProfiles;
    CBcpTransferDialog dialog(transfer, TransferOptionsOf(app_), true, &releaseProfiles, shell_.MainFrame());
    return dialog.exec() == 1;
#else
    return false;
#endif
}

std::optional<std::string> AppSiblingHost::ChooseTargetDatabase(CServerConnection& connection,
                                                                const std::string& proposed) {
    CTargetDatabaseDialog dialog(connection, proposed, shell_.MainFrame());
    // Cancelling gives nullopt, which keeps it apart from any database name.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.GetDatabase();
}

void AppSiblingHost::CloseReportWindow(CReportDoc& window) {
    if (shell_.MainFrame() != nullptr) shell_.MainFrame()->CloseReportFrame(window);
}

OwnerWindow* AppSiblingHost::MainWindow() {
    // Made on first use. While there is no main frame the result is null and the next call tries
    // again; afterwards the same object is returned.
    if (!owner_ && shell_.MainFrame() != nullptr)
        owner_ = std::make_unique<QtOwnerWindow>(shell_.MainFrame());
    return owner_.get();
}
