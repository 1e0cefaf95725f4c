// The iteration actions shared by the enumerators of the analysis
// libraries (symbol table enumerators, list iteration of the tree manager).
#pragma once

#include <cstdint>

inline constexpr int32_t GET_STOP = 0;
inline constexpr int32_t GET_1ST = 1;
inline constexpr int32_t GET_NEXT = 2;
