// pllexer: the lexer of the p23 dialect (dialect value 101). The p23
// dialect has no batch separator: EnableGoMatching changes nothing.

#include "lexers/lexer_library.h"

namespace {
lexers::PlScanner gScanner;
}

GANTRY_LEXER_LIBRARY(p23, "pllexer", gScanner)
