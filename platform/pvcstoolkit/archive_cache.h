// Archives parsed once per list: while an archive search is open, each
// archive read is kept, keyed by its path, size, modification time and inode,
// so that the calls a list makes for one archive (its information, its
// revisions, its locks, its attributes) read and parse the file once. An
// archive changed since (another size, time or file) is read again; the
// whole set is dropped when the last search ends or a tool is run.
#pragma once

#include <memory>
#include <string>

#include "pvcstoolkit/rcs_file.h"

namespace pvcstk {

// The archive at `path`, null when it cannot be read or is not an archive;
// through the kept set while keeping is on.
std::shared_ptr<const RcsArchive> ReadArchive(const std::string& path);

// Keeping starts (on) or stops and drops every archive kept (off).
void KeepArchives(bool on);

// Drops every archive kept; keeping goes on.
void ForgetArchives();

}  // namespace pvcstk
