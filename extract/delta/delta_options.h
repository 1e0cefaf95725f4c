// The delta options word: independent bits chosen in the delta dialogs.
#pragma once

#include <cstdint>

namespace delta_option {
inline constexpr uint16_t kDropDeleted = 0x1;
inline constexpr uint16_t kDropModified = 0x2;
// Has effect in the report only together with kCompareStructure; alone it leaves the alter script
// as "N/A".
inline constexpr uint16_t kAlterTables = 0x4;
inline constexpr uint16_t kCreateModified = 0x10;
inline constexpr uint16_t kCreateNew = 0x20;
inline constexpr uint16_t kSelectedOnly = 0x100;
inline constexpr uint16_t kIgnoreFilters = 0x200;
inline constexpr uint16_t kMatchOwners = 0x400;
inline constexpr uint16_t kDatesIncremental = 0x800;
inline constexpr uint16_t kServerNameComparison = 0x1000;
inline constexpr uint16_t kCompareDates = 0x2000;
inline constexpr uint16_t kCompareStructure = 0x4000;
inline constexpr uint16_t kAssignmentDialog = 0x8000;

// Masks for testing whether either bit is set. When none of a mask's bits is set, RunDelta works
// without the matching selection, even if the caller passed one.
inline constexpr uint16_t kAnyDrop = kDropDeleted | kDropModified;
inline constexpr uint16_t kAnyCreate = kCreateModified | kCreateNew;
}  // namespace delta_option
