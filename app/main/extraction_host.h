// The Script Extraction command's host over the application object: the
// current report window, File New, the idle pass and the settings.
#pragma once

#include <map>
#include <memory>

#include "extract/commands/extraction_commands.h"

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
    // The Script Extraction dialog comes with its own work: nothing to show yet.
    bool OpenExtractionDialog(CExtractionSession& session) override;
    void RunCheckScriptDialog(CCheckScriptProcess& process) override;
    bool UseNames83() const override;

private:
    CMainApp& app_;
    std::map<CReportDoc*, std::unique_ptr<ExtractionWindow>> windows_;
};
