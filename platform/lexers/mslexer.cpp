// mslexer: the lexer of the m60 dialect (dialect values 3 and 5).

#include "lexers/lexer_library.h"

namespace {
lexers::TsqlScanner gScanner(lexers::M60Keywords(), true);
}

GANTRY_LEXER_LIBRARY(m60, "mslexer", gScanner)
