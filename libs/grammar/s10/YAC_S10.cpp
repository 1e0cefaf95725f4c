// The sybgrammar library: the s10 grammar on the shared parser engine.
#include "grammar/grammar_library.h"

GANTRY_GRAMMAR_LIBRARY("sybgrammar", "YAC_S10", s10)
