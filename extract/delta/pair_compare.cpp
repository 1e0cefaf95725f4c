/*
 * Gathers date and structure differences into one flag, then picks the path from the marks that
 * the comparisons left on the two records. Those marks select a path only with the alter option;
 * without it a changed pair is always re-created. With neither dates nor structure among the
 * options, nothing is compared and the pair counts as unchanged.
 */
#include "extract/delta/pair_compare.h"

#include "extract/delta/column_compare.h"
#include "extract/delta/delta_options.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/object_kinds.h"

using namespace delta_option;

DeltaPath CompareMatchedPair(CDbObjectInfo& stored, CDbObjectInfo& live, int32_t kind, uint16_t options,
                             const CatalogueSource* source, const std::function<void()>& columnsDiffer) {
    const bool alters = (options & kAlterTables) != 0;
    bool changed = false;
    if (options & kCompareDates) {
        changed = (options & kDatesIncremental) ? stored.creationDate < live.creationDate
                                                : stored.creationDate != live.creationDate;
    }
    if (options & kCompareStructure) {
        if (kind == ObjectKind::Table) {
            const bool columnsChanged = CompareColumns(stored, live, source) != 0;
            if (!alters) {
                live.alterableMark = 0;
                stored.alterableMark = 0;
            }
            // Runs before the alterable mark is read below: if the callback clears it, the
            // sub-items are not compared.
            if (columnsChanged && columnsDiffer) columnsDiffer();
            changed = columnsChanged || changed;
            if (!changed || live.alterableMark != 0) {
                if (alters) {
                    changed = CompareSubItems(stored, live, source) != 0 || changed;
                } else {
                    // CompareSubItems removes equal items from both lists; done on the records
                    // themselves, it would leave a re-created table without its unchanged
                    // constraints.
                    CDbObjectInfo storedCopy(stored);
                    CDbObjectInfo liveCopy(live);
                    changed = CompareSubItems(storedCopy, liveCopy, source) != 0 || changed;
                }
            }
        } else if (!changed) {
            changed = live.textSize != stored.textSize || live.checksum != stored.checksum;
        }
    }
    if (!changed) return DeltaPath::kUnchanged;
    if (alters && (stored.subItemDiffMark != 0 || live.subItemDiffMark != 0)) return DeltaPath::kConstraints;
    if (alters && live.alterableMark != 0) return DeltaPath::kAlter;
    return DeltaPath::kRecreate;
}
