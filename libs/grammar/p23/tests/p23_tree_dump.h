// A readable S-expression of a p23 tree for the tests: a node is
// "(son son ...)" (its label first as "#<code>" when it is not ABSTRACT), a
// list "[element element ...]", a null value "-", a keyword leaf its
// keyword text, an identifier or constant leaf its text, and a character
// leaf its character in single quotes.
#pragma once

#include <string>

std::string DumpTree(const void* element);
