// Golden files: what a test writes compared byte for byte with a file kept in
// the repository. With GANTRY_UPDATE_GOLDENS=1 in the environment every
// comparison first writes what the test produced over its golden file (and
// the folders on the way), for a new case or an intended change; the written
// files are then read and reviewed before they are committed.
#pragma once

#include <string>

namespace testsupport {

// Whether GANTRY_UPDATE_GOLDENS is set to anything but "" or "0".
bool UpdatingGoldens();

// Writes `bytes` over the golden file `path` when goldens are being updated.
void UpdateGolden(const std::string& path, const std::string& bytes);

// Fails the test, naming the file and the first line that differs, when
// the golden file `path` is missing or does not hold exactly `bytes` (after
// UpdateGolden).
void ExpectGolden(const std::string& path, const std::string& bytes);

// The whole file, or "" when it cannot be read.
std::string ReadGolden(const std::string& path);

}  // namespace testsupport
