/*
 * Edits copies of a profile's file mask settings and writes them back together in Ok. Typed dates
 * pass through TakeDates, which moves the last day on by one, and ShownDateTo moves it back for
 * display. Both steps use MidnightAfter, so they must stay opposite.
 */
#include "bcp/logic/file_mask_logic.h"

#include <cstdio>

#include "bcp/bcp_profile.h"
#include "foundation/core/validators.h"

std::string MonthDayYear(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

std::time_t MidnightAfter(std::time_t when, int32_t days) {
    std::tm local{};
    localtime_r(&when, &local);
    // The day may leave its month, because mktime normalizes it: January 31 plus 1 becomes
    // February 1.
    local.tm_mday += days;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // With -1 mktime works out summer time for the new date; the flag of the old date could shift
    // the result by an hour.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

FileMaskLogic::FileMaskLogic(CBcpProfile& profile)
    : mask(profile.fileMask),
      showHidden((profile.fileAttributes & CBcpProfile::kShowHidden) != 0),
      showSystem((profile.fileAttributes & CBcpProfile::kShowSystem) != 0),
      dateMask(profile.dateMask != 0),
      dateFrom(profile.dateFrom),
      dateTo(profile.dateTo),
      profile_(profile) {}

std::string FileMaskLogic::ShownDateFrom() const {
    return dateMask ? MonthDayYear(dateFrom) : "";
}

// The stored end is a midnight (or, for a new profile, a time of the day
// after the last one shown); the calendar step is right across a change of
// summer time.
std::string FileMaskLogic::ShownDateTo() const {
    return dateMask ? MonthDayYear(MidnightAfter(dateTo, -1)) : "";
}

bool FileMaskLogic::TakeDates(const std::string& from, const std::string& to) {
    if (!dateMask) return true;
    std::time_t first = 0;
    std::time_t last = 0;
    // Both dates go into locals first, so a bad second date leaves the first one unapplied too.
    if (!DDV_Date(from.c_str(), &first) || !DDV_Date(to.c_str(), &last)) return false;
    dateFrom = first;
    dateTo = MidnightAfter(last, 1);
    return true;
}

bool FileMaskLogic::Ok(const std::string& from, const std::string& to) {
    if (!TakeDates(from, to)) return false;
    profile_.fileMask = mask;
    // Attribute bits other than these two are carried over from the profile.
    const int32_t others = profile_.fileAttributes & ~(CBcpProfile::kShowHidden | CBcpProfile::kShowSystem);
    profile_.fileAttributes =
        others | (showHidden ? CBcpProfile::kShowHidden : 0) | (showSystem ? CBcpProfile::kShowSystem : 0);
    profile_.dateMask = dateMask ? 1 : 0;
    profile_.dateFrom = dateFrom;
    profile_.dateTo = dateTo;
    return true;
}
