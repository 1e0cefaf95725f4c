// Start Extraction(s) over a real extraction session: the session drives a
// scratch profile that each file is loaded into, on the session's
// connection; the session's own profile comes back when the run ends.
#pragma once

#include "extract/logic/manager/profile_manager.h"
#include "foundation/profiles/release_profile.h"

class CExtractionSession;

class SessionExtractionRun : public ProfileExtractionRun {
public:
    explicit SessionExtractionRun(CExtractionSession& session);
    ~SessionExtractionRun() override;
    SessionExtractionRun(const SessionExtractionRun&) = delete;
    SessionExtractionRun& operator=(const SessionExtractionRun&) = delete;

    bool BeginXrefFile(const std::string& path) override;
    bool LoadProfile(const std::string& path) override;
    void SetInlineXrefConstraints(bool on) override;
    bool WriteFileBanners(int32_t& answer) override;
    void Run() override;
    void AppendXrefConstraints() override;
    void ReportXrefFile() override;

private:
    CExtractionSession& session_;
    CReleaseProfile* own_;
    CReleaseProfile scratch_;
};
