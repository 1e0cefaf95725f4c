/*
 * Loads a release profile into a local object and copies out its tables, database and owner names.
 * `out` is touched only after a successful load, and its table list is then never null.
 */
#include "bcp/logic/release_tables.h"

#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/profiles/release_profile.h"

bool ReleaseProfileTables::Load(CServerConnection& connection, const std::string& path, OwnerWindow* parent,
                                Tables& out) {
    CReleaseProfile profile;
    if (profile.Load(&connection, path, parent) != 1) return false;
    const CObjectSelection& selection = profile.GetSelection();
    const int32_t state = selection.GetKindState(ObjectKind::Table);
    const CKindObjectList* tables = selection.GetKindList(ObjectKind::Table);
    if (state != CObjectSelection::kNone && tables != nullptr) {
        // The local profile ends with this function, so the caller gets a list of its own, which
        // can also be changed below.
        out.tables = std::make_unique<CKindObjectList>(*tables);
        // "All tables" selects every record, whatever its own flag says.
        if (state == CObjectSelection::kAll) {
            for (int32_t i = 0; i < out.tables->GetCount(); ++i) out.tables->GetAt(i)->selected = 1;
        }
    } else {
        // With no tables selected the caller still gets a list, an empty one.
        out.tables = std::make_unique<CKindObjectList>(ObjectKind::Table, 0);
    }
    out.database = profile.database;
    out.owners = selection.OwnerNames();
    return true;
}
