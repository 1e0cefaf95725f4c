// altlexer: the lexer of the 49x dialect (dialect value 1); it reads the
// s10 keyword set.

#include "lexers/lexer_library.h"

namespace {
lexers::TsqlScanner gScanner(lexers::S10Keywords(), false);
}

GANTRY_LEXER_LIBRARY(49x, "altlexer", gScanner)
