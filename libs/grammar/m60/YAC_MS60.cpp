// The module of msgrammar: the m60 grammar on the shared parser engine.

#include "grammar/grammar_library.h"

GANTRY_GRAMMAR_LIBRARY("msgrammar", "YAC_MS60", m60)
