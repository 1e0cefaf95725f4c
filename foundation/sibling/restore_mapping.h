// The column mapping of a restore, from what the query tool sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gantry::sibling {

// One item per table column that has a mapping entry (no more than the
// table's columns): the file field number, or nullopt when the column takes
// its default assignment. Only 0 up to the backup job's column count are
// field numbers; a negative value or one above the count is not.
std::vector<std::optional<int32_t>> RestoreFieldNumbers(std::span<const int32_t> mapping,
                                                        int32_t jobColumnCount, std::size_t tableColumns);

}  // namespace gantry::sibling
