// The PVCS road of the program's own wiring, with the real toolkit on a copy
// of the sample version manager folder: a ForcePVCS start opens the PVCS
// report window without asking for a server; from the PVCS menu a new login
// retitles it, and the revision attribute definitions are edited and saved.
// Check-In SQL Objects logs in to DEMO, picks two procedures in SQL Object
// Selection and checks them in to the project's archive folder.
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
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
#include "app/dialogs/connection_dialogs.h"
#include "app/dialogs/progress_windows.h"
#include "app/frame/tests/frame_fixture.h"
#include "extract/qt/object_selection_dialog.h"
#include "pvcs/checkin_dialog.h"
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
        if (dynamic_cast<CProgressWindow*>(modal) != nullptr) return;  // the run's own window
        if (auto* login = dynamic_cast<CConnectionDialog*>(modal)) {
            seen.push_back("SQL Server Connection");
            login->Server()->setEditText("DEMO");
            login->User()->setText("sa");
            login->Password()->clear();
            login->OkButton()->click();
            return;
        }
        if (auto* checkIn = dynamic_cast<CCheckInDialog*>(modal)) {
            if (checkInSeen_) return;  // back on top after its own sub-dialogs
            checkInSeen_ = true;
            seen.push_back("SQL Object Check-In");
            // Acted on once this tick is over, so that the object selection
            // run from here is answered by the next ticks.
            QTimer::singleShot(0, checkIn, [this, checkIn] { CheckIn(*checkIn); });
            return;
        }
        if (auto* selection = dynamic_cast<CObjectSelectionDialog*>(modal)) {
            seen.push_back("SQL Object Selection");
            // None of the kinds, then the first two stored procedures.
            static_cast<QCheckBox*>(selection->Control(selection_ids::kNoKinds))->click();
            selection->kindBoxes[ObjectKind::Procedure]->click();
            static_cast<QCheckBox*>(selection->Control(selection_ids::kNoObjects))->click();
            for (int row = 0; row < 2 && row < selection->objects->count(); ++row) {
                selection->objects->item(row)->setSelected(true);
            }
            selection->okButton->click();
            return;
        }
        seen.push_back("unexpected " + modal->windowTitle().toStdString());
        if (dialog != nullptr) dialog->reject();
    }

    // The bookshop database, the two procedures, and Start.
    void CheckIn(CCheckInDialog& dialog) {
        dialog.databaseList->setCurrentIndex(dialog.databaseList->findText(QStringLiteral("bookshop")));
        if (!dialog.selectionButton->isEnabled()) {
            seen.push_back("Object Selection disabled");
            dialog.reject();
            return;
        }
        dialog.selectionButton->click();
        for (int row = 0; row < dialog.objectList->count(); ++row) {
            chosen.push_back(dialog.objectList->item(row)->text().toStdString());
        }
        dialog.startButton->click();
        if (dialog.isVisible()) {
            seen.push_back("not started");
            dialog.reject();
        }
    }

public:
    std::vector<std::string> chosen;

private:

    bool checkInSeen_ = false;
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

TEST_F(PvcsRoadTest, CheckInOnDemoArchivesTwoProceduresChosenInObjectSelection) {
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    Set("PVCS", "ForcePVCS", "1");
    Set("PVCS", "CurProject", "Bookshop");
    Set("Multiple Labels", "LabelCount", "1", "tx.ini");
    Set("Multiple Labels", "Label1", "Release", "tx.ini");
    Set("Multiple Labels", "Mandatory1", "1", "tx.ini");
    Set("Multiple Labels", "DefaultValue1", "3.6", "tx.ini");
    std::filesystem::create_directories(vm + "/work/bookshop");
    CMainApp app(services);
    QtAppShell shell(app, QCoreApplication::applicationFilePath());
    InstallPvcsCommands(shell.Commands(), app);
    InstallPvcsCheckIn(shell.Commands(), app);
    {
        Driver driver;
        ASSERT_EQ(app.InitInstance(shell, {}), 1);
    }
    ASSERT_NE(app.pvcsReportWindow, nullptr);
    CommandState state = AppCommandState(app);
    std::vector<std::string> chosen;
    {
        Driver driver;
        EXPECT_TRUE(shell.Commands().Execute(cmd::kPvcsCheckIn, state));
        EXPECT_EQ(driver.seen, (std::vector<std::string>{"SQL Server Connection", "SQL Object Check-In",
                                                         "SQL Object Selection"}));
        chosen = driver.chosen;
    }
    ASSERT_EQ(chosen.size(), 2u);
    const std::string archives = vm + "/archives/bookshop/";
    const std::vector<std::string>& lines = app.pvcsReportWindow->Lines();
    for (const std::string& name : chosen) {
        SCOPED_TRACE(name);
        const std::string file = name.substr(name.find('.') + 1) + ".pro";
        EXPECT_TRUE(std::filesystem::exists(vm + "/work/bookshop/" + file));
        EXPECT_TRUE(std::filesystem::exists(archives + file + ",v"));
        EXPECT_NE(std::find(lines.begin(), lines.end(), file + "...\tNew Archive, New Revision 1.0"), lines.end());
    }
    unsetenv("XDG_DATA_HOME");
    app.ExitInstance();
}

}  // namespace
