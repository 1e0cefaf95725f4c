// altlexer: the lexer of the 49x dialect (dialect value 1); it reads the
// s10 keyword set less the words the 49x grammar does not use.

#include "lexers/lexer_library.h"

namespace {
lexers::TsqlScanner gScanner(lexers::A49xKeywords(), false);
}

GANTRY_LEXER_LIBRARY(49x, "altlexer", gScanner)
