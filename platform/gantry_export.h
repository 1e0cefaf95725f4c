// Symbol visibility for gantry's shared libraries.
//
// Every library is built with -fvisibility=hidden; only what is marked here is
// part of its interface. Exported functions keep C linkage so that they can be
// bound by name.
#pragma once

#define GANTRY_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
#define GANTRY_C_EXPORT extern "C" GANTRY_EXPORT
#else
#define GANTRY_C_EXPORT GANTRY_EXPORT
#endif
