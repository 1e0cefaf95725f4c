// The settings the BCP jobs, profiles and runs read: "CalculateRowCount",
// "FilePreviewSize", "PromptOverwrites", "PromptTableDumps",
// "UseInternalConvert" and "GlobalScale" of section "BCP Transfer", and
// "UseNames8.3". The
// application installs its values at start and after every change of the
// options; until then the defaults hold.
#pragma once

#include <cstdint>

struct BcpSettings {
    int32_t calculateRowCount = 0;  // 0 on demand, 1 exact count, 2 fast estimate
    int32_t filePreviewSize = 30;   // lines shown by a file preview
    bool useNames83 = false;
    bool promptOverwrites = true;    // ask before data files are overwritten
    bool promptTableDumps = false;   // offer to truncate tables before imports
    bool useInternalConvert = true;  // check and convert fields locally on import
    bool globalScale = false;        // one gauge over the whole job list
};

const BcpSettings& CurrentBcpSettings();
void SetBcpSettings(const BcpSettings& settings);
