// The connectivity layer's start-up lines and the two callbacks that turn
// server messages and errors into lines of the messages window.
#include "connection_test.h"
#include "foundation/connection/host_messages.h"
#include "foundation/core/progress_dialog.h"

namespace conntest {
namespace {

// Each case gives one message, the two settings it meets (the pop-up threshold and whether a bulk
// copy runs) and what must be left in the window and the dialog.
struct MessageCase {
    const char* name;
    int32_t number, severity, threshold;
    bool bulk;         // a native bulk copy is running
    const char* line;  // the line logged, "" for none
    bool popUp;
    const char* fourthLine;  // the bulk-copy dialog's fourth line afterwards
};

class MessageCallback : public Environment, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageCallback, LogsOrCountsRows) {
    const MessageCase& m = GetParam();
    int32_t cancel = 0;
    CProgressDialog dialog(CProgressDialog::kBcp, &cancel);
    dialog.GetGauge().NextStep(10);
    // The row count goes on from this text and not from the gauge: no row message has come yet,
    // but the next one makes it 2000 + 1000 = 3000 rows.
    dialog.SetObjectText("2000 rows retrieved");
    errorThreshold = m.threshold;
    // The callback gets this pointer through the Environment hooks. Null stands for no bulk copy,
    // and the dialog must then keep its text.
    bulkProgress = m.bulk ? &dialog : nullptr;

    // The blank and the line end after the text must be gone in the logged line. The result is 2
    // for logged and for counted messages alike.
    EXPECT_EQ(OnServerMessage(nullptr, m.severity, m.number, "Some text. \r\n"), 2);
    if (*m.line == '\0') {
        EXPECT_TRUE(window.lines.empty());
    } else {
        ASSERT_EQ(window.lines.size(), 1u);
        EXPECT_EQ(window.lines[0].text, m.line);
        EXPECT_EQ(window.lines[0].popUp, m.popUp);
    }
    EXPECT_EQ(dialog.GetLine(3), m.fourthLine);
    // A pop-up is just a flag handed to the window; with a window installed no message box opens.
    EXPECT_EQ(prompt.Count(), 0u);
}

// Severity 0 gives "SQL Message" without a severity, a higher one "SQL Error" with it. The line
// pops up once the severity reaches the threshold: 5 against 6 does not, 6 against 6 does, and so
// does 0 against 0. Numbers 10049 and 20067 count rows retrieved, 10050 and 20068 rows inserted,
// but just while a bulk copy runs; 4806 is logged even then.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageCallback,
    ::testing::Values(
        MessageCase{"InfoBelowThreshold", 5701, 0, 6, false, "SQL Message : Some text. (MsgId 5701)", false,
                    "2000 rows retrieved"},
        MessageCase{"SeverityBelowThreshold", 208, 5, 6, false,
                    "SQL Error   : Some text. (Sev. 5, MsgId 208)", false, "2000 rows retrieved"},
        MessageCase{"SeverityAtThreshold", 208, 6, 6, false, "SQL Error   : Some text. (Sev. 6, MsgId 208)",
                    true, "2000 rows retrieved"},
        MessageCase{"ThresholdZeroPopsEverything", 5701, 0, 0, false, "SQL Message : Some text. (MsgId 5701)",
                    true, "2000 rows retrieved"},
        MessageCase{"RowsOutsideBulkCopy", 10049, 0, 6, false, "SQL Message : Some text. (MsgId 10049)",
                    false, "2000 rows retrieved"},
        MessageCase{"RowsOutsideBulkCopyWithSeverity", 10050, 10, 6, false,
                    "SQL Error   : Some text. (Sev. 10, MsgId 10050)", true, "2000 rows retrieved"},
        MessageCase{"RetrievedInBulkCopy", 10049, 0, 6, true, "", false, "3000 rows retrieved"},
        MessageCase{"RetrievedAltInBulkCopy", 20067, 0, 6, true, "", false, "3000 rows retrieved"},
        MessageCase{"InsertedInBulkCopy", 10050, 0, 6, true, "", false, "3000 rows inserted"},
        MessageCase{"InsertedAltInBulkCopy", 20068, 0, 6, true, "", false, "3000 rows inserted"},
        MessageCase{"OtherNumberInBulkCopy", 4806, 0, 6, true, "SQL Message : Some text. (MsgId 4806)", false,
                    "2000 rows retrieved"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Environment, RowMessagesMoveTheBulkCopyGauge) {
    int32_t cancel = 0;
    CProgressDialog dialog(CProgressDialog::kBcp, &cancel);
    dialog.GetGauge().NextStep(10);
    bulkProgress = &dialog;
    // The text is empty, so the message number alone moves the gauge and the count.
    OnServerMessage(nullptr, 0, 10049, "");
    EXPECT_EQ(dialog.GetGauge().GetDone(), 1);
    EXPECT_EQ(dialog.GetGauge().GetTotal(), 10);
    EXPECT_EQ(dialog.GetLine(3), "1000 rows retrieved");
    OnServerMessage(nullptr, 0, 10050, "");
    EXPECT_EQ(dialog.GetGauge().GetDone(), 2);
    // The gauge began with ten steps. The retrieved message leaves the total at 10 and the
    // inserted one brings it to 11, while the row count runs on from 1000 to 2000 and just its
    // last word changes.
    EXPECT_EQ(dialog.GetGauge().GetTotal(), 11);
    EXPECT_EQ(dialog.GetLine(3), "2000 rows inserted");
}

struct ErrorCase {
    const char* name;
    int32_t number, severity, threshold;
    const char* line;
    bool popUp;
    // Whether kNonLoggedBcpHelp is shown in a box besides the logged line.
    bool helpBox;
};

class ErrorCallback : public Environment, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorCallback, LogsTheLine) {
    const ErrorCase& e = GetParam();
    errorThreshold = e.threshold;
    // The library's text loses its trailing blanks too, and the result is 2 as for server
    // messages.
    EXPECT_EQ(OnServerError(nullptr, e.number, 0, e.severity, "Library text.  ", nullptr), 2);
    ASSERT_EQ(window.lines.size(), 1u);
    EXPECT_EQ(window.lines[0].text, e.line);
    EXPECT_EQ(window.lines[0].popUp, e.popUp);
    if (e.helpBox) {
        ASSERT_EQ(prompt.Count(), 1u);
        EXPECT_EQ(prompt.Last().text, kNonLoggedBcpHelp);
        EXPECT_EQ(prompt.Last().type & MB_ICONMASK, MB_ICONINFORMATION);
    } else {
        EXPECT_EQ(prompt.Count(), 0u);
    }
}

// Number 0 gives "SQL Message" without severity or number, even at severity 9. The other numbers
// give "SQL Warning" with both, even at severity 0. The pop-up again depends on severity against
// threshold: 9 against 6 pops up, 2 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorCallback,
    ::testing::Values(ErrorCase{"NumberZero", 0, 0, 6, "SQL Message : Library text.", false, false},
                      ErrorCase{"NumberZeroSevere", 0, 9, 6, "SQL Message : Library text.", true, false},
                      ErrorCase{"NonLoggedBcp", 4806, 16, 6,
                                "SQL Warning : Library text. (Sev. 16, MsgId 4806)", true, true},
                      ErrorCase{"Other", 20014, 2, 6, "SQL Warning : Library text. (Sev. 2, MsgId 20014)",
                                false, false},
                      ErrorCase{"OtherAtThreshold", 20047, 6, 6,
                                "SQL Warning : Library text. (Sev. 6, MsgId 20047)", true, false},
                      ErrorCase{"RowsNumberIsJustAnError", 10049, 0, 6,
                                "SQL Warning : Library text. (Sev. 0, MsgId 10049)", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Environment, ServerMessagesOfARequestReachTheWindow) {
    sqlbridge::embedded::Fixture server("MSGSRV");
    CConnectivityLayer layer;
    CServerConnection c("MSGSRV", "sa", "");
    ASSERT_EQ(c.Connect(), 1);
    // Starting the layer has already logged lines; without this, lines[0] would be one of those
    // instead of the server's refusal.
    window.lines.clear();
    c.GetRowCount("no_such_table", false);  // the server refuses: message 208
    ASSERT_FALSE(window.lines.empty());
    EXPECT_EQ(window.lines[0].text,
              "SQL Error   : Invalid object name 'no_such_table'. (Sev. 16, MsgId 208)");
    EXPECT_TRUE(window.lines[0].popUp);
}

struct LayerCase {
    int16_t type;
    const char* line;
};

class LayerStart : public Environment, public ::testing::WithParamInterface<LayerCase> {
protected:
    // The reported type lives outside the fixture, so it is put back for later tests. A destructor
    // does this even when an ASSERT has left the test body early.
    ~LayerStart() override { sqlbridge::embedded::SetReportedLayerType(SQLB_LAYER_SYBASE_DBLIB); }
};

TEST_P(LayerStart, LogsTheLayerFound) {
    // Must come before the layer is built, because its constructor looks up the type and logs the
    // line.
    sqlbridge::embedded::SetReportedLayerType(GetParam().type);
    CConnectivityLayer layer;
    ASSERT_FALSE(window.lines.empty());
    EXPECT_EQ(window.lines[0].text, GetParam().line);
    EXPECT_FALSE(window.lines[0].popUp);
    EXPECT_EQ(layer.IsPresent(), GetParam().type != SQLB_LAYER_NONE);
    EXPECT_EQ(layer.GetLayerType(), GetParam().type);
    // A layer that was found logs a second line, of which just the prefix and the presence of more
    // text are checked.
    if (layer.IsPresent()) {
        ASSERT_EQ(window.lines.size(), 2u);
        EXPECT_EQ(window.lines[1].text.rfind("Host Message: ", 0), 0u);
        EXPECT_GT(window.lines[1].text.size(), std::string("Host Message: ").size());
    } else {
        EXPECT_EQ(window.lines.size(), 1u);
        EXPECT_FALSE(ConnectivityPresent());
    }
    // Even a layer that found no library is the one TheConnectivityLayer returns.
    EXPECT_EQ(TheConnectivityLayer(), &layer);
}

// No name function is given, so gtest numbers the cases 0 to 4 in this order.
INSTANTIATE_TEST_SUITE_P(
    Types, LayerStart,
    ::testing::Values(LayerCase{1, "Host Message: Db-Connectivity Layer: Microsoft Db-Library."},
                      LayerCase{2, "Host Message: Db-Connectivity Layer: Sybase Db-Library."},
                      LayerCase{3, "Host Message: Db-Connectivity Layer: Sybase CT-Library."},
                      LayerCase{4, "Host Message: Db-Connectivity Layer: ODBC."},
                      LayerCase{0, "Host Message: Db-Connectivity Layer: None Found!"}));

// Does without Environment, which would install a window. The pop-up flag then picks the icon of
// the box: false gives information, true exclamation.
TEST(HostMessages, WithoutAMessagesWindowAMessageBoxShowsTheLine) {
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope scope(prompt);
    gantry::SetMessagesWindow(nullptr);
    LogHostMessage("Host Message: one", false);
    LogHostMessage("Host Message: two", true);
    auto records = prompt.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "Host Message: one");
    EXPECT_EQ(records[0].type & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_EQ(records[1].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST(HostMessages, ErrorBoxes) {
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope scope(prompt);
    CConnectivityLayer::ErrorBox("disk full", true);
    CConnectivityLayer::ErrorBox("no such database", false);
    // The id form looks its text up, here "Open connection to server failed" for 86, and gets the
    // same prefix as the text form.
    CConnectivityLayer::ErrorBoxId(86, false);
    auto records = prompt.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].text, "FATAL ERROR:\ndisk full");
    EXPECT_EQ(records[0].type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(records[1].text, "ERROR:\nno such database");
    EXPECT_EQ(records[1].type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(records[2].text, "ERROR:\nOpen connection to server failed");
}

}  // namespace
}  // namespace conntest
