// A test-only text form of the trees the grammars build, in S-expression
// form, for expected-tree files and failure messages:
//
//   (9120 (9001 (A a#C)) (A =) (9001 (A 5)))
//
//   (label son ...)  a node; ABSTRACT is A
//   [label elt ...]  a list
//   -                a null son
//   text             a leaf: identifiers, constants as written (strings with
//                    their quotes), keywords in capitals, single characters;
//                    #C follows a leaf carrying the column mark
//   {...}            with `sarg`, a node's or list's non-zero SARG word after
//                    its label: c Cste, k Col, o Ope, j Join, x OuterJoin,
//                    then =N for a non-zero SARG value (e.g. {c}, {j=2})
//
// Dump writes a node on one line when it fits in `width` columns, else its
// sons indented on lines of their own; Squeeze reduces both forms to one
// line, so that expected files may be laid out by hand.
#pragma once

#include <functional>
#include <string>

#include "kernel/nucleus.h"

namespace tree_dump {

struct DumpOptions {
    bool sarg = false;
    int width = 100;
};

std::string Dump(const void* element, DumpOptions options = {});

// The whole tree on one line, without a line end.
std::string OneLine(const void* element, DumpOptions options = {});

// The text with every run of blanks and line breaks made one blank, none
// after '(' or '[' and none before ')' or ']'.
std::string Squeeze(const std::string& text);

// Calls `visit` for every node of the tree, in prefix order (the nodes
// inside lists included).
void ForEachNode(const void* element, const std::function<void(const Node*)>& visit);

}  // namespace tree_dump
