// What the structure tests read of a generated parser's source: its defines
// and its table of right-side lengths.
#pragma once

#include <string>
#include <vector>

namespace parser_source {

// The whole file, or empty when it cannot be read.
std::string Read(const char* path);

// The value of `#define name N`, or -1.
int Define(const std::string& source, const std::string& name);

// The right-side lengths, the table yyr2 as it stands: entry 0 is unused,
// entry 1 is the generator's own start rule, entry n + 1 the grammar's rule
// n.
std::vector<int> RightSideLengths(const std::string& source);

// Whether rule `rule` of the grammar is `production` ("lhs: rhs", as the
// generator writes it) and has an action: the generator numbers its action
// cases from its own start rule.
bool HasActionRule(const std::string& source, int rule, const std::string& production);

}  // namespace parser_source
