// What the s10 tests read of a tree beyond its dump: the first node of a
// kind, a node's son, and the check of every node's son count against the
// s10 table.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace s10_tree {

// The tree on one line (the shared S-expression form).
std::string Dump(const void* element);

// The son counts each labelled node may have; ABSTRACT nodes are free.
using SonCounts = std::map<int32_t, std::set<int32_t>>;

// One line per node of the tree whose label the table lacks or whose son
// count it does not allow: "label: n sons".
std::vector<std::string> SonCountFaults(const void* element, const SonCounts& table);

// The first node of `label` in prefix order, or null.
const void* Find(const void* element, int32_t label);

// Son `i` of a node, or null when the element is not a node of that many.
const void* Son(const void* node, int i);

}  // namespace s10_tree
