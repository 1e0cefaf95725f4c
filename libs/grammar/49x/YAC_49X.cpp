// The altgrammar library: the 49x grammar on the shared parser engine.
#include "grammar/grammar_library.h"

GANTRY_GRAMMAR_LIBRARY_PARSER("altgrammar", "YAC_49X", 49x, alt_yyparse)
