/*
 * Fills in the headers and file options of the generated profiles that the options ask for, then
 * hands their selections to RunDelta and returns its result.
 */
#include "extract/delta/delta_profiles.h"

#include "bcp/bcp_profile.h"
#include "extract/delta/delta_options.h"
#include "extract/delta/delta_run.h"
#include "foundation/profiles/file_options.h"
#include "foundation/profiles/release_profile.h"
#include "winapi/clock.h"

namespace {

void SetUpGenerated(CReleaseProfile& profile, const char* description, bool creates) {
    profile.includeSelections = 1;
    profile.includeFileOptions = 1;
    profile.date = FormatProfileDate(winapi::CurrentTime());
    profile.description = description;
    CFileOptions& options = profile.GetFileOptions();
    // Exactly one of the two flags is set, so a generated profile either creates or drops, never
    // both.
    options.createFlag = creates ? 1 : 0;
    options.dropFlag = creates ? 0 : 1;
    options.outputMode = CFileOptions::kSingleFile;
}

}  // namespace

int PrepareDeltaProfiles(CReleaseProfile& opened, CCheckedFile& file, int version,
                         CServerConnection& connection, DeltaComparison& delta, CReleaseProfile& dropped,
                         CReleaseProfile& created) {
    using namespace delta_option;
    if (delta.options & kAnyDrop) SetUpGenerated(dropped, kDroppedProfileDescription, false);
    if (delta.options & kAnyCreate) SetUpGenerated(created, kCreatedProfileDescription, true);
    if (delta.bcp != nullptr) delta.bcp->description = kReloadProfileDescription;
    // Both selections are passed whatever the options say, since RunDelta treats one as absent
    // when none of its bits is set.
    return RunDelta(opened.GetSelection(), file, version, connection, delta, &dropped.GetSelection(),
                    &created.GetSelection());
}
