/*
 * Turns raw server dates and date texts into date parts or local times by letting the connectivity
 * library crack them. Each function reports failure in its own way: the current time, the year 0
 * or false.
 */
#include "foundation/connection/db_date.h"

namespace {

DateParts Parts(const SQLB_DATEREC& r) {
    DateParts p;
    p.year = r.year;
    p.month = r.month;
    p.day = r.day;
    p.hour = r.hour;
    p.minute = r.minute;
    p.second = r.second;
    return p;
}

}  // namespace

std::time_t DbDateToTime(const SQLB_DATE& date) {
    SQLB_DATEREC rec{};
    // Serves both as the result on failure and as the substitute time for CatalogueTimeFromDate.
    const std::time_t now = std::time(nullptr);
    if (!dbcrackdate(nullptr, &rec, &date)) return now;
    return CatalogueTimeFromDate(Parts(rec), now);
}

int DbDateYear(const SQLB_DATE& date) {
    SQLB_DATEREC rec{};
    return dbcrackdate(nullptr, &rec, &date) ? rec.year : 0;
}

bool ConvertDateTextWithLayer(const char* text, DateParts& out) {
    if (text == nullptr) return false;
    SQLB_DATE date{};
    if (dbconvertdata(nullptr, SQLB_CHAR, text, -1, SQLB_DATETIME, &date, sizeof date) < 0) return false;
    SQLB_DATEREC rec{};
    if (!dbcrackdate(nullptr, &rec, &date)) return false;
    // Written only after both library calls have succeeded, so a failure leaves the caller's value
    // untouched.
    out = Parts(rec);
    return true;
}
