// The program's strings that the connection code shows by number.
#pragma once

#include <cstdint>
#include <string>

namespace ConnectionStringId {
constexpr uint32_t ProcedureRelease = 5;  // "10/31/1997": release date of the catalogue procedures
constexpr uint32_t ProceduresMissing = 82;
constexpr uint32_t OpenConnectionFailed = 86;
constexpr uint32_t ProceduresOutdated = 87;
}  // namespace ConnectionStringId

// The string of that number; "<Bad resource ID=%d>" for an unknown one.
std::string ConnectionString(uint32_t id);
