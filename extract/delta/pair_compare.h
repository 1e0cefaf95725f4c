// The comparison of one stored object with the live object that matches it,
// and the way the upgrade then takes.
#pragma once

#include <cstdint>
#include <functional>

class CatalogueSource;
class CDbObjectInfo;

enum class DeltaPath {
    kUnchanged,
    kConstraints,  // only constraints or bindings changed: drop and add those
    kAlter,        // nullable columns appended: alter statements
    kRecreate,     // drop the stored object, create the live one
};

// Compares by creation date (with the dates option; incrementally: only a
// later live date is a change) and by structure (columns and sub-items of
// tables, text size and checksum of the others). Without the alter option
// the sub-items are compared on copies and the alterable marks cleared, so
// that a changed table is re-created whole. `columnsDiffer`, when given, is
// called as soon as a table's columns are found to differ, before its
// sub-items are compared: the data reload job is built there, and it may
// clear the alterable marks.
DeltaPath CompareMatchedPair(CDbObjectInfo& stored, CDbObjectInfo& live, int32_t kind, uint16_t options,
                             const CatalogueSource* source, const std::function<void()>& columnsDiffer = {});
