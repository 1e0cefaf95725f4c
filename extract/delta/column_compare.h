// Comparison of a stored table image (the obsolete database) with its live
// counterpart (the reference database): column change codes and assignments,
// the alterable marks, and the constraint and binding differences.
#pragma once

#include <cstdint>

class CatalogueSource;
class CDbObjectInfo;

// Change codes of a compared column (CBcpColumn::changeCode).
namespace column_change {
inline constexpr uint16_t kSame = 0;
inline constexpr uint16_t kLater = 0x1;    // same name, now at a later position
inline constexpr uint16_t kEarlier = 0x2;  // same name, now at an earlier position
inline constexpr uint16_t kMoveBits = 0x3;
inline constexpr uint16_t kAdded = 0x4;
inline constexpr uint16_t kDropped = 0x8;
inline constexpr uint16_t kRenamed = 0x10;
inline constexpr uint16_t kTypeDiffers = 0x20;
inline constexpr uint16_t kFlagsDiffer = 0x40;  // nullable or identity flag
}  // namespace column_change

// Sets the change codes and assignments of both column lists and both
// alterable marks. A dropped stored column gets a copy (code kDropped) in the
// live list; every other live column's assignment is the 1-based position of
// the stored column that feeds it, or its default assignment when it is
// added. The table is alterable when its only differences are nullable
// columns appended after the old ones. Names are compared through `source`
// when given, else byte for byte. Returns 1 when the columns differ.
int CompareColumns(CDbObjectInfo& stored, CDbObjectInfo& live, const CatalogueSource* source);

// Removes the sub-items (triggers aside) that both records hold alike and
// sets the sub-item-differences marks: on both when a constraint's definition
// changed, on the stored record for one that went, on the live record for one
// that came. What remains is what to drop (stored) and to create (live).
// Returns 1 when any difference remains.
int CompareSubItems(CDbObjectInfo& stored, CDbObjectInfo& live, const CatalogueSource* source);
