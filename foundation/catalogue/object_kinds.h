// The twelve object kinds of a database as the catalogue model numbers them,
// and their short labels.
#pragma once

#include <cstdint>

namespace ObjectKind {
constexpr int32_t Rule = 0;
constexpr int32_t Default = 1;
constexpr int32_t UserDataType = 2;
constexpr int32_t Table = 3;
constexpr int32_t Key = 4;
constexpr int32_t Index = 5;
constexpr int32_t View = 6;
constexpr int32_t Procedure = 7;
constexpr int32_t Trigger = 8;
constexpr int32_t UserGroup = 9;
constexpr int32_t Permission = 10;
constexpr int32_t UserMessage = 11;
}  // namespace ObjectKind

// Every kind, 0 to 11.
constexpr int32_t kKindCount = 12;
// Kinds 0 to 8 are listed by the server and have kind lists; 9 to 11 have a state only.
constexpr int32_t kListedKindCount = 9;

constexpr bool IsValidKind(int32_t kind) {
    return kind >= 0 && kind < kKindCount;
}
constexpr bool HasKindList(int32_t kind) {
    return kind >= 0 && kind < kListedKindCount;
}

// "Rule", "Default", ... "UserMsg"; an empty text for a kind outside 0..11.
const char* KindLabel(int32_t kind);
