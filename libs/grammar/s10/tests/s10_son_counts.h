// The son counts of every labelled node the s10 grammar builds, by kind:
// one count per production shape (a production that leaves a marker out
// has one son fewer than its length).
#pragma once

#include "tree_dump.h"

const tree_dump::SonCounts& S10SonCounts();
