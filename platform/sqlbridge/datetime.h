// Server dates: cracking, text conversion and calendar arithmetic, pinned in
// this layer (never left to a library's locale settings).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sqlbridge/sqlbridge.h"

namespace sqlbridge {

constexpr uint32_t kTicksPerDay = 300u * 86400u;

// Days since 1900-01-01 of a civil date (proleptic Gregorian).
int32_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int32_t days, int& year, int& month, int& day);

SQLB_DATE MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                   int millisecond = 0);
// Safe for every day number; only a date in the datetime range (1753-01-01
// to 9999-12-31, a time of day under 24 hours) has a meaning.
SQLB_DATEREC Crack(const SQLB_DATE& date);
bool InDatetimeRange(const SQLB_DATE& date);

// Reads a date in "mdy" order: "10/31/1997", "10-31-1997 14:05", "Oct 31 1997
// 2:05PM", "1997-10-31 14:05:00.123", "19971031". Time parts are optional.
std::optional<SQLB_DATE> ParseDate(std::string_view text);

// "Oct 31 1997  2:05:00:000PM" style ("Mon dd yyyy hh:mi:ss:mmmAM").
std::string FormatDate(const SQLB_DATE& date);

// "1997-10-31 14:05:00.000": the form the embedded server stores.
std::string FormatIsoDate(const SQLB_DATE& date);

// smalldatetime (uint16 days, uint16 minutes) to and from a full date.
SQLB_DATE FromSmallDate(uint16_t days, uint16_t minutes);
bool ToSmallDate(const SQLB_DATE& date, uint16_t& days, uint16_t& minutes);

}  // namespace sqlbridge
