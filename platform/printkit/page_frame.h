// The page header and footer of printed windows: where the header, the
// footer, their rules and the body go on a page, and their texts.
#pragma once

#include <ctime>
#include <string>

#include "gantry_export.h"

namespace printkit {

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PageRect&) const = default;
};

// Everything is in device units; a rule is a line across the drawing
// rectangle's width at the given y.
struct PageFrame {
    bool decorated = false;  // header and footer drawn (the clip box is not empty)
    int headerY = 0;         // top of the header text
    int headerRuleY = 0;
    int footerY = 0;  // top of the footer text
    int footerRuleY = 0;
    PageRect body;  // where the page's text goes
};

// For a drawing rectangle and the printer font's text height h: the header
// at the top, its rule h + h/4 below, the body from h/4 further down to the
// bottom less h + 2 (h/4); the footer at the bottom less h, its rule at the
// bottom less h + h/4. Without decoration the body is the whole rectangle.
GANTRY_EXPORT PageFrame ComputePageFrame(const PageRect& drawing, int textHeight, bool clipBoxEmpty = false);

// The header: the document's path name, or its title when it has none.
GANTRY_EXPORT std::string PageHeaderText(const std::string& pathName, const std::string& title);

// The English name of a month, 0 January .. 11 December (taken modulo 12):
// the one month table of printed pages, reports and script banners.
GANTRY_EXPORT const char* EnglishMonthName(int month);

// "- Page 3 - printed on Monday, March 04, 2024 at 02:05 PM -" (English
// names whatever the locale).
GANTRY_EXPORT std::string PageFooterText(int page, const std::tm& localTime);

}  // namespace printkit
