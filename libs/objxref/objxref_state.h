// One analysis at a time: the text is analysed (lexed, parsed into a tree
// with its leaves and symbol table) by the analysis driver, searched, then
// everything the analysis made is released.
#pragma once

#include "tree/arbor.h"

namespace objxref {

// The verdicts of one analysis: 1 good; 0 refused or a plain failure (a text
// that ends early, a syntax error, a symbol-table fault); -1 any other lexer
// or parser failure. `cleanup` is 0 when a release failed.
struct Verdicts {
    int overall = 0;
    int lexing = 0;
    int parsing = 0;
    int tables = 0;
    int cleanup = 1;
};

// Analyses the text in dialect `version` and returns the root of its tree
// (null when no tree was built). The analysis stays open until EndAnalysis.
Node* StartAnalysis(const char* text, int version, Verdicts& verdicts);
// Releases everything the open analysis made; nothing when none is open.
void EndAnalysis();
bool AnalysisOpen();

// Analyses one text of kind 'P' or 'V' and pushes its references: 1, or 0
// for a text that does not lex or parse, a refused analysis or a failed
// search (each told in a box first).
int ParseObjText(unsigned char kind, const char* name, const char* text, int version);

// The four searches over the tree of the open analysis: true when the
// search was installed and its walk completed.
bool SearchExecRefs(Node* root);
bool SearchGrantRefs(Node* root);
bool SearchRevokeRefs(Node* root);
bool SearchTableRefs(Node* root);

}  // namespace objxref
