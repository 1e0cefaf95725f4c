// The identifier mapping of the restitution writers.
#pragma once

#include "kernel/nucleus.h"

namespace nucleus {

// The text an identifier leaf is written as under the mapping environment
// in force. `buffer` (kMappedNameSize bytes) may receive a mapped copy.
inline constexpr std::size_t kMappedNameSize = 2048;
const char* MappedName(const SglId* leaf, char (&buffer)[kMappedNameSize]);

}  // namespace nucleus
