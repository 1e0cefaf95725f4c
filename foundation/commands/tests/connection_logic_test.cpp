// Tests of the logic of "Connection Manager" and "SQL Server Connection".
#include <gtest/gtest.h>

#include "foundation/commands/connection_dialog_logic.h"
#include "foundation/commands/connection_manager_logic.h"

namespace {

TEST(ConnectionManagerLogic, LinesShowUserServerStatusAndUses) {
    struct Case {
        ConnectionLine line;
        const char* text;
    };
    // The last number of a line is one less than the uses shown: 2 gives "(3 uses)" and 0 gives
    // "(1 use)", in the singular. Status 1 reads Available, 0 Unusable, and other values such as
    // 14 and 7 read Busy.
    const Case cases[] = {
        {{"sa", "DEMO", 1, 2}, "sa@DEMO\tAvailable\t(3 uses)"},
        {{"sa", "DEMO", 1, 0}, "sa@DEMO\tAvailable\t(1 use)"},
        {{"dbo", "PROD", 0, 1}, "dbo@PROD\tUnusable\t(2 uses)"},
        {{"dbo", "PROD", 14, 0}, "dbo@PROD\tBusy\t(1 use)"},
        {{"dbo", "PROD", 7, 0}, "dbo@PROD\tBusy\t(1 use)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatConnectionLine(c.line), c.text);
    }
}

TEST(ConnectionManagerLogic, PreselectionAndButtonStates) {
    const std::vector<ConnectionLine> lines = {{"a", "S1", 1, 0}, {"b", "S2", 14, 0}, {"c", "S3", 0, 0}};
    struct Case {
        int32_t preselect;
        int32_t selected;
        bool ok;
    };
    const Case cases[] = {{0, 0, true}, {1, 1, false}, {2, 2, false}, {7, 0, true}, {-1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preselect);
        const ConnectionManagerLogic logic(lines, c.preselect);
        EXPECT_EQ(logic.Selection(), c.selected);
        EXPECT_EQ(logic.OkEnabled(), c.ok);
        EXPECT_EQ(logic.DeleteEnabled(), c.ok);
        EXPECT_EQ(logic.Accept(), c.ok);
    }
    EXPECT_EQ(ConnectionManagerLogic(lines, 0).Texts()[1], "b@S2\tBusy\t(1 use)");
}

TEST(ConnectionManagerLogic, SelectionChangesFollowTheChosenStatus) {
    ConnectionManagerLogic logic({{"a", "S1", 1, 0}, {"b", "S2", 14, 3}}, 0);
    logic.Select(1);
    EXPECT_FALSE(logic.OkEnabled());  // busy: OK and a double click do nothing
    EXPECT_FALSE(logic.Accept());
    logic.Select(0);
    EXPECT_TRUE(logic.Accept());
    // Unlike the constructor, Select does not fall back to the first line: an index out of range
    // clears the selection to -1.
    logic.Select(5);
    EXPECT_EQ(logic.Selection(), -1);
    EXPECT_FALSE(logic.Accept());
    // With no lines there is nothing to fall back to, so even preselecting 0 gives -1.
    const ConnectionManagerLogic empty({}, 0);
    EXPECT_EQ(empty.Selection(), -1);
    EXPECT_FALSE(empty.OkEnabled());
}

TEST(ConnectionDialogLogic, InitialServerIsTheExactMatchElseTheFirst) {
    const std::vector<std::string> servers = {"ALPHA", "DEMO", "demo2"};
    EXPECT_EQ(InitialServerIndex(servers, "DEMO"), 1);
    EXPECT_EQ(InitialServerIndex(servers, "demo"), 0);  // exact only
    EXPECT_EQ(InitialServerIndex(servers, ""), 0);
    EXPECT_EQ(InitialServerIndex(servers, "GONE"), 0);
    // An empty list gives -1 instead of index 0, which would point at no server.
    EXPECT_EQ(InitialServerIndex({}, "DEMO"), -1);
}

TEST(ConnectionDialogLogic, OkNeedsAUserName) {
    EXPECT_FALSE(ConnectionOkEnabled(""));
    EXPECT_TRUE(ConnectionOkEnabled("sa"));
}

TEST(ConnectionDialogLogic, LoginTimeoutIsAcceptedOnlyInRange) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Covers both limits and their outer neighbours, 0 and 121. Blanks around the number are
    // accepted, trailing letters are not, and a number too large for int32_t is refused rather
    // than wrapped.
    const Case cases[] = {{"1", 1},
                          {"120", 120},
                          {" 30 ", 30},
                          {"0", std::nullopt},
                          {"121", std::nullopt},
                          {"-5", std::nullopt},
                          {"", std::nullopt},
                          {"12a", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIntInRange(c.text, kLoginTimeoutMin, kLoginTimeoutMax), c.value) << c.text;
    }
    // The message names the same inclusive limits that the cases above accept.
    EXPECT_EQ(IntRangeMessage(1, 120), "Please enter an integer between 1 and 120.");
}

}  // namespace
