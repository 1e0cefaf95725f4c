// The settings the extraction dialogs read: "ShowWarnings", "ShowObjectOwner",
// "ShowObjectDate" and "ProfileDropList" of section "Reverse Process",
// "UseNames8.3" and the workstation's date order. The application installs
// its values at start and after every change of the options; until then the
// defaults hold.
#pragma once

#include <cstdint>

struct ExtractDialogSettings {
    bool showWarnings = true;
    bool showObjectOwner = true;
    bool showObjectDate = true;
    bool profileDropList = true;
    bool useNames83 = false;
    int32_t dateOrder = 0;  // 0 month-day-year, 1 day-month-year, 2 year-month-day
};

const ExtractDialogSettings& CurrentExtractDialogSettings();
void SetExtractDialogSettings(const ExtractDialogSettings& settings);
