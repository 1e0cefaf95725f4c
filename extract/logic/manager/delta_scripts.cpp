/*
 * Compares a saved profile with a live database and writes scripts that drop, alter and create
 * what differs. BuildDeltaScripts checks the profile, has the host run the dialogs, and lets the
 * comparison fill a dropped and a created profile. ScriptSteps then points the report window's
 * session at one profile after another to write the scripts, and SaveGenerated saves the profiles
 * asked for. The profile file stays open from the reading of its header until the comparison is
 * over, because later sections are read on from it.
 */
#include "extract/logic/manager/delta_scripts.h"

#include <algorithm>

#include "bcp/bcp_profile.h"
#include "extract/commands/extraction_commands.h"
#include "extract/delta/delta_options.h"
#include "extract/delta/delta_profiles.h"
#include "extract/delta/delta_report.h"
#include "extract/delta/delta_run.h"
#include "extract/delta/recreated_permissions.h"
#include "extract/logic/manager/delta_dialogs_logic.h"
#include "extract/session/extraction_session.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/progress_dialog.h"
#include "foundation/core/report_session.h"
#include "foundation/profiles/release_profile.h"
#include "winapi/clock.h"
#include "winapi/prompt.h"

using namespace delta_option;

namespace {

// A profile of version 0x3502 or below is refused. One between the two bounds is accepted, but its
// form starts with a comparison by dates only; from 0x3601 on it starts with structure.
constexpr uint16_t kLastVersionWithoutDifferences = 0x3502;
constexpr uint16_t kFirstVersionWithStructure = 0x3601;

void Warn(const std::string& text) {
    AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
void Inform(const std::string& text) {
    AppMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

void AppendLines(ReportSink* report, const std::vector<std::string>& lines) {
    if (report == nullptr) return;
    for (const std::string& line : lines) report->AppendLine(line);
}

bool HasKindToScript(const CObjectSelection& selection) {
    return selection.GetOverallState() != CObjectSelection::kNone;
}

// The file-options section that follows the selection must read as well: a
// profile cut anywhere is refused whole.
bool RestReadable(const CReleaseProfile& opened, CCheckedFile& file, int version) {
    // The header announced no such section, so there is nothing left to read.
    if (opened.includeFileOptions == 0) return true;
    CFileOptions scratch;
    // Read into a scratch object, because the opened profile's own file options already carry the
    // settings for the alter script and must not be overwritten.
    return scratch.Read(file, version) == 1 && !file.HasError();
}

// The scripts of the three steps, run through the report window's session.
// Each step's outcome is its own result; a failed run stops the later ones.
class ScriptSteps {
public:
    ScriptSteps(CExtractionSession& session, uint16_t options) : session_(session), options_(options) {}

    // No test of failed_ is needed here, as this is the first step. In all three steps, a banner
    // that isn't written skips the step without marking a failure, so the later ones still get
    // their turn.
    void Drop(CReleaseProfile& dropped, const std::string& script) {
        if (!(options_ & kAnyDrop) || !HasKindToScript(dropped.GetSelection())) return;
        if (!Banner(dropped)) return;
        ranDropOrCreate_ = true;
        Finish(session_.Run(false) == 1, script);
    }
    // Works on the opened profile, whose selection carries the modified tables. It leaves
    // ranDropOrCreate_ alone, so an alter script on its own is listed in written_ but not handed
    // over.
    void Alter(CReleaseProfile& opened, const std::string& script) {
        if (failed_ || !(options_ & kAlterTables) || opened.GetSelection().CountModifiedTables() == 0) return;
        if (!Banner(opened)) return;
        Finish(session_.WriteAlterStatements() == 1, script);
    }
    void Create(CReleaseProfile& created, const std::string& script) {
        if (failed_ || !(options_ & kAnyCreate) || !HasKindToScript(created.GetSelection())) return;
        if (!Banner(created)) return;
        ranDropOrCreate_ = true;
        Finish(session_.Run(true) == 1, script);
    }

    // Only after every step that ran succeeded and a drop or create run took place.
    bool HandOver() const { return !failed_ && ranDropOrCreate_ && !written_.empty(); }
    const std::vector<std::string>& Written() const { return written_; }

private:
    // The profile must be set before the banners, and it stays set for the run that follows. The
    // session keeps a bare pointer, so the profile has to live until another one is set.
    bool Banner(CReleaseProfile& profile) {
        session_.SetProfile(&profile);
        return session_.WriteFileBanners(answer_, true) == 1;
    }
    // Names are added in the order of the steps, and the hand-over gets them in that order.
    void Finish(bool ok, const std::string& script) {
        if (ok) {
            written_.push_back(script);
        } else {
            failed_ = true;
        }
    }

    CExtractionSession& session_;
    uint16_t options_;
    int32_t answer_ = 0;  // one overwrite answer for the three banners
    bool failed_ = false;
    bool ranDropOrCreate_ = false;
    std::vector<std::string> written_;
};

// Each profile is tried on its own: a save that doesn't succeed skips its message but not the
// profiles after it.
void SaveGenerated(const DeltaScriptForm& form, CReleaseProfile& dropped, CReleaseProfile& created,
                   CBcpProfile& bcp) {
    if (form.generateDropProfile != 0 && dropped.Save(form.dropProfile) == 1)
        Inform(kDroppedProfileSaved + form.dropProfile);
    if (form.generateCreateProfile != 0 && created.Save(form.createProfile) == 1)
        Inform(kCreatedProfileSaved + form.createProfile);
    if (form.generateBcpProfile != 0 && bcp.Save(form.bcpProfile) == 1)
        Inform(kBcpProfileSaved + form.bcpProfile);
}

}  // namespace

// Refusals come before any connection is chosen, and nothing is compared until the dialogs are
// accepted. From kCompared the caller learns that the comparison worked, not that every script was
// written.
DeltaScriptsOutcome BuildDeltaScripts(DeltaScriptsHost& host, const std::string& path, uint16_t version,
                                      const std::string& workingDirectory) {
    if (version <= kLastVersionWithoutDifferences) {
        Warn(kNoDifferentialInformation);
        return DeltaScriptsOutcome::kRefused;
    }
    CReleaseProfile opened;
    CCheckedFile file;
    const uint16_t fileVersion = opened.ReadHeader(path, file, true);
    if (fileVersion == 0) return DeltaScriptsOutcome::kRefused;
    // The version passed in was tested before the file was opened; this tests the one its header
    // holds, which the rest of the work goes by.
    if (fileVersion <= kLastVersionWithoutDifferences) {
        Warn(kNoDifferentialInformation);
        return DeltaScriptsOutcome::kRefused;
    }
    if (opened.includeSelections == 0) {
        Warn(kNoObjectInformation);
        return DeltaScriptsOutcome::kRefused;
    }
    CServerConnection* connection = host.ChooseConnection();
    if (connection == nullptr) return DeltaScriptsOutcome::kAbandoned;

    ComparisonDatabaseForm databaseForm(opened.database);
    // The working directory is a chosen path: never lower-cased.
    DeltaScriptForm form(fileVersion >= kFirstVersionWithStructure, workingDirectory);
    host.CloseManager();
    if (!host.RunDeltaDialogs(*connection, databaseForm, form)) {
        // Given back through the host, after which the pointer must not be used.
        host.DeleteConnection(connection);
        return DeltaScriptsOutcome::kAbandoned;
    }

    CReleaseProfile dropped;
    CReleaseProfile created;
    CBcpProfile bcp(winapi::CurrentTime());
    dropped.database = opened.database;
    // Read after the dialogs, since accepting a comparison database switches the connection. The
    // dropped profile keeps the opened profile's database, because the objects to drop are there.
    created.database = connection->GetDatabase();
    bcp.database = opened.database;
    dropped.GetFileOptions().singleOutputFile = form.dropScript;
    created.GetFileOptions().singleOutputFile = form.createScript;
    // The alter statements go through the opened profile: one file, no drops.
    CFileOptions& alterOptions = opened.GetFileOptions();
    alterOptions.outputMode = CFileOptions::kSingleFile;
    alterOptions.createFlag = 1;
    alterOptions.dropFlag = 0;
    alterOptions.singleOutputFile = form.alterScript;
    // Loses nothing: the highest bit DeltaOptionsWord sets is 0x8000.
    const auto options = static_cast<uint16_t>(DeltaOptionsWord(form));

    ExtractionWindow* window = host.OpenReportWindow(*connection);
    if (window == nullptr) {
        Warn(kNoReportDocument);
        return DeltaScriptsOutcome::kNoReport;
    }
    window->SetBusy(true);
    host.RepaintReport(*window);
    DeltaReportHeader header;
    header.referenceDatabase = connection->GetDatabase();
    header.server = connection->GetServer();
    header.comparisonTime = winapi::CurrentTime();
    header.obsoleteDatabase = opened.database;
    header.profilePath = path;
    header.profileDate = opened.date;
    header.profileDescription = opened.description;
    header.options = options;
    header.dropScript = form.dropScript;
    header.alterScript = form.alterScript;
    header.createScript = form.createScript;
    AppendLines(window->Report(), DeltaReportHeaderLines(header));

    DeltaComparison delta;
    delta.options = options;
    // Null unless the options ask for names to be compared through the server.
    delta.names = (options & kServerNameComparison) ? connection : nullptr;
    delta.bcp = form.generateBcpProfile != 0 ? &bcp : nullptr;
    // If the opened profile names A and the connection is on B, the job database is A when a BCP
    // profile is wanted and B otherwise.
    delta.jobDatabase = delta.bcp != nullptr ? bcp.database : connection->GetDatabase();
    delta.askAssignments = [&host](CBcpJob& job, const std::vector<CBcpColumn>& previous) {
        return host.AskAssignments(job, previous);
    };
    int result = 0;
    {
        // The dialog holds the address of delta.cancel, so delta must be declared outside this
        // block and outlive it. The flag is read again further down to tell a cancelled run from a
        // failed one.
        CProgressDialog progress(CProgressDialog::kExtraction, &delta.cancel, "Database Delta Process...",
                                 nullptr, "Scanning", "Processing");
        // The comparison gets the dialog only if its window could be created.
        if (progress.Create(HWND{})) delta.progress = &progress;
        connection->SetStatus(14, true);
        result = PrepareDeltaProfiles(opened, file, fileVersion, *connection, delta, dropped, created);
        // Tried only after a successful comparison, when the file has been read up to that
        // section. A failure here turns the whole result into 0, so no script is written from a
        // damaged profile.
        if (result == 1 && !RestReadable(opened, file, fileVersion)) {
            delta.failure = UnreadableProfileText(path);
            result = 0;
        }
        connection->SetStatus(1, true);
        // Cleared because progress ends with this block while delta lives on.
        delta.progress = nullptr;
        progress.Destroy();
    }
    file.Close();
    if (!delta.failure.empty()) Warn(delta.failure);
    // A failure text replaces the lines per kind. Without one, the second argument tells the kind
    // lines whether the run ended early, as it does on a cancel.
    AppendLines(window->Report(), delta.failure.empty()
                                      ? DeltaKindResultLines(opened.GetSelection(), result == 0)
                                      : DeltaFailureLines(delta.failure));
    if (result == 1)
        AppendLines(window->Report(), UngrantedPermissionLines(*connection, created.GetSelection()));
    window->SetBusy(false);
    host.SetLastOutputFile(*window, opened.database);
    if (result == 0)
        return delta.cancel != 0 ? DeltaScriptsOutcome::kCancelled : DeltaScriptsOutcome::kFailed;

    if (CExtractionSession* session = host.AttachSession(*window)) {
        CReleaseProfile* own = session->GetProfile();
        // The host's setting is 0 while the steps run, and the saved copy decides about the
        // hand-over. It is put back after the steps, so a return added in between would leave it
        // switched off.
        int32_t& executeSetting = host.ExecuteScripts();
        const int32_t execute = executeSetting;
        executeSetting = 0;
        ScriptSteps steps(*session, options);
        // The order matters: a modified object can be both dropped and created, and its old form
        // has to go before the new one is made.
        steps.Drop(dropped, form.dropScript);
        steps.Alter(opened, form.alterScript);
        steps.Create(created, form.createScript);
        // The target is the opened profile's database, the obsolete one in the report header, not
        // the database it was compared with.
        if (execute != 0 && steps.HandOver() && session->GetConnection() != nullptr)
            host.HandOverScripts(steps.Written(), *session->GetConnection(), opened.database);
        host.ExecuteScripts() = execute;
        // The three profiles are locals of this function, so the session must get its own back
        // before they go.
        session->SetProfile(own);
    } else {
        Warn(kNoExtractionSession);
    }
    // Reached without a session too: the profiles come from the comparison and don't depend on the
    // scripts.
    SaveGenerated(form, dropped, created, bcp);
    return DeltaScriptsOutcome::kCompared;
}
