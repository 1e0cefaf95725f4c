// The test grammar (tag t01): its six exports and the hooks of the tests.
#pragma once

#include <cstdint>

#include "gantry_export.h"
#include "grammar/grammar_exports.h"

GANTRY_GRAMMAR_EXPORTS(t01);

// The kind of the probe rules' nodes and lists and their patterns (null: no
// pattern).
GANTRY_C_EXPORT void TestGrammar_SetProbe(int32_t kind, const char* treePattern, const char* listPattern);

// The pattern translator of the library.
GANTRY_C_EXPORT const char* TestGrammar_Cmds2Pattern(const char* commands, int32_t n);
