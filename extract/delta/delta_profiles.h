// The profiles a delta run generates beside its scripts: the dropped-objects
// and created-objects release profiles and the BCP profile of the reloads.
#pragma once

#include <cstdint>

class CBcpProfile;
class CCheckedFile;
class CReleaseProfile;
class CServerConnection;
struct DeltaComparison;

inline constexpr const char* kDroppedProfileDescription =
    "Generated Delta Profile:\r\nDropped Objects (obsolete database).";
inline constexpr const char* kCreatedProfileDescription =
    "Generated Delta Profile:\r\nCreated Objects (reference database).";
inline constexpr const char* kReloadProfileDescription =
    "Generated Delta Profile:\r\nData Imports (with assignments).";

// Gives the generated profiles that the options ask for their headers (both
// sections included, today's date, the description) and their file options
// (one output file, drops only or creates only), the BCP profile
// (`delta.bcp`, when given) its description, then runs the comparison of
// `opened`'s selection with the live database. `file` stands after the
// header of version `version`. The comparison's result.
int PrepareDeltaProfiles(CReleaseProfile& opened, CCheckedFile& file, int version,
                         CServerConnection& connection, DeltaComparison& delta, CReleaseProfile& dropped,
                         CReleaseProfile& created);
