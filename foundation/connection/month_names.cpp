/*
 * Turns a month name into its number by walking comma-separated lists. MonthIndexIn trims and
 * upper-cases both the wanted name and each entry before comparing them whole, so neither side
 * needs preparing. The built-in lists come long names first, but a name found in either gives the
 * same number.
 */
#include "foundation/connection/month_names.h"

const char* const kBuiltInLongMonths =
    "JANUARY,FEBRUARY,MARCH,APRIL,MAY,JUNE,JULY,AUGUST,SEPTEMBER,OCTOBER,NOVEMBER,DECEMBER";
const char* const kBuiltInShortMonths = "JAN,FEB,MAR,APR,MAY,JUN,JUL,AUG,SEP,OCT,NOV,DEC";

namespace {

std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    // A text of blanks alone ends here, since substr would throw when started at npos.
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::vector<std::string> BuiltInMonthLists() {
    return {kBuiltInLongMonths, kBuiltInShortMonths};
}

std::string UpperMonthText(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

int MonthIndexIn(const std::vector<std::string>& lists, const std::string& name) {
    const std::string wanted = UpperMonthText(Trim(name));
    // An empty name would otherwise match an empty entry, such as the one between two adjacent
    // commas.
    if (wanted.empty()) return 0;
    for (const std::string& list : lists) {
        int index = 1;
        std::size_t start = 0;
        for (;;) {
            std::size_t comma = list.find(',', start);
            std::string entry =
                list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (UpperMonthText(Trim(entry)) == wanted) return index;
            if (comma == std::string::npos) break;
            start = comma + 1;
            // With the built-in lists "Mar" matches nothing in the long list, then the third short
            // entry, and gives 3.
            ++index;
        }
    }
    return 0;
}
