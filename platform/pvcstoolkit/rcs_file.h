// A read-only parser of RCS archive files (the rcsfile(5) format): the
// administrative part, the deltas with their log messages. Texts of
// revisions are not reconstructed (co does that).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pvcstk {

struct RcsDelta {
    std::string revision;
    std::string date;  // "YYYY.MM.DD.hh.mm.ss" (years before 2000 with two digits), UTC
    std::string author;
    std::string next;  // the revision before this one on its line, empty at the end
    std::string log;
};

struct RcsArchive {
    std::string head;
    std::vector<std::pair<std::string, std::string>> symbols;  // symbol, revision, in file order
    std::vector<std::pair<std::string, std::string>> locks;    // locker, revision
    std::string description;
    std::map<std::string, RcsDelta> deltas;

    const RcsDelta* Find(const std::string& revision) const;
    // The trunk from the head down, newest first.
    std::vector<const RcsDelta*> Trunk() const;
};

// The archive at `path`; none when it cannot be read or is not a whole,
// consistent RCS file.
std::optional<RcsArchive> ReadRcsFile(const std::string& path);
std::optional<RcsArchive> ParseRcsText(const std::string& text);

}  // namespace pvcstk
