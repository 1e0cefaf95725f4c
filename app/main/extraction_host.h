// The Script Extraction command's host over the application object: the
// current report window, File New, the idle pass, the settings, the
// Script Extraction dialog and the profile dialogs.
#pragma once

#include <map>
#include <memory>

#include "extract/commands/extraction_commands.h"
#include "extract/qt/profile_dialogs.h"

class CMainApp;
class CReportDoc;

class AppExtractionHost : public ExtractionCommandHost {
public:
    // Also makes every extraction session read the application's settings.
    explicit AppExtractionHost(CMainApp& app);
    ~AppExtractionHost() override;

    ExtractionWindow* CurrentReportWindow() override;
    void RunFileNew() override;
    void RepaintCurrentFrame() override;
    void IdlePass() override;
    bool AskConnection() const override;
    // The modeless Script Extraction dialog on the session, over the
    // current report window; its dialog-open flag is set while it exists.
    bool OpenExtractionDialog(CExtractionSession& session) override;
    void RunCheckScriptDialog(CCheckScriptProcess& process) override;
    bool UseNames83() const override;
    // Hands the options the extraction dialogs read to them.
    void InstallDialogSettings();

private:
    QtProfileHost profileHost_;
    ProfileHost* previousProfileHost_ = nullptr;
    CMainApp& app_;
    std::map<CReportDoc*, std::unique_ptr<ExtractionWindow>> windows_;
};
