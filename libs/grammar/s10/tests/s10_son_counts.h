// The son counts of every labelled node the s10 grammar builds, by kind:
// one count per production shape (a production that leaves a marker out
// has one son fewer than its length).
#pragma once

#include "tests/support/grammar/tree_walk.h"

const tree_walk::SonCounts& S10SonCounts();
