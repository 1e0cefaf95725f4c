// Runs one of the RCS tools with an argument vector: no shell, stdin from
// /dev/null, a fixed small environment (LC_ALL=C, TZ=UTC, the RCS login in
// LOGNAME and USER, a fixed PATH), its output captured, killed when it runs
// past the time limit.
#pragma once

#include <string>
#include <vector>

namespace pvcstk {

struct ToolResult {
    bool ran = false;  // started and ended by itself within the limit
    int exitCode = -1;
    std::string out;  // stdout, bytes as written
    std::string err;

    bool Ok() const { return ran && exitCode == 0; }
};

// `argv[0]` is the tool's name ("ci", "co", "rcs", "rlog").
ToolResult RunTool(const std::vector<std::string>& argv, const std::string& login, int timeLimitSeconds = 60);

}  // namespace pvcstk
