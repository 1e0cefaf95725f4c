// What the dialog "Data File's Mask" does, without widgets: which data
// files the file list of a BCP profile shows (name patterns, attribute
// bits, last-save date range). The stored end of the range is the midnight
// after the last day shown.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

class CBcpProfile;

class FileMaskLogic {
public:
    explicit FileMaskLogic(CBcpProfile& profile);

    // "%02d/%02d/%d" (month, day, year) of the range while the date mask is
    // on (the end one day before the stored value), else "".
    std::string ShownDateFrom() const;
    std::string ShownDateTo() const;

    // The date fields as typed, read while the date mask is on; false (the
    // date message shown once) when one is refused, nothing then changed.
    bool TakeDates(const std::string& from, const std::string& to);
    // "Last Save &Date Mask" was clicked.
    void SetDateMask(bool on) { dateMask = on; }

    // Writes mask, attributes, date mask and range into the profile.
    bool Ok(const std::string& from, const std::string& to);

    std::string mask;
    bool showHidden;
    bool showSystem;
    bool dateMask;
    std::time_t dateFrom;
    std::time_t dateTo;

private:
    CBcpProfile& profile_;
};

// "%02d/%02d/%d" of a time's local date.
std::string MonthDayYear(std::time_t when);
// The local midnight `days` days after that of `when`'s date.
std::time_t MidnightAfter(std::time_t when, int32_t days);
