// The delta report: the header lines for each option word, and the per-kind
// result lines with their closing text.
#include "extract/delta/delta_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "extract/delta/delta_options.h"
#include "foundation/catalogue/object_selection.h"

namespace {

// Everything but the option word is fixed, so two headers built here can differ only in the lines
// that depend on the options.
DeltaReportHeader Header(uint16_t options) {
    DeltaReportHeader h;
    h.referenceDatabase = "salesnew";
    h.server = "SRV1";
    h.comparisonTime = 1735480800;  // 2024-12-29 14:00:00 UTC
    h.obsoleteDatabase = "sales";
    h.profilePath = "/p/sales.rpf";
    h.profileDate = "12/01/2024";
    h.profileDescription = "Release 1";
    h.options = options;
    h.dropScript = "/o/df_drop.sql";
    h.alterScript = "/o/df_alter.sql";
    h.createScript = "/o/df_creat.sql";
    return h;
}

class DeltaReport : public ::testing::Test {
protected:
    // The report shows the comparison time as local time, so the zone has to be set before the
    // lines are built. Without it the expected "02:00 PM" would depend on the machine. The setting
    // stays in force for later tests of the same process.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST_F(DeltaReport, HeaderLinesFollowTheOptionWord) {
    const std::vector<std::string> lines =
        DeltaReportHeaderLines(Header(0x1 | 0x2 | 0x4 | 0x10 | 0x20 | 0x4000));
    // One entry can hold several lines joined by \r\n, so the five entries are blocks of the
    // header. The count is asserted first, because the entries are then read by index.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              "Delta Script Process Report...\r\n=====================================================");
    EXPECT_EQ(
        lines[1],
        "\r\nSource Image\r\n----------------------------------------\r\nReference Database : salesnew\r\n"
        "Connection Server  : SRV1\r\nDate of Comparison : December 29, 2024 at 02:00 PM");
    EXPECT_EQ(lines[2],
              "\r\nTarget Image\r\n----------------------------------------\r\nObsolete Database  : sales\r\n"
              "Release Profile    : '/p/sales.rpf' (created 12/01/2024)\r\nProfile Description: Release 1");
    EXPECT_EQ(lines[4], "\r\nObject Comparison in Progress...");

    struct Case {
        uint16_t options;
        const char* method;
        const char* drop;
        const char* alter;
        const char* create;
        const char* dropScript;
        const char* alterScript;
        const char* createScript;
    };
    // The drop and create lines name the groups whose bits are set: 0x1 for deleted and 0x2 for
    // modified objects to drop, 0x10 for modified and 0x20 for added ones to create. A line
    // without a bit says "Not Considered" and its script is "N/A". The third case sets the alter
    // bit 0x4 together with dates only and still gets no alter script, since altering also needs
    // the structure comparison 0x4000.
    const Case cases[] = {
        {0x1 | 0x2 | 0x4 | 0x10 | 0x20 | 0x4000, "Structure Only", "Deleted/Modified Objects",
         "Altered Columns", "Modified/Added Objects", "/o/df_drop.sql", "/o/df_alter.sql", "/o/df_creat.sql"},
        {0x1 | 0x20 | 0x2000, "Date Only", "Deleted Objects", "Not Considered", "Added Objects",
         "/o/df_drop.sql", "N/A", "/o/df_creat.sql"},
        {0x2 | 0x10 | 0x4 | 0x2000, "Date Only", "Modified Objects", "Not Considered", "Modified Objects",
         "/o/df_drop.sql", "N/A", "/o/df_creat.sql"},
        {0x4 | 0x2000 | 0x4000, "Date & Structure", "Not Considered", "Altered Columns", "Not Considered",
         "N/A", "/o/df_alter.sql", "N/A"},
        {0x4000, "Structure Only", "Not Considered", "Not Considered", "Not Considered", "N/A", "N/A", "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // The first literal is made a std::string, because two plain literals cannot be joined
        // with +.
        const std::string expected =
            std::string("\r\nComparison Options\r\n----------------------------------------\r\n") +
            "Comparison Method  : " + c.method + "\r\nDrop Instructions  : " + c.drop +
            "\r\nAlter Instructions : " + c.alter + "\r\nCreate Instructions: " + c.create +
            "\r\nDrop Script        : " + c.dropScript + "\r\nAlter Script       : " + c.alterScript +
            "\r\nCreate Script      : " + c.createScript;
        // Entry 3 is the block of comparison options, left out of the checks above and compared
        // here as a whole.
        EXPECT_EQ(DeltaReportHeaderLines(Header(c.options))[3], expected);
    }
}

TEST_F(DeltaReport, KindResultsCountDifferencesPerComparedKind) {
    CObjectSelection live(0);
    // The index is the kind number, and the line of kind k stands at k + 1, behind the rule line.
    // Kind 3 is thus "Tables" and kind 7 "Stored Procedures".
    live.GetKindList(3)->newCount = 1;
    live.GetKindList(3)->modifiedCount = 2;
    live.GetKindList(7)->deletedCount = 3;
    // A kind switched off is reported as "Not compared.", which differs from a compared kind whose
    // counters are all 0.
    live.UpdateKindState(5, CObjectSelection::kNone);
    const std::vector<std::string> lines = DeltaKindResultLines(live, false);
    // One nonzero counter is enough for a line to show all three numbers, zeros included, and for
    // the closing text about differences.
    const std::vector<std::string> expected = {
        "----------------------------------------",
        "Rules              : No changes detected.",
        "Default Values     : No changes detected.",
        "User Data Types    : No changes detected.",
        "Tables             : 1 new, 2 modified, 0 deleted.",
        "Keys               : No changes detected.",
        "Indexes            : Not compared.",
        "Views              : No changes detected.",
        "Stored Procedures  : 0 new, 0 modified, 3 deleted.",
        "Triggers           : No changes detected.",
        "\r\nSome differences have been found between the two database images.\r\n"
        "The generated files contain the delta scripts to be executed in sequence,\r\n"
        "in order to upgrade the obsolete database.",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(DeltaReport, IdenticalImagesAndCancelHaveTheirOwnClosingLines) {
    CObjectSelection live(0);
    EXPECT_EQ(DeltaKindResultLines(live, false).back(),
              "\r\nIdentical database images (according to specified comparison parameters).");
    // A difference is counted before the cancelled report is built, to show that a cancel replaces
    // the kind lines and their counts altogether.
    live.GetKindList(0)->newCount = 1;
    EXPECT_EQ(DeltaKindResultLines(live, true),
              std::vector<std::string>{"\r\n=====================================================\r\n"
                                       "Comparison Process Cancelled by User!"});
    // The message comes with plain \n breaks, and each one becomes \r\n like the rest of the
    // report.
    EXPECT_EQ(DeltaFailureLines("The release profile\n/w/a.rpf\ncannot be read."),
              std::vector<std::string>{"\r\n=====================================================\r\n"
                                       "The release profile\r\n/w/a.rpf\r\ncannot be read."});
}

}  // namespace
