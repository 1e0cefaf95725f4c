// The PVCS road of the program's own wiring, with the real toolkit on a copy
// of the sample version manager folder: a ForcePVCS start opens the PVCS
// report window without asking for a server; from the PVCS menu a new login
// retitles it, and the revision attribute definitions are edited and saved.
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <fstream>

#include "app/commands/command_ids.h"
#include "app/dialogs/qt_services.h"
#include "app/frame/edit_gen_doc.h"
#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/tests/frame_fixture.h"
#include "pvcs/pvcs_commands.h"
#include "pvcs/pvcs_dialogs.h"

namespace {

// Answers the modal dialogs: the attribute dialog gets one new definition
// and is saved; anything else is noted and cancelled.
class Driver {
public:
    Driver() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(10);
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    }
    std::vector<std::string> seen;

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_) return;
        last_ = modal;
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (auto* attributes = dynamic_cast<CRevisionAttributesDialog*>(modal);
            attributes != nullptr && std::chrono::steady_clock::now() < deadline_) {
            seen.push_back("PVCS Revision Attributes");
            attributes->clearButton->click();
            attributes->nameEdit->setText("Release");
            emit attributes->nameEdit->textEdited("Release");
            attributes->addButton->click();
            attributes->accept();
            return;
        }
        seen.push_back("unexpected " + modal->windowTitle().toStdString());
        if (dialog != nullptr) dialog->reject();
    }

    QTimer timer_;
    QPointer<QWidget> last_;
    std::chrono::steady_clock::time_point deadline_;
};

std::string HostUser() {
    passwd* entry = getpwuid(geteuid());
    return entry != nullptr ? entry->pw_name : "";
}

class PvcsRoadTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        vm = root + "/vm";
        std::filesystem::copy(GANTRY_PVCS_SAMPLE, vm, std::filesystem::copy_options::recursive);
        std::ofstream(vm + "/master.cfg", std::ios::app) << "SUPERUSER = " << HostUser() << "\n";
        setenv("ISLVINI", vm.c_str(), 1);
        InstallQtServices();
        InstallDialogServices();
        winapi::SetPromptService(&prompt);
        Set("Preference Settings", "DisplayLicense", "0");
        Set("Preference Settings", "HideNews36", "1");
        Set("Global", "hostname", "WS01", "tx.ini");
        services = ProgramServices();
        services.registerProcess = [](const char*) { return 1; };
        services.unregisterProcess = [] {};
        AddPvcsServices(services, ui, RunRevisionAttributesDialog, GANTRY_REAL_TOOLKIT);
    }

    void TearDown() override {
        UninstallDialogServices();
        unsetenv("ISLVINI");
        FrameTest::TearDown();
    }

    static int ReportWindows(CMainFrame& frame) {
        int count = 0;
        for (QMdiSubWindow* w : frame.MdiArea()->subWindowList()) {
            auto* child = qobject_cast<CChildFrame*>(w);
            if (child != nullptr && dynamic_cast<CReportDoc*>(&child->Document()) != nullptr) ++count;
        }
        return count;
    }

    std::string vm;
    QtPvcsSessionUi ui;
    AppServices services;
};

TEST_F(PvcsRoadTest, AForcedStartOpensThePvcsReportWindowWithoutAServerLogin) {
    Set("PVCS", "ForcePVCS", "1");
    CMainApp app(services);
    QtAppShell shell(app, QCoreApplication::applicationFilePath());
    InstallPvcsCommands(shell.Commands(), app);
    {
        Driver driver;
        ASSERT_EQ(app.InitInstance(shell, {}), 1);
        EXPECT_TRUE(driver.seen.empty()) << ::testing::PrintToString(driver.seen);
    }
    ASSERT_NE(app.pvcsReportWindow, nullptr);
    EXPECT_EQ(app.pvcsReportWindow->GetReportKind(), CReportDoc::kKindPvcs);
    EXPECT_EQ(app.pvcsReportWindow->GetTitle(), HostUser() + "@PVCS - PVCS Report");
    EXPECT_TRUE(CReportDoc::IsPvcsPseudoConnection(app.pvcsReportWindow->GetConnection()));
    EXPECT_EQ(app.pvcsLoginPending, 0);
    EXPECT_EQ(ReportWindows(*shell.MainFrame()), 1);

    // New Login from the menu: the same window, refreshed.
    CommandState state = AppCommandState(app);
    EXPECT_TRUE(shell.Commands().Execute(cmd::kPvcsNewLogin, state));
    EXPECT_EQ(ReportWindows(*shell.MainFrame()), 1);
    EXPECT_EQ(app.pvcsReportWindow->GetTitle(), HostUser() + "@PVCS - PVCS Report");

    // Revision Attributes: the definition added in the dialog is saved.
    {
        Driver driver;
        EXPECT_TRUE(shell.Commands().Execute(cmd::kPvcsRevisionAttributes, state));
        EXPECT_EQ(driver.seen, std::vector<std::string>{"PVCS Revision Attributes"});
    }
    EXPECT_EQ(Get("Multiple Labels", "LabelCount", "tx.ini"), "1");
    EXPECT_EQ(Get("Multiple Labels", "Label1", "tx.ini"), "Release");
    const std::vector<std::string>& lines = app.messagesWindow->Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "PVCS message: User login granted to access Version Manager (UserID: \"" + HostUser() + "\")"),
              lines.end());
    app.ExitInstance();
}

}  // namespace
