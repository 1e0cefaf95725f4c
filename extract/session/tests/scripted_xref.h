// A cross-reference library of the tests: registered in the module registry
// under the library's module name, it answers each object's analysis from a
// table of objects and the names their texts reference, fills the program's
// reference list as the library does (each name pushed at the head, so the
// list runs from the last reference to the first) and keeps a journal.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace scripted_xref {

// Registers the module (and binds the program's reference list to it).
void Register();
// Frees the nodes and removes the module.
void Unregister();

// Object name as the program passes it ("dbo.a") -> the names its text
// references, in text order. An object missing from the table is not
// analysed: the call answers `failAnswer` (0 unless changed).
void Load(std::map<std::string, std::vector<std::string>> texts);
void SetFailAnswer(int answer);
// Error records a failed analysis leaves for the drain; -1: the drain
// answers 1 for ever.
void SetErrorRecords(int records);
// Extra count beyond the nodes the list really holds (a list whose count
// runs past its chain).
void SetCountExcess(int excess);

// "parse <dialect> <kind> <name>" and "drain <answer>", in call order.
const std::vector<std::string>& Journal();
void ClearJournal();

}  // namespace scripted_xref
