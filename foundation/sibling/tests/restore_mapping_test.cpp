// Tests of the restore mapping of the sibling scripts.
#include "foundation/sibling/restore_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using gantry::sibling::RestoreFieldNumbers;
using Fields = std::vector<std::optional<int32_t>>;
constexpr std::nullopt_t kDefault = std::nullopt;

struct MappingCase {
    const char* what;
    std::vector<int32_t> mapping;
    int32_t jobColumns;
    std::size_t tableColumns;
    Fields expected;
};

void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.what;
}

class RestoreMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(RestoreMapping, GivesFieldNumbersOrDefaults) {
    const MappingCase& c = GetParam();
    EXPECT_EQ(RestoreFieldNumbers(c.mapping, c.jobColumns, c.tableColumns), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoreMapping,
    ::testing::Values(MappingCase{"in order", {1, 2, 3}, 3, 3, {1, 2, 3}},
                      MappingCase{"zero and the count are field numbers", {0, 3}, 3, 2, {0, 3}},
                      MappingCase{"beyond the count", {1, 4, 2}, 3, 3, {1, kDefault, 2}},
                      MappingCase{"negative", {-1, 2, -2147483647 - 1}, 3, 3, {kDefault, 2, kDefault}},
                      MappingCase{"more entries than table columns", {1, 2, 3, 1}, 4, 2, {1, 2}},
                      MappingCase{"fewer entries than columns", {2}, 3, 3, {2}},
                      MappingCase{"no entries", {}, 3, 3, {}}));

}  // namespace
