#include "extract/delta/delta_run.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <unordered_map>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "extract/delta/column_compare.h"
#include "extract/delta/delta_options.h"
#include "extract/delta/pair_compare.h"
#include "foundation/catalogue/catalogue_source.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/catalogue/object_subitem.h"
#include "foundation/catalogue/stored_format.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/progress_dialog.h"

using namespace delta_option;

namespace {

constexpr uint32_t kStepPumpMs = 20;

int Fail(DeltaComparison& delta, const CCheckedFile& file) {
    delta.failure = UnreadableProfileText(file.GetFileName());
    return 0;
}

// One progress step naming the object; true when the comparison goes on.
bool Step(DeltaComparison& delta, const std::string& name) {
    if (delta.progress != nullptr &&
        delta.progress->Step(CProgressDialog::kStepAdvance, name.c_str(), kStepPumpMs) != 0)
        delta.cancel = 1;
    return delta.cancel == 0;
}

std::string Fold(const std::string& name) {
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// A copy of a record with its columns (a plain copy starts without them).
std::unique_ptr<CDbObjectInfo> CopyWithColumns(const CDbObjectInfo& record) {
    auto copy = std::make_unique<CDbObjectInfo>(record);
    copy->columns = record.columns;
    return copy;
}

// The live records of one kind that no stored record has matched yet. A
// stored object is looked up among all of them, so that a live order
// different from the stored one changes nothing: the first match at or after
// the position past the last match is taken, else the first one before it.
class UnmatchedLive {
public:
    UnmatchedLive(const CKindObjectList& live, const DeltaComparison& delta)
        : records_(live.GetOrder()), matched_(records_.size(), false), delta_(delta) {
        for (std::size_t i = 0; i < records_.size(); ++i) buckets_[Fold(records_[i]->name)].push_back(i);
    }

    // The matching record, taken out of the unmatched ones; null when none.
    CDbObjectInfo* Take(const CDbObjectInfo& stored) {
        std::size_t found = kNone;
        const auto bucket = buckets_.find(Fold(stored.name));
        if (bucket != buckets_.end()) found = First(bucket->second, stored);
        // A server's name comparison may hold names equal that differ in
        // more than letter case.
        if (found == kNone && delta_.names != nullptr) {
            std::vector<std::size_t> all(records_.size());
            for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
            found = First(all, stored);
        }
        if (found == kNone) return nullptr;
        matched_[found] = true;
        position_ = found + 1;
        return records_[found];
    }

    // The records left unmatched, in list order.
    std::vector<CDbObjectInfo*> Left() const {
        std::vector<CDbObjectInfo*> left;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            if (!matched_[i]) left.push_back(records_[i]);
        }
        return left;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    bool Matches(const CDbObjectInfo& live, const CDbObjectInfo& stored) const {
        if (delta_.options & kMatchOwners) return live.IsSameObject(stored, delta_.names);
        return NamesEqual(live.name, stored.name, delta_.names);
    }

    std::size_t First(const std::vector<std::size_t>& candidates, const CDbObjectInfo& stored) const {
        std::size_t before = kNone;
        for (std::size_t i : candidates) {
            if (matched_[i] || !Matches(*records_[i], stored)) continue;
            if (i >= position_) return i;
            if (before == kNone) before = i;
        }
        return before;
    }

    std::vector<CDbObjectInfo*> records_;
    std::vector<bool> matched_;
    std::unordered_map<std::string, std::vector<std::size_t>> buckets_;
    std::size_t position_ = 0;
    const DeltaComparison& delta_;
};

// The text-import job that reloads a table's data after its drop and
// create: each column of the new structure takes the field its assignment
// names in the data exported from the old one. With `fromComparison` the
// columns were compared for this pair: the assignment dialog may be shown
// and an alterable table keeps its alter statements instead of a job. True
// when the job went to the BCP profile.
bool BuildReloadJob(CDbObjectInfo& stored, CDbObjectInfo& live, DeltaComparison& delta, bool fromComparison) {
    auto job = std::make_unique<CBcpJob>(CBcpJob::kTextImport, delta.jobDatabase, live.name, 0, "./",
                                         live.name + ".txt", 0, CBcpJob::kAllowImport, CBcpJob::kNoFileTime);
    if (fromComparison && (delta.options & kAssignmentDialog) != 0 && delta.askAssignments) {
        job->Columns() = live.columns;
        if (delta.askAssignments(*job, stored.columns)) {
            live.columns = job->Columns();
        } else {
            delta.cancel = 1;
            if (delta.progress != nullptr) delta.progress->Cancel();
        }
        job->RemoveAllColumns();
    }
    if (delta.cancel != 0 || delta.bcp == nullptr) return false;
    // The data file holds the fields of the old structure.
    if (CTextJobOptions* text = job->GetTextOptions())
        text->fieldCount = static_cast<int16_t>(stored.columns.size());
    bool alterInstead = fromComparison && live.alterableMark != 0;
    for (const CBcpColumn& column : live.columns) {
        if (column.changeCode != CBcpColumn::kNotCompared &&
            (column.changeCode & column_change::kDropped) != 0)
            continue;
        job->Columns().push_back(column);
        if (column.changeCode != CBcpColumn::kNotCompared &&
            (column.changeCode & column_change::kAdded) != 0 &&
            column.assignment != CBcpColumn::kAssignNullOrServer) {
            alterInstead = false;
        }
    }
    if (alterInstead) return false;
    stored.alterableMark = 0;
    live.alterableMark = 0;
    delta.bcp->AddJob(std::move(job));
    return true;
}

// The reload job of a re-created table whose columns were not compared or
// did not change: the columns are compared on copies, so that each takes
// its own field (or the one that fed it), and the records keep their marks.
void BuildRecreateReloadJob(const CDbObjectInfo& stored, const CDbObjectInfo& live, DeltaComparison& delta) {
    CDbObjectInfo storedCopy(stored);
    CDbObjectInfo liveCopy(live);
    storedCopy.columns = stored.columns;
    liveCopy.columns = live.columns;
    for (CBcpColumn& column : storedCopy.columns) column.changeCode = CBcpColumn::kNotCompared;
    for (CBcpColumn& column : liveCopy.columns) column.changeCode = CBcpColumn::kNotCompared;
    CompareColumns(storedCopy, liveCopy, delta.names);
    BuildReloadJob(storedCopy, liveCopy, delta, false);
}

void CompareMatched(CDbObjectInfo& stored, CDbObjectInfo& live, CKindObjectList& liveList,
                    DeltaComparison& delta, CKindObjectList* dropped, CKindObjectList* created) {
    const int32_t kind = liveList.GetKind();
    bool jobAdded = false;
    const DeltaPath path = CompareMatchedPair(stored, live, kind, delta.options, delta.names,
                                              [&] { jobAdded = BuildReloadJob(stored, live, delta, true); });
    if (path == DeltaPath::kUnchanged) return;
    ++liveList.modifiedCount;
    const uint16_t o = delta.options;
    switch (path) {
        case DeltaPath::kConstraints:
            if ((o & kCreateModified) && live.subItemDiffMark != 0 && created != nullptr)
                created->Append(CopyWithColumns(live));
            if ((o & kDropModified) && stored.subItemDiffMark != 0 && dropped != nullptr)
                dropped->Append(CopyWithColumns(stored));
            break;
        case DeltaPath::kAlter:
            break;  // the alter statements add the appended columns
        case DeltaPath::kRecreate:
            if ((o & kCreateModified) && created != nullptr) {
                if (o & kDropModified) {
                    live.recreatedMark = 1;
                    // Every table the scripts drop and create again gets
                    // its data back, even when its columns did not change.
                    if (kind == ObjectKind::Table && !jobAdded && delta.bcp != nullptr && delta.cancel == 0)
                        BuildRecreateReloadJob(stored, live, delta);
                }
                created->Append(liveList.Take(&live));
            }
            if ((o & kDropModified) && dropped != nullptr) dropped->Append(CopyWithColumns(stored));
            break;
        case DeltaPath::kUnchanged:
            break;
    }
}

void SelectEvery(CKindObjectList* list) {
    if (list != nullptr) list->SetSelected(-1, 1);
}

}  // namespace

std::string UnreadableProfileText(const std::string& path) {
    return "The release profile\n" + path +
           "\ncannot be read: its object information is damaged or incomplete.\n\nThe delta process has been "
           "stopped; nothing was generated.";
}

int CompareWithStored(CKindObjectList& live, CCheckedFile& file, int version, DeltaComparison& delta,
                      CKindObjectList* dropped, CKindObjectList* created) {
    live.newCount = 0;
    live.modifiedCount = 0;
    live.deletedCount = 0;
    int32_t count = 0;
    if (!ReadStoredCount(file, version, count)) return Fail(delta, file);
    if (delta.progress != nullptr) {
        delta.progress->Reset(std::max(count, live.GetCount()));
        delta.progress->SetFileText(live.GetLabel() + " Definition");
    }
    const uint16_t o = delta.options;
    UnmatchedLive unmatched(live, delta);
    CDbObjectInfo stored;
    for (int32_t i = 0; i < count && !delta.Stopped(); ++i) {
        stored.Reset();
        if (!stored.Read(file, live.GetKind(), version)) return Fail(delta, file);
        if (stored.IsArchived()) continue;
        if ((o & kSelectedOnly) && stored.selected == 0) {
            // Left out of the comparison: its live counterpart as well.
            unmatched.Take(stored);
            continue;
        }
        if (!Step(delta, stored.name)) break;
        CDbObjectInfo* match = unmatched.Take(stored);
        if (match == nullptr) {
            ++live.deletedCount;
            if ((o & kDropDeleted) && dropped != nullptr) dropped->Append(CopyWithColumns(stored));
            continue;
        }
        CompareMatched(stored, *match, live, delta, dropped, created);
    }
    if (!delta.Stopped()) {
        for (CDbObjectInfo* record : unmatched.Left()) {
            if (!Step(delta, record->name)) break;
            ++live.newCount;
            if ((o & kCreateNew) && created != nullptr) created->Append(live.Take(record));
        }
    }
    if (!delta.failure.empty()) return 0;
    if (o & kAnyDrop) SelectEvery(dropped);
    if (o & kAnyCreate) SelectEvery(created);
    return delta.cancel == 0 ? 1 : 0;
}

int RunDelta(CObjectSelection& live, CCheckedFile& file, int version, CServerConnection& connection,
             DeltaComparison& delta, CObjectSelection* dropped, CObjectSelection* created) {
    const uint16_t o = delta.options;
    if (!(o & kAnyDrop)) dropped = nullptr;
    if (!(o & kAnyCreate)) created = nullptr;
    for (int32_t kind = 0; kind < kKindCount; ++kind) live.UpdateKindState(kind, CObjectSelection::kNone);

    std::array<int32_t, kKindCount> states{};
    const int32_t storedKinds = version >= StoredVersion::kTwelveKinds ? kKindCount : kKindCount - 1;
    for (int32_t kind = 0; kind < storedKinds; ++kind) {
        if (!ReadStoredInt(file, version, states[kind]) || states[kind] < CObjectSelection::kNone ||
            states[kind] > CObjectSelection::kPartial) {
            return Fail(delta, file);
        }
        live.UpdateKindState(kind, states[kind]);
    }
    // Users and groups, permissions and user messages are never part of a delta.
    for (CObjectSelection* generated : {dropped, created}) {
        if (generated == nullptr) continue;
        for (int32_t kind = 0; kind < kKindCount; ++kind)
            generated->UpdateKindState(kind, HasKindList(kind) ? states[kind] : CObjectSelection::kNone);
    }

    int32_t lists = 0;
    if (!ReadStoredCount(file, version, lists)) return Fail(delta, file);
    if (delta.progress != nullptr) delta.progress->GetGauge().SetSteps(2 * lists, false);
    for (int32_t i = 0; i < lists; ++i) {
        int32_t kind = 0;
        if (!ReadStoredInt(file, version, kind) || !HasKindList(kind)) return Fail(delta, file);
        CKindObjectList& list = *live.GetKindList(kind);
        if (!list.ReadFilter(file, version)) return Fail(delta, file);
        if (o & kIgnoreFilters) {
            list.dateChoice = 0;
            list.ownerChoice = 0;
            list.nameChoice = 0;
            list.noFilterChoice = 1;
        }
        if (delta.progress != nullptr) delta.progress->SetStateText("Retrieving Object Information");
        if (!list.RefreshFromServer(connection, false)) return 0;
        if (!connection.LoadKindDetails(live, kind, false, delta.progress) || delta.cancel != 0) return 0;
        if (delta.progress != nullptr) delta.progress->SetStateText("Comparing Object Information");
        if (!CompareWithStored(list, file, version, delta, dropped ? dropped->GetKindList(kind) : nullptr,
                               created ? created->GetKindList(kind) : nullptr)) {
            return 0;
        }
        if (dropped != nullptr) dropped->UpdateKindState(kind, CObjectSelection::kDerive);
        if (created != nullptr) created->UpdateKindState(kind, CObjectSelection::kDerive);
    }
    // A kind whose state the file gives but whose list it lacks has nothing to script.
    for (CObjectSelection* generated : {dropped, created}) {
        if (generated == nullptr) continue;
        for (int32_t kind = 0; kind < kListedKindCount; ++kind)
            generated->UpdateKindState(kind, CObjectSelection::kDerive);
    }
    if (created != nullptr) CompleteCreatedSelection(*created, live, &connection);
    return 1;
}

void CompleteCreatedSelection(CObjectSelection& created, CObjectSelection& live,
                              CServerConnection* connection) {
    CKindObjectList* types = created.GetKindList(ObjectKind::UserDataType);
    CKindObjectList* tables = created.GetKindList(ObjectKind::Table);
    // A created type or table brings its own bindings.
    for (int32_t kind : {ObjectKind::Rule, ObjectKind::Default}) {
        CKindObjectList* list = created.GetKindList(kind);
        for (int32_t i = 0; list != nullptr && i < list->GetCount(); ++i) {
            std::vector<CObjectSubItem>& items = list->GetAt(i)->subItems;
            std::erase_if(items, [&](const CObjectSubItem& item) {
                if (item.code == CObjectSubItem::kUdtTarget)
                    return types != nullptr && types->FindByName(item.text1.c_str()) != nullptr;
                if (item.code == CObjectSubItem::kColumnTarget) {
                    const std::string table = item.text1.substr(0, item.text1.find('.'));
                    return tables != nullptr && tables->FindByName(table.c_str()) != nullptr;
                }
                return false;
            });
        }
    }
    if (tables == nullptr) return;

    auto recreated = [&](const std::string& name) {
        const CDbObjectInfo* table = tables->FindByName(name.c_str());
        return table != nullptr && table->recreatedMark != 0;
    };
    for (int32_t kind : {ObjectKind::Trigger, ObjectKind::Key, ObjectKind::Index}) {
        if (live.GetKindState(kind) != CObjectSelection::kNone || connection == nullptr) continue;
        CKindObjectList* list = live.GetKindList(kind);
        if (list->RefreshFromServer(*connection, false))
            connection->LoadKindDetails(live, kind, false, nullptr);
    }
    auto move = [&](CKindObjectList& from, CDbObjectInfo* record, int32_t kind) {
        std::unique_ptr<CDbObjectInfo> taken = from.Take(record);
        taken->selected = 1;
        created.GetKindList(kind)->Append(std::move(taken));
    };
    // The triggers of a re-created table go with it.
    CKindObjectList& liveTriggers = *live.GetKindList(ObjectKind::Trigger);
    CKindObjectList& createdTriggers = *created.GetKindList(ObjectKind::Trigger);
    for (int32_t t = 0; t < tables->GetCount(); ++t) {
        const CDbObjectInfo& table = *tables->GetAt(t);
        if (table.recreatedMark == 0) continue;
        for (const CObjectSubItem& item : table.subItems) {
            if (item.code != CObjectSubItem::kTrigger) continue;
            if (createdTriggers.FindByName(item.text1.c_str()) != nullptr) continue;
            if (CDbObjectInfo* trigger = liveTriggers.FindByName(item.text1.c_str()))
                move(liveTriggers, trigger, ObjectKind::Trigger);
        }
    }
    // So do its keys and indexes, named "table(name)".
    for (int32_t kind : {ObjectKind::Key, ObjectKind::Index}) {
        CKindObjectList& from = *live.GetKindList(kind);
        for (CDbObjectInfo* record : from.GetOrder()) {
            if (recreated(record->name.substr(0, record->name.find('(')))) move(from, record, kind);
        }
    }
    for (int32_t kind : {ObjectKind::Trigger, ObjectKind::Key, ObjectKind::Index})
        created.UpdateKindState(kind, CObjectSelection::kDerive);
}
