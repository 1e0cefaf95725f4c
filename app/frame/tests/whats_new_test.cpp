// Tests of the What's New notes: read beside the program, hidden for good,
// printed.
#include "app/frame/whats_new.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frame_fixture.h"
#include "printkit/printkit.h"

TEST_F(FrameTest, NotesAreReadBesideTheProgramWithCrLf) {
    EXPECT_EQ(NotesFilePath("/opt/gantry/bin/gantry"), "/opt/gantry/bin/gy36news.txt");
    EXPECT_EQ(NotesFilePath("gantry"), "gy36news.txt");
    std::ofstream(root + "/gy36news.txt", std::ios::binary) << "Release 3.6\nNew:\r\n- delta scripts";
    EXPECT_EQ(ReadNotes(root + "/gy36news.txt").value(), "Release 3.6\r\nNew:\r\n- delta scripts\r\n");
    EXPECT_FALSE(ReadNotes(root + "/none.txt").has_value());
}

TEST_F(FrameTest, NeverDisplayAgainWritesHideNews) {
    CloseWhatsNew(false);
    EXPECT_EQ(Get("Preference Settings", "HideNews36"), "<missing>");
    CloseWhatsNew(true);
    EXPECT_EQ(Get("Preference Settings", "HideNews36"), "1");
}

TEST_F(FrameTest, NotesPrintOnlyWithADefaultPrinter) {
    int jobs = 0;
    printkit::PrintJob last;
    printkit::SetJobPrinter([&](const printkit::PrintJob& job) {
        ++jobs;
        last = job;
        return true;
    });
    int devMode = 0;
    EXPECT_FALSE(PrintWhatsNew("notes", "What's New?", " in Gantry...", &devMode));
    EXPECT_EQ(jobs, 0);
    // Without a profile entry the desktop's default printer serves.
    EXPECT_TRUE(PrintWhatsNew("notes", "What's New?", " in Gantry...", &devMode, "desk"));
    ASSERT_EQ(jobs, 1);
    EXPECT_EQ(last.device, "desk");
    jobs = 0;
    Set("windows", "device", "office,cups,lp0", "win.ini");
    EXPECT_TRUE(PrintWhatsNew("notes\r\n", "What's New?", " in Gantry...", &devMode));
    ASSERT_EQ(jobs, 1);
    EXPECT_EQ(last.title, "What's New ?");
    EXPECT_EQ(last.device, "office");
    EXPECT_EQ(last.driver, "cups");
    EXPECT_EQ(last.port, "lp0");
    ASSERT_EQ(last.items.size(), 4u);
    EXPECT_EQ(last.items[1].paragraphs, (std::vector<std::string>{"", "What's New?", " in Gantry...", ""}));
    EXPECT_EQ(last.items[3].font.face, "Arial");
    EXPECT_EQ(last.items[3].paragraphs[1], "notes\r\n");
    printkit::SetJobPrinter(nullptr);
}

// A job that cannot take the program's printer settings prints nothing at
// all (not an empty page), and the next print starts from a fresh job.
TEST_F(FrameTest, NotesAreNotPrintedWhenThePrinterSettingsAreRefused) {
    std::vector<printkit::PrintJob> printed;
    printkit::SetJobPrinter([&](const printkit::PrintJob& job) {
        printed.push_back(job);
        return true;
    });
    Set("windows", "device", "office,cups,lp0", "win.ini");
    int devMode = 0;
    struct Case {
        const void* devMode;
        bool printed;
    };
    for (const Case& c : {Case{nullptr, false}, Case{&devMode, true}, Case{nullptr, false}}) {
        const std::size_t before = printed.size();
        EXPECT_EQ(PrintWhatsNew("notes", "What's New?", " in Gantry...", c.devMode), c.printed);
        EXPECT_EQ(printed.size(), before + (c.printed ? 1 : 0));
        // Nothing of an abandoned job is left for a later prn_End.
        EXPECT_EQ(prn_End(), 0);
    }
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].items.size(), 4u);
    printkit::SetJobPrinter(nullptr);
}
