// Reading a grammar tree in a test: a node's son, a list's element, the
// label of either, the first node of a label, and the son-count check of
// every node against a grammar's table.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tree_walk {

// Son `i` of a node, or null when the element is not a node of that many.
const void* Son(const void* node, int i);
// Element `i` of a list, or the element itself for i 0 when it is not a list.
const void* Element(const void* list, int i);
// The label of a node or list, 0 for anything else.
int32_t LabelOf(const void* element);
// The first node of `label` in prefix order, or null.
const void* Find(const void* element, int32_t label);

// The son counts a node of each kind may have, as the productions that build
// it give them (a kind that several productions build may have several).
using SonCounts = std::map<int32_t, std::set<int32_t>>;

// What a kind missing from the table means: free (its nodes are not
// checked) or a fault. ABSTRACT nodes are always free.
enum class Unlisted { Free, Fault };

// One line per node whose son count the table does not allow: "label: n sons".
std::vector<std::string> SonCountFaults(const void* element, const SonCounts& table, Unlisted unlisted);

}  // namespace tree_walk
