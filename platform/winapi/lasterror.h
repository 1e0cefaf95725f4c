// The calling thread's last-error code, as the Windows calls of this layer
// set it.
#pragma once

#include <cstdint>

#include "gantry_export.h"

inline constexpr uint32_t ERROR_SUCCESS = 0;
inline constexpr uint32_t NO_ERROR = 0;
inline constexpr uint32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr uint32_t ERROR_ACCESS_DENIED = 5;
inline constexpr uint32_t ERROR_INVALID_HANDLE = 6;
inline constexpr uint32_t ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr uint32_t ERROR_WRITE_FAULT = 29;
inline constexpr uint32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr uint32_t ERROR_NOT_LOCKED = 158;
inline constexpr uint32_t ERROR_LOCKED = 212;

// The last error set on this thread (0 when none was set).
GANTRY_C_EXPORT uint32_t GetLastError();
GANTRY_C_EXPORT void SetLastError(uint32_t code);
