// Server dates as the catalogue keeps them.
#pragma once

#include <ctime>

#include "foundation/core/date_text.h"
#include "sqlbridge/sqlbridge.h"

// The local time of a raw server date, cracked by the connectivity library:
// a year below 1970 is raised to 1970, and 1970-01-01 00:00:00 then gives the
// workstation's current time; milliseconds are dropped.
std::time_t DbDateToTime(const SQLB_DATE& date);

// The year of a raw server date.
int DbDateYear(const SQLB_DATE& date);

// Reads a date text through the connectivity library (character to datetime,
// then cracked): the converter the layer installs for the catalogue.
bool ConvertDateTextWithLayer(const char* text, DateParts& out);
