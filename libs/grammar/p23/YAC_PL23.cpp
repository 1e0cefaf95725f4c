// plgrammar: the module of the p23 grammar library.

#include "grammar/grammar_library.h"

GANTRY_GRAMMAR_LIBRARY("plgrammar", "YAC_PL23", p23)
