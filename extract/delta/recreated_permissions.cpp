/*
 * Matches the re-created objects against the grants that the server reports and returns one text
 * line for each object that has any. The marked records are gathered first, so that the server is
 * asked only when there are some, and the rows are read to the end before the matching starts. The
 * gathered pointers refer to records owned by `created`.
 */
#include "extract/delta/recreated_permissions.h"

#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/file_utils.h"

std::vector<std::string> UngrantedPermissionLines(CServerConnection& connection,
                                                  const CObjectSelection& created) {
    std::vector<const CDbObjectInfo*> recreated;
    // The kinds that permissions are granted on.
    for (int32_t kind : {ObjectKind::Table, ObjectKind::View, ObjectKind::Procedure}) {
        const CKindObjectList* list = created.GetKindList(kind);
        for (int32_t i = 0; list != nullptr && i < list->GetCount(); ++i)
            if (list->GetAt(i)->recreatedMark != 0) recreated.push_back(list->GetAt(i));
    }
    std::vector<std::string> lines;
    DBHANDLE h = connection.GetHandle();
    // A missing handle or a failed request gives an empty report, the same result as when nothing
    // was re-created.
    if (recreated.empty() || h == nullptr || dbcallrequest(h, "sp_a_perminfo") != 1) return lines;
    std::vector<std::string> granted;
    char action[256] = {}, privilege[256] = {}, object[256] = {}, column[256] = {}, grantee[256] = {};
    while (dbscanf(h, nullptr, "%s%s%s%s%s", action, privilege, object, column, grantee)) {
        // Trimmed in place, because the buffer itself is tested and stored below; rows without an
        // object name are skipped.
        TrimTrailingBlanks(object);
        if (connection.CompareNames(TrimTrailingBlanks(action), "grant") == 0 && *object)
            granted.push_back(object);
    }
    for (const CDbObjectInfo* record : recreated) {
        for (const std::string& name : granted) {
            if (connection.CompareNames(name.c_str(), record->name.c_str()) != 0 &&
                connection.CompareNames(name.c_str(), record->GetQualifiedName().c_str()) != 0)
                continue;
            lines.push_back("Permissions of " + record->GetQualifiedName() +
                            " are not re-granted by the delta scripts.");
            // One line per object, however many grants it has.
            break;
        }
    }
    return lines;
}
