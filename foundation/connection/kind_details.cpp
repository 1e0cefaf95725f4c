// The details of the objects of one kind that the delta comparison and the
// database image need: text size and checksum, bindings, columns,
// constraints, triggers, external references and index definitions.
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/object_text.h"
#include "foundation/connection/row_reader.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/progress_dialog.h"

using gantry::sql::Statement;

namespace {

// The progress of one kind's loop: one gauge unit per detail.
class DetailProgress {
public:
    // A null dialog is allowed: the methods then do nothing and Unit reports no cancel, so the
    // loops run the same with or without a display.
    explicit DetailProgress(CProgressDialog* dialog) : dialog_(dialog) {}

    // `total` has to be the number of Unit calls a full run makes, or the gauge will not keep pace
    // with the work.
    void Start(int32_t total, const std::string& work) {
        if (dialog_ == nullptr) return;
        dialog_->Reset(total);
        dialog_->SetFileText(work);
    }
    void Detail(const char* detail) {
        if (dialog_ != nullptr) dialog_->SetTypeText(detail);
    }
    // One unit done on `object`; false when the user cancelled.
    bool Unit(const CDbObjectInfo& object) {
        if (dialog_ == nullptr) return true;
        return dialog_->Step(CProgressDialog::kStepAdvance, object.name.c_str(), 0) == 0;
    }
    void Pause(uint32_t ms) {
        if (dialog_ != nullptr) dialog_->Step(0, nullptr, ms);
    }
    void Complete() {
        if (dialog_ != nullptr) dialog_->GetGauge().Complete();
    }

private:
    CProgressDialog* dialog_;
};

// Copies the pointers, not the objects, so the details loaded through them land in the list's own
// records.
std::vector<CDbObjectInfo*> Records(const CKindObjectList& list) {
    std::vector<CDbObjectInfo*> records;
    for (ListPosition pos = list.GetHeadPosition(); pos != 0;) records.push_back(list.GetNext(pos));
    return records;
}

}  // namespace

// Size and checksum are set together and only after the text was read; on failure the object keeps
// its former values and 0 is returned.
int CServerConnection::LoadTextDetails(CDbObjectInfo& object, int32_t kind) {
    HGLOBAL block = nullptr;
    int32_t length = 0;
    if (LoadObjectText(object, kind, block, length) == nullptr) {
        // The block can be set even though loading failed, so this path has to free it too.
        if (block != nullptr) GlobalFree(block);
        return 0;
    }
    object.textSize = length;
    // Taken before the block is freed, since the checksum is computed from the text inside it.
    object.checksum = static_cast<int32_t>(TextChecksum(block));
    GlobalFree(block);
    return 1;
}

// Reports no failure: the old bindings are dropped first, so a failed query leaves the object with
// none. A kind other than Rule is treated as a default, and LoadKindDetails calls this for those
// two kinds alone.
void CServerConnection::LoadBindings(CDbObjectInfo& object, int32_t kind) {
    object.subItems.clear();
    Statement sql(kind == ObjectKind::Rule ? "sp_a_rulebindinginfo " : "sp_a_defaultbindinginfo ");
    sql.Literal(object.GetQualifiedName());
    if (!Send(sql)) return;
    // Rows with fewer than two columns are skipped, as both are needed; the third field of a
    // binding stays empty.
    for (const auto& row : ReadTextRows(handle_))
        if (row.size() >= 2) object.subItems.emplace_back(row[0], row[1], std::string());
}

// A full load finishes four units, for columns, constraints, triggers and external references,
// which matches the 4 * count that LoadKindDetails gives the gauge. With `namesOnly` just the
// external references are loaded. The result does not tell of a cancel, so the caller has to look
// at `cancelled` as well.
int CServerConnection::LoadTableDetails(CObjectSelection& selection, CDbObjectInfo& table, bool namesOnly,
                                        CProgressDialog* dialog, bool& cancelled) {
    DetailProgress progress(dialog);
    const std::string qualified = table.GetQualifiedName();
    // Only the column query can turn this to 0, and even then the other details are still loaded.
    int ok = 1;
    // The references are built up again below, so those of an earlier load have to go first.
    table.ClearReferences();
    if (!namesOnly) {
        progress.Detail("Columns");
        if (GetTableColumns(qualified, table.columns) == 0) ok = 0;
        // The assignment inside the condition is intended: it hands the user's choice to the
        // caller and leaves at once when it is a cancel.
        if ((cancelled = !progress.Unit(table))) return ok;

        progress.Detail("Constraints & Bindings");
        table.subItems.clear();
        if (Send(Statement("sp_a_tablebindinginfo ").Literal(qualified)))
            for (const auto& row : ReadTextRows(handle_))
                if (row.size() >= 3) table.subItems.emplace_back(row[0], row[1], row[2]);
        if ((cancelled = !progress.Unit(table))) return ok;

        progress.Detail("Trigger Existence");
        Statement triggers(
            "select user_name(TR.uid) + '.' + TR.name from sysobjects TR, sysobjects U where U.type = "
            "'U'   and U.id = object_id(");
        // The table's own row holds the ids of its delete, insert and update triggers. Because the
        // three tests are joined by "or", a trigger that serves both insert and update comes back
        // once.
        triggers.Literal(qualified).Raw(
            ")   and (TR.id = U.deltrig or TR.id = U.instrig or TR.id = U.updtrig)");
        if (Send(triggers)) {
            // A trigger is linked to the table only if the selection's trigger list already holds
            // it, so that list has to be loaded beforehand for the links to appear. The sub-item
            // with its name is added either way.
            CKindObjectList* triggerList = selection.GetKindList(ObjectKind::Trigger);
            for (const auto& row : ReadTextRows(handle_)) {
                if (row.empty()) continue;
                if (triggerList != nullptr)
                    if (CDbObjectInfo* trigger = triggerList->FindByName(row[0].c_str()))
                        table.AddReferencing(trigger);
                table.subItems.emplace_back(CObjectSubItem::kTrigger, row[0], std::string());
            }
        }
        if ((cancelled = !progress.Unit(table))) return ok;
    }
    // The second and third columns are joined with two dots: "sales" and "orders" are kept as
    // "sales..orders".
    progress.Detail("External References");
    if (Send(Statement("sp_a_referencing_constraint ").Literal(qualified)))
        for (const auto& row : ReadTextRows(handle_))
            if (row.size() >= 3) table.AddExternalReference(row[0], row[1] + ".." + row[2]);
    cancelled = !progress.Unit(table);
    return ok;
}

int CServerConnection::LoadIndexDetails(CDbObjectInfo& index) {
    // An index is named "table(index)"; its owner text is the index id.
    const std::string table = index.name.substr(0, index.name.find('('));
    // For "orders(ix_date)" the table is "orders"; a name without a bracket is taken whole.
    Statement sql("sp_a_indexinfo ");
    sql.Literal(table).Raw(", ").Literal(index.owner);
    if (!Send(sql)) return 0;
    // The outer loop takes one result set after another, the inner one its rows; -1 is the
    // library's mark for a regular row.
    while (dbgetresult(handle_, 0) == 1) {
        while (dbgetnextrow(handle_, 0) == -1) {
            const auto flags = static_cast<int16_t>(ColumnNumber(handle_, 1, 0));
            const auto keys = static_cast<int16_t>(ColumnNumber(handle_, 3, 0));
            std::string text = ColumnText(handle_, 2);
            // Columns 5 to 20 hold up to 16 key names, and empty ones are skipped. With "ix_date"
            // in column 2 and the keys "day" and "id", the text is "ix_date,day,id", so a change
            // in key order changes the checksum as well.
            for (int32_t c = 5; c <= 20; ++c) {
                const std::string key = ColumnText(handle_, c);
                if (!key.empty()) text += "," + key;
            }
            // For an index this field is no size but two 16-bit values packed together: 2 in
            // column 1 and 3 in column 3 give 2 * 65536 + 3 = 131075.
            index.textSize = static_cast<int32_t>(flags) * 65536 + keys;
            index.checksum = static_cast<int32_t>(TextChecksumOf(text));
        }
    }
    return 1;
}

// Returns 1 only when nothing failed and the user did not cancel. A kind whose list is missing
// counts as having no objects and succeeds. Rules, defaults, views, procedures and triggers stop
// at the first text that cannot be read, while tables and indexes go on with the next object and
// report the failure at the end.
int CServerConnection::LoadKindDetails(CObjectSelection& selection, int32_t kind, bool namesOnly,
                                       CProgressDialog* dialog) {
    DetailProgress progress(dialog);
    CKindObjectList* list = selection.GetKindList(kind);
    const std::vector<CDbObjectInfo*> records =
        list != nullptr ? Records(*list) : std::vector<CDbObjectInfo*>();
    const auto count = static_cast<int32_t>(records.size());
    const std::string label = KindLabel(kind);
    int ok = 1;
    bool cancelled = false;

    switch (kind) {
        case ObjectKind::Rule:
        case ObjectKind::Default:
        case ObjectKind::View:
        case ObjectKind::Procedure:
        case ObjectKind::Trigger: {
            const bool bindings = kind == ObjectKind::Rule || kind == ObjectKind::Default;
            // Rules and defaults take two units each, one for the text and one for the bindings: 5
            // rules make a total of 10.
            progress.Start(bindings ? 2 * count : count, label + " Definition");
            for (CDbObjectInfo* object : records) {
                if (!namesOnly) {
                    progress.Detail("Size & Checksum");
                    if (!LoadTextDetails(*object, kind)) {
                        ok = 0;
                        break;
                    }
                }
                if ((cancelled = !progress.Unit(*object))) break;
                if (bindings) {
                    if (!namesOnly) {
                        progress.Detail("UDT & Column Bindings");
                        LoadBindings(*object, kind);
                    }
                    if ((cancelled = !progress.Unit(*object))) break;
                }
            }
            break;
        }
        case ObjectKind::Table:
            progress.Start(4 * count, "Table Definition");
            for (CDbObjectInfo* table : records) {
                if (!LoadTableDetails(selection, *table, namesOnly, dialog, cancelled)) ok = 0;
                if (cancelled) break;
            }
            break;
        case ObjectKind::Index:
            progress.Start(count, "Index Definition");
            for (CDbObjectInfo* index : records) {
                if (!namesOnly && !LoadIndexDetails(*index)) ok = 0;
                if ((cancelled = !progress.Unit(*index))) break;
            }
            break;
        // These kinds have no details to load, so the label is shown with a short pause and the
        // result is 1.
        default:
            progress.Start(10, label + " Definition");
            progress.Pause(200);
            break;
    }
    // Reached after a cancel or a failure too, so the gauge does not stay half filled.
    progress.Complete();
    return ok != 0 && !cancelled ? 1 : 0;
}
