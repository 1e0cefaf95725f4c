// Tests of the documents: report window titles, counts and lines, closing a
// busy report, saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame/frame_layout.h"
#include "fake_shell.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/connection/server_connection.h"
#include "frame_fixture.h"

namespace {

// Registration reports 1 without registering anything, which lets InitInstance go through in the
// tests that call it. The other services keep the defaults of AppServices.
AppServices NoServices() {
    AppServices s;
    s.registerProcess = [](const char*) { return 1; };
    return s;
}

// The application is built after the base fixture's set-up and destroyed before its tear-down, so
// it lives wholly inside the settings folder and scripted prompt of that fixture.
class DocumentTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        app = std::make_unique<CMainApp>(NoServices());
    }
    void TearDown() override {
        app.reset();
        FrameTest::TearDown();
    }

    // The preset connection stands in for the connection dialogs; opening the document takes it
    // and leaves the pointer null. The view is attached before OnNewDocument so that the welcome
    // text has somewhere to go. Declare the view before the document, as the tests do, so that it
    // outlives it.
    std::unique_ptr<CReportDoc> NewReport(const std::string& server, const std::string& user,
                                          StringView& view) {
        app->presetConnection = new CServerConnection(server, user, "");
        auto doc = std::make_unique<CReportDoc>(*app);
        doc->SetView(&view);
        doc->OnNewDocument();
        return doc;
    }

    std::unique_ptr<CMainApp> app;
};

}  // namespace

TEST_F(DocumentTest, ReportTitlesCountsAndWelcomeText) {
    StringView view;
    auto doc = NewReport("DEMO", "sa", view);
    EXPECT_EQ(doc->GetTitle(), "sa@DEMO");
    EXPECT_EQ(app->presetConnection, nullptr);
    EXPECT_EQ(app->currentReportWindow, doc.get());
    EXPECT_EQ(app->reportWindowCount, 1);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test and the rest of the welcome text is left free.
    EXPECT_EQ(view.text.rfind("Welcome to Gantry.\r\nPlease select commands from the <SQL Server> menu;", 0),
              0u);
    // The welcome text is in the view alone and does not count as report content.
    EXPECT_TRUE(doc->IsEmpty());

    const std::vector<std::pair<int32_t, std::string>> kinds = {
        {CReportDoc::kKindExtraction, "sa@DEMO - Extraction Report"},
        {CReportDoc::kKindBcp, "sa@DEMO - BCP Report"},
        {CReportDoc::kKindPvcs, "sa@DEMO - PVCS Report"},
    };
    for (const auto& [kind, title] : kinds) {
        doc->UpdateTitle();
        // No title update follows this call, so the expected title shows that setting the kind
        // renews it by itself.
        doc->SetReportKind(kind, nullptr);
        EXPECT_EQ(doc->GetTitle(), title);
    }

    StringView pvcsView;
    app->presetConnection = new CServerConnection("PVCS", "pvcsuser", "");
    CReportDoc pvcs(*app);
    pvcs.SetView(&pvcsView);
    pvcs.OnNewDocument();
    EXPECT_EQ(pvcsView.text.rfind("Welcome to Gantry.\r\nPlease select commands from the <PVCS> menu;", 0),
              0u);
    // The first report is still open, so the second one brings the count to 2.
    EXPECT_EQ(app->reportWindowCount, 2);
}

TEST_F(DocumentTest, LinesKeepTheirCharacterCountAndReplaceTheWelcomeText) {
    StringView view;
    auto doc = NewReport("DEMO", "sa", view);
    doc->AppendLine("first");
    doc->AppendLine("");
    doc->AppendLine("third line");
    // A line counts its characters and 2 for its CR LF, an empty line included: 7 + 2 + 12 = 21.
    EXPECT_EQ(doc->CharCount(), 5 + 2 + 0 + 2 + 10 + 2);
    EXPECT_EQ(view.text, "first\r\n\r\nthird line\r\n");
    EXPECT_TRUE(doc->IsModified());
    doc->DeleteAllLines();
    EXPECT_TRUE(doc->IsEmpty());
    EXPECT_TRUE(doc->Lines().empty());
}

TEST_F(DocumentTest, LastReportWindowEmptiesTheDatabaseBoxAndClearsPointers) {
    FakeShell shell;
    ASSERT_EQ(app->InitInstance(shell, {"x"}), 1);
    StringView v1, v2;
    auto first = NewReport("DEMO", "sa", v1);
    auto second = NewReport("DEMO", "guest", v2);
    // These are plain pointers and a count set by hand; closing the report they refer to has to
    // clear them, or they would dangle.
    app->pendingBackupWindow = second.get();
    app->pendingBackupCount = 2;
    app->pvcsReportWindow = first.get();

    second.reset();
    EXPECT_EQ(app->pendingBackupWindow, nullptr);
    EXPECT_EQ(app->pendingBackupCount, 0);
    EXPECT_EQ(app->currentReportWindow, nullptr);  // it was the current one
    // The fake's initial value is still there, so closing one of two reports did not touch the
    // box. Closing the last one sets it to an empty name.
    EXPECT_EQ(shell.databaseBox, "<unset>");
    first.reset();
    EXPECT_EQ(app->reportWindowCount, 0);
    EXPECT_EQ(app->pvcsReportWindow, nullptr);
    EXPECT_EQ(shell.databaseBox, "");
    app->ExitInstance();
}

// The second document is built and destroyed without OnNewDocument. Its destructor must neither
// lower the count nor clear the current report, since it contributed to neither.
TEST_F(DocumentTest, AWindowThatNeverOpenedDoesNotUncountTheOthers) {
    StringView view;
    auto open = NewReport("DEMO", "sa", view);
    { CReportDoc neverOpened(*app); }
    EXPECT_EQ(app->reportWindowCount, 1);
    EXPECT_EQ(app->currentReportWindow, open.get());
}

TEST_F(DocumentTest, BusyReportRefusesToCloseWithTheMessageOfItsKind) {
    StringView view;
    auto doc = NewReport("DEMO", "sa", view);
    struct Case {
        int32_t kind;
        const char* middle;
    };
    const std::vector<Case> cases = {
        {CReportDoc::kKindExtraction, "An Extraction Session associated with this Report is still active."},
        {CReportDoc::kKindBcp, "A BCP Session associated with this Report is still active."},
        {CReportDoc::kKindNone, "A process using the associated connection is still active."},
    };
    // Busy, or with its session's dialog open.
    for (const bool busy : {true, false}) {
        // Exactly one of the two flags is set in each round, which shows that either alone is
        // enough to refuse.
        doc->SetBusy(busy);
        doc->SetDialogOpen(!busy);
        for (const Case& c : cases) {
            // Cleared for each case so that the count of 1 and index 0 below refer to this refusal
            // and not to an earlier one.
            prompt.Clear();
            doc->SetReportKind(c.kind, nullptr);
            EXPECT_FALSE(doc->SaveModified());
            ASSERT_EQ(prompt.Messages().size(), 1u);
            EXPECT_EQ(prompt.Messages()[0], std::string("Gantry|This document cannot be closed now.\r\n") +
                                                c.middle + "\r\nPlease use Close/Cancel button instead.");
        }
    }
    doc->SetBusy(false);
    doc->SetDialogOpen(false);
    prompt.Clear();
    EXPECT_TRUE(doc->SaveModified());  // nothing to save
    doc->AppendLine("line");
    // Cancel keeps the document open, while No lets it close without saving. The document stays
    // modified after Cancel, so the question comes a second time.
    prompt.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(doc->SaveModified());
    prompt.QueueAnswer(IDNO);
    EXPECT_TRUE(doc->SaveModified());
}

TEST_F(DocumentTest, SavedReportHoldsTheLinesWithCrLfWithoutTheWelcome) {
    StringView view;
    auto doc = NewReport("DEMO", "sa", view);
    doc->AppendLine("Extraction started");
    doc->AppendLine("  Rules: 3 objects");
    doc->AppendLine("done");
    const std::string path = root + "/report.txt";
    // The answer to the save question comes first and the path second: the report has no file yet,
    // so saving has to ask for one.
    prompt.QueueAnswer(IDYES);
    prompt.QueuePath(path);
    ASSERT_TRUE(doc->SaveModified());
    // Binary mode, so the CR LF pairs are compared as they lie on disk.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "Extraction started\r\n  Rules: 3 objects\r\ndone\r\n");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), path);
    // The folders on this path do not exist; the failure is reported by the return value.
    EXPECT_FALSE(doc->SaveReport(root + "/missing/folder/report.txt"));
}

TEST_F(DocumentTest, MessagesWindowPopsUpAndSelectsExactlyTheNewLine) {
    FakeShell shell;
    ASSERT_EQ(app->InitInstance(shell, {"x"}), 1);
    CErrorDoc* messages = app->messagesWindow;
    ASSERT_NE(messages, nullptr);
    EXPECT_EQ(messages->GetTitle(), "Gantry messages");
    EXPECT_EQ(gantry::CurrentMessagesWindow(), messages);

    // With false as the second argument the line is added quietly and leaves no selection.
    gantry::CurrentMessagesWindow()->AppendLine("SQL Message : quiet (MsgId 5701)", false);
    EXPECT_EQ(shell.messagesView.GetSelectedText(), "");
    messages->DeleteAllLines();
    shell.messagesView.SetText("");
    // Start-up has already logged its own events, so the journal is emptied to leave just what the
    // next line causes.
    shell.journal.clear();
    // With true the window is brought forward once and the selection covers the new line together
    // with its CR LF.
    messages->AddLine("SQL Error   : bad (Sev. 16, MsgId 208)", true);
    EXPECT_EQ(shell.journal, std::vector<std::string>{"messages-forward"});
    EXPECT_EQ(shell.messagesView.GetSelectedText(), "SQL Error   : bad (Sev. 16, MsgId 208)\r\n");
    EXPECT_FALSE(messages->IsModified());

    app->ExitInstance();
    EXPECT_EQ(gantry::CurrentMessagesWindow(), nullptr);
}

// A line from a string table, popped up like any other; an unknown string
// adds nothing.
TEST_F(DocumentTest, MessagesLineFromAStringTable) {
    static const winapi::StringEntry strings[] = {{7, "Script extraction cancelled by the user."}};
    HINSTANCE module = winapi::RegisterModule("DocumentTestStrings", strings, 1, nullptr, 0);
    FakeShell shell;
    ASSERT_EQ(app->InitInstance(shell, {"x"}), 1);
    CErrorDoc* messages = app->messagesWindow;
    ASSERT_NE(messages, nullptr);
    messages->DeleteAllLines();
    shell.messagesView.SetText("");
    shell.journal.clear();
    EXPECT_TRUE(messages->AddLineFromResource(module, 7, true));
    EXPECT_EQ(shell.journal, std::vector<std::string>{"messages-forward"});
    EXPECT_EQ(shell.messagesView.GetSelectedText(), "Script extraction cancelled by the user.\r\n");
    // The table has no string 8: the call returns false and the text stays as it was.
    EXPECT_FALSE(messages->AddLineFromResource(module, 8, true));
    EXPECT_EQ(shell.messagesView.GetText(), "Script extraction cancelled by the user.\r\n");
    EXPECT_FALSE(messages->IsModified());
    app->ExitInstance();
    winapi::UnregisterModule(module);
}

TEST(ViewText, UpdateShowsOnlyTheNewestLinesFromALineBoundary) {
    std::vector<std::string> lines;
    // Lines with three-digit numbers take 5 + 3 + 33 characters and 2 for CR LF, 43 in all. The
    // newest 381 lines make 16383, one short of the limit, so 382 lines with 16426 characters are
    // needed; the bound of 50 extra leaves room for one such line.
    for (int i = 0; i < 1000; ++i) lines.push_back("line " + std::to_string(i) + std::string(33, '.'));
    const std::string text = BuildViewText(lines);
    EXPECT_GE(text.size(), 16384u);
    EXPECT_LT(text.size(), 16384u + 50);
    EXPECT_EQ(text.rfind("line ", 0), 0u);
    EXPECT_NE(text.find("line 999"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(BuildViewText({"a", "b"}), "a\r\nb\r\n");
}

TEST(FrameLayout, MessagesFrameRectangle) {
    struct Case {
        int32_t width, height;
        ChildRect expected;
    };
    // The frame is a strip along the bottom, a quarter of the height but at least 200 and never
    // more than there is. A height of 1000 gives 250 at y 750, and at 800 the quarter just equals
    // the minimum.
    const std::vector<Case> cases = {
        {800, 600, {0, 400, 800, 200}},  // a quarter would be 150
        {800, 1000, {0, 750, 800, 250}},
        {640, 800, {0, 600, 640, 200}},
        {640, 150, {0, 0, 640, 150}},  // lower than 200: the whole height
    };
    for (const Case& c : cases) EXPECT_EQ(MessagesFrameRect(c.width, c.height), c.expected) << c.height;
    // Index 0 gets the corner and the size passed in; index 1 gets no rectangle, which leaves its
    // placing to the caller.
    EXPECT_EQ(ReportFramePosition(0, 300, 200), (ChildRect{0, 0, 300, 200}));
    EXPECT_FALSE(ReportFramePosition(1, 300, 200).has_value());
}

TEST(FrameLayout, FontSizeCommands) {
    EXPECT_EQ(FontSizeOfCommand(32773), 8);
    EXPECT_EQ(FontSizeOfCommand(32783), 28);
    EXPECT_EQ(CommandOfFontSize(12), 32775);
    // The eleven ids are consecutive and the sizes grow by 2 from 8, so 32775 is 8 + 2 * 2 = 12.
    // Going there and back must give the same id for each.
    for (int32_t c = 32773; c <= 32783; ++c) EXPECT_EQ(CommandOfFontSize(FontSizeOfCommand(c)), c);
}
