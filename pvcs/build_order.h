// The order in which a script build writes its views and its procedures:
// the references of each workfile's create statement are read by the
// cross-reference library from the text itself, and the objects are placed
// by the extraction's own reordering, so that an object comes after the
// objects it references and an object of a cycle is placed early with the
// cyclic mark.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "pvcs/revision_list.h"

// The dialect the cross-reference library reads a server's texts in.
int XrefDialect(int32_t serverVersion);

// The name a create statement line gives its object ("owner.name" as
// written, brackets and quotes kept); empty when the line names none.
std::string CreatedObjectName(const std::string& line);
// A name as the build compares it: its last part, lower-cased, without
// brackets or quotes.
std::string BuildNameKey(const std::string& name);

struct OrderedBuildEntry {
    const CRevisionEntry* entry = nullptr;
    std::string name;     // as its create statement names it
    bool cyclic = false;  // placed early as part of a reference cycle
};

struct BuildOrder {
    std::vector<OrderedBuildEntry> views;
    std::vector<OrderedBuildEntry> procedures;
};

// The view (kind 8) and procedure (kind 9) entries among `entries` (the
// build's classified entries, in list order), each kind ordered by its
// references. A reference to an object that none of the entries creates is
// reported; when a text of a kind cannot be analysed, that kind keeps its
// order (reported too).
BuildOrder OrderViewsAndProcedures(const std::vector<const CRevisionEntry*>& entries,
                                   const std::string& directory, int dialect,
                                   const std::function<void(const std::string&)>& report);
