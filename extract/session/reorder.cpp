// Reordering views and procedures by their references: each selected text
// is analysed by the cross-reference library, the names it references are
// linked to the objects of the same list, and the list is placed so that
// referenced objects come first. Objects of a cycle are placed early with the
// cyclic mark; the procedures writer gives them a placeholder first.
#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "extract/session/extraction_session.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/host_messages.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/objxref_services.h"
#include "foundation/core/progress_dialog.h"
#include "foundation/profiles/release_profile.h"

namespace {

// A library that keeps reporting records is not asked more often than this.
constexpr int kMaxErrorDrains = 256;

ObjXrefServices& Xref() {
    static ObjXrefServices services;
    return services;
}

// A node's name: up to its NUL, at most 123 characters.
std::string NodeName(const st_ObjXref_Node& node) {
    return std::string(node.name, strnlen(node.name, sizeof node.name - 1));
}

float ReferenceRatio(const CDbObjectInfo& object) {
    const std::size_t references = object.References().size();
    if (references == 0) return std::numeric_limits<float>::infinity();  // never blocked
    return static_cast<float>(object.Referencing().size()) / static_cast<float>(references);
}

}  // namespace

bool CExtractionSession::NeedsReorder(int32_t kind) const {
    if (Settings().procedureOrder != 0 || GetFileOptions().createFlag == 0) return false;
    CObjectSelection& selection = GetSelection();
    auto needs = [&](int32_t k) {
        const CKindObjectList* list = KindList(k);
        return list != nullptr && selection.GetKindState(k) != CObjectSelection::kNone &&
               list->CountSelected() >= 2;
    };
    if (kind == ObjectKind::View) return needs(ObjectKind::View);
    if (kind == ObjectKind::Procedure) return needs(ObjectKind::Procedure);
    if (kind == -1) return needs(ObjectKind::View) || needs(ObjectKind::Procedure);
    return false;
}

int32_t CExtractionSession::Dialect() const {
    const int32_t version = connection_ != nullptr ? connection_->GetVersion() : 0;
    return version == 0x600 ? 5 : version == 0x1000 ? 4 : 1;
}

std::string CExtractionSession::NameKey(const std::string& name) const {
    return connection_ != nullptr ? connection_->NameKey(name.c_str()) : name;
}

bool CExtractionSession::SameName(const std::string& a, const std::string& b) const {
    return connection_ != nullptr ? connection_->CompareNames(a.c_str(), b.c_str()) == 0 : a == b;
}

void CExtractionSession::ReorderForRun() {
    reordered_ = NeedsReorder(-1);
    if (!reordered_) return;
    CKindObjectList* views = KindList(ObjectKind::View);
    CKindObjectList* procedures = KindList(ObjectKind::Procedure);
    viewOrder_ = views != nullptr ? views->GetOrder() : std::vector<CDbObjectInfo*>{};
    procedureOrder_ = procedures != nullptr ? procedures->GetOrder() : std::vector<CDbObjectInfo*>{};
    ReorderObjects();
}

void CExtractionSession::RestoreRunOrder() {
    if (!reordered_) return;
    reordered_ = false;
    for (auto [kind, order] :
         {std::pair{ObjectKind::View, &viewOrder_}, std::pair{ObjectKind::Procedure, &procedureOrder_}}) {
        if (CKindObjectList* list = KindList(kind)) {
            list->SetOrder(*order);
            list->ClearReferences();
        }
        order->clear();
    }
}

int CExtractionSession::ReorderObjects() {
    const bool tell = Settings().showReorderFailure != 0;
    SetLine(0, "Reordering object list...");
    const bool views = NeedsReorder(ObjectKind::View);
    const bool procedures = NeedsReorder(ObjectKind::Procedure);
    if (progress_ != nullptr) progress_->GetGauge().SetSteps((views ? 1 : 0) + (procedures ? 1 : 0), false);
    int result = 1;
    for (auto [kind, letter, title] : {std::tuple{ObjectKind::View, 'V', "Views"},
                                       std::tuple{ObjectKind::Procedure, 'P', "Stored Procedures"}}) {
        if (!(kind == ObjectKind::View ? views : procedures)) continue;
        CKindObjectList& list = *KindList(kind);
        if (progress_ != nullptr) progress_->Reset(list.CountSelected());
        if (tell) Report(std::string("\r\nReordering ") + title + "...");
        if (ParseReferences(list, letter) == 1) {
            ReorderByReferences(list);
            if (tell) Report("Reordering Status   : Successful.");
        } else {
            if (tell)
                Report(std::string("Reordering Status   : ") +
                       (cancel_ != 0 ? "Reordering Cancelled!" : "Parsing Failure!"));
            result = 0;
        }
        if (progress_ != nullptr) progress_->GetGauge().Complete();
    }
    return result;
}

void CExtractionSession::DrainXrefErrors() {
    for (int calls = 0; calls < kMaxErrorDrains; ++calls) {
        if (Xref().SendErrorMessages(nullptr) <= 0) return;
    }
    LogHostMessage("The cross-reference library still holds error records after " +
                       std::to_string(kMaxErrorDrains) + " calls; they are left.",
                   false);
}

int CExtractionSession::ParseReferences(CKindObjectList& list, char letter) {
    const bool tell = Settings().showReorderFailure != 0;
    // The first selected record of each name, as the server compares names.
    std::unordered_map<std::string, CDbObjectInfo*> byName;
    for (ListPosition pos = list.GetHeadPosition(); pos != 0;) {
        CDbObjectInfo* record = list.GetNext(pos);
        if (record->selected != 0) byName.emplace(NameKey(record->name), record);
    }
    auto find = [&](const std::string& name) -> CDbObjectInfo* {
        const auto found = byName.find(NameKey(name));
        return found != byName.end() ? found->second : nullptr;
    };
    for (ListPosition pos = list.GetHeadPosition(); pos != 0;) {
        CDbObjectInfo& object = *list.GetNext(pos);
        if (object.selected == 0 || object.IsArchived()) continue;
        if (Step(1, object.name) != 0) return 0;
        const std::string qualified = object.GetQualifiedName();
        // Only 1 means analysed: any other answer is a failure, never "no references".
        if (Xref().LoadAndParseOneObj(GetDbProcess(), Dialect(), static_cast<unsigned char>(letter),
                                      qualified.c_str()) != 1) {
            Report("T-SQL Parser Error  : Error while parsing object '" + object.name + "'!");
            DrainXrefErrors();
            return 0;
        }
        if (Step(CProgressDialog::kStepAdvance, "") != 0) return 0;
        int32_t selfReferences = 0;
        int32_t unresolved = 0;
        const st_ObjXref_List& references = ProgramReferenceList();
        const st_ObjXref_Node* node = references.first;
        for (int32_t i = 0; i < references.count && node != nullptr; ++i, node = node->next) {
            std::string name;
            if (SplitReferenceName(NodeName(*node), name) == 0) continue;
            CDbObjectInfo* target = find(name);
            if (target == nullptr) {
                if (letter != 'V') ++unresolved;
                continue;
            }
            object.AddReference(target);
            target->AddReferencing(&object);
            if (target == &object) ++selfReferences;
        }
        if (!tell) continue;
        if (unresolved > 0)
            Report("Invalid Ref. Warning: '" + object.name + "' refers unknown/out-of-selection object(s).");
        if (selfReferences > 0)
            Report("Recurrence Warning  : '" + object.name + "' contains " + std::to_string(selfReferences) +
                   " self-reference(s).");
    }
    return 1;
}

int CExtractionSession::SplitReferenceName(const std::string& reference, std::string& name) const {
    std::string rest = reference;
    bool left = true;
    auto cut = [&](std::string& part) {
        const std::size_t dot = rest.rfind('.');
        if (dot == std::string::npos) {
            part = rest;
            rest.clear();
            left = false;
        } else {
            part = rest.substr(dot + 1);
            rest.erase(dot);
        }
    };
    int belongs = 1;
    cut(name);
    std::string owner, database, server;
    if (left) cut(owner);
    if (left) {
        cut(database);
        const std::string current = connection_ != nullptr ? connection_->GetDatabase() : std::string();
        if (!database.empty() && !SameName(database, current)) belongs = 0;
    }
    if (left) {
        cut(server);
        const std::string current = connection_ != nullptr ? connection_->GetServer() : std::string();
        if (!server.empty() && !SameName(server, current)) belongs = 0;
    }
    return belongs;
}

void CExtractionSession::ReorderByReferences(CKindObjectList& list) {
    const bool tell = Settings().showReorderFailure != 0;
    const std::vector<CDbObjectInfo*> records = list.GetOrder();
    const std::size_t n = records.size();
    // The walk works on record numbers. Each record's references that can
    // block it (selected, not itself, of this list), and a cursor past those
    // already placed: placed marks only ever go on, so every link is passed
    // over once in all the passes.
    std::unordered_map<const CDbObjectInfo*, std::size_t> number;
    number.reserve(n);
    for (std::size_t i = 0; i < n; ++i) number.emplace(records[i], i);
    std::vector<std::vector<std::size_t>> blockers(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (const CDbObjectInfo* ref : records[i]->References()) {
            if (ref == records[i] || ref->selected == 0) continue;
            const auto at = number.find(ref);
            if (at != number.end()) blockers[i].push_back(at->second);
        }
    }
    // Link counts do not change while placing: each ratio is taken once.
    std::vector<float> ratio(n);
    for (std::size_t i = 0; i < n; ++i) ratio[i] = ReferenceRatio(*records[i]);
    std::vector<std::size_t> cursor(n, 0);
    std::vector<char> placed(n, 0);
    auto blocked = [&](std::size_t s) {
        std::size_t& c = cursor[s];
        while (c < blockers[s].size() && placed[blockers[s][c]] != 0) ++c;
        return c < blockers[s].size();
    };
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::vector<std::size_t> waiting;
    std::size_t f = 0;  // order[0, f) is placed
    while (f < n) {
        const std::size_t from = f;
        // One pass: the objects placed go to the front part in walk order,
        // the blocked ones keep their relative order behind them.
        waiting.clear();
        for (std::size_t i = from; i < n; ++i) {
            const std::size_t x = order[i];
            if (blocked(x)) {
                waiting.push_back(x);
            } else {
                placed[x] = 1;
                order[f++] = x;
            }
        }
        std::copy(waiting.begin(), waiting.end(), order.begin() + static_cast<std::ptrdiff_t>(f));
        if (f > from) continue;
        // Nothing placed: the tail blocks itself. The first object with the
        // greatest ratio of referencing to references is placed, cyclic.
        std::size_t best = f;
        float bestRatio = ratio[order[f]];
        for (std::size_t i = f + 1; i < n; ++i) {
            const float r = ratio[order[i]];
            if (r > bestRatio) {
                best = i;
                bestRatio = r;
            }
        }
        const std::size_t chosen = order[best];
        std::rotate(order.begin() + static_cast<std::ptrdiff_t>(f),
                    order.begin() + static_cast<std::ptrdiff_t>(best),
                    order.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        placed[chosen] = 1;
        records[chosen]->cyclicMark = 1;
        ++f;
        if (tell)
            Report("Cyclic Ref. Warning : '" + records[chosen]->name +
                   "' is part of a cross-reference cycle.");
        assert(f > from && "every pass places at least one object");
    }
    std::vector<CDbObjectInfo*> placedOrder(n);
    for (std::size_t i = 0; i < n; ++i) placedOrder[i] = records[order[i]];
    list.SetOrder(placedOrder);
}
