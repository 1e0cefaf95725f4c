// The son counts of the node kinds that the Transact-SQL grammars (m60 and
// s10) build alike, for their tests' check of every node of every accepted
// tree; each grammar's test adds the kinds only it builds, or builds with
// other counts.
#pragma once

#include "tree_walk.h"

namespace tree_walk {

// The kinds both grammars build with the same counts.
const SonCounts& SharedSonCounts();

// The shared counts and `own` (kinds the shared table does not hold).
SonCounts WithSharedSonCounts(SonCounts own);

}  // namespace tree_walk
