// Tests of the page frame, its header and footer texts, and the print job
// calls.
#include "printkit/printkit.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "printkit/page_frame.h"

// With h/4 in whole numbers, the header rule lies h plus one quarter below the top and the body
// two quarters below it; the footer mirrors this from the bottom. For h = 13 the quarter is 3, so
// the rule is at 116, the body runs from 119 to 1081, and the footer text starts at 1087. For h =
// 3 the quarter is 0 and rule and body edge fall together.
TEST(PageFrame, HeaderFooterAndBodyFollowTheTextHeight) {
    struct Case {
        int h;
        int headerRule, bodyTop, bodyBottom, footerY, footerRule;
    };
    // Drawing rectangle 100..1100 high; integer quarters of h.
    const std::vector<Case> cases = {
        {40, 100 + 50, 160, 1100 - 60, 1060, 1050},
        {13, 100 + 16, 119, 1100 - 19, 1087, 1084},
        {3, 103, 103, 1097, 1097, 1097},
    };
    for (const Case& c : cases) {
        const printkit::PageFrame f = printkit::ComputePageFrame({50, 100, 850, 1100}, c.h);
        EXPECT_TRUE(f.decorated);
        EXPECT_EQ(f.headerY, 100);
        EXPECT_EQ(f.headerRuleY, c.headerRule) << c.h;
        EXPECT_EQ(f.body, (printkit::PageRect{50, c.bodyTop, 850, c.bodyBottom})) << c.h;
        EXPECT_EQ(f.footerY, c.footerY) << c.h;
        EXPECT_EQ(f.footerRuleY, c.footerRule) << c.h;
    }
    // The true argument asks for a bare page: the body is the whole rectangle, even one lower than
    // the text height.
    const printkit::PageFrame bare = printkit::ComputePageFrame({0, 0, 10, 20}, 40, true);
    EXPECT_FALSE(bare.decorated);
    EXPECT_EQ(bare.body, (printkit::PageRect{0, 0, 10, 20}));
}

TEST(PageFrame, HeaderAndFooterTexts) {
    EXPECT_EQ(printkit::PageHeaderText("/home/u/report.txt", "sa@DEMO"), "/home/u/report.txt");
    EXPECT_EQ(printkit::PageHeaderText("", "sa@DEMO - Extraction Report"), "sa@DEMO - Extraction Report");

    // Years count from 1900 and months from 0, so 124 and 2 stand for March 2024. The weekday is
    // set by hand because the text takes it from tm_wday and does not work it out from the date.
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_wday = 1;
    t.tm_hour = 14;
    t.tm_min = 5;
    EXPECT_EQ(printkit::PageFooterText(3, t), "- Page 3 - printed on Monday, March 04, 2024 at 02:05 PM -");
    // Hour 0 has to print as 12 AM on the twelve-hour clock.
    t.tm_hour = 0;
    t.tm_wday = 0;
    t.tm_mon = 11;
    EXPECT_EQ(printkit::PageFooterText(12, t),
              "- Page 12 - printed on Sunday, December 04, 2024 at 12:05 AM -");
}

TEST(PrintJob, CallsBuildTheJobThatThePrinterGets) {
    // This check has to come before SetJobPrinter, as it needs the state in which no printer is
    // installed.
    EXPECT_EQ(prn_Start(nullptr, nullptr, 30722, "t", "", "lp", "", 0, 0, 0), 0);  // no job printer

    printkit::PrintJob printed;
    int calls = 0;
    // The printer writes to locals of this test by reference, which is why it is taken out again
    // at the end.
    printkit::SetJobPrinter([&](const printkit::PrintJob& job) {
        printed = job;
        ++calls;
        return true;
    });
    EXPECT_EQ(prn_Start(nullptr, nullptr, 30722, "What's New ?", "drv", "", "port", 0, 0, 0),
              0);  // no device
    ASSERT_NE(prn_Start(nullptr, nullptr, 30722, "What's New ?", "drv", "lp0", "port", 0, 0, 0), 0);
    EXPECT_EQ(prn_SetDevMode(nullptr), 0);
    // The job keeps the pointer and not a copy, so the settings must live until prn_End has
    // printed.
    int settings = 0;
    EXPECT_NE(prn_SetDevMode(&settings), 0);
    prn_DefPage(200, 50, 200, 50, 120, 120);
    prn_SetHeader("", 0, 0, 0, 0);
    prn_SetFooter("\tPage &p", 0, 0, 0, 0);
    prn_SkipSpace(300);
    const PrnFont title{"Times New Roman", 64, 700, 0};
    prn_DefZoneText(86, &title, 200, 200, 0, 0, 0);
    prn_AddText("");
    prn_AddText("What's New?");
    prn_EndZone();
    prn_AddText("outside any zone");
    EXPECT_EQ(prn_End(), 1);

    ASSERT_EQ(calls, 1);
    EXPECT_EQ(printed.title, "What's New ?");
    EXPECT_EQ(printed.device, "lp0");
    EXPECT_EQ(printed.devMode, &settings);
    EXPECT_EQ(printed.margins[0], 200);
    EXPECT_EQ(printed.footerSpace, 120);
    EXPECT_EQ(printed.footer, "\tPage &p");
    // The skip and the zone arrive in call order; the text added after prn_EndZone made no item
    // and joined no zone.
    ASSERT_EQ(printed.items.size(), 2u);
    EXPECT_EQ(printed.items[0].space, 300);
    EXPECT_EQ(printed.items[1].font.face, "Times New Roman");
    EXPECT_EQ(printed.items[1].paragraphs, (std::vector<std::string>{"", "What's New?"}));
    EXPECT_EQ(prn_End(), 0);  // no job any more
    printkit::SetJobPrinter(nullptr);
}
