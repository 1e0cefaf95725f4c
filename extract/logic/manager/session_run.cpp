#include "extract/logic/manager/session_run.h"

#include "extract/session/extraction_session.h"
#include "foundation/connection/server_connection.h"

SessionExtractionRun::SessionExtractionRun(CExtractionSession& session)
    : session_(session), own_(session.GetProfile()) {
    session_.SetProfile(&scratch_);
}

SessionExtractionRun::~SessionExtractionRun() {
    session_.SetProfile(own_);
}

bool SessionExtractionRun::BeginXrefFile(const std::string& path) {
    return session_.BeginXrefFile(path) == 1;
}

bool SessionExtractionRun::LoadProfile(const std::string& path) {
    CServerConnection* connection = session_.GetConnection();
    if (connection == nullptr) return false;
    if (scratch_.Load(connection, path, nullptr) != 1) return false;
    return connection->UseDatabase(scratch_.database.c_str()) == 1;
}

void SessionExtractionRun::SetInlineXrefConstraints(bool on) {
    session_.SetInlineXrefConstraints(on ? 1 : 0);
}

bool SessionExtractionRun::WriteFileBanners(int32_t& answer) {
    return session_.WriteFileBanners(answer, true) == 1;
}

void SessionExtractionRun::Run() {
    session_.Run(true);
}

void SessionExtractionRun::AppendXrefConstraints() {
    session_.AppendXrefConstraints();
}

void SessionExtractionRun::ReportXrefFile() {
    session_.ReportXrefFile();
}
