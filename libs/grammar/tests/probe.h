// The test grammar's probe rules: the node kind and the patterns the tests
// choose for them, and the presence code of a meta-command field.
#pragma once

#include <cstdint>

int32_t ProbeKind();
const char* ProbeTreePattern();
const char* ProbeListPattern();
int32_t Presence(const void* keywordLeaf);
