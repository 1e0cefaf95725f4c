// Offscreen tests of the Qt main frame: bars, views, activation, exit and
// sibling requests.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "app/frame/edit_gen_view.h"
#include "app/frame/frame_layout.h"
#include "app/frame/logo_rules.h"
#include "app/frame/main_frame.h"
#include "app/frame/mdi_client_logo.h"
#include "app/frame/qt_shell.h"
#include "app/frame/splash_window.h"
#include "app/frame/view_printing.h"
#include "app/frame/whats_new_dialog.h"
#include "app/qt/about_dialog.h"
#include "app/qt/main_menu.h"
#include "appcomm/appcomm.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/menu_layout.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/message_loop.h"
#include "foundation/qt/key_offer.h"
#include "frame_fixture.h"
#include "qt_app.h"
#include "tests/support/qt/field_checks.h"
#include "winapi/clock.h"
#include "winapi/module.h"

namespace {

// The cross-reference services are passed in so that start-up finds that library; SetUp checks
// that no message box appeared and that the module has a handle.
AppServices QuietServices() {
    AppServices s;
    s.registerProcess = [](const char*) { return 1; };
    s.objxref = std::make_shared<ObjXrefServices>();  // the linked library, bound by name
    return s;
}

// Runs a real application object with the real Qt shell for each test. The frame pointer is
// borrowed from the shell, which owns the frame, so it must not be used once the shell is gone.
class FrameGuiTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Widgets need an existing QApplication, so this comes before the shell and its frame.
        TestApplication();
        // Written before the application is built, so that start-up already finds the setting.
        Set("Preference Settings", "DisplayLicense", "0");
        app = std::make_unique<CMainApp>(QuietServices());
        shell = std::make_unique<QtAppShell>(*app, QStringLiteral("/nonexistent/gantry"));
        ASSERT_EQ(app->InitInstance(*shell, {"x"}), 1);
        frame = shell->MainFrame();
        ASSERT_NE(frame, nullptr);
        // The program links the cross-reference library: start-up shows no box.
        EXPECT_EQ(prompt.Messages(), std::vector<std::string>{});
        EXPECT_NE(GetModuleHandleA(kObjXrefModule), nullptr);
        // The check above does not stop the test when it fails, so the list is emptied for the
        // message counts that follow.
        prompt.Clear();
    }
    void TearDown() override {
        // The application leaves first, while its shell still exists. The shell holds a reference
        // to the application and therefore has to be destroyed before it.
        app->ExitInstance();
        shell.reset();
        app.reset();
        FrameTest::TearDown();
    }

    // Presets a connection for the new window's document, so no connection dialog is needed. The
    // returned document belongs to the window and is good just as long as that is open; the result
    // is null when no window was made.
    CReportDoc* OpenReport(const std::string& user) {
        app->presetConnection = new CServerConnection("DEMO", user, "");
        CChildFrame* child = frame->OpenReportWindow();
        EXPECT_NE(child, nullptr);
        EXPECT_EQ(child->windowTitle().toStdString(), user + "@DEMO");
        return child != nullptr ? dynamic_cast<CReportDoc*>(&child->Document()) : nullptr;
    }

    // A button carries its command id as the action's data. The validity check matters because
    // empty data would convert to 0 and pass for an id. Gives null when the bar has no such
    // button.
    QAction* ToolButton(int32_t id) const {
        for (QAction* a : frame->ToolBar()->actions()) {
            if (a->data().isValid() && a->data().toInt() == id) return a;
        }
        return nullptr;
    }

    std::unique_ptr<CMainApp> app;
    std::unique_ptr<QtAppShell> shell;
    CMainFrame* frame = nullptr;
};

}  // namespace

TEST_F(FrameGuiTest, FrameShowsWithBarsAndAMinimisedMessagesWindowAtTheBottom) {
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->ToolBar()->isVisibleTo(frame));
    CChildFrame* messages = frame->MessagesFrame();
    ASSERT_NE(messages, nullptr);
    EXPECT_TRUE(messages->isMinimized());
    EXPECT_EQ(messages->windowTitle(), "Gantry messages");

    app->messageWindow = 1;
    // Deleting the frame takes its document along, which clears the application's pointer.
    // OnMessagesWindow then has to create a new window, this time open and not minimised.
    delete messages;
    EXPECT_EQ(app->messagesWindow, nullptr);
    app->OnMessagesWindow();
    messages = frame->MessagesFrame();
    ASSERT_NE(messages, nullptr);
    EXPECT_FALSE(messages->isMinimized());
    const QSize client = frame->MdiArea()->viewport()->size();
    // The rule of MessagesFrameRect: a client 500 high gives a frame of 200 at y 300. A client
    // lower than 200 gets another rectangle, hence the condition around the check.
    const int height = std::max(client.height() / 4, 200);
    if (client.height() >= height) {
        EXPECT_EQ(messages->geometry(), QRect(0, client.height() - height, client.width(), height));
    }
}

TEST_F(FrameGuiTest, ActivationFollowsTheViewsAndTheDatabaseBox) {
    CReportDoc* first = OpenReport("sa");
    EXPECT_EQ(app->currentReportWindow, first);
    EXPECT_EQ(app->reportWindowCount, 1);
    // The list is in order of creation, so the last entry is the report just opened.
    CChildFrame* reportFrame = qobject_cast<CChildFrame*>(frame->MdiArea()->subWindowList().last());
    ASSERT_NE(reportFrame, nullptr);
    EXPECT_EQ(reportFrame->geometry().topLeft(), QPoint(0, 0));  // the first opens at the corner

    frame->ActivateMessagesFrame();
    // Activation may leave work in the event queue, so it is run before looking at the pointers
    // that follow the active view.
    QCoreApplication::processEvents();
    EXPECT_EQ(app->currentReportWindow, nullptr);
    EXPECT_EQ(frame->DatabaseName(), "");
    frame->MdiArea()->setActiveSubWindow(reportFrame);
    QCoreApplication::processEvents();
    EXPECT_EQ(app->currentReportWindow, first);
}

TEST_F(FrameGuiTest, BusyReportStopsTheExitAndTheSettingsAreSavedBeforeTheFrameGoes) {
    CReportDoc* report = OpenReport("sa");
    report->SetBusy(true);
    frame->setGeometry(40, 60, 900, 700);
    // The refusal must come before the settings are written: one message box is shown and the
    // geometry key is still absent.
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(Get("Window Size", "WindowGeometry"), "<missing>");

    report->SetBusy(false);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(app->reportWindowCount, 0);
    const QRect normal = frame->normalGeometry().isValid() ? frame->normalGeometry() : frame->geometry();
    char expected[64];
    // Four numbers of at least four digits: left, top, right and bottom. Right and bottom are left
    // plus width and top plus height, not QRect's own right and bottom, which are one less; 40,
    // 60, 900 by 700 becomes 0040 0060 0940 0760.
    std::snprintf(expected, sizeof expected, "%04d %04d %04d %04d", normal.left(), normal.top(),
                  normal.left() + normal.width(), normal.top() + normal.height());
    EXPECT_EQ(Get("Window Size", "WindowGeometry"), expected);
    // The settings file may be read and written by its owner alone.
    EXPECT_EQ(Mode("gantry.ini"), 0600u);
}

TEST_F(FrameGuiTest, RequestWindowComesForwardAndLeavesEmptyRequestsUnanswered) {
    frame->showMinimized();
    QCoreApplication::processEvents();
    // A request without module or block still restores the window and is answered with 1, but
    // there is nothing to hand on.
    EXPECT_EQ(SendMessageA(frame->Handle(), WM_CALLPROCEDURE, 0, 0), 1);
    EXPECT_FALSE(frame->isMinimized());

    std::vector<std::string> handled;
    frame->requestHandler = [&](const char* module, unsigned char*, std::size_t) {
        handled.push_back(module);
    };
    unsigned char block[4] = {};
    const char* other = "OTHERTOOL";
    EXPECT_EQ(SendMessageA(frame->Handle(), WM_CALLPROCEDURE, reinterpret_cast<WPARAM>(other),
                           reinterpret_cast<LPARAM>(block)),
              1);
    EXPECT_TRUE(handled.empty());
    // The lower-case name is there to show that module names are compared with regard to case: two
    // of these three reach the handler.
    for (const char* module : {"SCHEMASMITH", "QUERYSMITH", "schemasmith"}) {
        SendMessageA(frame->Handle(), WM_CALLPROCEDURE, reinterpret_cast<WPARAM>(module),
                     reinterpret_cast<LPARAM>(block));
    }
    EXPECT_EQ(handled, (std::vector<std::string>{"SCHEMASMITH", "QUERYSMITH"}));
}

// The frame hands each request to the application by its module and code.
TEST_F(FrameGuiTest, SiblingRequestsReachTheApplicationByModuleAndCode) {
    class Recording : public SiblingService {
    public:
        // The block's size is recorded with the kind of request, which lets the list at the end
        // show both the routing and that the size came through unchanged.
        void OnSchemaToolRequest(unsigned char*, std::size_t size) override {
            calls.push_back("schema " + std::to_string(size));
        }
        void OnDataBackupRequest(unsigned char*, std::size_t size) override {
            calls.push_back("backup " + std::to_string(size));
        }
        void OnDataRestoreRequest(unsigned char*, std::size_t size) override {
            calls.push_back("restore " + std::to_string(size));
        }
        int SendFilesToQueryTool(CServerConnection&, const std::vector<std::string>&, const char*) override {
            return 0;
        }
        int SendSessionFiles(CExtractionSession&) override { return 0; }
        std::vector<std::string> calls;
    } service;
    // A plain pointer to a local object; it is set back to null below before the object goes out
    // of scope.
    app->siblingService = &service;
    // The requests come as they do from the sibling tools, through appcomm.
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    // Copied, because the text getenv points to may not survive the setenv that follows.
    const std::string keptRuntime = oldRuntime != nullptr ? oldRuntime : "";
    // The runtime directory is the test's own folder from before the registration until after it
    // is withdrawn, which keeps the test apart from a running program.
    setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    ASSERT_EQ(txcom_registeruniqueprocess("GANTRY"), 1);
    struct Case {
        const char* module;
        int32_t code;
        std::size_t size;
    };
    for (const Case& c :
         {Case{"SCHEMASMITH", 1, 130}, Case{"QUERYSMITH", 1, 220}, Case{"QUERYSMITH", 0, 216},
          Case{"QUERYSMITH", 7, 216}, Case{"QUERYSMITH", 0, 208}, Case{"OTHERTOOL", 1, 220}}) {
        std::vector<unsigned char> block(c.size, 0);
        // The code sits at byte 204, so the 130-byte block has none and its code is not written.
        // For QUERYSMITH code 1 means backup and code 0 restore, while 7 leads to no call at all.
        if (c.size > 204) block[204] = static_cast<unsigned char>(c.code);
        bool answered = false;
        // The caller waits for its answer, so it needs a thread of its own; this thread has to
        // deliver the request as the UI thread would. Calling both from one thread would leave the
        // request waiting.
        std::thread caller([&] { answered = appcomm::CallProcess("GANTRY", c.module, block, 10000); });
        while (appcomm::PendingCount() == 0) std::this_thread::yield();
        EXPECT_EQ(appcomm::DeliverPending(), 1u);
        // Joined before the result is read, since the other thread writes it.
        caller.join();
        EXPECT_TRUE(answered) << c.module << " " << c.code;
    }
    txcom_unregisterprocess();
    if (oldRuntime != nullptr)
        setenv("XDG_RUNTIME_DIR", keptRuntime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    app->siblingService = nullptr;
    // A code other than 0 or 1, and a module other than the two tools, is
    // ignored, and still answered.
    EXPECT_EQ(service.calls,
              (std::vector<std::string>{"schema 130", "backup 220", "restore 216", "restore 208"}));
}

TEST_F(FrameGuiTest, FontSizeCommandsChangeTheViewAndTheDefault) {
    CReportDoc* report = OpenReport("sa");
    auto* view = dynamic_cast<CEditGenView*>(report->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->font().pixelSize(), 12);
    view->OnFontSize(32773);
    EXPECT_EQ(view->font().pixelSize(), 8);
    view->OnFontSize(32783);
    EXPECT_EQ(view->font().pixelSize(), 28);
    EXPECT_EQ(view->CurrentSizeCommand(), 32783);
    // The last size chosen in a view also becomes the default of the application.
    EXPECT_EQ(app->defaultFontSize, 28);
}

TEST_F(FrameGuiTest, PrintedReportHasTheHeaderAndFooterOnEveryPage) {
    CReportDoc* report = OpenReport("sa");
    report->SetReportKind(CReportDoc::kKindExtraction, nullptr);
    // Enough lines for more than two pages, so that a middle page is checked as well as the first
    // and the last.
    for (int i = 0; i < 400; ++i) report->AppendLine("Object " + std::to_string(i) + ": created");
    auto* view = dynamic_cast<CEditGenView*>(report->GetView());
    ASSERT_NE(view, nullptr);

    const std::string pdf = root + "/report.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    PrintedPages pages;
    // The 0 is the text position whose page is wanted, and the last argument collects the drawn
    // texts of each page for the checks below.
    const PrintResult result = PrintViewText(printer, view->toPlainText(), view->font(),
                                             QString::fromStdString(report->GetTitle()), 0, &pages);
    ASSERT_GT(result.pages, 2);
    ASSERT_EQ(static_cast<int>(pages.size()), result.pages);

    // The expression captures the page number and fixes the form of the time stamp: full weekday
    // and month names, two-digit day, hour and minute, and AM or PM.
    const QRegularExpression footer(
        "^- Page (\\d+) - printed on [A-Z][a-z]+day, [A-Z][a-z]+ \\d\\d, \\d{4} at \\d\\d:\\d\\d [AP]M -$");
    int bodyLines = 0;
    for (int p = 0; p < result.pages; ++p) {
        const auto& texts = pages[p];
        // A page holds at least the header, one line of the body and the footer, in that order.
        ASSERT_GE(texts.size(), 3u) << p;
        EXPECT_EQ(texts.front().text, "sa@DEMO - Extraction Report") << p;
        const auto match = footer.match(texts.back().text);
        ASSERT_TRUE(match.hasMatch()) << texts.back().text.toStdString();
        EXPECT_EQ(match.captured(1).toInt(), p + 1);
        EXPECT_LT(texts.front().y, texts[1].y);
        EXPECT_LT(texts[texts.size() - 2].y, texts.back().y);
        // Header and footer are taken off. The sum of 400 over the pages shows that no line is
        // lost or printed twice at a page break.
        bodyLines += static_cast<int>(texts.size()) - 2;
    }
    EXPECT_EQ(bodyLines, 400);

    // The file is a PDF with one page object per printed page.
    std::ifstream in(pdf, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    EXPECT_EQ(data.rfind("%PDF", 0), 0u);
    // The character after Page must not be an s, so that the page tree's Pages node is not counted
    // as a page.
    const QRegularExpression pageObject("/Type\\s*/Page[^s]");
    EXPECT_EQ(QString::fromLatin1(data.data(), static_cast<int>(data.size())).count(pageObject),
              result.pages);

    // The page holding a position near the end is the last.
    QPrinter again(QPrinter::HighResolution);
    again.setOutputFormat(QPrinter::PdfFormat);
    again.setOutputFileName(QString::fromStdString(root + "/again.pdf"));
    // Three characters before the end lies in the last line. The page reported for it counts from
    // 1, so it equals the number of pages.
    const int nearTheEnd = static_cast<int>(view->toPlainText().size()) - 3;
    EXPECT_EQ(PrintViewText(again, view->toPlainText(), view->font(), "t", nearTheEnd).pageOfOffset,
              result.pages);
}

TEST_F(FrameGuiTest, MenusFollowTheKindOfTheCurrentWindow) {
    // At start the (minimised) messages window is the only child.
    EXPECT_EQ(frame->MenuResource(), kMenuMessages);
    // Clear All and Edit File are the marks of the two menus: the first is found in that of the
    // messages window, the second in that of a report.
    EXPECT_NE(FindCommandAction(*frame->menuBar(), cmd::kClearAll), nullptr);
    EXPECT_EQ(FindCommandAction(*frame->menuBar(), cmd::kEditFile), nullptr);

    CReportDoc* report = OpenReport("sa");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(frame->MenuResource(), kMenuReport);
    EXPECT_NE(FindCommandAction(*frame->menuBar(), cmd::kEditFile), nullptr);
    EXPECT_EQ(FindCommandAction(*frame->menuBar(), cmd::kClearAll), nullptr);

    frame->ActivateMessagesFrame();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->MenuResource(), kMenuMessages);

    // With every child closed, the menu of the empty frame.
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList()) delete w;
    // Lets the frame take note of the deleted windows before its menu is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->MenuResource(), kMenuNoChild);
    EXPECT_EQ(FindCommandAction(*frame->menuBar(), cmd::kEditCopy), nullptr);
    EXPECT_FALSE(frame->Commands().IsEnabled(cmd::kFileClose));
    EXPECT_TRUE(frame->Commands().IsEnabled(cmd::kFileNew));
}

TEST_F(FrameGuiTest, MenuEntriesAndButtonsFollowTheStateOfTheView) {
    CReportDoc* report = OpenReport("sa");
    ASSERT_NE(report, nullptr);
    report->AppendLine("select * from authors");
    // Appending a line marks the report as modified, which would enable Save. The mark is taken
    // off so that the button starts disabled.
    report->SetModified(false);
    frame->UpdateCommandStates();
    QAction* copyButton = ToolButton(cmd::kEditCopy);
    QAction* saveButton = ToolButton(cmd::kFileSave);
    ASSERT_NE(copyButton, nullptr);
    ASSERT_NE(saveButton, nullptr);
    EXPECT_FALSE(copyButton->isEnabled());
    EXPECT_FALSE(saveButton->isEnabled());
    EXPECT_TRUE(ToolButton(cmd::kFileNew)->isEnabled());
    // Commands whose subsystem is not part of the program stay disabled.
    EXPECT_FALSE(ToolButton(cmd::kScriptExtraction)->isEnabled());

    // Copy depends on a selection. The button must follow at once, as no update of the command
    // states is asked for here.
    FindCommandAction(*frame->menuBar(), cmd::kEditSelectAll)->trigger();
    EXPECT_TRUE(copyButton->isEnabled());
    std::string selected;
    EXPECT_TRUE(report->GetSelectedText(selected));
    report->SetModified(true);
    app->OnIdle(0);  // as a command does after changing a window's state
    EXPECT_TRUE(saveButton->isEnabled());
    EXPECT_TRUE(FindCommandAction(*frame->menuBar(), cmd::kFileSave)->isEnabled());

    // The check mark of the font sizes follows the view.
    QAction* size16 = FindCommandAction(*frame->menuBar(), cmd::kFontSizeFirst + 4);
    ASSERT_NE(size16, nullptr);
    ASSERT_TRUE(size16->isCheckable());
    EXPECT_FALSE(size16->isChecked());
    size16->trigger();
    // The check mark is brought up to date here. The fifth size command stands for 8 + 4 * 2 = 16
    // pixels, the size expected of the view's font.
    frame->UpdateCommandStates();
    EXPECT_TRUE(size16->isChecked());
    EXPECT_EQ(dynamic_cast<CEditGenView*>(report->GetView())->font().pixelSize(), 16);

    // Clear All belongs to the messages window only.
    EXPECT_FALSE(frame->Commands().IsEnabled(cmd::kClearAll));
    frame->ActivateMessagesFrame();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->Commands().IsEnabled(cmd::kClearAll));
    EXPECT_FALSE(frame->Commands().IsEnabled(cmd::kFileSaveAs));
}

TEST_F(FrameGuiTest, SaveAsWritesTheReportAndTheTitleFollowsTheDocument) {
    CReportDoc* report = OpenReport("sa");
    ASSERT_NE(report, nullptr);
    report->AppendLine("first");
    report->AppendLine("second");
    const std::string path = root + "/report.txt";
    // Queued before the command runs, because Save As asks for the path while Execute is still at
    // work.
    prompt.QueuePath(path);
    frame->Commands().Execute(cmd::kFileSaveAs);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "first\r\nsecond\r\n");
    EXPECT_FALSE(report->IsModified());

    report->SetReportKind(CReportDoc::kKindBcp, nullptr);
    // The document's title changes with its kind, and the window takes it over when the command
    // states are updated.
    frame->UpdateCommandStates();
    EXPECT_EQ(frame->ActiveChild()->windowTitle(), "sa@DEMO - BCP Report");
}

TEST_F(FrameGuiTest, LaterReportWindowsCascadeFromTheCorner) {
    OpenReport("sa");
    OpenReport("guest");
    const QList<QMdiSubWindow*> windows = frame->MdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 3);  // messages and two reports
    // Index 0 is the messages window, which was created at start-up, so the reports are at 1 and
    // 2.
    EXPECT_EQ(windows[1]->geometry().topLeft(), QPoint(0, 0));
    EXPECT_GT(windows[2]->geometry().left(), 0);
    // The step is the same to the right and downwards, so the corner stays on the diagonal; its
    // length is left open.
    EXPECT_EQ(windows[2]->geometry().left(), windows[2]->geometry().top());
    EXPECT_EQ(windows[2]->size(), windows[1]->size());
}

TEST_F(FrameGuiTest, TheAwaitedKeyOfALongOperationIsTakenFromTheActiveWindow) {
    InstallKeyOffer(TestApplication());
    winapi::SetMessagePump([] { QCoreApplication::processEvents(); });
    // Takes the pump out again on the way out of the test, also when one of the assertions below
    // ends it early, so that later tests do not inherit it.
    struct PumpReset {
        ~PumpReset() { winapi::SetMessagePump(nullptr); }
    } pumpReset;
    frame->activateWindow();
    // The awaited key is taken from the active window, so the frame is made active explicitly and
    // this is checked before any key is sent.
    QApplication::setActiveWindow(frame);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frame);

    // Another key goes its way; Esc ends the wait and is not dispatched.
    QCoreApplication::postEvent(frame, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    // The key was posted rather than sent, so it lies in the queue until the wait pumps it. The
    // result is 0 when the pumping did not bring the awaited key and 1 when it did.
    EXPECT_EQ(PumpUntilKey(frame->Handle(), kEscapeKey), 0);
    QCoreApplication::postEvent(frame,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    EXPECT_EQ(PumpUntilKey(frame->Handle(), kEscapeKey), 1);
    // Outside a wait Esc is an ordinary key.
    QCoreApplication::postEvent(frame,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    // No wait is under way, so the key is dispatched as usual and must not be kept for a later
    // one.
    QCoreApplication::processEvents();
    EXPECT_FALSE(AwaitedKeyArrived());
}

TEST_F(FrameGuiTest, MenuShortcutsWorkFromAnEditableReportView) {
    CReportDoc* report = OpenReport("sa");
    ASSERT_NE(report, nullptr);
    auto* view = dynamic_cast<CEditGenView*>(report->GetView());
    // A QPointer turns null when its window is destroyed, which is how the end of the test tells a
    // closed window from a hidden one.
    QPointer<QMdiSubWindow> child = frame->ActiveChild();
    QApplication::setActiveWindow(frame);
    view->setFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(view->isReadOnly());

    // Ctrl+F4, the first of the two "Close" entries, closes the report window.
    QTest::keyClick(view, Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(child.isNull());
    EXPECT_EQ(app->reportWindowCount, 0);
}

// However the window is closed at start-up (Close, Esc, the title bar),
// a checked "Never Display Again" is kept; in menu mode it never is.
// One release number: the About box, the splash window and the product
// title say the same.
TEST_F(FrameTest, TheAboutBoxTheSplashAndTheTitleSayOneVersion) {
    TestApplication();
    const std::string about = ProductVersionText();
    ASSERT_EQ(about.rfind("Version ", 0), 0u);
    // Drops the 8 characters of the prefix checked above and leaves the bare number, which the
    // product title must carry after its R.
    const std::string number = about.substr(8);
    EXPECT_EQ(std::string(kProductTitle), "Gantry R" + number);
    CSplashWindow splash(nullptr);
    QStringList texts;
    for (const QLabel* label : splash.findChildren<QLabel*>()) texts << label->text();
    // The version shares a label with a line of description, so the texts are joined and searched
    // instead of compared.
    EXPECT_TRUE(texts.join('\n').contains(QString::fromStdString(about))) << texts.join('|').toStdString();
}

TEST_F(FrameTest, WhatsNewKeepsNeverDisplayAgainHoweverItIsClosed) {
    TestApplication();
    const std::string notes = root + "/gy36news.txt";
    std::ofstream(notes, std::ios::binary) << "Release 3.6\n";
    enum class How { CloseButton, Escape, TitleBar };
    struct Case {
        int mode;
        How how;
        const char* written;
    };
    const Case cases[] = {{0, How::CloseButton, "1"},
                          {0, How::Escape, "1"},
                          {0, How::TitleBar, "1"},
                          {1, How::CloseButton, "<missing>"},
                          {1, How::Escape, "<missing>"}};
    for (const Case& c : cases) {
        // A null value deletes the key, so each case starts without it and the result of the case
        // before cannot pass for its own.
        WritePrivateProfileStringA("Preference Settings", "HideNews36", nullptr, "gantry.ini");
        CWhatsNewDialog dialog(c.mode, QString::fromStdString(notes));
        fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
        auto* never = dialog.findChild<QCheckBox*>();
        ASSERT_NE(never, nullptr);
        EXPECT_EQ(never->isEnabled(), c.mode == 0);
        never->setChecked(true);  // as a click would, even where it is disabled
        // Run does not return until the dialog is closed, so the closing is queued first and
        // happens once the dialog's event loop is running. Using the dialog as context drops the
        // call should the dialog be destroyed before.
        QTimer::singleShot(0, &dialog, [&dialog, &c] {
            switch (c.how) {
                case How::CloseButton:
                    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
                        if (b->text() == QStringLiteral("Close")) b->click();
                    }
                    break;
                case How::Escape:
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                    break;
                case How::TitleBar:
                    dialog.close();
                    break;
            }
        });
        EXPECT_TRUE(dialog.Run());
        // In mode 0 each way of closing writes 1. In mode 1 the key stays absent although the box
        // was checked.
        EXPECT_EQ(Get("Preference Settings", "HideNews36"), c.written)
            << "mode " << c.mode << " case " << static_cast<int>(c.how);
    }
}

// A fresh start as a user sees it on a 1280x1024 screen: every tool bar
// button shows its picture without an overflow menu, the logo sits at the
// centre of the workspace, and the Window menu lists the open windows.
TEST_F(FrameGuiTest, FreshStartShowsTheButtonsTheLogoAndTheWindowList) {
    // The rectangle comes from the layout rule for a screen of this size and not from the real
    // screen, so the result does not depend on the test platform.
    const ChildRect first = FirstStartRect({0, 0, 1280, 1024});
    frame->setGeometry(first.x, first.y, first.width, first.height);
    frame->show();
    QApplication::processEvents();

    QToolBar* bar = frame->ToolBar();
    int buttons = 0;
    for (QAction* action : bar->actions()) {
        // Separators and actions without a command id are no buttons and are left out of the
        // count.
        if (action->isSeparator() || !action->data().isValid()) continue;
        ++buttons;
        EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        EXPECT_FALSE(action->toolTip().isEmpty());
        QWidget* button = bar->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << action->toolTip().toStdString();
    }
    EXPECT_EQ(buttons, 14);
    // This is the name Qt itself gives the button that opens a tool bar's overflow; it shows up
    // when the buttons do not fit the width.
    for (auto* extension : bar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        EXPECT_FALSE(extension->isVisible());
    }
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);

    // Pixel probes: the logo's own pixels at the centre, the workspace
    // colour where the logo is black and around it.
    CMdiClientLogo* workspace = frame->Workspace();
    const QImage shot = workspace->viewport()->grab().toImage();
    const QImage& logo = workspace->Logo();
    // The place of the logo's top left corner in the workspace. Adding a position inside the logo
    // gives the pixel of the screen shot to compare with.
    const LogoOrigin at = CentredLogoOrigin(shot.width(), shot.height(), logo.width(), logo.height());
    const QRgb ground = workspace->WorkspaceColour().rgb();
    const QPoint centre(logo.width() / 2, logo.height() / 2);
    // The centre has to be opaque, since a translucent pixel would be mixed with the workspace
    // colour and could not be compared directly.
    ASSERT_EQ(qAlpha(logo.pixel(centre)), 255);
    EXPECT_EQ(shot.pixel(at.left + centre.x(), at.top + centre.y()), logo.pixel(centre));
    // Makes sure the comparison above means something: if the logo had the workspace colour here,
    // an empty workspace would pass too.
    EXPECT_NE(logo.pixel(centre) & 0xFFFFFF, ground & 0xFFFFFF);
    // The corner is transparent, so the workspace must show through at that place just as it does
    // 5 pixels outside the logo.
    EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);
    EXPECT_EQ(shot.pixel(at.left, at.top), ground);
    EXPECT_EQ(shot.pixel(at.left - 5, at.top - 5), ground);
    EXPECT_EQ(shot.pixel(at.left + logo.width() + 5, at.top + logo.height() + 5), ground);

    CReportDoc* sa = OpenReport("sa");
    CReportDoc* dbo = OpenReport("dbo");
    ASSERT_NE(sa, nullptr);
    ASSERT_NE(dbo, nullptr);
    QAction* cascade = FindCommandAction(*frame->menuBar(), cmd::kWindowCascade);
    ASSERT_NE(cascade, nullptr);
    // The Window menu is found as the parent of its Cascade entry.
    auto* windowMenu = qobject_cast<QMenu*>(cascade->parent());
    ASSERT_NE(windowMenu, nullptr);
    // The list of windows is brought up to date when the menu is about to show. Emitting the
    // signal does this without opening a popup, and has to be repeated after each change.
    emit windowMenu->aboutToShow();
    QStringList titles;
    QAction* checked = nullptr;
    for (QAction* entry : frame->WindowListActions()) {
        titles << entry->text();
        if (entry->isChecked()) {
            EXPECT_EQ(checked, nullptr) << "one checked entry";
            checked = entry;
        }
    }
    EXPECT_EQ(titles, (QStringList{"&1 Gantry messages", "&2 sa@DEMO", "&3 dbo@DEMO"}));
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->text(), "&3 dbo@DEMO");
    // Choosing an entry activates its window.
    frame->WindowListActions()[1]->trigger();
    // Entry 1 is the second in the list, the first report, which was not the active window before.
    EXPECT_EQ(&frame->ActiveChild()->Document(), sa);
    emit windowMenu->aboutToShow();
    EXPECT_TRUE(frame->WindowListActions()[1]->isChecked());
    EXPECT_FALSE(frame->WindowListActions()[2]->isChecked());
    // A second window of the same title: both are numbered.
    ASSERT_NE(OpenReport("sa"), nullptr);
    emit windowMenu->aboutToShow();
    titles.clear();
    for (QAction* entry : frame->WindowListActions()) titles << entry->text();
    // The windows stay in order of creation, with the digit after the ampersand counting the
    // entries and the one after the colon counting windows of the same title.
    EXPECT_EQ(titles, (QStringList{"&1 Gantry messages", "&2 sa@DEMO:1", "&3 dbo@DEMO", "&4 sa@DEMO:2"}));
}

// Cascade keeps the windows at two thirds of the workspace, each a step
// down and right of the one before.
TEST_F(FrameGuiTest, CascadeKeepsTheWindowsAtAUsefulSize) {
    frame->setGeometry(100, 100, 960, 768);
    frame->show();
    QApplication::processEvents();
    for (const char* user : {"sa", "dbo", "guest"}) OpenReport(user);
    QList<QMdiSubWindow*> reports;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList()) {
        // The messages window is still minimised and is left out, as the sizes below are those of
        // the open reports.
        if (!w->isMinimized()) reports << w;
    }
    ASSERT_EQ(reports.size(), 3);
    // Made far too small first, so the expected size can come only from the cascade and not from
    // the windows' opening size.
    for (QMdiSubWindow* w : reports) w->resize(120, 90);
    frame->Commands().Execute(cmd::kWindowCascade);
    const QSize client = frame->MdiArea()->viewport()->size();
    // Starts below 0 because the first window may lie at the very edge.
    int previous = -1;
    for (QMdiSubWindow* w : reports) {
        // Multiplied before dividing, so the rounding matches to the pixel: a width of 950 gives
        // 1900 / 3 = 633.
        EXPECT_EQ(w->size(), QSize(client.width() * 2 / 3, client.height() * 2 / 3));
        EXPECT_GT(w->x(), previous);
        EXPECT_EQ(w->x(), w->y());
        previous = w->x();
    }
}

// The indicators start blank (the offscreen platform gives no keyboard
// state) and follow the lock keys' presses that reach the focused window.
TEST_F(FrameGuiTest, LockKeyPanesFollowTheLockKeys) {
    frame->show();
    OpenReport("sa");
    // The lock keys are noticed on their way to the focused window, so the report's view gets the
    // focus and its window is made active first.
    QWidget* focus = frame->ActiveView();
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    QApplication::setActiveWindow(frame);
    QApplication::processEvents();
    auto panes = [this] {
        return QStringList{frame->LockKeyPane(LockKey::Caps)->text(),
                           frame->LockKeyPane(LockKey::Num)->text(),
                           frame->LockKeyPane(LockKey::Scroll)->text()};
    };
    EXPECT_EQ(panes(), (QStringList{"", "", ""}));
    struct Step {
        Qt::Key key;
        QStringList expected;
    };
    // Each press of a lock key switches its own pane: Caps Lock comes first and last, and the
    // second press blanks the pane while the others stay. The A in between must change nothing.
    const Step steps[] = {
        {Qt::Key_CapsLock, {"CAP", "", ""}},     {Qt::Key_A, {"CAP", "", ""}},
        {Qt::Key_NumLock, {"CAP", "NUM", ""}},   {Qt::Key_ScrollLock, {"CAP", "NUM", "SCRL"}},
        {Qt::Key_CapsLock, {"", "NUM", "SCRL"}},
    };
    for (const Step& s : steps) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(panes(), s.expected) << s.key;
    }
}

// Printing keeps margins of at least 15 mm, and a wider margin as it is.
TEST_F(FrameGuiTest, PrintedPagesKeepFifteenMillimetreMargins) {
    struct Case {
        QMarginsF before;
        QMarginsF after;
    };
    // The sides are left, top, right and bottom, each raised to 15 on its own: 20, 5, 25, 0
    // becomes 20, 15, 25, 15.
    const Case cases[] = {
        {{3.5, 3.5, 3.5, 3.5}, {15, 15, 15, 15}},
        {{20, 5, 25, 0}, {20, 15, 25, 15}},
    };
    for (const Case& c : cases) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(root + "/margins.pdf"));
        ASSERT_TRUE(printer.setPageMargins(c.before, QPageLayout::Millimeter));
        // The full width of the sheet, taken before printing; without the two final side margins
        // it must give the printable width at the end.
        const double pageWidthMm = printer.pageLayout().fullRect(QPageLayout::Millimeter).width();
        PrintedPages pages;
        PrintViewText(printer, "line one\nline two\n", QFont(), "header", 0, &pages);
        const QMarginsF kept = printer.pageLayout().margins(QPageLayout::Millimeter);
        // Margins pass through a conversion of units, so they are compared with a small tolerance.
        EXPECT_NEAR(kept.left(), c.after.left(), 0.1);
        EXPECT_NEAR(kept.top(), c.after.top(), 0.1);
        EXPECT_NEAR(kept.right(), c.after.right(), 0.1);
        EXPECT_NEAR(kept.bottom(), c.after.bottom(), 0.1);
        // What was drawn lies inside the margins.
        EXPECT_NEAR(printer.pageRect(QPrinter::Millimeter).width(),
                    pageWidthMm - c.after.left() - c.after.right(), 0.5);
    }
}

// The message pane shows the prompt of the menu entry or button under the
// pointer, and "Ready" once the pointer has left it.
TEST_F(FrameGuiTest, FlyByPromptsOfTheMenusAndButtons) {
    frame->show();
    QStringList missing;
    // Held in a std::function because the lambda calls itself for submenus, which a plain auto
    // variable would not allow.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            // A submenu's title is not checked itself, only what lies below it. Separators have no
            // command id and are passed over.
            if (a->menu() != nullptr)
                walk(a->menu()->actions());
            else if (a->data().isValid() && a->statusTip().isEmpty())
                missing << a->text();
        }
    };
    walk(frame->menuBar()->actions());
    walk(frame->ToolBar()->actions());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();

    QAction* print = ToolButton(cmd::kFilePrint);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->toolTip(), "Print");
    QWidget* button = frame->ToolBar()->widgetForAction(print);
    // Stands for the pointer entering the button: Qt sends such an event with the tip of the
    // widget under the pointer.
    QStatusTipEvent over(print->statusTip());
    QApplication::sendEvent(button, &over);
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Prints the active window");
    // An empty tip is what Qt sends when the pointer leaves. The frame has to put Ready there
    // instead of clearing the pane.
    QStatusTipEvent left{QString()};
    QApplication::sendEvent(button, &left);
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Ready");
}

// The splash opens at the centre of the screen, whatever the main window's
// place (it is not placed yet when the splash shows).
TEST_F(FrameGuiTest, SplashIsCentredOnTheScreen) {
    // A small frame in the corner, so a splash centred on the window rather than on its screen
    // would be clearly off.
    frame->setGeometry(0, 0, 300, 200);
    CSplashWindow splash(frame);
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Halving an even width or height can round either way, so one pixel is allowed, counted over
    // both directions together.
    EXPECT_LE((splash.geometry().center() - centre).manhattanLength(), 1);
}

// A change of the workspace's size puts the minimised windows' icons back
// in their row along its bottom.
TEST_F(FrameGuiTest, ResizingKeepsTheIconsAlongTheBottom) {
    frame->setGeometry(50, 50, 900, 700);
    frame->show();
    CReportDoc* report = OpenReport("sa");
    ASSERT_NE(report, nullptr);
    QList<QMdiSubWindow*> icons;
    // Both the messages window and the report are minimised, as two icons are needed to see that
    // they stand in a row.
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList()) {
        w->showMinimized();
        icons << w;
    }
    ASSERT_EQ(icons.size(), 2);
    // One smaller and one larger size, because icons left at their old place would be cut off in
    // the first and float above the bottom in the second.
    for (const QSize size : {QSize(700, 500), QSize(1000, 760)}) {
        frame->resize(size);
        QApplication::processEvents();
        const int bottom = frame->MdiArea()->viewport()->height();
        // QRect gives the last row inside the rectangle as its bottom, one less than y plus
        // height, hence the 1 added.
        for (QMdiSubWindow* w : icons) EXPECT_EQ(w->geometry().bottom() + 1, bottom) << size.height();
        // Keeps the row honest: icons laid on top of each other would also touch the bottom.
        EXPECT_NE(icons[0]->x(), icons[1]->x());
    }
}
