// The dialects the driver knows: for each dialect value, the lexer it
// drives and the exports of its grammar library. This table is the one
// place that names the lexer and grammar libraries.
#pragma once

#include <cstdint>

#include "analyzer/analyst_module.h"
#include "kernel/nucleus.h"
#include "winapi/window.h"

namespace analyst {

// The ten operations of a lexer library.
struct LexerOps {
    void (*prepareToScan)(HWND, const char*, unsigned long);
    void (*enableGoMatching)(int);
    void (*setAdditionalParams)(int, int, int);
    int (*yylex)();
    void (*currentTokenPos)(int*, int*);
    void (*nextTokenPos)(int*, int*);
    char* (*yyText)();
    char* (*commentAddr)();
    char* (*quotedStringAddr)();
    int (*yyLeng)();
};

// The three exports of a grammar library the driver calls.
struct GrammarOps {
    int32_t (*prepareToParse)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    int32_t (*yyparse)();
    Node* (*getRoot)();
};

struct Dialect {
    int32_t value;
    const LexerOps* lexer;
    // Null when the grammar library is not part of this build: a parse is
    // then refused like a failed preparation.
    const GrammarOps* grammar;
    Message prepareFailed;  // filed when the grammar cannot be prepared
    bool goMatching;        // the lexer has the GO matching switch
};

// The dialect of a value, or null for a value outside the six.
const Dialect* FindDialect(int32_t value);

}  // namespace analyst
