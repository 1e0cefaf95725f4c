// syblexer: the lexer of the s10 dialect (dialect values 2 and 4).

#include "lexers/lexer_library.h"

namespace {
lexers::TsqlScanner gScanner(lexers::S10Keywords(), false);
}

GANTRY_LEXER_LIBRARY(s10, "syblexer", gScanner)
