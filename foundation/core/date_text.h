// Dates of the catalogue: server date texts (as in filters and repository
// version texts) and their conversion to local times.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

struct DateParts {
    int32_t year = 0;
    int32_t month = 0;  // 1..12
    int32_t day = 0;    // 1..31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

// The local time of a server date: a year below 1970 is raised to 1970, and a
// date that is then exactly 1970-01-01 00:00:00 gives `now` (the server's
// "no date"). Fields beyond their range roll over as mktime does.
std::time_t CatalogueTimeFromDate(DateParts date, std::time_t now);

// Reads a date text the way the server reads a character date under
// "set dateformat mdy": "m/d/y", "m-d-y", "m.d.y" (a year of two digits is
// 1950..2049, a four-digit first number means y/m/d), "Mon d yyyy" and
// "d Mon yyyy" (month names or their first three letters, any case), "yyyymmdd";
// each optionally followed by "hh:mm[:ss[.mmm]]" and "AM"/"PM". The day is
// checked against its month. Returns false for any other text.
bool ParseDateText(const char* text, DateParts& out);

// The conversion the catalogue uses for date texts: ParseDateText unless the
// connectivity layer installed its own (null restores ParseDateText).
using DateTextConverter = bool (*)(const char* text, DateParts& out);
void SetDateTextConverter(DateTextConverter converter);
bool ConvertDateText(const char* text, DateParts& out);

// Days of a month of a year of the Gregorian calendar; 0 for a month outside 1..12.
int32_t DaysInMonth(int32_t year, int32_t month);

// A local time as "%B %d, %Y at %I:%M %p" with English month names
// whatever the locale ("December 29, 2026 at 09:05 AM").
std::string FormatLongDateTime(std::time_t when);
