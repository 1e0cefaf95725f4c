// The windows of the sibling tools' requests in the program: the Script
// Extraction and BCP Transfer commands, the BCP Data Transfer dialog in
// backup/restore mode, the Target Database dialog and the report frames of
// the main window.
#pragma once

#include <memory>

#include "app/sibling/sibling_requests.h"

class AppExtractionHost;
class QtAppShell;
class QtOwnerWindow;

class AppSiblingHost : public SiblingHost {
public:
    AppSiblingHost(CMainApp& app, QtAppShell& shell, AppExtractionHost& extraction);
    ~AppSiblingHost() override;

    void RunScriptExtraction() override;
    void RunBcpTransfer() override;
    bool RunBackupRestoreDialog(CBcpSession& session) override;
    std::optional<std::string> ChooseTargetDatabase(CServerConnection& connection,
                                                    const std::string& proposed) override;
    void CloseReportWindow(CReportDoc& window) override;
    OwnerWindow* MainWindow() override;

private:
    CMainApp& app_;
    QtAppShell& shell_;
    AppExtractionHost& extraction_;
    std::unique_ptr<QtOwnerWindow> owner_;
};
