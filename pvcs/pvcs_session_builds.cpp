// The session's revision lists and script builds: the lister and the
// script builder over the bound toolkit, reporting to the PVCS report window.
#include <cstring>

#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/report_session.h"
#include "pvcs/build_order.h"
#include "pvcs/pvcs_session.h"
#include "pvcs/script_build.h"
#include "winapi/clock.h"
#include "winapi/prompt.h"

namespace {

// The set is a static, so it lasts to the end of the program. Both arms of the choice in Lister
// are then lvalues and the lister gets a reference to a lasting object, not to a temporary.
const CRevisionAttributeSet& NoAttributes() {
    static const CRevisionAttributeSet none;
    return none;
}

// The callbacks take copies of the sink pointer, the connection pointer and the chooser function,
// never a reference to the context. The sink and the connection themselves must outlive the
// builder.
std::unique_ptr<CScriptBuilder> MakeBuilder(bool useNames83, CServerConnection* connection,
                                            const ScriptBuildContext& context) {
    ReportSink* report = context.report;
    winapi::Clock& clock = context.clock != nullptr ? *context.clock : winapi::CurrentClock();
    auto builder = std::make_unique<CScriptBuilder>(
        clock,
        [report](const std::string& line) {
            if (report != nullptr) report->AppendLine(line);
        },
        useNames83);
    // Without a report window the answer is no, the same as for an empty one.
    builder->SetReportHoldsText([report] { return report != nullptr && !report->IsEmpty(); });
    // Without a connection neither a dialect nor a target chooser is set, and the builder keeps
    // what it was constructed with.
    if (connection != nullptr) builder->SetDialect(XrefDialect(connection->GetVersion()));
    if (connection != nullptr && context.chooseTargetDatabase) {
        auto choose = context.chooseTargetDatabase;
        builder->SetTargetChooser([choose, connection] { return choose(*connection); });
    }
    return builder;
}

}  // namespace

// The callbacks capture this session, so a lister must not outlive it. The callers here make one
// for a single call and drop it.
CRevisionLister CPvcsSession::Lister(const CRevisionAttributeSet* attributes) {
    CRevisionLister::Ui ui;
    ui.information = [](const std::string& text) { AppMessageBox(text, MB_OK | MB_ICONINFORMATION); };
    ui.stop = [](const std::string& text) { AppMessageBox(text, MB_OK | MB_ICONSTOP); };
    ui.reportError = [this](int32_t code, const std::string& path) { ReportError(code, path); };
    ui.beginWait = [this] { ui_.BeginWait(); };
    ui.endWait = [this] { ui_.EndWait(); };
    return CRevisionLister(entries_, attributes != nullptr ? *attributes : NoAttributes(), UseNames83(), ui);
}

bool CPvcsSession::BuildRevisionList(const CRevisionFilter& filter, const CRevisionAttributeSet* attributes,
                                     CRevisionList& list) {
    // The bound entries may be used only with the library loaded and the project database found.
    // Otherwise the list is left as it came.
    if (!IsToolkitLoaded()) return false;
    return Lister(attributes).BuildRevisionList(filter, list);
}

bool CPvcsSession::SelectRevision(const CRevisionFilter& filter, const CRevisionAttributeSet* attributes,
                                  const std::string& archive, std::string& revision, std::string& workfile,
                                  std::string& locker) {
    if (!IsToolkitLoaded()) return false;
    return Lister(attributes).SelectRevision(filter, archive, revision, workfile, locker);
}

bool CPvcsSession::BuildWorkfileList(const std::string& directory, const std::string& mask,
                                     CRevisionList& list) {
    if (!IsToolkitLoaded()) return false;
    return Lister(nullptr).BuildWorkfileList(directory, mask, list);
}

CRevisionEntry* CPvcsSession::FindTableEntry(CRevisionList& list, const std::string& baseName) {
    // The leading :: is needed: without it the name would find this member again and the call
    // would recurse without end.
    return ::FindTableEntry(list, baseName);
}

// Reads in three steps: archive information, newest revision, lock. The first two must succeed;
// the lock is optional.
std::unique_ptr<CRevisionEntry> CPvcsSession::ReadArchiveTip(const std::string& archive) {
    if (!IsToolkitLoaded()) return nullptr;
    CRevisionLister lister = Lister(nullptr);
    std::unique_ptr<PvcsArchiveInfo> info;
    if (lister.GetArchiveInfo(info, archive, true) != 0) return nullptr;
    const std::string workfile = info->workfileName;
    // The name comes out of the archive, so it is tested before it goes into an entry.
    if (!IsPlainWorkfileName(workfile)) return nullptr;
    std::vector<PvcsRevisionInfo> tip;
    // A zero code with no revision delivered also counts as failure, since tip[0] is read next.
    if (lister.GetRevisionInfo(tip, archive, nullptr, 1) != 0 || tip.empty()) return nullptr;
    // The length is bounded by the field's size, so a revision that fills it without a closing
    // zero is not read past its end.
    const std::string revision(tip[0].revision, strnlen(tip[0].revision, sizeof tip[0].revision));
    if (revision.empty()) return nullptr;
    std::string locker;
    std::unique_ptr<PvcsLockInfo> lock;
    // A failed lock query or a null locker is no error: the entry then has an empty locker.
    if (lister.GetLockInfo(lock, archive, revision.c_str()) == 0 && lock->locker != nullptr)
        locker = lock->locker;
    return std::make_unique<CRevisionEntry>(archive, revision, locker, workfile);
}

int CPvcsSession::BuildFromArchives(CRevisionList& list, const std::string& directory,
                                    const std::string& script, CServerConnection* connection,
                                    bool buildBcpData, const ScriptBuildContext& context) {
    // An unloaded session also answers 1, so the result does not tell whether a script was
    // written.
    if (!IsToolkitLoaded()) return 1;
    return MakeBuilder(UseNames83(), connection, context)
        ->BuildFromArchives(entries_, list, directory, script, buildBcpData, "", context.deleteWorkfiles);
}

int CPvcsSession::BuildFromWorkfiles(CRevisionList& list, const std::string& directory,
                                     const std::string& script, bool workfileBuild,
                                     CServerConnection* connection, CBcpProfile* profile,
                                     const ScriptBuildContext& context) {
    // The toolkit is not tested here, because this build is given no toolkit entries and works on
    // workfiles alone.
    return MakeBuilder(UseNames83(), connection, context)
        ->BuildFromWorkfiles(list, directory, script, workfileBuild, profile, "");
}
