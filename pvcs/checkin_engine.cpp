/*
 * Extracts chosen database objects into workfiles and puts these into PVCS archives as new
 * revisions. Run takes one shared item list through three stages: Extract writes the SQL scripts
 * and adds companion and data items for tables, ExportData fills the data files when table data is
 * wanted, and CheckInAll archives in list order. The stages are tied together by notWritten_: an
 * item whose workfile could not be written is recorded there and later reported instead of checked
 * in. The selected mark, set on one object at a time, tells the session's writers what to write.
 */
#include "pvcs/checkin_engine.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_session.h"
#include "extract/session/extraction_session.h"
#include "foundation/catalogue/bcp_column.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/progress_dialog.h"
#include "foundation/core/report_session.h"
#include "foundation/profiles/release_profile.h"
#include "pvcs/pvcs_session.h"
#include "pvcs/revision_attributes.h"
#include "winapi/clock.h"

namespace {

constexpr int32_t kNameBufferSize = 128;
constexpr uint32_t kOpenFlags = CCheckedFile::modeWrite | CCheckedFile::modeCreate | CCheckedFile::typeBinary;

// Indexed by companion number. The order must match the switch in WriteCompanion and
// kCompanionExtensions, or a file would name the wrong missing part.
const char* const kCompanionPlaceholders[5] = {
    "-- This table has no foreign key constraint\r\n", "-- This table has no constraint\r\n",
    "-- This table has no index\r\n", "-- This table has no foreign syskey\r\n",
    "-- This table has no primary syskey\r\n"};

std::string Format(const char* form, const std::string& a, const std::string& b = {},
                   const std::string& c = {}) {
    // Forms with up to three %s; every other directive is already filled in.
    std::string out;
    const std::string* args[3] = {&a, &b, &c};
    int next = 0;
    for (const char* p = form; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 's' && next < 3) {
            out += *args[next++];
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string FailureLine(const std::string& file, const char* call, int32_t code) {
    return file + "...\tCheck-In Failed! (" + call + " returned error code " + std::to_string(code) + ")";
}

std::string AfterLastSlash(const char* text) {
    return PathFileName(text);
}

// The path without its file extension (the whole path when its file name has none).
std::string PathStem(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

// The tip's revision number of the archive at `path`; empty when it cannot be read.
std::string TipRevision(const PvcsToolkitEntries& toolkit, const std::string& path) {
    PvcsRevisionInfo info{};
    uint16_t count = 1;
    if (toolkit.PvcsGetRevisionInfo(kPvcsNoHandle, path.c_str(), nullptr, &count, &info, 0) != 0 ||
        count != 1) {
        return {};
    }
    return info.revision;
}

// A key or index record belongs to a table when its name up to "(" names
// the table: "owner.table(...)", or "table(...)" with the table's owner as
// the record's (keys are named so). dbo.t does not take dbo.titles's keys.
bool BelongsToTable(const CDbObjectInfo& record, const CDbObjectInfo& table) {
    const std::size_t paren = record.name.find('(');
    if (paren == std::string::npos) return false;
    std::string named = record.name.substr(0, paren);
    if (named.find('.') == std::string::npos) named = record.owner + "." + named;
    return named == table.owner + "." + table.name;
}

// The drop and create writers of an item kind other than tables; nulls for
// kinds without them.
struct KindWriters {
    int (CExtractionSession::*drop)(CCheckedFile&) = nullptr;
    int (CExtractionSession::*create)(CCheckedFile&, int32_t&) = nullptr;
};
KindWriters WritersOf(int32_t kind) {
    using S = CExtractionSession;
    switch (kind) {
        case checkin_kind::kRule:
            return {&S::WriteDropRules, &S::WriteCreateRules};
        case checkin_kind::kDefault:
            return {&S::WriteDropDefaults, &S::WriteCreateDefaults};
        case checkin_kind::kUserType:
            return {&S::WriteDropUserTypes, &S::WriteCreateUserTypes};
        case checkin_kind::kView:
            return {&S::WriteDropViews, &S::WriteCreateViews};
        case checkin_kind::kProcedure:
            return {&S::WriteDropProcedures, &S::WriteCreateProcedures};
        case checkin_kind::kTrigger:
            return {&S::WriteDropTriggers, &S::WriteCreateTriggers};
        default:
            return {};
    }
}

}  // namespace

std::string ArchiveFileName(const PvcsToolkitEntries& toolkit, const std::string& workfile) {
    if (toolkit.PvcsComputeArchiveName == nullptr) return {};
    char buffer[kNameBufferSize] = {};
    if (toolkit.PvcsComputeArchiveName(workfile.c_str(), buffer, sizeof buffer) != 0) return {};
    return AfterLastSlash(buffer);
}

// The first and last lines form one SQL block comment, opened by "/" and asterisks and ended by
// asterisks and "/", so the list can stand in a table script without being executed. Archive names
// are computed from the workfile names, before check-in opens the archives.
std::string DependencyTrailer(const PvcsToolkitEntries& toolkit, const CCheckInItem* const (&companions)[5]) {
    std::string text = "/" + std::string(58, '*') + "\r\nFiles_dependent_on_current_one\r\n";
    for (const CCheckInItem* c : companions) text += c->workfile + "\r\n";
    text += "End_of_Dependent_files\r\nArchives_dependent_on_current_one\r\n";
    for (const CCheckInItem* c : companions) {
        text += JoinDirectory(c->archiveDirectory, ArchiveFileName(toolkit, c->workfile)) + "\r\n";
    }
    text += "End_of_Dependent_archives\r\n" + std::string(57, '*') + "/\r\n\r\n";
    return text;
}

CCheckInEngine::CCheckInEngine(const PvcsToolkitEntries& toolkit, CheckInContext context)
    : toolkit_(toolkit), context_(std::move(context)) {}

void CCheckInEngine::Log(const std::string& line) {
    if (context_.report != nullptr) context_.report->AppendLine(line);
}

std::string CCheckInEngine::TimeText() const {
    const std::time_t now = winapi::CurrentClock().WallTime();
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d (%02d/%02d/%d)", local.tm_hour, local.tm_min,
                  local.tm_sec, local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

// Takes over the selection and returns 1 whatever became of the single items, whose outcome is in
// the report. The item list grows on the way.
int CCheckInEngine::Run(CServerConnection& connection, std::unique_ptr<CObjectSelection> selection,
                        CheckInItemList& items, bool tableData) {
    // State of an earlier run must go: a set cancel_ would end Extract at once, and an old
    // kOverwriteAll would replace archives without asking.
    cancel_ = 0;
    archiveAnswer_ = 0;
    notWritten_.clear();
    CProgressDialog progress(CProgressDialog::kExtraction, &cancel_);
    CExtractionSession session(&connection, context_.report);
    std::vector<std::string> archivedLeftOut;
    // Collected before the marks are cleared below, as the selected mark is what tells the chosen
    // archive versions from the rest.
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        CKindObjectList* list = selection->GetKindList(kind);
        for (int32_t i = 0; list != nullptr && i < list->GetCount(); ++i) {
            const CDbObjectInfo& record = *list->GetAt(i);
            if (record.selected != 0 && record.IsArchived()) {
                archivedLeftOut.push_back(record.GetQualifiedName() + " (v." +
                                          std::to_string(record.archiveVersion) + ")");
            }
        }
    }
    // The marks are cleared here and Extract sets them again one object at a time, so that other
    // chosen objects do not land in the same workfile.
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        if (CKindObjectList* list = selection->GetKindList(kind)) list->SetSelected(-1, 0);
    }
    session.GetProfile()->AdoptSelection(std::move(selection));
    session.SetInlineXrefConstraints(0);
    session.SetProgressDialog(&progress);

    if (context_.report != nullptr && !context_.report->IsEmpty()) Log("\r\n");
    Log("Starting PVCS Check-In at " + TimeText() + "...\r\n" + std::string(53, '=') + "\r\n");
    Log("Extracting SQL Objects:\r\n-----------------------");
    Log(Format("Target Workfile Directory is '%s',", context_.workfileDirectory));
    if (!archivedLeftOut.empty()) {
        // Each object is checked in once, as it is on the server.
        Log("Archive versions left out (the live objects are checked in):");
        for (const std::string& name : archivedLeftOut) Log("\t" + name);
    }

    if (progress.Create(context_.mainWindow)) {
        Extract(connection, session, progress, items, tableData);
        if (tableData) ExportData(connection, progress, items);
        CheckInAll(progress, items);
    }
    Log("\r\n" + std::string(53, '=') + "\r\nPVCS Check-In process completed at " + TimeText());
    session.SetProgressDialog(nullptr);
    return 1;
}

// Walks the list while WriteTable inserts into it, so the list must keep its iterators valid
// across insertion. A turn handles one object and ends on its last companion, so that the loop's
// increment reaches the next object.
void CCheckInEngine::Extract(CServerConnection& connection, CExtractionSession& session,
                             CProgressDialog& progress, CheckInItemList& items, bool tableData) {
    int32_t answer = kOverwriteYes;
    int32_t extracted = 0;
    connection.SetStatus(ConnectionStatus::kBusy, true);
    progress.SetStateText("Receiving data from server...");
    progress.GetGauge().SetSteps(2 * static_cast<int32_t>(items.size()), false);
    for (auto it = items.begin(); it != items.end() && cancel_ == 0; ++it) {
        CCheckInItem& item = **it;
        // WriteTable appends data items to this same list, so the loop meets them; ExportData
        // writes their files later.
        if (item.kind == checkin_kind::kDataFile) continue;
        bool skip = false;
        // Only kOverwriteAll ends the questions; after another answer the next item asks again.
        // kOverwriteCancel passes over this one item, which for a table also means no companions
        // and no data item.
        if (answer != kOverwriteAll) {
            answer = ConfirmOverwrite(item.workfile, true);
            skip = answer == kOverwriteCancel;
        }
        if (!skip) {
            CCheckedFile file;
            if (file.Open(item.workfile, kOpenFlags) != 1) {
                notWritten_.insert(&item);
            } else {
                ++extracted;
                progress.SetFileText(item.workfile);
                if (item.object != nullptr) {
                    progress.SetObjectText(item.object->name);
                    item.object->selected = 1;
                }
                progress.SetTypeText(CheckInKind(item.kind).plural);
                if (item.kind == checkin_kind::kTable) {
                    WriteTable(session, items, it, file, tableData);
                } else if (const KindWriters writers = WritersOf(item.kind); writers.create != nullptr) {
                    int32_t count = 0;
                    (session.*writers.drop)(file);
                    (session.*writers.create)(file, count);
                }
                // Read on both sides of Close, so that an error that appears only on closing also
                // marks the item.
                const bool failed = file.HasError();
                file.Close();
                if (failed || file.HasError()) notWritten_.insert(&item);
            }
        }
        // The companions of a table were inserted behind it: the kind that
        // follows is the next object's.
        auto next = std::next(it);
        while (next != items.end() && (*next)->kind == checkin_kind::kCompanion) ++next;
        // A run of one kind ends here: with three views followed by a procedure, the third view
        // logs the total of 3 and the counter starts again. Items of a kind must be adjacent to
        // get one total.
        if (next == items.end() || (*next)->kind != item.kind) {
            const char* plural = CheckInKind(item.kind).plural;
            if (*plural != '\0' && item.kind != checkin_kind::kCompanion) {
                Log(std::to_string(extracted) + " " + plural + " Extracted.");
            }
            extracted = 0;
        }
        if (item.object != nullptr) item.object->selected = 0;
        it = std::prev(next);
    }
    connection.SetStatus(ConnectionStatus::kAvailable, true);
}

// The companions are written while the table's own file is open but still empty, because the
// trailer at its head needs their items. The item must have an object, and Extract has already set
// its selected mark.
void CCheckInEngine::WriteTable(CExtractionSession& session, CheckInItemList& items,
                                CheckInItemList::iterator table, CCheckedFile& file, bool tableData) {
    const CCheckInItem& owner = **table;
    const CCheckInItem* companions[5] = {};
    const std::string stem = PathStem(owner.workfile);
    auto at = table;
    for (int32_t i = 0; i < 5; ++i) {
        auto companion = std::make_unique<CCheckInItem>(owner);
        companion->kind = checkin_kind::kCompanion;
        companion->workfile = stem + kCompanionExtensions[i];
        // The pointer stays good after the move, since the list takes over the same item. Its
        // address is also the key in notWritten_.
        companions[i] = companion.get();
        // Inserting behind the previous companion keeps them in index order right after the table,
        // which Extract relies on when it skips them.
        at = items.insert(std::next(at), std::move(companion));
        WriteCompanion(session, **at, i, *owner.object);
    }
    file.WriteText(DependencyTrailer(toolkit_, companions));
    int32_t count = 0;
    session.WriteDropTables(file);
    session.WriteCreateTables(file, count, false, true);
    if (tableData) {
        // Goes to the end of the list: directly behind the table it would break up the run of
        // tables that Extract counts.
        auto data = std::make_unique<CCheckInItem>(owner);
        data->kind = checkin_kind::kDataFile;
        data->workfile = PathStem(owner.workfile) + ".txt";
        items.push_back(std::move(data));
    }
}

// The index chooses the content: 0 the foreign key constraints, 2 the indexes, 3 the keys that are
// not primary, 4 the primary ones. The table must be selected on entry, as case 0 uses the table
// writer.
void CCheckInEngine::WriteCompanion(CExtractionSession& session, const CCheckInItem& companion, int32_t index,
                                    const CDbObjectInfo& table) {
    CCheckedFile file;
    if (file.Open(companion.workfile, kOpenFlags) != 1) {
        notWritten_.insert(&companion);
        return;
    }
    CObjectSelection& selection = session.GetSelection();
    int32_t count = 0;
    // Marks a single matching record, writes it and clears the mark, so a call to `write` adds one
    // index or key. This relies on Run having cleared the marks; one left set would be written
    // again with each match.
    auto eachRecord = [&](int32_t kind, auto&& wanted, auto&& write) {
        if (selection.GetKindState(kind) == CObjectSelection::kNone) return;
        CKindObjectList* list = selection.GetKindList(kind);
        if (list == nullptr) return;
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            CDbObjectInfo* record = list->GetAt(i);
            if (!BelongsToTable(*record, table) || !wanted(*record)) continue;
            record->selected = 1;
            write();
            record->selected = 0;
        }
    };
    // Decided by the name alone, so cases 3 and 4 split the table's keys between them without
    // overlap.
    auto isPrimary = [](const CDbObjectInfo& key) { return key.name.find("(primary)") != std::string::npos; };
    switch (index) {
        case 0:
            // On for this one call only. It must be off again before WriteTable writes the table's
            // own script through the same session.
            session.SetInlineXrefConstraints(1);
            session.WriteCreateTables(file, count, true, false);
            session.SetInlineXrefConstraints(0);
            break;
        case 2:
            eachRecord(
                ObjectKind::Index, [](const CDbObjectInfo&) { return true; },
                [&] { session.WriteCreateIndexes(file, count, false); });
            break;
        case 3:
            eachRecord(
                ObjectKind::Key, [&](const CDbObjectInfo& key) { return !isPrimary(key); },
                [&] { session.WriteCreateKeys(file, count, false); });
            break;
        case 4:
            eachRecord(ObjectKind::Key, isPrimary, [&] { session.WriteCreateKeys(file, count, false); });
            break;
        default:
            break;
    }
    // A table without indexes, for example, still gets a file with one comment line, so the
    // companion that the trailer lists has something to check in.
    if (file.GetByteCount() == 0) file.WriteText(kCompanionPlaceholders[index]);
    const bool failed = file.HasError();
    file.Close();
    if (failed || file.HasError()) notWritten_.insert(&companion);
}

void CCheckInEngine::ExportData(CServerConnection& connection, CProgressDialog& progress,
                                CheckInItemList& items) {
    CBcpProfile profile;
    CBcpSession bcp(&connection, context_.report);
    // Runs parallel to the profile's jobs: both grow in the same turn, so owners[i] is the item
    // whose file job i writes.
    std::vector<const CCheckInItem*> owners;
    for (const auto& item : items) {
        if (item->kind != checkin_kind::kDataFile || item->object == nullptr) continue;
        const std::string table = item->object->GetQualifiedName();
        auto job = std::make_unique<CBcpJob>(CBcpJob::kTextExport, connection.GetDatabase(), table,
                                             connection.GetRowCount(table, true),
                                             PathDirectory(item->workfile), PathFileName(item->workfile), 0,
                                             CBcpJob::kAllowExport, CBcpJob::kNoFileTime);
        connection.GetTableColumns(table, job->Columns());
        job->AssignDefaultFields();
        profile.AddJob(std::move(job));
        owners.push_back(item.get());
    }
    if (profile.Jobs().empty()) return;
    Log("\r\nExtracting Table Data:\r\n----------------------");
    progress.GetGauge().SetSteps(static_cast<int32_t>(profile.Jobs().size()), false);
    bcp.SetProgressDialog(&progress);
    for (std::size_t i = 0; i < profile.Jobs().size(); ++i) {
        CBcpJob& job = *profile.Jobs()[i];
        // The stored count is an estimate: the export always runs to the
        // table's end, so a stale estimate loses no rows.
        bcp.SetRowRange(0, -1);
        if (bcp.RunTextExport(job) != 1) notWritten_.insert(owners[i]);
    }
    bcp.SetProgressDialog(nullptr);
    Log(std::to_string(profile.Jobs().size()) + " Data File Created.");
}

void CCheckInEngine::CheckInAll(CProgressDialog& progress, CheckInItemList& items) {
    std::string lastDirectory;
    Log("\r\nChecking In Workfiles:\r\n----------------------");
    progress.SetStateText("Checking in Objects");
    progress.Reset(static_cast<int32_t>(items.size()));
    for (const auto& entry : items) {
        const CCheckInItem& item = *entry;
        const std::string fileName = PathFileName(item.workfile);
        // A nonzero result passes over the item without a report line. The loop goes on, so later
        // items are stepped too.
        if (progress.Step(CProgressDialog::kStepAdvance, fileName.c_str(), 0) != 0) continue;
        progress.SetFileText(item.archiveDirectory);
        if (item.archiveDirectory != lastDirectory) {
            if (!lastDirectory.empty()) Log("");
            lastDirectory = item.archiveDirectory;
            Log(Format("Target Archive Directory is '%s',", lastDirectory));
        }
        bool stop = false;
        if (notWritten_.count(&item) != 0)
            Log(fileName + "...\tCheck-In Failed! (workfile not written)");
        else
            Log(CheckInOne(item, fileName, stop));
        // Set when the overwrite question is cancelled. That item's line is logged first, and the
        // items after it are not touched.
        if (stop) break;
    }
}

// Creates, opens, locks, puts, unlocks and closes for one workfile and returns its report line.
// Failures inside the opening loop return directly, with no archive left open; later ones only
// fill `line`, so that the unlock and close at the end still run.
std::string CCheckInEngine::CheckInOne(const CCheckInItem& item, const std::string& fileName, bool& stop) {
    const bool createNew = context_.options.createNewArchives != 0;
    const bool prompt = context_.options.promptArchives != 0;
    bool confirmed = false;
    bool newArchive = true;
    std::string archivePath;
    char workfileName[kNameBufferSize] = {};
    intptr_t handle = kPvcsNoHandle;
    // At most two passes. With createNew and prompt set and an archive present, the first pass
    // creates with kPvcsCreateKeep, learns that the archive exists and asks. A yes sets
    // `confirmed`; the opened archive is closed, and the second pass creates with
    // kPvcsCreateReplace and resets `confirmed`, which ends the loop. Without createNew one pass
    // is enough.
    for (;;) {
        newArchive = true;
        const int32_t mode = !createNew                                                  ? kPvcsCreateKeep
                             : (!prompt || archiveAnswer_ == kOverwriteAll || confirmed) ? kPvcsCreateReplace
                                                                                         : kPvcsCreateKeep;
        int32_t code = toolkit_.PvcsCreateArchive(item.archiveDirectory.c_str(), item.workfile.c_str(),
                                                  item.archiveDescription.c_str(), 0, 0, mode);
        if (code == kPvcsErrArchiveExists)
            newArchive = false;
        else if (code != 0)
            return FailureLine(fileName, "CreateArchive", code);
        char computed[kNameBufferSize] = {};
        code = toolkit_.PvcsComputeArchiveName(fileName.c_str(), computed, sizeof computed);
        if (code != 0) return FailureLine(fileName, "ComputeArchiveName", code);
        archivePath = JoinDirectory(item.archiveDirectory, AfterLastSlash(computed));
        if (!confirmed && !newArchive && createNew) {
            if (archiveAnswer_ == kOverwriteAll || !prompt) {
                confirmed = true;
            } else {
                const int32_t answer = AskOverwrite(
                    Format("The archive: %s\nwill be overwritten.\n\nContinue anyway ?", archivePath), true);
                // Kept in the engine for the rest of the run, so later items ask for replacement
                // in their first pass.
                if (answer == kOverwriteAll) archiveAnswer_ = kOverwriteAll;
                // Nothing has been replaced at this point, as a pass that asks has used
                // kPvcsCreateKeep.
                if (answer == kOverwriteCancel) {
                    stop = true;
                    return fileName + "...\tCheck-In Cancelled.";
                }
                confirmed = true;
            }
        } else {
            confirmed = false;
        }
        char openedPath[kNameBufferSize] = {};
        code = toolkit_.PvcsOpenArchive(archivePath.c_str(), workfileName, sizeof workfileName, openedPath,
                                        sizeof openedPath, 2, &handle);
        if (code != 0) return FailureLine(fileName, "OpenArchive", code);
        if (!confirmed) break;
        toolkit_.PvcsCloseArchive(handle);
        handle = kPvcsNoHandle;
    }

    std::string line;
    std::string locked;
    std::string tip;
    bool holdsRecord = false;
    if (!newArchive) {
        // The tip of an existing archive is locked before a revision is added. If it cannot be
        // read, no lock is taken and PvcsPutRevision gets a null revision.
        tip = TipRevision(toolkit_, archivePath);
        if (!tip.empty()) {
            holdsRecord = true;
            const int32_t code = toolkit_.PvcsLockRevisionGroup(handle, nullptr, tip.c_str(), 0, 0, 2);
            // The lock details serve both cases: after success they give the revision to put
            // against, after kPvcsErrLocked the holder's name, left blank when it cannot be read.
            if (code == 0 || code == kPvcsErrLocked) {
                PvcsLockInfo lock{};
                uint16_t count = 1;
                const int32_t info =
                    toolkit_.PvcsGetLockInfo(handle, nullptr, tip.c_str(), 0, &count, &lock, sizeof lock);
                if (code == 0 && info == 0) locked = lock.revision;
                if (code == kPvcsErrLocked) {
                    line = fileName + "...\tCheck-In Failed! (Tip revision locked by \"" +
                           (info == 0 ? lock.locker : "") + "\")";
                }
            } else {
                line = FailureLine(fileName, "LockRevisionGroup", code);
            }
            // Only a lock taken here may be released at the end; one that was already held must
            // stay.
            if (code != 0) holdsRecord = false;
        }
    }
    if (line.empty()) {
        const int32_t code = toolkit_.PvcsPutRevision(
            handle, 0, 0, item.workfile.c_str(), locked.empty() ? nullptr : locked.c_str(),
            item.revisionDescription.c_str(), item.archiveDescription.c_str(), item.versionLabel.c_str(), 0,
            0, 0, 0x91);
        if (code == 0) {
            // The attributes and the report name the revision just made.
            std::string revision = TipRevision(toolkit_, archivePath);
            // If the tip cannot be read back, the locked revision stands in, or "1.0" when none
            // was locked.
            if (revision.empty()) revision = locked.empty() ? "1.0" : locked;
            int32_t failed = 0;
            if (context_.attributes != nullptr &&
                !context_.attributes->PutValues(toolkit_, handle, revision.c_str(), item.attributeValues,
                                                &failed)) {
                // The revision is already in the archive by now and is not taken back; the line
                // tells only that its attributes failed.
                line = FailureLine(fileName, "PutExtRevAttribute", failed);
            } else {
                line = std::string(workfileName) + "...\t" + (newArchive ? "New" : "Existing") +
                       " Archive, New Revision " + revision;
            }
        } else {
            line = FailureLine(workfileName, "PutRevision", code);
        }
    }
    // Released whether or not the put succeeded, and before the close, while the handle can still
    // be used.
    if (holdsRecord) toolkit_.PvcsUnLockRevision(handle, nullptr, tip.c_str(), 0);
    toolkit_.PvcsCloseArchive(handle);
    return line;
}

int CPvcsSession::CheckIn(CServerConnection& connection, std::unique_ptr<CObjectSelection> selection,
                          CheckInItemList& items, bool tableData, CheckInContext context) {
    // A directory given by the caller wins. The session's own fills an empty one, and must do so
    // before the context is moved into the engine.
    if (context.workfileDirectory.empty()) context.workfileDirectory = GetWorkfileDirectory();
    CCheckInEngine engine(Toolkit(), std::move(context));
    return engine.Run(connection, std::move(selection), items, tableData);
}

std::string CPvcsSession::GetArchiveFileName(const std::string& workfile) const {
    return ArchiveFileName(Toolkit(), workfile);
}
