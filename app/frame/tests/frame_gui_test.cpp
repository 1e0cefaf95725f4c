#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QMdiArea>
#include <QMenuBar>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QPrinter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands/command_ids.h"
#include "app/commands/menu_layout.h"
#include "app/connection/server_connection.h"
#include "app/dialogs/main_menu.h"
#include "app/frame/edit_gen_doc.h"
#include "app/frame/edit_gen_view.h"
#include "app/frame/main_app.h"
#include "app/frame/key_offer.h"
#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/view_printing.h"
#include "app/frame/whats_new_dialog.h"
#include "app/core/message_loop.h"
#include "appcomm/appcomm.h"
#include "winapi/clock.h"
#include "frame_fixture.h"
#include "qt_app.h"

namespace {

AppServices QuietServices() {
    AppServices s;
    s.registerProcess = [](const char*) { return 1; };
    return s;
}

class FrameGuiTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        TestApplication();
        Set("Preference Settings", "DisplayLicense", "0");
        app = std::make_unique<CMainApp>(QuietServices());
        shell = std::make_unique<QtAppShell>(*app, QStringLiteral("/nonexistent/gantry"));
        ASSERT_EQ(app->InitInstance(*shell, {"x"}), 1);
        frame = shell->MainFrame();
        ASSERT_NE(frame, nullptr);
        // Start-up told that the cross-reference library is missing.
        EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"Gantry|ObjXref DLL initialization failed !"});
        prompt.Clear();
    }
    void TearDown() override {
        app->ExitInstance();
        shell.reset();
        app.reset();
        FrameTest::TearDown();
    }

    CReportDoc* OpenReport(const std::string& user) {
        app->presetConnection = new CServerConnection("DEMO", user, "");
        CChildFrame* child = frame->OpenReportWindow();
        EXPECT_NE(child, nullptr);
        EXPECT_EQ(child->windowTitle().toStdString(), user + "@DEMO");
        return child != nullptr ? dynamic_cast<CReportDoc*>(&child->Document()) : nullptr;
    }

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
    delete messages;
    EXPECT_EQ(app->messagesWindow, nullptr);
    app->OnMessagesWindow();
    messages = frame->MessagesFrame();
    ASSERT_NE(messages, nullptr);
    EXPECT_FALSE(messages->isMinimized());
    const QSize client = frame->MdiArea()->viewport()->size();
    const int height = std::max(client.height() / 4, 200);
    if (client.height() >= height) {
        EXPECT_EQ(messages->geometry(), QRect(0, client.height() - height, client.width(), height));
    }
}

TEST_F(FrameGuiTest, ActivationFollowsTheViewsAndTheDatabaseBox) {
    CReportDoc* first = OpenReport("sa");
    EXPECT_EQ(app->currentReportWindow, first);
    EXPECT_EQ(app->reportWindowCount, 1);
    CChildFrame* reportFrame = qobject_cast<CChildFrame*>(frame->MdiArea()->subWindowList().last());
    ASSERT_NE(reportFrame, nullptr);
    EXPECT_EQ(reportFrame->geometry().topLeft(), QPoint(0, 0));  // the first opens at the corner

    frame->ActivateMessagesFrame();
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
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(Get("Window Size", "WindowGeometry"), "<missing>");

    report->SetBusy(false);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(app->reportWindowCount, 0);
    const QRect normal = frame->normalGeometry().isValid() ? frame->normalGeometry() : frame->geometry();
    char expected[64];
    std::snprintf(expected, sizeof expected, "%04d %04d %04d %04d", normal.left(), normal.top(),
                  normal.left() + normal.width(), normal.top() + normal.height());
    EXPECT_EQ(Get("Window Size", "WindowGeometry"), expected);
    EXPECT_EQ(Mode("gantry.ini"), 0600u);
}

TEST_F(FrameGuiTest, RequestWindowComesForwardAndLeavesEmptyRequestsUnanswered) {
    frame->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(SendMessageA(frame->Handle(), WM_CALLPROCEDURE, 0, 0), 1);
    EXPECT_FALSE(frame->isMinimized());

    int handled = 0;
    frame->requestHandler = [&](const char*, unsigned char*) {
        ++handled;
        return true;
    };
    unsigned char block[4] = {};
    const char* other = "OTHERTOOL";
    EXPECT_EQ(SendMessageA(frame->Handle(), WM_CALLPROCEDURE, reinterpret_cast<WPARAM>(other),
                           reinterpret_cast<LPARAM>(block)),
              1);
    EXPECT_EQ(handled, 0);
    const char* schema = "SCHEMASMITH";
    SendMessageA(frame->Handle(), WM_CALLPROCEDURE, reinterpret_cast<WPARAM>(schema), reinterpret_cast<LPARAM>(block));
    EXPECT_EQ(handled, 1);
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
    EXPECT_EQ(app->defaultFontSize, 28);
}

TEST_F(FrameGuiTest, PrintedReportHasTheHeaderAndFooterOnEveryPage) {
    CReportDoc* report = OpenReport("sa");
    report->SetReportKind(CReportDoc::kKindExtraction, nullptr);
    for (int i = 0; i < 400; ++i) report->AppendLine("Object " + std::to_string(i) + ": created");
    auto* view = dynamic_cast<CEditGenView*>(report->GetView());
    ASSERT_NE(view, nullptr);

    const std::string pdf = root + "/report.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    PrintedPages pages;
    const PrintResult result = PrintViewText(printer, view->toPlainText(), view->font(),
                                             QString::fromStdString(report->GetTitle()), 0, &pages);
    ASSERT_GT(result.pages, 2);
    ASSERT_EQ(static_cast<int>(pages.size()), result.pages);

    const QRegularExpression footer(
        "^- Page (\\d+) - printed on [A-Z][a-z]+day, [A-Z][a-z]+ \\d\\d, \\d{4} at \\d\\d:\\d\\d [AP]M -$");
    int bodyLines = 0;
    for (int p = 0; p < result.pages; ++p) {
        const auto& texts = pages[p];
        ASSERT_GE(texts.size(), 3u) << p;
        EXPECT_EQ(texts.front().text, "sa@DEMO - Extraction Report") << p;
        const auto match = footer.match(texts.back().text);
        ASSERT_TRUE(match.hasMatch()) << texts.back().text.toStdString();
        EXPECT_EQ(match.captured(1).toInt(), p + 1);
        EXPECT_LT(texts.front().y, texts[1].y);
        EXPECT_LT(texts[texts.size() - 2].y, texts.back().y);
        bodyLines += static_cast<int>(texts.size()) - 2;
    }
    EXPECT_EQ(bodyLines, 400);

    // The file is a PDF with one page object per printed page.
    std::ifstream in(pdf, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    EXPECT_EQ(data.rfind("%PDF", 0), 0u);
    const QRegularExpression pageObject("/Type\\s*/Page[^s]");
    EXPECT_EQ(QString::fromLatin1(data.data(), static_cast<int>(data.size())).count(pageObject), result.pages);

    // The page holding a position near the end is the last.
    QPrinter again(QPrinter::HighResolution);
    again.setOutputFormat(QPrinter::PdfFormat);
    again.setOutputFileName(QString::fromStdString(root + "/again.pdf"));
    EXPECT_EQ(PrintViewText(again, view->toPlainText(), view->font(), "t", view->toPlainText().size() - 3).pageOfOffset,
              result.pages);
}

TEST_F(FrameGuiTest, MenusFollowTheKindOfTheCurrentWindow) {
    // At start the (minimised) messages window is the only child.
    EXPECT_EQ(frame->MenuResource(), kMenuMessages);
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
    prompt.QueuePath(path);
    frame->Commands().Execute(cmd::kFileSaveAs);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "first\r\nsecond\r\n");
    EXPECT_FALSE(report->IsModified());

    report->SetReportKind(CReportDoc::kKindBcp, nullptr);
    frame->UpdateCommandStates();
    EXPECT_EQ(frame->ActiveChild()->windowTitle(), "sa@DEMO - BCP Report");
}

TEST_F(FrameGuiTest, LaterReportWindowsCascadeFromTheCorner) {
    OpenReport("sa");
    OpenReport("guest");
    const QList<QMdiSubWindow*> windows = frame->MdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 3);  // messages and two reports
    EXPECT_EQ(windows[1]->geometry().topLeft(), QPoint(0, 0));
    EXPECT_GT(windows[2]->geometry().left(), 0);
    EXPECT_EQ(windows[2]->geometry().left(), windows[2]->geometry().top());
    EXPECT_EQ(windows[2]->size(), windows[1]->size());
}

TEST_F(FrameGuiTest, TheAwaitedKeyOfALongOperationIsTakenFromTheActiveWindow) {
    InstallKeyOffer(TestApplication());
    winapi::SetMessagePump([] { QCoreApplication::processEvents(); });
    struct PumpReset {
        ~PumpReset() { winapi::SetMessagePump(nullptr); }
    } pumpReset;
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frame);

    // Another key goes its way; Esc ends the wait and is not dispatched.
    QCoreApplication::postEvent(frame, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    EXPECT_EQ(PumpUntilKey(frame->Handle(), kEscapeKey), 0);
    QCoreApplication::postEvent(frame, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    EXPECT_EQ(PumpUntilKey(frame->Handle(), kEscapeKey), 1);
    // Outside a wait Esc is an ordinary key.
    QCoreApplication::postEvent(frame, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(AwaitedKeyArrived());
}

TEST_F(FrameGuiTest, MenuShortcutsWorkFromAnEditableReportView) {
    CReportDoc* report = OpenReport("sa");
    ASSERT_NE(report, nullptr);
    auto* view = dynamic_cast<CEditGenView*>(report->GetView());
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
    const Case cases[] = {{0, How::CloseButton, "1"}, {0, How::Escape, "1"},        {0, How::TitleBar, "1"},
                          {1, How::CloseButton, "<missing>"}, {1, How::Escape, "<missing>"}};
    for (const Case& c : cases) {
        WritePrivateProfileStringA("Preference Settings", "HideNews36", nullptr, "gantry.ini");
        CWhatsNewDialog dialog(c.mode, QString::fromStdString(notes));
        auto* never = dialog.findChild<QCheckBox*>();
        ASSERT_NE(never, nullptr);
        EXPECT_EQ(never->isEnabled(), c.mode == 0);
        never->setChecked(true);  // as a click would, even where it is disabled
        QTimer::singleShot(0, &dialog, [&dialog, &c] {
            switch (c.how) {
                case How::CloseButton:
                    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
                        if (b->text() == QStringLiteral("Close")) b->click();
                    }
                    break;
                case How::Escape: QTest::keyClick(&dialog, Qt::Key_Escape); break;
                case How::TitleBar: dialog.close(); break;
            }
        });
        EXPECT_TRUE(dialog.Run());
        EXPECT_EQ(Get("Preference Settings", "HideNews36"), c.written)
            << "mode " << c.mode << " case " << static_cast<int>(c.how);
    }
}
