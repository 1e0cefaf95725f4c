/*
 * Computes where the header, footer and body of a printed page go and builds the header and footer
 * texts, without drawing anything. The functions share no state and can be called in any order;
 * the footer text takes its month from the month table here.
 */
#include "printkit/page_frame.h"

#include <cstdio>

namespace printkit {

PageFrame ComputePageFrame(const PageRect& drawing, int h, bool clipBoxEmpty) {
    PageFrame frame;
    frame.body = drawing;
    if (clipBoxEmpty) return frame;
    frame.decorated = true;
    frame.headerY = drawing.top;
    frame.headerRuleY = drawing.top + h + h / 4;
    frame.body.top = frame.headerRuleY + h / 4;
    // h / 4 is cut to a whole number before it is doubled: with h = 10 and a bottom of 1000, the
    // body ends at 986, the footer rule is at 988 and the footer text starts at 990.
    frame.body.bottom = drawing.bottom - (h + 2 * (h / 4));
    frame.footerY = drawing.bottom - h;
    frame.footerRuleY = drawing.bottom - (h + h / 4);
    return frame;
}

std::string PageHeaderText(const std::string& pathName, const std::string& title) {
    return pathName.empty() ? title : pathName;
}

const char* EnglishMonthName(int month) {
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    // The second modulo brings negative values into range: -1 gives 11, December.
    return kMonths[(month % 12 + 12) % 12];
}

std::string PageFooterText(int page, const std::tm& t) {
    static const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    char text[160];
    std::snprintf(text, sizeof text, "- Page %d - printed on %s, %s %02d, %d at %02d:%02d %s -", page,
                  kDays[(t.tm_wday % 7 + 7) % 7], EnglishMonthName(t.tm_mon), t.tm_mday, t.tm_year + 1900,
                  hour12, t.tm_min, t.tm_hour < 12 ? "AM" : "PM");
    return text;
}

}  // namespace printkit
