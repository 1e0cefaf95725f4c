#include "foundation/sibling/restore_mapping.h"

#include <algorithm>

namespace gantry::sibling {

std::vector<std::optional<int32_t>> RestoreFieldNumbers(std::span<const int32_t> mapping,
                                                        int32_t jobColumnCount, std::size_t tableColumns) {
    std::vector<std::optional<int32_t>> fields;
    const std::size_t count = std::min(mapping.size(), tableColumns);
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t value = mapping[i];
        if (value >= 0 && value <= jobColumnCount)
            fields.emplace_back(value);
        else
            fields.emplace_back(std::nullopt);
    }
    return fields;
}

}  // namespace gantry::sibling
