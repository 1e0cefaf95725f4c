// Readable forms of the trees the grammars build, and the check of every
// node's son count against a grammar's table.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tree_dump {

// An S-expression: a node is (label sons...), a list {label elements...},
// ABSTRACT is A, a null son -, a leaf its text (keywords in capitals, a
// quoted string with its quotes), a leaf with the column mark <text>.
std::string Dump(const void* element);

// The text of a leaf, as Dump writes it.
std::string LeafText(const void* leaf);

// The son counts each labelled node may have; ABSTRACT nodes are free.
using SonCounts = std::map<int32_t, std::set<int32_t>>;

// One line per node of the tree whose label the table lacks or whose son
// count it does not allow: "label: n sons".
std::vector<std::string> SonCountFaults(const void* element, const SonCounts& table);

// The first node of `label` in a walk of the tree (sons in order, a node
// before its sons), or null.
const void* Find(const void* element, int32_t label);

// Son `i` of a node, or null when the element is not a node of that many.
const void* Son(const void* node, int i);

}  // namespace tree_dump
