// Archive versions of procedures and triggers kept in the repository.
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"

using gantry::sql::Statement;

int CServerConnection::LoadRepositoryVersions(int32_t kind, CKindObjectList& list, int32_t archiveOnly) {
    if (handle_ == nullptr || (kind != ObjectKind::Procedure && kind != ObjectKind::Trigger)) return 0;
    Statement sql;
    if (kind == ObjectKind::Procedure) {
        sql.Raw(
            "select IdObj, SprNam, CodBlkNo, CodLib from TXMM..Cod, TXMM..Spr sp, TXMM..Dbe db where "
            "db.DbeNam = ");
        sql.Literal(database_);
        sql.Raw(
            "   and sp.IdDbe = db.IdDbe   and sp.IdSpr = IdObj   and CodNat = 'VER'   and CodOrdNum = 0 "
            "order by "
            "IdObj, CodBlkNo");
    } else {
        sql.Raw(
            "select IdObj, TrgNam, CodBlkNo, CodLib from TXMM..Cod, TXMM..Trg tr, TXMM..Dbe db where "
            "db.DbeNam = ");
        sql.Literal(database_);
        sql.Raw(
            "   and tr.IdDbe = db.IdDbe   and tr.IdTrg = IdObj   and CodNat = 'VER'   and CodOrdNum = 0 "
            "order by "
            "IdObj, CodBlkNo");
    }
    if (!Send(sql)) return 0;
    int32_t id = 0;
    char name[256] = {}, text[256] = {};
    int16_t version = 0;
    bool anyRow = false;
    while (dbscanf(handle_, nullptr, "%d%s256%h%s256", &id, name, &version, text)) {
        anyRow = true;
        // Only a live record takes the version after it: an archive-only
        // record of an earlier version is no live object.
        CDbObjectInfo* live = list.FindByName(name);
        if (live != nullptr && !live->IsArchived()) {
            list.AddArchiveOf(*live, id, version, text, 0);
            continue;
        }
        // Owner and name filters are not applied to versions; a date filter is.
        const bool passes = list.noFilterChoice != 0 || list.ownerChoice != 0 || list.nameChoice != 0 ||
                            (list.dateChoice != 0 && list.IsDateInRange(text) != 0);
        if (archiveOnly != 0 && passes) list.AddArchiveOnly(name, id, version, text, 0);
    }
    return anyRow ? 1 : 0;
}
