// What the dialog "BCP Job Details" does, without widgets: the direction
// and format of one job, chosen on a copy and written into the job at OK.
#pragma once

#include <cstdint>
#include <string>

#include "bcp/bcp_job.h"

class CBcpProfile;

class JobDetailsLogic {
public:
    // `profile` holds the job (its other jobs keep data file names unique).
    JobDetailsLogic(CBcpProfile& profile, CBcpJob& job, bool nativeAllowed);

    bool ExportEnabled() const { return (copy_.GetCreationFlags() & CBcpJob::kAllowExport) != 0; }
    bool ImportEnabled() const { return (copy_.GetCreationFlags() & CBcpJob::kAllowImport) != 0; }
    bool NativeEnabled() const { return nativeAllowed_; }
    // The captions of the two read-only groups: "Source" then
    // "Destination" for an export, the other way round for an import.
    std::string FirstCaption() const { return copy_.IsExport() ? "Source" : "Destination"; }
    std::string SecondCaption() const { return copy_.IsExport() ? "Destination" : "Source"; }
    const CBcpJob& Copy() const { return copy_; }

    // The type the radio buttons give: 1 native import, 2 text import,
    // 3 native export, 4 text export.
    int16_t ChosenType() const;
    // The job takes the chosen type, the directory of the copy and its file
    // name; an export whose name ends in ".txt" or ".dat" gets the ending of
    // its new format, made unique among the jobs of its directory.
    void Ok();

    int32_t direction;  // 0 export, 1 import
    int32_t format;     // 0 native, 1 text

private:
    CBcpProfile& profile_;
    CBcpJob& job_;
    CBcpJob copy_;
    bool nativeAllowed_;
};
