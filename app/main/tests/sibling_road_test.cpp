// The sibling tools and the program on DEMO, through the program's own
// wiring: a schema tool request arrives over appcomm and leaves the Script
// Extraction dialog open on its selection; Send File To Querysmith asks the
// target database and starts the test query tool found first on PATH.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/catalogue/kind_object_list.h"
#include "app/catalogue/object_kinds.h"
#include "app/catalogue/object_selection.h"
#include "app/connection/server_connection.h"
#include "app/dialogs/app_dialogs.h"
#include "app/dialogs/connection_dialogs.h"
#include "app/dialogs/qt_services.h"
#include "app/frame/edit_gen_doc.h"
#include "app/frame/edit_gen_view.h"
#include "app/frame/main_app.h"
#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/tests/frame_fixture.h"
#include "app/frame/tests/qt_app.h"
#include "app/frame/whats_new_dialog.h"
#include "app/main/extraction_host.h"
#include "app/main/sibling_host.h"
#include "app/sibling/sibling_blocks.h"
#include "app/sibling/sibling_commands.h"
#include "appcomm/appcomm.h"
#include "extract/profiles/release_profile.h"
#include "extract/qt/script_extraction_dialog.h"

namespace {

// Answers the modal dialogs as a user would: What's New closed, the client
// name, DEMO as sa, the target database `database`.
class Driver {
public:
    explicit Driver(std::string database = "bookshop") : database_(std::move(database)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(10);
    }
    std::vector<std::string> seen;

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_) return;
        last_ = modal;
        if (auto* news = dynamic_cast<CWhatsNewDialog*>(modal)) {
            news->reject();
        } else if (auto* id = dynamic_cast<CClientIdDialog*>(modal)) {
            id->Edit()->setText("WS01");
            id->OkButton()->click();
        } else if (auto* login = dynamic_cast<CConnectionDialog*>(modal)) {
            login->Server()->setEditText("DEMO");
            login->User()->setText("sa");
            login->Password()->clear();
            login->OkButton()->click();
        } else if (auto* target = dynamic_cast<CTargetDatabaseDialog*>(modal)) {
            seen.push_back("Target Database " + target->List()->currentItem()->text().toStdString());
            const auto items = target->List()->findItems(QString::fromStdString(database_), Qt::MatchExactly);
            if (!items.isEmpty()) target->List()->setCurrentItem(items.front());
            target->accept();
        } else {
            seen.push_back("unexpected " + modal->windowTitle().toStdString());
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        }
    }
    std::string database_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SiblingRoadTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        TestApplication();
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime != nullptr) oldRuntime = runtime;
        hadRuntime = runtime != nullptr;
        // A runtime folder of this test alone, closed to others as it must be.
        std::filesystem::create_directory(root + "/run");
        std::filesystem::permissions(root + "/run", std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
        InstallQtServices();
        InstallDialogServices();
        winapi::SetPromptService(&prompt);
        Set("Preference Settings", "DisplayLicense", "0");
        services = ProgramServices();

        app = std::make_unique<CMainApp>(services);
        ASSERT_EQ(app->registered, 1);
        shell = std::make_unique<QtAppShell>(*app, QCoreApplication::applicationFilePath());
        extraction = std::make_unique<AppExtractionHost>(*app);
        InstallExtractionCommands(shell->Commands(), *extraction);
        host = std::make_unique<AppSiblingHost>(*app, *shell, *extraction);
        requests = std::make_unique<SiblingRequests>(*app, *host);
        app->siblingService = requests.get();
        InstallSendFileCommand(shell->Commands(), *app);
        Driver driver;
        ASSERT_EQ(app->InitInstance(*shell, {}), 1);
        ASSERT_NE(app->currentReportWindow, nullptr);
        prompt.Clear();
    }
    void TearDown() override {
        if (app) {
            app->ExitInstance();
            app->siblingService = nullptr;
        }
        requests.reset();
        host.reset();
        extraction.reset();
        shell.reset();
        app.reset();
        UninstallDialogServices();
        unsetenv("XDG_DATA_HOME");
        if (hadRuntime) setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        FrameTest::TearDown();
    }

    // Sends the block from `module` as a sibling would and lets the event
    // loop deliver it; true when it was answered.
    bool Call(const char* module, std::vector<unsigned char>& block) {
        std::atomic<bool> done{false};
        bool answered = false;
        std::thread caller([&] {
            answered = appcomm::CallProcess("GANTRY", module, block, 20000);
            done = true;
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done && std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        caller.join();
        return answered;
    }

    static CScriptExtractionDialog* OpenExtractionDialog() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = dynamic_cast<CScriptExtractionDialog*>(w); d != nullptr && d->isVisible()) return d;
        }
        return nullptr;
    }

    AppServices services;
    std::string oldRuntime;
    bool hadRuntime = false;
    std::unique_ptr<CMainApp> app;
    std::unique_ptr<QtAppShell> shell;
    std::unique_ptr<AppExtractionHost> extraction;
    std::unique_ptr<AppSiblingHost> host;
    std::unique_ptr<SiblingRequests> requests;
};

}  // namespace

TEST_F(SiblingRoadTest, SchemaToolRequestOpensTheExtractionDialogOnItsSelection) {
    CReportDoc* first = app->currentReportWindow;
    gantry::sibling::SchemaToolRequest request;
    request.login = {"DEMO", "sa", "", "bookshop"};
    request.entries = {{2, "p_add_order", ""}, {1, "v_top_books", ""}, {2, "p_missing", ""}};
    std::vector<unsigned char> block = gantry::sibling::WriteSchemaToolRequest(request);
    ASSERT_TRUE(Call("SCHEMASMITH", block));

    // A new report window on bookshop, its extraction dialog open (and
    // active, so that no report window is the current one).
    EXPECT_TRUE(prompt.Messages().empty());
    CReportDoc* window = nullptr;
    for (QMdiSubWindow* w : shell->MainFrame()->MdiArea()->subWindowList()) {
        auto* child = qobject_cast<CChildFrame*>(w);
        auto* report = child != nullptr ? dynamic_cast<CReportDoc*>(&child->Document()) : nullptr;
        if (report != nullptr && report != first) window = report;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(app->reportWindowCount, 2);
    EXPECT_EQ(window->GetReportKind(), CReportDoc::kKindExtraction);
    EXPECT_EQ(window->GetConnection()->GetDatabase(), "bookshop");
    EXPECT_TRUE(window->IsDialogOpen());
    QPointer<CScriptExtractionDialog> dialog = OpenExtractionDialog();
    ASSERT_FALSE(dialog.isNull());
    CObjectSelection& selection = dialog->Logic().Profile().GetSelection();
    EXPECT_EQ(selection.GetKindList(ObjectKind::Procedure)->CountSelected(), 1);
    EXPECT_EQ(selection.GetKindList(ObjectKind::View)->CountSelected(), 1);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Table), CObjectSelection::kNone);
    EXPECT_TRUE(dialog->customSelection->isChecked());
    EXPECT_EQ(app->askConnection, 1);
    dialog->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SiblingRoadTest, SendFileToQuerysmithStartsTheQueryToolOnTheChosenDatabase) {
    const std::string record = root + "/record";
    setenv("QUERYSMITH_RECORD", record.c_str(), 1);
    const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", (std::string(FAKE_QUERYSMITH_DIR) + ":" + oldPath).c_str(), 1);
    const std::string script = root + "/orders.sql";
    std::ofstream(script) << "select 1\n";

    // The script's path selected in the report window.
    CReportDoc* window = app->currentReportWindow;
    auto* view = dynamic_cast<CEditGenView*>(window->GetView());
    ASSERT_NE(view, nullptr);
    view->setPlainText(QString::fromStdString(script));
    view->selectAll();
    int result = 0;
    {
        Driver driver("bookshop");
        result = RunSendFileToQueryTool(*app);
        EXPECT_EQ(driver.seen, std::vector<std::string>{"Target Database master"});
    }
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("QUERYSMITH_RECORD");
    EXPECT_EQ(result, 1);
    const std::string recorded = ReadAll(record);
    const auto call = gantry::sibling::ReadQueryToolCall(
        {reinterpret_cast<const unsigned char*>(recorded.data()), recorded.size()});
    ASSERT_TRUE(call);
    EXPECT_EQ(call->login.server, "DEMO");
    EXPECT_EQ(call->login.login, "sa");
    EXPECT_EQ(call->login.database, "bookshop");
    EXPECT_EQ(call->files, std::vector<std::string>{script});
    EXPECT_TRUE(prompt.Messages().empty());
}
